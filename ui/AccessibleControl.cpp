// What an assistive tool sees of the window.
#include "AccessibleControl.h"

#include <limits>

#include "Control.h"
#include "TextLabel.h"

namespace {

Control* asControl(QWidget* widget)
{
    return qobject_cast<Control*>(widget);
}

}  // namespace

AccessibleControl::AccessibleControl(QWidget* widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role), windowRole_(role)
{
}

// Returns null for non-widgets and for widgets that are neither a Control nor the Form1 window,
// which leaves those to Qt's own interfaces; a Control gets NoRole here because role() reads its
// current role on each call.
QAccessibleInterface* AccessibleControl::create(const QString&, QObject* object)
{
    if (!object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (asControl(widget) != nullptr)
        return new AccessibleControl(widget, QAccessible::NoRole);
    if (widget->isWindow() && widget->objectName() == QLatin1String("Form1"))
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
    // Only a text label with a role reports its caption as its value; every other text comes from
    // the base class.
    if (t == QAccessible::Value && isValue())
        return static_cast<TextLabel*>(widget())->caption();
    return QAccessibleWidget::text(t);
}

// Lists the direct children that are Controls with a role other than NoRole, in child order. The
// list is rebuilt on each call, so the indexes used by child() and indexOfChild() agree as long as
// the children and their roles do not change in between.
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
    // The interface of an object that is not listed gives -1.
    return int(shownChildren().indexOf(qobject_cast<QWidget*>(child->object())));
}

bool AccessibleControl::isValue() const
{
    return qobject_cast<TextLabel*>(widget()) != nullptr && role() != QAccessible::NoRole;
}

// The value interface is offered only to value labels, so other controls are not read as values.
void* AccessibleControl::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ValueInterface && isValue())
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QStringList AccessibleControl::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (role() == QAccessible::Button)
        names.prepend(pressAction());
    return names;
}

void AccessibleControl::doAction(const QString& actionName)
{
    // For interfaces made by create(), the Button role comes only from a Control, because the
    // window's role is Window, so asControl gives a control here.
    if (actionName == pressAction() && role() == QAccessible::Button)
        asControl(widget())->press();
    else
        QAccessibleWidget::doAction(actionName);
}

QVariant AccessibleControl::currentValue() const
{
    // A caption that is not an integer reads as 0.
    return static_cast<TextLabel*>(widget())->caption().toInt();
}

// A counter is the game's to change, never the tool's.
void AccessibleControl::setCurrentValue(const QVariant&) {}

QVariant AccessibleControl::maximumValue() const
{
    // The reported range is the whole signed 32-bit range, with steps of 1.
    return std::numeric_limits<std::int32_t>::max();
}

QVariant AccessibleControl::minimumValue() const
{
    return std::numeric_limits<std::int32_t>::min();
}

QVariant AccessibleControl::minimumStepSize() const
{
    return 1;
}
