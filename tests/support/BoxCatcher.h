// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Answers the message boxes a test provokes: records what each one showed, then presses its OK.
#pragma once
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <vector>

struct SeenBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    Qt::WindowModality modality;
    Qt::TextFormat format;
    bool fitsScreen;  // the whole box lies within the screen's available area
    bool textWhole;   // its text label is as large as its text needs: nothing is cut off
};

class BoxCatcher {
public:
    BoxCatcher();
    const std::vector<SeenBox>& seen() const { return seen_; }

private:
    void look();
    QTimer poll_;
    std::vector<SeenBox> seen_;
};
