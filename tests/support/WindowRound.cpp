// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Dealing the window's round by hand.
#include "WindowRound.h"

#include <QApplication>
#include <gtest/gtest.h>

#include "Round.h"
#include "window/GameWindow.h"

void dealRound(GameWindow& form)
{
    for (int tick = 0; tick < 150 && !form.round().state().DealSlot; ++tick)
        form.dispatch([&] { form.shuffleTick(); });
    for (int tick = 0; tick < 10000 && !form.round().state().Playing; ++tick)
        form.dispatch([&] { form.dealTick(); });
    ASSERT_TRUE(form.round().state().Playing);
    QApplication::processEvents();  // the watch queued after the last tick
}
