/*
 * Works out the right answer from what the running game shows, so tests can win trials without
 * knowing what was drawn. answerRight() asks rightButton() for a name, and that picks a way of
 * counting by the panel on screen. The counts read shown fields only, so callers need the name
 * before the view time ends.
 */
#pragma once

#include "tests/support/app_test.h"

// A student who plays quantity-sense by counting what is on screen, with or without a window.
template <class Base> class QuantitySensePlayer : public Base {
public:
    void openLevel(int number) {
        this->options()->firstLevel = number;
        this->openGame("quantity-sense");
    }

    void startLevel(int number) {
        openLevel(number);
        this->tap("btnStart");
    }

    int dotsIn(const QString &field) const {
        return this->isShown(field) ? this->template object<Grid>(field).count() : 0;
    }

    int quantityIn(const QString &field) const {
        return this->isShown(field + "Value") ? this->text(field + "Value").toInt() : dotsIn(field);
    }

    QString rightButton() const {
        if (this->isShown("panelAnswer")) return rightZone();
        if (this->isShown("panelButton")) return rightGroup();
        return quantityIn("showDot1") > quantityIn("showDot2") ? "btnDot1" : "btnDot2";
    }

    // A failed ASSERT leaves only this method, so a caller that must stop too wraps the call in
    // ASSERT_NO_FATAL_FAILURE.
    void answerRight(int times = 1) {
        for (; times > 0; --times) {
            this->tap(rightButton());
            ASSERT_TRUE(this->object("popUpCorrect").look()["right"].toBool());
            this->tap("btnNext");
        }
    }

private:
    // Each shown reference below the quantity moves the answer two cells on: 12 dots against 10
    // and 11 give answer5.
    QString rightZone() const {
        const int quantity = dotsIn("showDot4Spread") + dotsIn("showDot4Grid");
        int cell = 1;
        for (const char *reference : {"Answer", "Answer1", "Answer2"})
            if (quantityIn(reference) > 0 && quantityIn(reference) < quantity) cell += 2;
        return QString("answer%1").arg(cell);
    }

    QString rightGroup() const {
        const auto &field = this->template object<Grid>("showDot3");
        const QVariantMap first = this->object("btnChocieDot1").look();
        // When both buttons look alike, size tells the groups apart, with a scale of 0.6 as the
        // border.
        const bool differInSizeOnly = first == this->object("btnChocieDot2").look();
        const bool isFirstSmall = this->text("btnChocieDot1") == "Small";
        int inFirst = 0;
        for (int index = 0; index < field.count(); ++index) {
            const Button &dot = field.at(index);
            inFirst += differInSizeOnly ? (dot.scale() < 0.6) == isFirstSmall : dot.look() == first;
        }
        return 2 * inFirst > field.count() ? "btnChocieDot1" : "btnChocieDot2";
    }
};
