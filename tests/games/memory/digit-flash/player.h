/*
 * Drives digit-flash through its widget names, over whichever test base the class is given. A
 * round waits for the choice popup, fills the slots and submits, with the right values read from
 * the test server's level.
 */
#pragma once

#include "tests/support/app_test.h"

// A student who plays digit-flash, with or without a window.
template <class Base> class DigitFlashPlayer : public Base {
public:
    void startPlaying() {
        this->openGame("digit-flash");
        this->tap("btnstart");
    }

    void awaitSlots() {
        this->waitUntil([this] { return this->isShown("popUpChoice"); }, 60, 0.25F);
    }

    void fillSlot(int slot, const QString &digits) {
        this->tap(QString("choice%1").arg(slot + 1));
        for (const QChar digit : digits) this->tapItem("keys", digit);
        this->tap("btnKeypadDone");
    }

    void submit(const QStringList &values) {
        awaitSlots();
        for (int slot = 0; slot < values.size(); ++slot) fillSlot(slot, values[slot]);
        this->tap("btnstart");
    }

    // Rounds count from 0 and wrap around, so with four rounds in a level, round 5 uses the values
    // of round 1.
    void answerRight(int round) {
        const QJsonArray rounds = this->server.level()["rounds"].toArray();
        submit(rounds[round % rounds.size()].toObject()["slot_values"].toVariant().toStringList());
        this->tap("btnNext");
    }

    void winLevel() {
        for (int round = 0; round < 6; ++round) answerRight(round);
    }
};
