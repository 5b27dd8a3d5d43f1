#pragma once

#include "tests/support/app_test.h"

// The practice server's exercises, in the order of its list.
enum class Exercise { Numerical, PostureAndForce, PostureAlone, Manual };

// A student and a trainer at rated-motion, with or without a window.
template <class Base> class RatedMotionPlayer : public Base {
public:
    void begin(Exercise exercise) {
        this->openGame("rated-motion", 0, static_cast<int>(exercise));
        this->tap("btnStart");
    }

    void signInTrainer() {
        this->tap("btnPerformance");
        this->type("txtusername", "Coach");
        this->type("txtpassword", "trainer");
        this->tap("btnLogin");
    }

    void enterNumber(const QString &number) {
        this->type("txtnumber", number);
        this->tap("btnNumericalOption");
    }

    void rate(const QString &number) {
        signInTrainer();
        enterNumber(number);
    }

    void beginNextLevel() {
        this->tap("btnNextLevel");
        this->tap("btnStart");
    }

    void openDetails(const QString &option) { this->press(*this->object(option).template findChild<Button *>()); }
};
