#pragma once

// The default microphone, which records one channel.

#include <memory>
#include <vector>

// A recording under way. The microphone is open for as long as it lives.
class Recording {
public:
    virtual ~Recording() = default;

    // What is said during a pause is not recorded.
    virtual void setPaused(bool paused) = 0;
    // Hands over what has been heard so far. Full scale is -1 to 1, but a sample may lie beyond it.
    virtual std::vector<float> takeSamples() = 0;
};

class Microphone {
public:
    // In Hz. Both 0: any rate.
    struct Rates {
        int lowest = 0;
        int highest = 0;
    };

    virtual ~Microphone() = default;

    virtual bool isPresent() const = 0;
    virtual Rates rates() const = 0;
    // Keeps the first `seconds` of what it hears. A microphone that is missing or cannot be opened hears nothing.
    virtual std::unique_ptr<Recording> record(int seconds, int sampleRate) = 0;
};
