// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// PipeWire with its PulseAudio service, private to the benchmark: its own runtime folder, socket and
// session bus, WirePlumber to link the streams, and a null sink at 44.1 kHz made through the PulseAudio service,
// the same sink the PulseAudio runs use.
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ChildProcess.h"

class PipeWireServer {
public:
    // Throws std::runtime_error when PipeWire is not installed or its service does not answer.
    explicit PipeWireServer(const std::filesystem::path& folder);
    ~PipeWireServer();

    std::string address() const;
    // The processes that together do what one PulseAudio does.
    std::vector<pid_t> pids() const;

private:
    std::filesystem::path folder_;
    std::vector<std::unique_ptr<ChildProcess>> processes_;
};
