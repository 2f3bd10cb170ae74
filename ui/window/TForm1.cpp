// The main window: its layout and its one-line handlers.
#include "window/TForm1.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QTimer>

#include "access/AccessibleNames.h"
#include "controls/BevelPanel.h"
#include "GameSound.h"
#include "access/KeyboardPlay.h"
#include "Layout.h"
#include "controls/PictureBox.h"
#include "pictures/PictureLoader.h"
#include "Round.h"
#include "window/RoundView.h"
#include "controls/RoundedShape.h"
#include "desktop/SkinControl.h"
#include "controls/TextLabel.h"
#include "controls/ToQColor.h"
#include "desktop/WindowShape.h"

namespace {

// Builds object names from a stem and a number, for example ("Shape", 3) gives "Shape3".
QString numbered(const char* stem, int k)
{
    return QLatin1String(stem) + QString::number(k);
}

// The click handler of coloured tile k is at [k - 1]. There are HoleTile - 1 entries, so the hole
// has none, and buildControls reads this only for k below HoleTile.
constexpr std::array<void (TForm1::*)(), HoleTile - 1> tileHandlers = {
    &TForm1::Panel1Click, &TForm1::Panel2Click, &TForm1::Panel3Click, &TForm1::Panel4Click,
    &TForm1::Panel5Click, &TForm1::Panel6Click, &TForm1::Panel7Click, &TForm1::Panel8Click,
};

}  // namespace

// Order matters. pictureScale_ is set before any picture is loaded. The view is built after the
// controls whose pointers it copies. The round is built in buildComponents, before the accessible
// names and the keyboard that take it. The first new game goes last, through the guard, so its
// failure goes to the box.
TForm1::TForm1(const QString& settingsFile, const SoundSettings& allowed)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), switches_(settingsFile, allowed),
      guard_(
          *this, timers_, [this] { render(); }, [this] { Timer3Timer(); }),
      afterFirstFrame_(*this)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tavlo"));
    // The icon file's own sizes now; the desktop's larger ones once the first frame is shown
    // (AfterFirstFrame).
    setWindowIcon(PictureLoader::icon(QStringLiteral("tavlo")));
    setFixedSize(Layout::WindowWidth, Layout::WindowHeight);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    // Hints show also while another application has the focus.
    setAttribute(Qt::WA_AlwaysShowToolTips);

    // Every addPicture, the skin, the window shape and the labels in buildControls use this scale,
    // so it must be set first.
    pictureScale_ = PictureLoader::scaleFor(devicePixelRatioF());
    buildControls();
    view_ = std::make_unique<RoundView>(
        RoundView::Controls{tiles_, previewCells_, Label1, Label2, Label3, Panel11, Panel12, skore});
    buildComponents();
    names_ = std::make_unique<AccessibleNames>(*this, controls_, *round_);
    // A child of the window, so Qt deletes it with the window; keyboard_ is not owned by a smart
    // pointer.
    keyboard_ = new KeyboardPlay(*this, controls_, round_->board());
    // Starting the tune again may fail as its first start may: through the guard.
    connect(keyboard_, &KeyboardPlay::musicKey, this,
            [this] { dispatch([this] { switchSound(&SoundSettings::music); }); });
    connect(keyboard_, &KeyboardPlay::effectsKey, this,
            [this] { dispatch([this] { switchSound(&SoundSettings::effects); }); });
    // Announcing the target is connected directly, not through dispatch, so render does not follow
    // it.
    connect(keyboard_, &KeyboardPlay::targetKey, this, [this] { names_->announceTarget(); });
    // Through the guard, so a failing first game shows the failure box instead of leaving the
    // constructor. render then draws the first state.
    dispatch([this] { FormCreate(); });
}

TForm1::~TForm1() = default;

