// The main window: its layout and its handlers. A click or a tick goes through the handler guard
// to a handler, which forwards it to the round; the window then draws what the round says.
#pragma once
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "window/AfterFirstFrame.h"
#include "window/HandlerGuard.h"
#include "controls/PictureBox.h"
#include "window/QtTimerSwitch.h"
#include "ScoreFile.h"
#include "settings/SoundStartup.h"
#include "settings/SoundSwitches.h"
#include "SystemClock.h"
#include "access/WindowControls.h"

class AccessibleNames;
class BevelPanel;
class ClipList;
class EffectsDevice;
class GameSound;
class KeyboardPlay;
class QListWidget;
class Round;
class RoundView;
class RoundedShape;
class SkinControl;
class TextLabel;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // Builds the whole layout, the timers and the sound components, then runs FormCreate once
    // through the guard. Throws when the pictures or the sound components cannot be made.
    // The tune and the effects are heard as the settings file says (both without one) unless
    // `allowed` turns them off for this run; the components are built whatever they say.
    explicit TForm1(const QString& settingsFile = {}, const SoundSettings& allowed = {});
    ~TForm1() override;

    // Runs a handler through the guard: a failure is shown in the failure box, the rest of the
    // handler is skipped, and the window shows what the round now holds.
    void dispatch(const std::function<void()>& handler);

    // Handlers; each may fail, so call them through dispatch().
    void FormCreate();
    void FormActivate();
    void FormClose();
    // One handler per coloured tile, run by a click on the tile's panel or on its picture.
    void Panel1Click() { PanelClick(1); }
    void Panel2Click() { PanelClick(2); }
    void Panel3Click() { PanelClick(3); }
    void Panel4Click() { PanelClick(4); }
    void Panel5Click() { PanelClick(5); }
    void Panel6Click() { PanelClick(6); }
    void Panel7Click() { PanelClick(7); }
    void Panel8Click() { PanelClick(8); }
    void Image13Click();
    void Image14Click();
    void Image16Click();
    void Image18Click();
    void Image23Click();
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();

    const Round& round() const { return *round_; }
    const KeyboardPlay& keyboard() const { return *keyboard_; }
    // The controls by their roles, as the keyboard and the screen-reader code see them.
    const WindowControls& controls() const { return controls_; }
    // What is heard now: the M and S keys switch the tune and the effects and keep the choice.
    const SoundSettings& heard() const { return switches_.heard(); }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void PanelClick(int k);
    void buildControls();
    void buildComponents();
    PictureBox* addPicture(QWidget* parent, const char* name, const QRect& box, const char* picture,
                           PictureBox::Options options);
    void render();
    void switchSound(bool SoundSettings::*which);
    void applySound();

    // The sound components by their layout names, as views onto the one sound. Its music input and
    // output (VorbisIn1, AudioOut1) are started by FormActivate and destroyed by FormClose.
    EffectsDevice& DXSound1();
    ClipList& zvuky();

    // The sound is set up on a worker from the start, while the controls are built, and taken over
    // after them.
    SoundStartup soundStartup_;

    // Controls, in creation order; the window owns them as their parent.
    SkinControl* CoolForm1 = nullptr;
    std::array<RoundedShape*, 9> previewCells_{};  // Shape1 .. Shape9
    TextLabel* Label1 = nullptr;
    TextLabel* Label3 = nullptr;
    BevelPanel* Panel10 = nullptr;
    std::array<BevelPanel*, 9> tiles_{};  // Panel1 .. Panel9
    BevelPanel* Panel11 = nullptr;
    TextLabel* Label2 = nullptr;
    QListWidget* skore = nullptr;
    BevelPanel* Panel12 = nullptr;
    WindowControls controls_;  // the above and the buttons, for the keyboard and the screen reader

    // Components. The timers are off until FormCreate.
    QtTimerSwitch timers_;
    std::unique_ptr<GameSound> sound_;
    SystemClock clock_;
    ScoreFile scoreFile_{"data/data.iso"};  // named so in every message
    std::unique_ptr<Round> round_;

    // The window's other jobs, each in a class of its own, built by the constructor.
    SoundSwitches switches_;
    HandlerGuard guard_;
    std::unique_ptr<RoundView> view_;
    std::unique_ptr<AccessibleNames> names_;
    KeyboardPlay* keyboard_ = nullptr;  // a child of the window
    AfterFirstFrame afterFirstFrame_;
    bool activated_ = false;  // FormActivate has run: it runs once per run
    int pictureScale_ = 1;    // the picture set that fits the screen (PictureLoader::scaleFor)
};
