// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The keyboard's focus mark: a ring drawn around the focused control, above everything, which
// lets every click through to what lies beneath.
#pragma once
#include <QWidget>

class FocusMark : public QWidget {
    Q_OBJECT
public:
    explicit FocusMark(QWidget* form);

    // Rings `target` where it now stands; none hides the mark.
    void follow(QWidget* target);

protected:
    void paintEvent(QPaintEvent* event) override;
};
