// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// What the game tells its developers. Nothing here is above debug, so every category is quiet
// unless a logging rule asks for it.
#include "failures/LogCategories.h"

Q_LOGGING_CATEGORY(logFailures, "tavlo.failures", QtWarningMsg)
Q_LOGGING_CATEGORY(logKeys, "tavlo.keys", QtWarningMsg)
Q_LOGGING_CATEGORY(logSettings, "tavlo.settings", QtWarningMsg)
