// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// What the game tells its developers, by subject: quiet unless asked for, for example with
// QT_LOGGING_RULES="tavlo.*.debug=true" (or "tavlo.*=true").
#pragma once
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(logFailures)  // tavlo.failures: every failure a box shows
Q_DECLARE_LOGGING_CATEGORY(logKeys)      // tavlo.keys: what each key pressed
Q_DECLARE_LOGGING_CATEGORY(logSettings)  // tavlo.settings: the settings file read and written
