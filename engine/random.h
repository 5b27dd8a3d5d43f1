#pragma once

#include <QRandomGenerator>

#include <iterator>
#include <utility>

// A source of random numbers. Rules take one as an argument, so that tests can seed or script it.
class Random {
public:
    virtual ~Random() = default;

    // A whole number drawn uniformly from `from` up to but not including `to`, which may lie on either side of
    // it. Equal bounds give `from`.
    virtual int range(int from, int to) = 0;

    // The list must not be empty.
    template <class List> const auto &pick(const List &list) {
        return list[range(0, static_cast<int>(std::size(list)))];
    }

    template <class List> void shuffle(List &list) {
        for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last)
            std::swap(list[last], list[range(0, last + 1)]);
    }
};

class SeededRandom : public Random {
public:
    explicit SeededRandom(quint32 seed) : generator(seed) {}

    int range(int from, int to) override {
        if (from == to) return from;
        const qint64 span = qint64{to} - from;
        const qint64 offset = generator.bounded(qAbs(span));
        return static_cast<int>(span > 0 ? from + offset : from - offset);
    }

private:
    QRandomGenerator generator;
};
