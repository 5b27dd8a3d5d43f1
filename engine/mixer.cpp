/*
 * Adds up the playing clips sample by sample and drops a clip played once when its samples run
 * out.
 */
#include "engine/mixer.h"

#include <QtEndian>

#include <algorithm>

void Mixer::stop(int channel) {
    std::erase_if(voices, [channel](const Voice &voice) { return voice.channel == channel; });
}

void Mixer::fill(std::span<qint16> out) {
    for (qint16 &sample : out) {
        int sum = 0;
        for (Voice &voice : voices) {
            // An empty looping clip stays at 0 of 0, and the next check keeps it from being read.
            if (voice.repeat == Repeat::Loop && voice.position == voice.clip.sampleCount()) voice.position = 0;
            if (voice.position < voice.clip.sampleCount())
                sum += qFromLittleEndian<qint16>(voice.clip.samples.constData() + 2 * voice.position++);
        }
        // Two voices at 20000 make 40000, held at 32767; a plain cast would wrap to a negative
        // sample.
        sample = static_cast<qint16>(std::clamp(sum, -32768, 32767));
    }
    std::erase_if(voices, [](const Voice &voice) {
        return voice.repeat == Repeat::Once && voice.position == voice.clip.sampleCount();
    });
}
