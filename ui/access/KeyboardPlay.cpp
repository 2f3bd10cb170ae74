// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Playing by keyboard.
#include "access/KeyboardPlay.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <algorithm>

#include "Board.h"
#include "controls/Control.h"
#include "access/FocusMark.h"
#include "failures/LogCategories.h"

KeyboardPlay::KeyboardPlay(QWidget& form, const WindowControls& controls, const Board& board)
    : QObject(&form), form_(form), controls_(controls), board_(board)
{
    form_.installEventFilter(this);
    for (Control* button : buttonsBefore())
        button->setFocusPolicy(Qt::TabFocus);
    for (Control* button : buttonsAfter())
        button->setFocusPolicy(Qt::TabFocus);
    for (Control* tile : controls_.tiles)
        tile->setFocusPolicy(Qt::TabFocus);
    // The window itself holds the focus until Tab moves it, so the keys work from the start.
    form_.setFocus(Qt::OtherFocusReason);
}

// The buttons before and after the board in reading order: the left column, then the overlays'
// close buttons (over the board), then the two small buttons at the bottom.
std::vector<Control*> KeyboardPlay::buttonsBefore() const
{
    return {controls_.newGame, controls_.help, controls_.exit};
}

std::vector<Control*> KeyboardPlay::buttonsAfter() const
{
    return {controls_.victoryClose, controls_.helpClose, controls_.minimise, controls_.close};
}

Control* KeyboardPlay::tileAt(int slotColumn, int slotRow) const
{
    if (slotColumn < 0 || slotColumn > 2 || slotRow < 0 || slotRow > 2)
        return nullptr;
    const int slot = 1 + slotColumn + 3 * slotRow;
    const TilePosition place{slotLeft(slot), slotTop(slot)};
    for (int k = 1; k <= TileCount; ++k)
        if (board_.tile(k) == place)
            return controls_.tiles[std::size_t(k - 1)];
    return nullptr;
}

Control* KeyboardPlay::tileBesideHole(int columns, int rows) const
{
    const int hole = slotAt(board_.hole());
    return tileAt((hole - 1) % 3 + columns, (hole - 1) / 3 + rows);
}

std::vector<Control*> KeyboardPlay::focusOrder() const
{
    std::vector<Control*> order;
    const auto add = [&order](Control* c) {
        if (c != nullptr && c->reachable())
            order.push_back(c);
    };
    for (Control* button : buttonsBefore())
        add(button);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            add(tileAt(column, row));
    for (Control* button : buttonsAfter())
        add(button);
    return order;
}

bool KeyboardPlay::moveFocus(bool next)
{
    // An overlay that closed under the focus hands it back to where the player was.
    QWidget* focus = QApplication::focusWidget();
    if (focus != nullptr && !focus->isVisible() && before_ != nullptr && before_->reachable()) {
        before_->setFocus(Qt::OtherFocusReason);
        refresh();
        return true;
    }
    const std::vector<Control*> order = focusOrder();
    if (order.empty())
        return false;
    const auto focused = std::find(order.begin(), order.end(), QApplication::focusWidget());
    const auto count = std::ptrdiff_t(order.size());
    std::ptrdiff_t at = focused - order.begin();
    if (focused == order.end())
        at = next ? count - 1 : 0;  // from outside the order: its first or last control
    at = (at + (next ? 1 : count - 1)) % count;
    if (mark_ == nullptr)
        mark_ = new FocusMark(&form_);
    order[std::size_t(at)]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    refresh();
    return true;
}

void KeyboardPlay::refresh()
{
    auto* focused = qobject_cast<Control*>(QApplication::focusWidget());
    // While an overlay is shown, where the player was when it opened is kept.
    if (focused != nullptr && focused->reachable() && !controls_.victory->isVisible() &&
        !controls_.helpOverlay->isVisible())
        before_ = focused;
    if (mark_ == nullptr)
        return;
    mark_->follow(focused != nullptr && focused->window() == &form_ && focused->reachable() ? focused : nullptr);
}

namespace {

// The keys that press a control, as its click would; the window carries out every other action
// itself (KeyboardPlay::windowKey), so a key of the window's own needs no change here.
bool pressesControl(KeyAction action)
{
    switch (action) {
    case KeyAction::Slide:
    case KeyAction::PressFocused:
    case KeyAction::NewGame:
    case KeyAction::Help:
    case KeyAction::CloseOverlay:
    case KeyAction::Exit:
        return true;
    default:
        return false;
    }
}

}  // namespace

// The arrow names where the tile comes from: Up slides the tile below the hole up.
Control* KeyboardPlay::slidBy(Qt::Key arrow) const
{
    switch (arrow) {
    case Qt::Key_Up:
        return tileBesideHole(0, 1);
    case Qt::Key_Down:
        return tileBesideHole(0, -1);
    case Qt::Key_Left:
        return tileBesideHole(1, 0);
    case Qt::Key_Right:
        return tileBesideHole(-1, 0);
    default:
        return nullptr;
    }
}

Control* KeyboardPlay::pressedBy(const KeyBinding& binding, Qt::Key key) const
{
    switch (binding.action) {
    case KeyAction::Slide:
        return slidBy(key);
    case KeyAction::PressFocused:
        return qobject_cast<Control*>(QApplication::focusWidget());
    case KeyAction::NewGame:
        return controls_.newGame;
    case KeyAction::Help:
        return controls_.help;
    case KeyAction::CloseOverlay:
        // The topmost overlay first.
        for (Control* close : {controls_.helpClose, controls_.victoryClose})
            if (close->reachable())
                return close;
        return nullptr;
    case KeyAction::Exit:
        return controls_.exit;
    default:
        return nullptr;
    }
}

bool KeyboardPlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &form_ || event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const KeyBinding* binding = bindingOf(key->keyCombination());
    // Tab and Shift+Tab walk the focus through Qt's own chain (the window's focusNextPrevChild).
    if (binding == nullptr || binding->action == KeyAction::WalkFocus)
        return false;
    if (!pressesControl(binding->action)) {
        emit windowKey(binding->action);
        return true;
    }
    Control* pressed = pressedBy(*binding, Qt::Key(key->key()));
    qCDebug(logKeys) << QKeySequence(key->keyCombination()).toString() << "presses"
                     << (pressed != nullptr ? pressed->objectName() : QStringLiteral("nothing"));
    if (pressed != nullptr)
        pressed->press();
    return true;
}
