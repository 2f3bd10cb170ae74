// The M and S switches, read at start and kept at every turn.
#include "settings/SoundSwitches.h"

SoundSwitches::SoundSwitches(const QString& settingsFile, const SoundSettings& allowed) : file_(settingsFile)
{
    if (!settingsFile.isEmpty())
        saved_ = file_.load();
    heard_ = {saved_.music && allowed.music, saved_.effects && allowed.effects};
}

void SoundSwitches::flip(bool SoundSettings::*which)
{
    heard_.*which = !(heard_.*which);
    saved_.*which = heard_.*which;
    if (!file_.path().isEmpty())
        file_.save(saved_);
}