// Loads the named picture at the window's scale. Nothing here catches a failure: during
// buildControls it leaves the constructor.
PictureBox* TForm1::addPicture(QWidget* parent, const char* name, const QRect& box, const char* picture,
                               PictureBox::Options options)
{
    auto* control = new PictureBox(parent, box, PictureLoader::load(QLatin1String(picture), pictureScale_), options);
    control->setObjectName(QLatin1String(name));
    return control;
}

// Qt stacks a later sibling above an earlier one, so creation order is drawing order. The skin
// comes first, underneath. The victory and help overlays come after the board so they cover it.
// Each clickable control runs its action through dispatch.
void TForm1::buildControls()
{
    using Layout::Image10, Layout::Image11, Layout::Image12, Layout::Image13, Layout::Image14, Layout::Image15,
        Layout::Image16, Layout::Image18, Layout::Image17, Layout::Image21, Layout::Image19, Layout::Image20,
        Layout::Image22, Layout::Image23;
    const auto hint = [](PictureBox* control, const char* text) {
        control->setToolTip(QLatin1String(text));
        control->setToolTipDuration(Layout::HintDuration);
    };

    CoolForm1 = new SkinControl(this, PictureLoader::load(QStringLiteral("skin"), pictureScale_));
    CoolForm1->setObjectName(QStringLiteral("CoolForm1"));
    // The shape is set now, so the window is round before it is ever shown.
    WindowShape::apply(*this, *CoolForm1, pictureScale_);

    controls_.preview = addPicture(this, "Image11", Image11, "frame", {.autoSize = true, .centred = true});
    // Cells are created in the layout's order but stored at [k - 1], so later lookups go by cell
    // number, not by creation order.
    for (int k : Layout::PreviewCreationOrder) {
        auto* cell = new RoundedShape(this, Layout::previewCell(k), RoundedShape::Kind::RoundRect,
                                      toQColor(BlankColour), Qt::black);
        cell->setObjectName(numbered("Shape", k));
        previewCells_[k - 1] = cell;
    }
    addPicture(this, "Image10", Image10, "logo", {.centred = true});
    addPicture(this, "Image12", Image12, "pipe", {.autoSize = true, .transparent = true});
    PictureBox* exitButton = addPicture(this, "Image13", Image13, "close", {.autoSize = true});
    hint(exitButton, "Exit");
    controls_.close = exitButton;
    connect(exitButton, &Control::clicked, this, [this] { dispatch([this] { Image13Click(); }); });
    PictureBox* minimise = addPicture(this, "Image14", Image14, "minimize", {.autoSize = true});
    hint(minimise, "Minimize");
    controls_.minimise = minimise;
    connect(minimise, &Control::clicked, this, [this] { dispatch([this] { Image14Click(); }); });
    PictureBox* newGame = addPicture(this, "Image15", Image15, "newgame", {.autoSize = true});
    controls_.newGame = newGame;
    connect(newGame, &Control::clicked, this, [this] { dispatch([this] { FormCreate(); }); });
    PictureBox* help = addPicture(this, "Image16", Image16, "help", {.autoSize = true});
    controls_.help = help;
    connect(help, &Control::clicked, this, [this] { dispatch([this] { Image16Click(); }); });
    // Like Image13 this closes the window; its handler first plays the click clip.
    PictureBox* exit = addPicture(this, "Image18", Image18, "exit", {.autoSize = true, .transparent = true});
    controls_.exit = exit;
    connect(exit, &Control::clicked, this, [this] { dispatch([this] { Image18Click(); }); });
    auto* counterFrame =
        new RoundedShape(this, Layout::Shape10, RoundedShape::Kind::RoundSquare, Qt::black, QColor(0xC0, 0xC0, 0xC0));
    counterFrame->setObjectName(QStringLiteral("Shape10"));
    addPicture(this, "Image17", Image17, "counter", {.autoSize = true, .transparent = true});
    Label1 = new TextLabel(this, Layout::Label1, Layout::LabelPixelSize, QStringLiteral("0"), pictureScale_);
    Label1->setObjectName(QStringLiteral("Label1"));
    addPicture(this, "Image21", Image21, "best", {.autoSize = true, .centred = true});
    Label3 = new TextLabel(this, Layout::Label3, Layout::LabelPixelSize, QStringLiteral("0"), pictureScale_);
    Label3->setObjectName(QStringLiteral("Label3"));
    controls_.moves = Label1;
    controls_.best = Label3;

    Panel10 = new BevelPanel(this, Layout::Panel10, BevelPanel::Frame::None);
    Panel10->setObjectName(QStringLiteral("Panel10"));
    controls_.board = Panel10;
    // Tiles are children of Panel10, so slotLeft and slotTop are relative to the board panel, not
    // the window.
    for (int k = 1; k <= TileCount; ++k) {
        auto* tile = new BevelPanel(Panel10, QRect(slotLeft(k), slotTop(k), Layout::TileSize, Layout::TileSize),
                                    BevelPanel::Frame::None);
        tile->setObjectName(numbered("Panel", k));
        // For k = 3 this gives "tile3". The QByteArray is kept in a local so constData() stays
        // valid through the addPicture call.
        const QByteArray face = QStringLiteral("tile%1").arg(k).toLatin1();
        PictureBox* picture = addPicture(tile, numbered("Image", k).toLatin1().constData(),
                                         QRect(0, 0, Layout::TileSize, Layout::TileSize), face.constData(),
                                         {.autoSize = true, .centred = true});
        tiles_[k - 1] = tile;
        controls_.tiles[k - 1] = tile;
        if (k == HoleTile)
            continue;  // the hole takes clicks and does nothing
        const auto handler = tileHandlers[k - 1];
        // The picture covers the whole tile, so the tile and its picture are both connected to the
        // same dispatched handler.
        const auto click = [this, handler] { dispatch([this, handler] { (this->*handler)(); }); };
        connect(tile, &Control::clicked, this, click);
        connect(picture, &Control::clicked, this, click);
    }

    // Created hidden; from then on RoundView::show sets its visibility from round.victoryShown(),
    // and helpOverlay's from round.helpShown().
    Panel11 = new BevelPanel(this, Layout::Panel11, BevelPanel::Frame::RaisedLowered);
    Panel11->setObjectName(QStringLiteral("Panel11"));
    Panel11->hide();
    addPicture(Panel11, "Image19", Image19, "victory", {.centred = true});
    Label2 = new TextLabel(Panel11, Layout::Label2, Layout::Label2PixelSize, QStringLiteral("0"), pictureScale_);
    Label2->setObjectName(QStringLiteral("Label2"));
    controls_.victory = Panel11;
    controls_.winningMoves = Label2;
    PictureBox* victoryClose = addPicture(Panel11, "Image20", Image20, "close", {.autoSize = true});
    hint(victoryClose, "Exit");
    controls_.victoryClose = victoryClose;
    // Closing the victory overlay starts a new game.
    connect(victoryClose, &Control::clicked, this, [this] { dispatch([this] { FormCreate(); }); });

    // Hidden; RoundView::show fills it with the score file's lines.
    skore = new QListWidget(this);
    skore->setObjectName(QStringLiteral("skore"));
    skore->setGeometry(Layout::skore);
    skore->setUniformItemSizes(true);
    skore->hide();

    Panel12 = new BevelPanel(this, Layout::Panel12, BevelPanel::Frame::RaisedLowered);
    Panel12->setObjectName(QStringLiteral("Panel12"));
    Panel12->hide();
    controls_.helpOverlay = Panel12;
    controls_.instructions = addPicture(Panel12, "Image22", Image22, "instructions", {.autoSize = true});
    PictureBox* helpClose = addPicture(Panel12, "Image23", Image23, "close", {.autoSize = true});
    hint(helpClose, "Exit");
    controls_.helpClose = helpClose;
    connect(helpClose, &Control::clicked, this, [this] { dispatch([this] { Image23Click(); }); });
}

