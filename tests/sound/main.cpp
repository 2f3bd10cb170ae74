// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The sound tests' entry: the process reaches no sound server and no ALSA device except those a
// test starts and names itself.
#include <gtest/gtest.h>

#include <cstdlib>

#include "PulseServer.h"
#include "ScratchFolder.h"
#include "SoundFiles.h"

int main(int argc, char** argv)
{
    const ScratchFolder silent{ScratchFolder::Bare{}};
    for (const std::string& entry : PulseServer::silentEnvironment(silent.path(""))) {
        const auto eq = entry.find('=');
        setenv(entry.substr(0, eq).c_str(), entry.substr(eq + 1).c_str(), 1);
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
