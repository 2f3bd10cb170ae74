// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// How soon a click is in the sound server's mix: from the click's request until its first sample
// reaches a recording of the server's null sink (parec, a 1 ms fragment). The server mixes nothing
// else meanwhile, so the first sound after the request is the click.
#pragma once
#include <chrono>
#include <functional>
#include <string>
#include <vector>

class ClickLatency {
public:
    // `count` clicks, `shortest` to `longest` apart (drawn evenly); `click` asks for one and may
    // return before it is heard. Milliseconds each. Throws std::runtime_error when the recording
    // fails.
    static std::vector<double> requestToMixMs(const std::function<void()>& click, const std::string& serverAddress,
                                              int count, std::chrono::milliseconds shortest,
                                              std::chrono::milliseconds longest);
};