void TForm1::buildComponents()
{
    // The timers stay off until a new game starts, so these handlers cannot fire before round_
    // exists.
    connect(&timers_.dealTimer(), &QTimer::timeout, this, [this] { dispatch([this] { Timer2Timer(); }); });
    connect(&timers_.shuffleTimer(), &QTimer::timeout, this, [this] { dispatch([this] { Timer1Timer(); }); });

    // A failed set-up of the sound throws here, after the controls, as if the sound had been built
    // in this place.
    sound_ = soundStartup_.take();
    // Built whatever the switches say, so its start-up failures stay the same.
    applySound();

    // Must follow the sound, since zvuky() goes through sound_.
    round_ = std::make_unique<Round>(zvuky(), timers_, clock_, scoreFile_);
}

void TForm1::dispatch(const std::function<void()>& handler)
{
    guard_.run(handler);
}

// Runs after every guarded handler. names_ and keyboard_ are checked because they are built after
// the view and the round.
void TForm1::render()
{
    view_->show(*round_);
    if (names_)
        names_->refresh();
    if (keyboard_)
        keyboard_->refresh();
}

// M and S: the switch turns over for this run and is kept for the next.
void TForm1::switchSound(bool SoundSettings::*which)
{
    // Flips the member the pointer names, for example &SoundSettings::music for M. applySound then
    // sets both music and effects from what is now heard, and the change is announced.
    switches_.flip(which);
    applySound();
    names_->announceSound(heard());
}

