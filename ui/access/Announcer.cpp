// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Messages for a screen reader.
#include "access/Announcer.h"

Announcer::Announcer(QWidget* form) : Control(form)
{
    setObjectName(QStringLiteral("Announcer"));
    setAccessibleRole(QAccessible::Notification);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // A point in the window's corner, outside its round shape: shown, so a reader sees it appear,
    // and never seen.
    setGeometry(0, 0, 1, 1);
}

void Announcer::announce(const QString& message)
{
    setAccessibleName(message);
    // Readers speak a notification when it appears.
    hide();
    show();
}
