// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The M, S and C switches, read at start and kept at every turn.
#include "settings/Switches.h"

Switches::Switches(const QString& settingsFile, const RunOptions& run) : file_(settingsFile)
{
    if (!settingsFile.isEmpty())
        saved_ = file_.load();
    now_ = {saved_.music && run.music, saved_.effects && run.effects, run.marks.value_or(saved_.marks)};
}

void Switches::flip(bool Settings::*which)
{
    now_.*which = !(now_.*which);
    saved_.*which = now_.*which;
    if (!file_.path().isEmpty())
        file_.save(saved_);
}
