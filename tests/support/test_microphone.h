#pragma once

#include "engine/microphone.h"

// Each recording hears `voice` as it is when the recording ends, however long it ran.
class TestMicrophone : public Microphone {
public:
    bool isPresent() const override { return isPluggedIn; }
    Rates rates() const override { return supported; }
    std::unique_ptr<Recording> record(int seconds, int sampleRate) override;

    bool isPluggedIn = true;
    Rates supported{8000, 16000};
    std::vector<float> voice{0, 0.25F, -0.25F, 0};
    int openRecordings = 0;
    bool isPaused = false;
};
