#pragma once

#include "tests/support/app_test.h"

// A student and a trainer at photo-task, with or without a window.
template <class Base> class PhotoTaskPlayer : public Base {
public:
    void startPlaying() {
        this->openGame("photo-task");
        this->tap("btnStart");
    }

    void openCamera() {
        this->tap("btnStart");
        this->tap("btnSkip");
    }

    // Each of these two ends in the option popup.
    void takePhoto() {
        openCamera();
        this->tap("btnCapture");
        this->tap("btnNextOption");
    }
    void signInTrainer(const QString &password = "trainer") {
        if (!this->isShown("popUpTrainerLogin")) this->tap("btnStart");
        this->type("txtusername", "Coach");
        this->type("txtpassword", password);
        this->tap("btnLogin");
    }

    void submit() {
        this->tap("btnSubmit");
        this->wait(2.1F);
        this->settle();
    }
};
