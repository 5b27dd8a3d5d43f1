/*
 * Answers tone-chain rounds through the game's own controls, taking the right values from the
 * level that the server gave out. The methods build on one another from one slot up to a whole
 * level, and share roundsPlayed, which must keep step with the game for round() to find the
 * current round.
 */
#pragma once

#include "games/memory/tone-chain/rules.h"
#include "tests/support/app_test.h"

// A student who plays tone-chain, with or without a window.
template <class Base> class ToneChainPlayer : public Base {
public:
    QJsonObject round() {
        // The rounds repeat: with 4 of them, roundsPlayed 5 gives rounds[1].
        const QJsonArray rounds = this->server.level()["rounds"].toArray();
        return rounds[roundsPlayed % rounds.size()].toObject();
    }

    // The picker that opens decides how the value is entered. An empty value works with the keypad
    // alone, where it presses Done with no digits.
    void fillSlot(int slot, const QString &value) {
        this->tap(QString("choice%1").arg(slot + 1));
        if (this->isShown("popUpInputNumber")) {
            for (const QChar digit : value) this->tapItem("keys", digit);
            return this->tap("btnKeypadDone");
        }
        // Values name colours by key, but the picker lists them in the game's language.
        for (const tone_chain::Colour &colour : tone_chain::colours)
            if (value == colour.key)
                return this->tapItem("scrollColor", colour.name.in(this->preference("game_lang")));
        this->tapItem(value[0].isDigit() ? "scrollNumber" : "scrollAphabets", value);
    }

    void submit(const QStringList &values) {
        this->waitFor("popUpChoice");
        for (int slot = 0; slot < values.size(); ++slot) fillSlot(slot, values[slot]);
        this->tap("btnstart");
        ++roundsPlayed;
    }

    QStringList rightValues() { return round()["slot_values"].toVariant().toStringList(); }

    void answerRight() {
        submit(rightValues());
        this->tap("btnNext");
    }

    void winLevel() {
        for (int answers = 0; answers < 6; ++answers) answerRight();
        // The next level starts again from its first round.
        roundsPlayed = 0;
    }

    int roundsPlayed = 0;
};