void TForm1::applySound()
{
    sound_->setMusicOn(heard().music);
    sound_->setEffectsOn(heard().effects);
}

// Once the keyboard exists it decides where Tab and Shift+Tab go; before that Qt's default moves
// the focus.
bool TForm1::focusNextPrevChild(bool next)
{
    return keyboard_ ? keyboard_->moveFocus(next) : QWidget::focusNextPrevChild(next);
}

void TForm1::FormCreate()
{
    round_->newGame();
}

EffectsDevice& TForm1::DXSound1()
{
    return sound_->effects();
}

ClipList& TForm1::zvuky()
{
    return sound_->clips();
}

void TForm1::FormActivate()
{
    // A close before the first activation leaves no tune to start.
    sound_->startMusic();
}

// The music output goes first; a second close finds nothing to destroy.
void TForm1::FormClose()
{
    // Runs through dispatch from closeEvent, so a failure here is shown and the close still goes
    // on.
    sound_->closeMusic();
}

void TForm1::PanelClick(int k)
{
    round_->clickTile(k);
}

void TForm1::Image13Click()
{
    close();
}

void TForm1::Image14Click()
{
    showMinimized();
}

void TForm1::Image16Click()
{
    round_->showHelp();
}

void TForm1::Image18Click()
{
    // The clip is played before close(), which runs closeEvent and with it FormClose.
    zvuky().PlayClip(ClipClick, false);
    close();
}

void TForm1::Image23Click()
{
    round_->closeHelp();
}

void TForm1::Timer1Timer()
{
    round_->shuffleTick();
}

void TForm1::Timer2Timer()
{
    round_->dealTick();
}

void TForm1::Timer3Timer()
{
    round_->watchTick();
}

// Every activation and deactivation is passed to the effects device outside the guard. Only the
// first activation starts the tune. The event always goes on to QWidget::event.
bool TForm1::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        DXSound1().setWindowActive(true);
        // Once per run: restoring, coming back from another application or from a box is not
        // a first activation.
        if (!activated_) {
            activated_ = true;
            dispatch([this] { FormActivate(); });
        }
        break;
    case QEvent::WindowDeactivate:
        DXSound1().setWindowActive(false);
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    dispatch([this] { FormClose(); });
    // Accepted even when FormClose failed, since the guard has already caught and shown the
    // failure.
    event->accept();
}
