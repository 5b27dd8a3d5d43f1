/*
 * Plays the arithmetic games from outside: it reads a level's answers from the practice server's
 * JSON and enters them by tapping named items. winLevel goes through the round types in order,
 * solve answers one of them, and findPair, enter and awaitReveal serve the single answers. The
 * base class supplies the taps, the waits and the server.
 */
#pragma once

#include "tests/support/app_test.h"

// A student who plays the arithmetic games, with or without a window.
template <class Base> class ArithmeticPlayer : public Base {
public:
    static QString square(int index) { return QString("content[%1]").arg(index); }

    void typeDigits(const QString &digits) {
        for (const QChar digit : digits) this->tapItem("keys", digit);
    }

    void enter(int index, const QString &digits) {
        this->tap(square(index));
        typeDigits(digits);
        this->tap("btnSubmitInput");
    }

    void pair(int first, int second) {
        this->tap(square(first));
        this->tap(square(second));
    }

    QJsonArray roundTypes() { return this->server.level()["data"].toArray(); }

    // The squares of a round type, row by row.
    static std::vector<QJsonObject> squaresOf(const QJsonObject &round) {
        std::vector<QJsonObject> squares;
        for (const auto &row : round["squares"].toArray())
            for (const auto &each : row.toArray()) squares.push_back(each.toObject());
        return squares;
    }

    // Takes the first two squares that make the target, as a student might.
    void findPair(const QJsonObject &round, int found) {
        // The keys of the round choose the rule: a fixed sum, the answer whose turn it is, or a
        // product from a list. Under answers the sign is dropped, so -7 and 3 fit "4"; under the
        // list 3 and 4 fit "12".
        const auto fits = [&](int a, int b) {
            if (round.contains("main_number")) return a + b == round["main_number"].toInt();
            if (round.contains("answers")) return round["answers"][found] == QString::number(qAbs(a + b));
            return round["arr_main_numbers"].toArray().contains(QString::number(a * b));
        };
        const Grid &grid = this->template object<Grid>("content");
        // second stays below first, so a square is never paired with itself and no pair is tried
        // twice.
        for (int first = 0; first < grid.count(); ++first)
            for (int second = 0; second < first; ++second)
                if (grid.at(first).canBeTapped() && grid.at(second).canBeTapped() &&
                    fits(grid.at(first).text().toInt(), grid.at(second).text().toInt()))
                    return pair(first, second);
        throw std::runtime_error("no pair is left");
    }

    int awaitReveal() {
        const Grid &grid = this->template object<Grid>("content");
        int revealed = 0;
        // The search starts afresh at each try and leaves the index of the first tappable square
        // in revealed.
        this->waitUntil([&] {
            for (revealed = 0; revealed < grid.count(); ++revealed)
                if (grid.at(revealed).canBeTapped()) return true;
            return false;
        });
        return revealed;
    }

    // Plays a round type from Start to its bonus popup.
    void solve(const QJsonObject &round) {
        const std::vector<QJsonObject> squares = squaresOf(round);
        this->tap("btnStart");
        for (int done = 0, gap = 0; done < round["num_answers"].toInt(); ++done) {
            if (round["type"] == "B") {
                findPair(round, done);
                continue;
            }
            // Squares with a label are passed over. With labels 4, blank, 6, blank the first
            // answer goes to index 1 and the second to 3, because gap++ steps beyond the square
            // just filled. Type D waits for a square to open instead.
            if (round["type"] != "D")
                while (squares.at(gap)["label"] != "") ++gap;
            const int index = round["type"] == "D" ? awaitReveal() : gap++;
            enter(index, squares[index]["number"].toString());
        }
        // The button that starts a round also hands in its answers; type B needs no such tap.
        if (round["type"] != "B") this->tap("btnStart");
    }

    void winLevel() {
        for (const auto &round : roundTypes()) {
            solve(round.toObject());
            this->tap("btnDoneBonus");
        }
    }
};
