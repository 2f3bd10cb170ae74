// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The main window: it builds the controls, the timers and the sound, and runs the game's actions
// (a click, a key, a tick) through the handler guard; after each it draws what the round says.
#pragma once
#include <QWidget>
#include <functional>
#include <memory>

#include "window/AfterFirstFrame.h"
#include "window/HandlerGuard.h"
#include "access/KeyTable.h"
#include "controls/PictureBox.h"
#include "window/QtTimerSwitch.h"
#include "window/RoundView.h"
#include "ScoreFile.h"
#include "settings/SoundStartup.h"
#include "settings/Switches.h"
#include "SystemClock.h"
#include "access/WindowControls.h"

class AccessibleNames;
class Control;
class GameSound;
class KeyboardPlay;
class Round;

class GameWindow : public QWidget {
    Q_OBJECT
public:
    // Builds every control, the timers and the sound, then starts a new game through the guard.
    // Throws when the pictures or the sound cannot be made. The tune, the effects and the marks are
    // as the settings file says (without one, the sound on and the marks off) unless the command
    // line's `run` says otherwise for this run; the sound is built whatever they say.
    explicit GameWindow(const QString& settingsFile = {}, const RunOptions& run = {});
    ~GameWindow() override;

    // Runs an action through the guard: a failure is shown in the failure box, the rest of the
    // action is skipped, and the window shows what the round now holds.
    void dispatch(const std::function<void()>& action);

    // The game's actions as the controls and timers run them; each may fail, so call them through
    // dispatch().
    void startNewGame();    // the new-game button, the victory's close button, and once at start-up
    void clickTile(int k);  // coloured tile k (1..8) or its face
    void shuffleTick();     // the shuffle timer
    void dealTick();        // the deal timer

    const Round& round() const { return *round_; }
    const KeyboardPlay& keyboard() const { return *keyboard_; }
    // The controls by their roles, as the keyboard and the screen-reader code see them.
    const WindowControls& controls() const { return controls_; }
    // What is heard and shown now: the M, S and C keys switch the tune, the effects and the marks
    // and keep the choice.
    const Settings& settings() const { return switches_.now(); }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void buildControls();
    void buildComponents();
    PictureBox* addPicture(QWidget* parent, const char* name, const QRect& box, const char* picture,
                           PictureBox::Options options);
    // A click on `control` runs `action` through the guard.
    void onClick(Control* control, std::function<void()> action);
    void render();
    // The keys whose action is the window's own (KeyTable).
    void windowKey(KeyAction action);
    void switchSound(bool Settings::*which);
    void applySound();
    void switchMarks();

    // The sound is set up on a worker from the start, while the controls are built, and taken over
    // after them.
    SoundStartup soundStartup_;

    // The controls the round is drawn on and those the keyboard and the screen reader act on; the
    // window owns them as their parent.
    RoundView::Controls shown_{};
    WindowControls controls_;

    // Components. The timers are off until the first new game.
    QtTimerSwitch timers_;
    std::unique_ptr<GameSound> sound_;
    SystemClock clock_;
    ScoreFile scoreFile_{"data/data.iso"};  // named so in every message
    std::unique_ptr<Round> round_;

    // The window's other jobs, each in a class of its own, built by the constructor.
    Switches switches_;
    HandlerGuard guard_;
    std::unique_ptr<RoundView> view_;
    std::unique_ptr<AccessibleNames> names_;
    KeyboardPlay* keyboard_ = nullptr;  // a child of the window
    AfterFirstFrame afterFirstFrame_;
    bool activated_ = false;   // the first activation has started the tune: it happens once per run
    int pictureScale_ = 1;     // the picture set that fits the screen (PictureLoader::scaleFor)
    QString pictureLanguage_;  // whose words the pictures carry: the catalogue's language, "" for English
};
