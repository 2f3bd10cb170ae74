// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Tells a screen reader something that happened away from the focus: a slide, the dealt target,
// the victory, the help's text, a switched sound. It is an accessible notification that is shown
// again with the message as its name, which is what readers speak whatever has the focus. It
// draws nothing and takes no clicks.
#pragma once
#include <QString>

#include "controls/Control.h"

class Announcer : public Control {
    Q_OBJECT
public:
    explicit Announcer(QWidget* form);

    // Spoken at once, also when the message is the same as the last.
    void announce(const QString& message);
};
