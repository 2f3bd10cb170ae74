// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Playing by keyboard, with the keys of KeyTable. A key presses a control as its click would,
// through the same action and only where a click could reach it: the arrows the tile on the far
// side of the hole, F2 and Ctrl+N the new-game button, F1 the help button, Escape the close button
// of the topmost overlay, Ctrl+Q the exit button, Space and Enter the focused control. Tab walks the tiles and buttons
// in reading order; the focus mark appears only once it has been used, so the mouse game's picture never changes. When
// an overlay closes under the focus, the focus goes back to where the player was when it opened. M, S and C are
// reported to the window, which owns the sound and the marks, and T to the window, which tells a screen reader the
// target. The keys are listed in KeyTable.
#pragma once
#include <QObject>
#include <QPointer>
#include <vector>

#include "access/KeyTable.h"
#include "access/WindowControls.h"

class Board;
class Control;
class FocusMark;
class QWidget;

class KeyboardPlay : public QObject {
    Q_OBJECT
public:
    // `board` tells where the tiles stand; it and the controls outlive this object, as `form` does.
    KeyboardPlay(QWidget& form, const WindowControls& controls, const Board& board);

    // Tab (next) and Shift+Tab: the focus goes to the next reachable control in reading order.
    bool moveFocus(bool next);
    // After every handler: the mark follows the focused control to where it now stands, and
    // leaves it when it cannot be reached.
    void refresh();

    // The controls Tab walks now, in order: those a click could reach.
    std::vector<Control*> focusOrder() const;

signals:
    // A key whose action the window carries out itself.
    void windowKey(KeyAction action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<Control*> buttonsBefore() const;
    std::vector<Control*> buttonsAfter() const;
    Control* tileAt(int slotColumn, int slotRow) const;
    Control* tileBesideHole(int columns, int rows) const;
    Control* slidBy(Qt::Key arrow) const;
    // The control a key of `binding` presses now, if any.
    Control* pressedBy(const KeyBinding& binding, Qt::Key key) const;

    QWidget& form_;
    const WindowControls controls_;
    const Board& board_;
    FocusMark* mark_ = nullptr;  // made at the first Tab
    QPointer<Control> before_;   // the focus as last seen with no overlay shown
};
