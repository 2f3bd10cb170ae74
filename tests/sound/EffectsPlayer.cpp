// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The game's effects in a program of their own, for a test to stop and continue as a loaded machine
// does: plays the victory sound on the server PULSE_SERVER names and waits until it is killed.
#include <unistd.h>

#include "ClipList.h"
#include "EffectsDevice.h"
#include "SoundFiles.h"
#include "SoundOutput.h"

int main()
{
    SoundOutput output;
    EffectsDevice device{output};
    ClipList clips{device, soundfiles::gameClips()};
    clips.load();
    device.setWindowActive(true);
    clips.PlayClip(ClipWin, false);
    pause();
    return 0;
}
