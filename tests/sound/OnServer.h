// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// A sound test on a PulseAudio of its own: the server's null sink is recorded from the test's start,
// and this process's libpulse is pointed at the server while the test runs.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "PulseServer.h"
#include "ScratchFolder.h"
#include "SoundFiles.h"

class OnServer : public testing::Test {
protected:
    ScratchFolder scratch{ScratchFolder::Bare{}};
    PulseServer server{scratch.path("server")};
    std::unique_ptr<MonitorRecording> recording =
        std::make_unique<MonitorRecording>(server, scratch.path("monitor.raw"));

    void SetUp() override
    {
        before_ = std::getenv("PULSE_SERVER");
        setenv("PULSE_SERVER", server.address().c_str(), 1);
    }
    void TearDown() override { setenv("PULSE_SERVER", before_.c_str(), 1); }

    // The stream properties the server shows for the playback streams now connected.
    std::string streamList() const { return server.pactl("list sink-inputs"); }

private:
    std::string before_;
};
