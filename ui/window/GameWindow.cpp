// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The main window: its controls and the game's actions.
#include "window/GameWindow.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QTimer>
#include <utility>

#include "access/AccessibleNames.h"
#include "controls/BevelPanel.h"
#include "GameSound.h"
#include "access/KeyboardPlay.h"
#include "Layout.h"
#include "controls/PictureBox.h"
#include "pictures/PictureLoader.h"
#include "Round.h"
#include "controls/RoundedShape.h"
#include "desktop/SkinControl.h"
#include "controls/TextLabel.h"
#include "controls/ToQColor.h"
#include "desktop/WindowShape.h"
#include "translations/Catalogue.h"
#include "translations/Translate.h"

namespace {

QString numbered(const char* stem, int k)
{
    return QLatin1String(stem) + QString::number(k);
}

}  // namespace

GameWindow::GameWindow(const QString& settingsFile, const RunOptions& run)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), switches_(settingsFile, run),
      guard_(
          *this, timers_, [this] { render(); }, [this] { round_->watchTick(); }),
      afterFirstFrame_(*this)
{
    setObjectName(QStringLiteral("gameWindow"));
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

    pictureScale_ = PictureLoader::scaleFor(devicePixelRatioF());
    pictureLanguage_ = QString::fromStdString(Catalogue::language());
    buildControls();
    view_ = std::make_unique<RoundView>(shown_, pictureScale_);
    view_->showMarks(settings().marks);
    buildComponents();
    names_ = std::make_unique<AccessibleNames>(*this, controls_, *round_);
    keyboard_ = new KeyboardPlay(*this, controls_, round_->board());
    connect(keyboard_, &KeyboardPlay::windowKey, this, &GameWindow::windowKey);
    dispatch([this] { startNewGame(); });
}

GameWindow::~GameWindow() = default;

PictureBox* GameWindow::addPicture(QWidget* parent, const char* name, const QRect& box, const char* picture,
                                   PictureBox::Options options)
{
    auto* control = new PictureBox(
        parent, box, PictureLoader::load(QLatin1String(picture), pictureScale_, pictureLanguage_), options);
    control->setObjectName(QLatin1String(name));
    return control;
}

void GameWindow::onClick(Control* control, std::function<void()> action)
{
    connect(control, &Control::clicked, this, [this, action = std::move(action)] { dispatch(action); });
}

