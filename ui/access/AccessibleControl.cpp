// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// What an assistive tool sees of the window.
#include "access/AccessibleControl.h"

#include "controls/Control.h"
#include "controls/TextLabel.h"
#include "window/GameWindow.h"

namespace {

// Gives null for any widget that is not a Control.
Control* asControl(QWidget* widget)
{
    return qobject_cast<Control*>(widget);
}

}  // namespace

AccessibleControl::AccessibleControl(QWidget* widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role), windowRole_(role)
{
}

// The factory's answer for a Control is built with NoRole because role() asks the control itself.
// Any object that is neither a Control nor the game window gets null, which leaves it to Qt's
// other factories.
QAccessibleInterface* AccessibleControl::create(const QString&, QObject* object)
{
    if (!object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (asControl(widget) != nullptr)
        return new AccessibleControl(widget, QAccessible::NoRole);
    if (qobject_cast<GameWindow*>(widget) != nullptr)
        return new AccessibleControl(widget, QAccessible::Window);
    return nullptr;
}

// A control's role is read afresh: the window gives it after the control is made.
QAccessible::Role AccessibleControl::role() const
{
    if (Control* control = asControl(widget()))
        return control->accessibleRole();
    return windowRole_;
}

QString AccessibleControl::text(QAccessible::Text t) const
{
    // Only a label with a role answers Value, with its caption. Every other text comes from
    // QAccessibleWidget.
    if (t == QAccessible::Value && isLabel())
        return caption();
    return QAccessibleWidget::text(t);
}

// Rebuilt on every call from the direct children in their stacking order. This keeps the counts
// and indexes of childCount, child and indexOfChild consistent with the roles as they stand now.
QList<QWidget*> AccessibleControl::shownChildren() const
{
    QList<QWidget*> shown;
    for (QObject* child : widget()->children()) {
        Control* control = child->isWidgetType() ? asControl(static_cast<QWidget*>(child)) : nullptr;
        if (control != nullptr && control->accessibleRole() != QAccessible::NoRole)
            shown.append(control);
    }
    return shown;
}

int AccessibleControl::childCount() const
{
    return int(shownChildren().size());
}

QAccessibleInterface* AccessibleControl::child(int index) const
{
    const QList<QWidget*> shown = shownChildren();
    if (index < 0 || index >= shown.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(shown.at(index));
}

int AccessibleControl::indexOfChild(const QAccessibleInterface* child) const
{
    if (child == nullptr)
        return -1;
    // Gives -1 for a child that is not among the shown ones.
    return int(shownChildren().indexOf(qobject_cast<QWidget*>(child->object())));
}

bool AccessibleControl::isLabel() const
{
    // A TextLabel left at NoRole is not treated as text.
    return qobject_cast<TextLabel*>(widget()) != nullptr && role() != QAccessible::NoRole;
}

QString AccessibleControl::caption() const
{
    // The static_cast holds only for a TextLabel. text(Value) checks isLabel first, and the
    // text-interface methods are reached only through the interface that interface_cast hands out
    // for labels.
    return static_cast<TextLabel*>(widget())->caption();
}

// A value interface would offer Increase and Decrease to the tool; the counters are the game's.
void* AccessibleControl::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface && isLabel())
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QStringList AccessibleControl::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    // Puts the press action first, so a tool's default action is the press.
    if (role() == QAccessible::Button)
        names.prepend(pressAction());
    return names;
}

void AccessibleControl::doAction(const QString& actionName)
{
    // Any other action, or a press on a control that is not a button, is left to
    // QAccessibleWidget.
    if (actionName == pressAction() && role() == QAccessible::Button)
        asControl(widget())->press();
    else
        QAccessibleWidget::doAction(actionName);
}

QAccessible::State AccessibleControl::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (isLabel())
        state.readOnly = true;
    return state;
}

QString AccessibleControl::text(int startOffset, int endOffset) const
{
    // QString::mid treats a length running past the end as "to the end": for the caption "42",
    // text(1, 5) gives "2".
    return caption().mid(startOffset, endOffset - startOffset);
}

int AccessibleControl::characterCount() const
{
    return int(caption().size());
}

// A label never has a selection, so both ends are always 0.
void AccessibleControl::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
}

// Gives one attribute-free run spanning the whole caption. For "42", offsets 0 to 2 give the run
// 0..2, and 3 gives -1, -1.
QString AccessibleControl::attributes(int offset, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    if (offset < 0 || offset > *endOffset)
        *startOffset = *endOffset = -1;
    return {};
}
