// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// What an assistive tool sees of the window: the window, and every control that was given a role,
// each listing as its children only its own controls with a role, so the pictures that only
// decorate stay out of the way. Controls with the button role can be pressed (as a click would,
// only where a click could reach them); a text label is read-only text, its caption, with no
// value to set and nothing to press.
#pragma once
#include <QAccessibleWidget>

class AccessibleControl : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    AccessibleControl(QWidget* widget, QAccessible::Role role);

    // For QAccessible::installFactory: the game's window and every Control.
    static QAccessibleInterface* create(const QString& className, QObject* object);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

    QAccessible::State state() const override;

    // A label's caption, read-only: no selection, the cursor at its start.
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    QList<QWidget*> shownChildren() const;
    bool isLabel() const;
    QString caption() const;

    QAccessible::Role windowRole_;
};
