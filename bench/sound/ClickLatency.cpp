// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// A reader thread takes parec's output as it comes and notes when the first sound after the latest
// request arrived.
#include "ClickLatency.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>

#include "ChildProcess.h"
#include "Poll.h"

// Starts parec on the null sink's monitor, waits up to 10 s for its data to flow, then times each
// click: a random gap, a timestamped request, the click, and up to 2 s for the reader thread to
// see sound. Clicks not heard within 2 s are dropped, so the result can be shorter than `count`.
std::vector<double> ClickLatency::requestToMixMs(const std::function<void()>& click, const std::string& serverAddress,
                                                 int count, std::chrono::milliseconds shortest,
                                                 std::chrono::milliseconds longest)
{
    using Clock = std::chrono::steady_clock;
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        throw std::runtime_error("no pipe");
    // parec's standard output is the pipe's writing end, passed to it across exec.
    ChildProcess parec({{"sh", "-c",
                         "exec parec --server=" + serverAddress +
                             " -d nullsink.monitor --raw --format=s16le --rate=44100 --channels=2 --latency-msec=1 >&" +
                             std::to_string(pipeFds[1])},
                        {},
                        ChildProcess::environmentWith({}),
                        {},
                        pipeFds[1]});
    ::close(pipeFds[1]);
    std::atomic<std::int64_t> requested{0};  // ns since the clock's epoch; 0: none outstanding
    // When the reader saw the first nonzero sample after the request, in the same clock units; 0
    // until then.
    std::atomic<std::int64_t> heard{0};
    // Set by the first read, so clicks wait until the recording actually delivers data and no
    // delay is measured against a recording not yet running.
    std::atomic<bool> flowing{false};
    std::thread reader([&] {
        std::int16_t buffer[4096];
        ssize_t n;
        // read returns 0 only after parec ends, because this process already closed its own copy
        // of the writing end.
        while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0) {
            flowing = true;
            // One timestamp per read, so a sample's arrival is known only to the chunk it came in,
            // bounded by parec's 1 ms fragment.
            const auto now = Clock::now().time_since_epoch().count();
            // Only the first sound after an outstanding request counts; later chunks are skipped
            // until the next request.
            if (requested == 0 || heard != 0)
                continue;
            // n is in bytes and the samples are 16-bit interleaved stereo, so n / 2 samples cover
            // both channels.
            for (ssize_t i = 0; i < n / 2; ++i)
                if (buffer[i] != 0) {
                    heard = now;
                    break;
                }
        }
    });
    std::vector<double> delays;
    // Fixed seed: every run draws the same sequence of gaps.
    std::mt19937 random(12345);
    if (Poll::until([&] { return flowing.load(); }, std::chrono::seconds(10))) {
        for (int i = 0; i < count; ++i) {
            // With 300 ms and 500 ms the remainder is 0 to 199, so each gap falls between 300 and
            // 499 ms.
            std::this_thread::sleep_for(shortest + std::chrono::milliseconds(random() % (longest - shortest).count()));
            // Cleared while requested is still 0, so the reader cannot pair a stale time with the
            // new request.
            heard = 0;
            const auto t0 = Clock::now().time_since_epoch().count();
            // Set before click() so a sound arriving before click() returns still counts.
            requested = t0;
            click();
            // The 1 ms poll only decides when to stop waiting; the delay comes from the reader's
            // timestamp.
            if (Poll::until([&] { return heard != 0; }, std::chrono::seconds(2), std::chrono::milliseconds(1)))
                delays.push_back(double(heard - t0) / 1e6);
            requested = 0;
        }
    }
    // Ending parec closes the pipe's last writing end, so the reader's read returns 0 and join can
    // return.
    parec.stop(SIGTERM);
    reader.join();
    ::close(pipeFds[0]);
    if (delays.empty())
        throw std::runtime_error("the click never reached the recording");
    return delays;
}
