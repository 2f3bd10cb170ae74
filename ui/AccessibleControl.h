// What an assistive tool sees of the window: the window, and every control that was given a role,
// each listing as its children only its own controls with a role, so the pictures that only
// decorate stay out of the way. Controls with the button role can be pressed (as a click would,
// only where a click could reach them); a text label is a value, its caption.
#pragma once
#include <QAccessibleWidget>

class AccessibleControl : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    AccessibleControl(QWidget* widget, QAccessible::Role role);

    // For QAccessible::installFactory: the window named "Form1" and every Control.
    static QAccessibleInterface* create(const QString& className, QObject* object);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    QList<QWidget*> shownChildren() const;
    bool isValue() const;

    QAccessible::Role windowRole_;
};
