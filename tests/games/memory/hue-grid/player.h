/*
 * Reads the right answer from the test server's level and enters it by tapping cells through their
 * colours. The count of rounds played picks the answer, so submissions have to go through
 * submitAndGoOn for the next answer to fit its round. Winning a level sets the count back to 0 for
 * the level that follows.
 */
#pragma once

#include "tests/support/app_test.h"

// A student who plays hue-grid's practice levels, with or without a window.
template <class Base> class HueGridPlayer : public Base {
public:
    // The names of the shown views that take taps.
    QStringList openViews() const {
        QStringList names;
        for (const char *name : {"grid1", "grid2", "grid3", "grid4", "grid5", "grid6"})
            if (this->isShown(name) && this->canTap(QString(name) + "[0]")) names << name;
        return names;
    }

    QString colourOf(const QString &cell) const { return this->object(cell).look()["colour"].toString(); }

    void tapCell(const QString &cell) {
        this->tap(cell);
        // The game drops a tap that follows within a fifth of a second, so a quarter passes first.
        this->frame(0.25F);
    }

    void colourRight() {
        const QJsonObject level = this->server.level();
        const QJsonArray rounds = level["rounds"].toArray();
        const QStringList cycle{"blue", "red", "yellow", "green"};
        for (const QString &entry : rounds[roundsPlayed % rounds.size()]["answers"].toVariant().toStringList()) {
            // An entry is two digits and a colour: with y at 3, "12red" is cell 1 * 3 + 2 = 5. Red
            // stands at 1 in the cycle, so the loop taps twice; an unknown colour gives -1 and no
            // tap.
            const int index = entry[0].digitValue() * level["y"].toInt() + entry[1].digitValue();
            for (qsizetype taps = cycle.indexOf(entry.mid(2)); taps >= 0; --taps)
                tapCell(QString("%1[%2]").arg(openViews().value(0)).arg(index));
        }
    }

    void submitAndGoOn() {
        this->tap("btnStart");
        this->tap("btnNext");
        ++roundsPlayed;
    }

    void answerRight() {
        colourRight();
        submitAndGoOn();
    }

    void winLevel() {
        for (int answers = 0; answers < 6; ++answers) answerRight();
        roundsPlayed = 0;
    }

    int roundsPlayed = 0;
};
