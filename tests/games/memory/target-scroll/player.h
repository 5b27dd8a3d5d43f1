#pragma once

#include "engine/scroll_view.h"
#include "tests/support/app_test.h"

// A student who plays target-scroll, with or without a window.
template <class Base> class TargetScrollPlayer : public Base {
public:
    // The index in the grid of the target with this place in the order; place 0 finds a cell that is no target.
    int indexOf(int place) {
        int index = 0;
        for (const auto &row : this->server.level()["grid"].toArray())
            for (const auto &cell : row.toArray()) {
                if (cell.toObject()["number"] == place) return index;
                ++index;
            }
        throw std::runtime_error("no such target");
    }

    QString target(int place) { return QString("grid[%1]").arg(indexOf(place)); }
    int targetCount() { return this->server.level()["no_answers"].toInt(); }
    ScrollView &view() { return this->template object<ScrollView>("scrollview"); }

    void hit(int first, int last) {
        for (int place = first; place <= last; ++place) this->tap(target(place));
    }

    void startLevel(int number) {
        this->options()->firstLevel = number;
        this->openGame("target-scroll");
        this->tap("btnstart");
    }

    void waitForClock(const QString &time) {
        this->waitUntil([&] { return this->text("txtTime") == time; }, 400, 0.25F);
        this->settle();
    }
};
