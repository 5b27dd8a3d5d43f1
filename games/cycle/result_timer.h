#pragma once

// Closes a result popup by itself: after 1.5 s it is sent away, and after 2 s play goes on.
struct ResultTimer {
    enum class Due { Nothing, Leave, GoOn };

    void start() {
        isCorrect = true;
        timeHideCorrent = 2;
    }
    void stop() { isCorrect = false; }

    Due tick(float dt) {
        if (!isCorrect) return Due::Nothing;
        timeHideCorrent -= dt;
        isCorrect = timeHideCorrent > 0;
        return !isCorrect ? Due::GoOn : timeHideCorrent <= 0.5F ? Due::Leave : Due::Nothing;
    }

    bool isCorrect = false; // counting down
    float timeHideCorrent = 2;
};
