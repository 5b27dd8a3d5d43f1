#pragma once

#include "tests/support/app_test.h"

// A student who plays back-tracker, with or without a window.
template <class Base> class BackTrackerPlayer : public Base {
public:
    void startLevel(int number) {
        this->options()->firstLevel = number;
        this->openGame("back-tracker");
        this->tap("btnstart");
    }

    // Runs up to the frame in which a letter is spoken.
    void awaitTrial() {
        const auto &played = this->sound->played;
        const size_t before = played.size();
        this->waitUntil([&] { return played.size() > before; });
    }

    void awaitResult() {
        this->waitUntil([&] { return this->isShown("Panel"); }, 120);
        this->settle();
    }

    void winBlock() {
        for (const auto &trial : this->server.level()["trials"].toArray()) {
            awaitTrial();
            if (trial.toObject()["position_answer"].toBool()) this->tap("btnAnswerPostion");
            if (trial.toObject()["audio_answer"].toBool()) this->tap("btnAnswerSound");
        }
        awaitResult();
    }

    // Every level gets a trial for each word, in which "p" marks a position target and "s" a letter target.
    void useTrials(const QStringList &marks) {
        this->editLevels([marks](QJsonObject &level) {
            QJsonArray trials;
            for (const QString &mark : marks)
                trials << QJsonObject{{"position", 4},
                                      {"audio", "K"},
                                      {"position_answer", mark.contains('p')},
                                      {"audio_answer", mark.contains('s')}};
            level["trials"] = trials;
            level["no_anwers"] = marks.join("").size();
        });
    }
};
