/*
 * Plays symbol-shift by waiting until the grid takes taps, tapping the cells of an answer and
 * submitting. Right answers come from the test server's level, and cells are named by row and
 * column, both counted from 1.
 */
#pragma once

#include "tests/support/app_test.h"

// A student who plays symbol-shift, with or without a window.
template <class Base> class SymbolShiftPlayer : public Base {
public:
    void startPlaying() {
        this->openGame("symbol-shift");
        this->tap("btnstart");
    }

    Grid &grid() const { return this->template object<Grid>("gridlayout"); }

    void awaitBlankGrid() {
        this->waitUntil([this] { return grid().count() > 0 && grid().at(0).canBeTapped(); }, 120, 0.25F);
        this->frame();
    }

    // "21" is the first cell of the second row.
    void tapCells(const QStringList &cells) {
        for (const QString &cell : cells) {
            // On a grid of two columns, "21" gives (2 - 1) * 2 + 1 - 1 = 2.
            const int index = (cell[0].digitValue() - 1) * grid().layout().count + cell[1].digitValue() - 1;
            this->tap(QString("gridlayout[%1]").arg(index));
        }
    }

    void submit(const QStringList &cells) {
        awaitBlankGrid();
        tapCells(cells);
        this->tap("btnstart");
    }

    QStringList rightCells(int round) {
        QStringList cells;
        const QJsonArray rounds = this->server.level()["rounds"].toArray();
        // Entry 0 is skipped, so rounds count from 1 and wrap over the rest: with three entries,
        // round 3 is entry 1 again. The level needs at least two entries, as the remainder is
        // taken by the size minus 1. The cells of all steps are joined in order.
        for (const auto &step : rounds[1 + (round - 1) % (rounds.size() - 1)].toArray())
            cells << step.toObject()["answer"].toVariant().toStringList();
        return cells;
    }

    void answerRight(int round) {
        submit(rightCells(round));
        this->tap("btnNext");
    }

    void winLevel() {
        for (int round = 1; round <= 6; ++round) answerRight(round);
    }
};
