// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The message of the failure an action throws, for tests that compare it with the text a player
// is shown.
#pragma once
#include <exception>
#include <functional>
#include <string>

// The failure's message, or "(no failure)" when the action ends normally.
inline std::string failureOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(no failure)";
}
