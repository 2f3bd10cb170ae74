// How soon a click is in the sound server's mix: from a PlayClip request until the first sample of
// the click reaches a recording of the server's null sink (parec, a 1 ms fragment). The server
// mixes nothing else meanwhile, so the first sound after the request is the click.
#pragma once
#include <string>
#include <vector>

class ClipList;

class ClickLatency {
public:
    // `count` requests of the click, 0.3-0.5 s apart so each finds no effects stream open (as a
    // click in play does); milliseconds each. Throws std::runtime_error when the recording fails.
    static std::vector<double> requestToMixMs(ClipList& clips, const std::string& serverAddress, int count);
};
