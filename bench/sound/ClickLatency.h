// How soon a clip is heard: from a PlayClip request until the mixer has produced the period that
// starts it, plus the output's own latency. Also the mixing period the device actually runs at.
#pragma once
#include <vector>

class ClipList;
class EffectsDevice;

class ClickLatency {
public:
    // Milliseconds between steps of the device clock, median of 20 steps.
    static double mixingPeriodMs(const EffectsDevice& device);
    static double outputLatencyMs(const EffectsDevice& device);
    // `count` requests of the click at random moments 5-25 ms apart; milliseconds each.
    static std::vector<double> requestToOutputMs(ClipList& clips, const EffectsDevice& device, int count);
};
