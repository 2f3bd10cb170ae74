// The M and S switches: what this run plays and what the settings file keeps for the next.
#pragma once
#include <QString>

#include "settings/SettingsFile.h"
#include "settings/SoundSettings.h"

class SoundSwitches {
public:
    // The tune and the effects are heard as the settings file says (both without one) unless
    // `allowed` turns them off for this run.
    SoundSwitches(const QString& settingsFile, const SoundSettings& allowed);

    const SoundSettings& heard() const { return heard_; }

    // Turns one switch over for this run and keeps it for the next; a settings file that cannot be
    // written leaves the run as it is.
    void flip(bool SoundSettings::*which);

private:
    SettingsFile file_;
    SoundSettings saved_;  // as the settings file keeps them
    SoundSettings heard_;  // as this run plays them
};
