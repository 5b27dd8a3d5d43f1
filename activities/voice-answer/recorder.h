#pragma once

// Records the default microphone, and saves a clip as a WAV file of 16-bit samples without its outer silence.

#include "engine/microphone.h"

#include <QString>

#include <functional>

namespace AudioRecorder {

struct AudioClip {
    int channels = 1;
    int frequency = 0;
    std::vector<float> samples; // the channels take turns
};

// Drops what is no louder than the threshold from both ends.
AudioClip TrimSilence(const AudioClip &clip, float threshold);

// The microphone is released with the recorder at the latest.
class Recorder {
public:
    explicit Recorder(Microphone &device) : microphone(device) {}

    void Init();
    // Keeps the first `lenInSec` seconds.
    void StartRecording(int lenInSec);
    void setPaused(bool paused);
    void StopRecording();
    // The last recording; it has its samples once it is stopped.
    const AudioClip &Clip() const { return clip; }
    // False, with the file left as it was, if the clip is all silence or cannot be written.
    bool Save(const QString &filePath, const AudioClip &source) const;

    bool isReady() const { return hasMicrophone; }
    bool isRecording() const { return recording != nullptr; }

    std::function<void(bool success)> OnInit;
    std::function<void(const AudioClip &)> OnFinish;
    std::function<void(const QString &err)> OnError;
    std::function<void(const QString &path)> OnSaved;

private:
    void PrepareForRecording();

    Microphone &microphone;
    std::unique_ptr<Recording> recording;
    AudioClip clip;
    int minFreq = 0;
    int maxFreq = 0;
    bool hasMicrophone = false;
};

} // namespace AudioRecorder
