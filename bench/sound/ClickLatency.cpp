// The device clock of ALC_SOFT_device_clock advances once per mixing pass.
#include "ClickLatency.h"

#include <AL/alext.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#include "ClipList.h"
#include "EffectsDevice.h"

namespace {

class DeviceClock {
public:
    explicit DeviceClock(const EffectsDevice& device)
        : device_(device.al().alcGetContextsDevice(device.context())),
          getInteger64_(reinterpret_cast<LPALCGETINTEGER64VSOFT>(
              device.al().alcGetProcAddress(device_, "alcGetInteger64vSOFT")))
    {
    }

    ALCint64SOFT now() const
    {
        ALCint64SOFT clock = 0;
        getInteger64_(device_, ALC_DEVICE_CLOCK_SOFT, 1, &clock);
        return clock;
    }

    double latencyMs() const
    {
        ALCint64SOFT latency[2] = {};
        getInteger64_(device_, ALC_DEVICE_CLOCK_LATENCY_SOFT, 2, latency);
        return double(latency[1]) * 1e-6;
    }

private:
    ALCdevice* device_;
    LPALCGETINTEGER64VSOFT getInteger64_;
};

}  // namespace

double ClickLatency::mixingPeriodMs(const EffectsDevice& device)
{
    const DeviceClock clock(device);
    std::vector<double> steps;
    ALCint64SOFT last = clock.now();
    while (steps.size() < 20) {
        const ALCint64SOFT now = clock.now();
        if (now != last)
            steps.push_back(double(now - last) * 1e-6);
        last = now;
    }
    std::sort(steps.begin(), steps.end());
    return steps[steps.size() / 2];
}

double ClickLatency::outputLatencyMs(const EffectsDevice& device)
{
    return DeviceClock(device).latencyMs();
}

std::vector<double> ClickLatency::requestToOutputMs(ClipList& clips, const EffectsDevice& device, int count)
{
    // The first mixing pass that begins after the request returns includes the clip.
    const DeviceClock clock(device);
    const double latency = clock.latencyMs();
    std::mt19937 random(12345);
    std::vector<double> delays;
    for (int i = 0; i < count; ++i) {
        std::this_thread::sleep_for(std::chrono::microseconds(5000 + random() % 20000));
        const auto t0 = std::chrono::steady_clock::now();
        clips.PlayClip(ClipClick, false);
        const ALCint64SOFT before = clock.now();
        while (clock.now() == before)
            std::this_thread::yield();
        delays.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() +
                         latency);
    }
    return delays;
}