void GameWindow::buildControls()
{
    const auto hint = [](PictureBox* control, const char* text) {
        control->setToolTip(QString::fromStdString(translate(text)));
        control->setToolTipDuration(Layout::HintDuration);
    };

    auto* skin = new SkinControl(this, PictureLoader::load(QStringLiteral("skin"), pictureScale_));
    skin->setObjectName(QStringLiteral("skin"));
    // The shape is set now, so the window is round before it is ever shown.
    WindowShape::apply(*this, *skin, pictureScale_);

    controls_.preview =
        addPicture(this, "previewFrame", Layout::PreviewFrame, "frame", {.autoSize = true, .centred = true});
    for (int k : Layout::PreviewCreationOrder) {
        auto* cell = new RoundedShape(this, Layout::previewCell(k), RoundedShape::Kind::RoundRect,
                                      toQColor(BlankColour), Qt::black);
        cell->setObjectName(numbered("previewCell", k));
        shown_.previewCells[k - 1] = cell;
    }
    addPicture(this, "logo", Layout::Logo, "logo", {.centred = true});
    addPicture(this, "pipe", Layout::Pipe, "pipe", {.autoSize = true, .transparent = true});
    PictureBox* closeButton = addPicture(this, "closeButton", Layout::CloseButton, "close", {.autoSize = true});
    // TRANSLATORS: the hints of the window's small buttons, shown when the pointer rests on them.
    hint(closeButton, N_("Exit"));
    controls_.close = closeButton;
    onClick(closeButton, [this] { close(); });
    PictureBox* minimise = addPicture(this, "minimiseButton", Layout::MinimiseButton, "minimize", {.autoSize = true});
    hint(minimise, N_("Minimize"));
    controls_.minimise = minimise;
    onClick(minimise, [this] { showMinimized(); });
    controls_.newGame = addPicture(this, "newGameButton", Layout::NewGameButton, "newgame", {.autoSize = true});
    onClick(controls_.newGame, [this] { startNewGame(); });
    controls_.help = addPicture(this, "helpButton", Layout::HelpButton, "help", {.autoSize = true});
    onClick(controls_.help, [this] { round_->showHelp(); });
    controls_.exit =
        addPicture(this, "exitButton", Layout::ExitButton, "exit", {.autoSize = true, .transparent = true});
    // Unlike the small close button, the exit button is heard: the click starts, and the window
    // closes without waiting for it.
    onClick(controls_.exit, [this] {
        sound_->clips().PlayClip(ClipClick, false);
        close();
    });
    auto* counterFrame = new RoundedShape(this, Layout::CounterFrame, RoundedShape::Kind::RoundSquare, Qt::black,
                                          QColor(0xC0, 0xC0, 0xC0));
    counterFrame->setObjectName(QStringLiteral("counterFrame"));
    addPicture(this, "counterPlate", Layout::CounterPlate, "counter", {.autoSize = true, .transparent = true});
    shown_.moves = new TextLabel(this, Layout::Moves, Layout::CounterPixelSize, QStringLiteral("0"), pictureScale_);
    shown_.moves->setObjectName(QStringLiteral("moves"));
    addPicture(this, "bestHeading", Layout::BestHeading, "best", {.autoSize = true, .centred = true});
    shown_.best = new TextLabel(this, Layout::Best, Layout::CounterPixelSize, QStringLiteral("0"), pictureScale_);
    shown_.best->setObjectName(QStringLiteral("best"));
    controls_.moves = shown_.moves;
    controls_.best = shown_.best;

    auto* board = new BevelPanel(this, Layout::Board, BevelPanel::Frame::None);
    board->setObjectName(QStringLiteral("board"));
    controls_.board = board;
    for (int k = 1; k <= TileCount; ++k) {
        auto* tile = new BevelPanel(board, QRect(slotLeft(k), slotTop(k), Layout::TileSize, Layout::TileSize),
                                    BevelPanel::Frame::None);
        tile->setObjectName(numbered("tile", k));
        const QByteArray face = QStringLiteral("tile%1").arg(k).toLatin1();
        PictureBox* picture = addPicture(tile, numbered("tileFace", k).toLatin1().constData(),
                                         QRect(0, 0, Layout::TileSize, Layout::TileSize), face.constData(),
                                         {.autoSize = true, .centred = true});
        shown_.tiles[k - 1] = tile;
        shown_.faces[k - 1] = picture;
        controls_.tiles[k - 1] = tile;
        if (k == HoleTile)
            continue;  // the hole takes clicks and does nothing
        onClick(tile, [this, k] { clickTile(k); });
        onClick(picture, [this, k] { clickTile(k); });
    }

    shown_.victory = new BevelPanel(this, Layout::VictoryOverlay, BevelPanel::Frame::RaisedLowered);
    shown_.victory->setObjectName(QStringLiteral("victoryOverlay"));
    shown_.victory->hide();
    addPicture(shown_.victory, "victoryHeading", Layout::VictoryHeading, "victory", {.centred = true});
    shown_.winningMoves = new TextLabel(shown_.victory, Layout::WinningMoves, Layout::WinningMovesPixelSize,
                                        QStringLiteral("0"), pictureScale_);
    shown_.winningMoves->setObjectName(QStringLiteral("winningMoves"));
    controls_.victory = shown_.victory;
    controls_.winningMoves = shown_.winningMoves;
    PictureBox* victoryClose =
        addPicture(shown_.victory, "victoryCloseButton", Layout::VictoryCloseButton, "close", {.autoSize = true});
    hint(victoryClose, N_("Exit"));
    controls_.victoryClose = victoryClose;
    // Closing the victory overlay starts a new game.
    onClick(victoryClose, [this] { startNewGame(); });

    shown_.scoreLines = new QListWidget(this);
    shown_.scoreLines->setObjectName(QStringLiteral("scoreLines"));
    shown_.scoreLines->setGeometry(Layout::ScoreLines);
    shown_.scoreLines->setUniformItemSizes(true);
    shown_.scoreLines->hide();

    shown_.helpOverlay = new BevelPanel(this, Layout::HelpOverlay, BevelPanel::Frame::RaisedLowered);
    shown_.helpOverlay->setObjectName(QStringLiteral("helpOverlay"));
    shown_.helpOverlay->hide();
    controls_.helpOverlay = shown_.helpOverlay;
    controls_.instructions =
        addPicture(shown_.helpOverlay, "instructions", Layout::Instructions, "instructions", {.autoSize = true});
    PictureBox* helpClose =
        addPicture(shown_.helpOverlay, "helpCloseButton", Layout::HelpCloseButton, "close", {.autoSize = true});
    hint(helpClose, N_("Exit"));
    controls_.helpClose = helpClose;
    onClick(helpClose, [this] { round_->closeHelp(); });
}

