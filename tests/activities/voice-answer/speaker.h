#pragma once

#include "tests/support/app_test.h"

// A student who answers voice-answer's questions, with or without a window.
template <class Base> class Speaker : public Base {
public:
    void startPlaying() {
        this->openGame("voice-answer");
        this->tap("btnStart");
    }

    bool isRecording() const { return this->object("popUpStart").look()["recording"].toBool(); }
    void awaitWindow() {
        this->waitUntil([this] { return isRecording(); });
    }

    // Presses the review's button and waits until the level has gone out.
    void handIn() {
        this->tap("btnSubmit");
        this->wait(2.1F);
        this->settle();
    }

    void answer(float duration = 1.5F) {
        awaitWindow();
        this->wait(duration);
        this->tap("btnStart");
        handIn();
    }

    QByteArray uploadedSamples() {
        const practice::Received form = this->server.lastLevelForm();
        return form.field("record") ? form.field("record")->value.mid(44) : QByteArray();
    }
};
