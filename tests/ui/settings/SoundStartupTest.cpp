// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The sound's set-up on its worker: the window's thread reads nothing, and a failure reaches the
// window only when it takes the sound over.
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <stdexcept>

#include "GameSound.h"
#include "settings/SoundStartup.h"

namespace {

TEST(SoundStartup, AClipItCannotOpenFailsWhenTheSoundIsTakenOver)
{
    EXPECT_NE(SoundStartup().take(), nullptr);
    std::optional<SoundStartup> startup;
    ASSERT_NO_THROW(startup.emplace(QStringLiteral(":/no-such-clips")));
    try {
        startup->take();
        ADD_FAILURE() << "a missing clip went unnoticed";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Cannot open :/no-such-clips/click.wav");
    }
}

}  // namespace
