#pragma once

// The outside world as tests see it.

#include "engine/platform.h"

#include <QStringList>

#include <deque>
#include <set>

// Draws what a test has scripted, then seeded numbers.
class TestRandom : public SeededRandom {
public:
    using SeededRandom::SeededRandom;
    int range(int from, int to) override;

    std::deque<int> script;
};

class TestSystem : public System {
public:
    bool isNetworkReachable() const override { return isReachable; }
    void openAddress(const QString &address) override { opened << address; }

    bool isReachable = true;
    QStringList opened;
};

// Notes what is played. It "decodes" an MP3 of tools/make-clips at once, to silence of the right length.
class TestSound : public SoundDevice {
public:
    struct Played {
        QString name; // a built-in clip's name, or a download's address
        float at;     // game time
        float length;
        Repeat repeat;
    };

    int openChannel() override;
    void closeChannel(int channel) override { openChannels.erase(channel); }
    void play(int channel, const Clip &clip, Repeat repeat) override;
    void stop(int /*channel*/) override { ++stops; }
    void setPaused(bool /*paused*/) override {}
    std::unique_ptr<Decoding> decode(const QByteArray &compressed) override;

    QStringList names() const;

    std::vector<Played> played;
    std::set<int> openChannels;
    int stops = 0;
    float now = 0;

private:
    int lastChannel = 0;
};