void GameWindow::buildComponents()
{
    connect(&timers_.dealTimer(), &QTimer::timeout, this, [this] { dispatch([this] { dealTick(); }); });
    connect(&timers_.shuffleTimer(), &QTimer::timeout, this, [this] { dispatch([this] { shuffleTick(); }); });

    // A failed set-up of the sound throws here, after the controls, as if the sound had been built
    // in this place.
    sound_ = soundStartup_.take();
    // Built whatever the switches say, so its start-up failures stay the same.
    applySound();

    round_ = std::make_unique<Round>(sound_->clips(), timers_, clock_, scoreFile_);
}

void GameWindow::dispatch(const std::function<void()>& action)
{
    guard_.run(action);
}

void GameWindow::startNewGame()
{
    round_->newGame();
}

void GameWindow::clickTile(int k)
{
    round_->clickTile(k);
}

void GameWindow::shuffleTick()
{
    round_->shuffleTick();
}

void GameWindow::dealTick()
{
    round_->dealTick();
}

void GameWindow::render()
{
    view_->show(*round_);
    if (names_)
        names_->refresh();
    if (keyboard_)
        keyboard_->refresh();
}

void GameWindow::windowKey(KeyAction action)
{
    switch (action) {
    case KeyAction::Music:
        // Starting the tune again may fail as its first start may: through the guard.
        dispatch([this] { switchSound(&Settings::music); });
        break;
    case KeyAction::Effects:
        dispatch([this] { switchSound(&Settings::effects); });
        break;
    case KeyAction::Marks:
        dispatch([this] { switchMarks(); });
        break;
    case KeyAction::SayTarget:
        names_->announceTarget();
        break;
    default:
        break;
    }
}

// M and S: the switch turns over for this run and is kept for the next.
void GameWindow::switchSound(bool Settings::*which)
{
    switches_.flip(which);
    applySound();
    names_->announceSound(settings());
}

void GameWindow::applySound()
{
    sound_->setMusicOn(settings().music);
    sound_->setEffectsOn(settings().effects);
}

// C: the marks come or go for this run and the choice is kept for the next.
void GameWindow::switchMarks()
{
    view_->showMarks(!settings().marks);
    switches_.flip(&Settings::marks);
    names_->announceMarks(settings().marks);
}

bool GameWindow::focusNextPrevChild(bool next)
{
    return keyboard_ ? keyboard_->moveFocus(next) : QWidget::focusNextPrevChild(next);
}

bool GameWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        sound_->effects().setWindowActive(true);
        // The tune starts at the first activation only: restoring, coming back from another
        // application or from a box is not a first activation. A close before it leaves no tune
        // to start.
        if (!activated_) {
            activated_ = true;
            dispatch([this] { sound_->startMusic(); });
        }
        break;
    case QEvent::WindowDeactivate:
        sound_->effects().setWindowActive(false);
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

// Every close closes the tune, its output first; a second close finds nothing to close.
void GameWindow::closeEvent(QCloseEvent* event)
{
    dispatch([this] { sound_->closeMusic(); });
    event->accept();
}
