// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// A control of the window: it takes every mouse press in its box, so a press never reaches what
// lies beneath, and raises clicked() when the left button is released over it after a left press.
#pragma once
#include <QAccessible>
#include <QWidget>

class QImage;
class QPainter;

class Control : public QWidget {
    Q_OBJECT
public:
    explicit Control(QWidget* parent);

    // Whether a click could reach the control now: it is shown and the topmost control under its
    // middle, so nothing covers it.
    bool reachable() const;
    // A press from the keyboard or an assistive tool: the click it stands for, where a click could
    // reach the control; nothing elsewhere.
    void press();

    // What an assistive tool is told the control is; none leaves it out of what the tool sees.
    QAccessible::Role accessibleRole() const { return accessibleRole_; }
    void setAccessibleRole(QAccessible::Role role) { accessibleRole_ = role; }

signals:
    void clicked();

protected:
    // Pictures of the 2x set are scaled down smoothly where the screen's ratio is fractional.
    static void smoothWhereScaled(QPainter& painter, const QImage& picture);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool leftPressed_ = false;
    QAccessible::Role accessibleRole_ = QAccessible::NoRole;
};
