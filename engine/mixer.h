#pragma once

#include "engine/sound.h"

#include <span>
#include <vector>

// Adds up the clips that are playing into one stream of samples.
class Mixer {
public:
    void play(int channel, const Clip &clip, Repeat repeat) { voices.push_back({channel, clip, repeat, 0}); }
    void stop(int channel);
    void fill(std::span<qint16> out);

private:
    struct Voice {
        int channel;
        Clip clip;
        Repeat repeat;
        qsizetype position;
    };
    std::vector<Voice> voices;
};
