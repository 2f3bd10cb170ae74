// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The M, S and C switches: what this run plays and shows, and what the settings file keeps for the
// next.
#pragma once
#include <QString>

#include "settings/Settings.h"
#include "settings/SettingsFile.h"

class Switches {
public:
    // As the settings file says (the defaults without one), unless the command line's `run` turns
    // the tune or the effects off or the marks on or off for this run.
    Switches(const QString& settingsFile, const RunOptions& run);

    const Settings& now() const { return now_; }

    // Turns one switch over for this run and keeps it for the next; a settings file that cannot be
    // written leaves the run as it is.
    void flip(bool Settings::*which);

private:
    SettingsFile file_;
    Settings saved_;  // as the settings file keeps them
    Settings now_;    // as this run plays and shows them
};
