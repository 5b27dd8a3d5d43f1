/*
 * Gives dots a layout in which they do not overlap. A grid only needs wider spacing, while a free
 * layout packs the dots as circles, one after another, and starts afresh with a smaller cell if
 * one finds no place. Positions count from the centre of the field, and a dot's diameter is the
 * cell times its scale.
 */
#include "games/number/quantity-sense/dots.h"

#include <cmath>
#include <numbers>

namespace quantity_sense {
namespace {

using std::numbers::pi;

constexpr double spreadCell = 60;
// Dots that cover more of their field than this are hard to place, and hard to tell apart.
constexpr double densest = 0.45;

// The 0 for no dots makes the widening in inGrid() negative, so it does not raise the spacing.
double largestScale(const std::vector<Dot> &dots) {
    return dots.empty() ? 0 : std::ranges::max(dots, {}, &Dot::scale).scale;
}

// A field that is being filled with circles.
class Packing {
public:
    Packing(QSizeF room, double searchStep)
        : halfWidth(room.width() / 2), halfHeight(room.height() / 2), step(searchStep) {}

    // Searches in ever wider rings round the wanted place.
    std::optional<QPointF> place(QPointF wanted, double radius) {
        // The rings span the field's whole diagonal, so a search from one corner still reaches the
        // opposite one. A 400 by 300 field has a diagonal of 500; with a step of 30 that makes 16
        // rings.
        const int rings = static_cast<int>(2 * std::hypot(halfWidth, halfHeight) / step);
        for (int ring = 0; ring <= rings; ++ring) {
            // Ring 0 is the wanted place itself. Six more points on each further ring keep
            // neighbours about one step apart.
            const int points = std::max(1, 6 * ring);
            for (int point = 0; point < points; ++point) {
                // Each search starts in another direction, or a crowd would drift to one side.
                const double angle = 2 * pi * point / points + static_cast<double>(taken.size());
                const Circle tried{wanted.x() + ring * step * std::cos(angle),
                                   wanted.y() + ring * step * std::sin(angle), radius};
                if (!isFree(tried)) continue;
                taken.push_back(tried);
                return QPointF(tried.x, tried.y);
            }
        }
        return std::nullopt;
    }

private:
    struct Circle {
        bool overlaps(const Circle &other) const {
            const double dx = x - other.x;
            const double dy = y - other.y;
            // Compares squares, which spares the root. Circles that just touch do not overlap.
            return dx * dx + dy * dy < (radius + other.radius) * (radius + other.radius);
        }

        double x;
        double y;
        double radius;
    };

    bool isFree(const Circle &tried) const {
        if (std::abs(tried.x) + tried.radius > halfWidth || std::abs(tried.y) + tried.radius > halfHeight)
            return false;
        return std::ranges::none_of(taken, [&](const Circle &other) { return other.overlaps(tried); });
    }

    double halfWidth;
    double halfHeight;
    double step;
    std::vector<Circle> taken;
};

std::optional<std::vector<Dot>> movedApart(std::vector<Dot> dots, QSizeF room, double cell) {
    Packing packing(room, cell * largestScale(dots) / 2);
    for (Dot &dot : dots) {
        const std::optional<QPointF> place = packing.place(dot.position, cell * dot.scale / 2);
        if (!place) return std::nullopt;
        dot.position = *place;
    }
    return dots;
}

} // namespace

Arrangement inGrid(std::vector<Dot> dots, GridLayout layout) {
    // With a cell of 80 and a largest scale of 1.25, a dot is 100 wide and sticks out by 20, so
    // the spacing becomes at least 20.
    layout.spacing = layout.spacing.expandedTo(layout.cellSize * (largestScale(dots) - 1));
    return {std::move(dots), layout, {}};
}

Arrangement spreadOut(const std::vector<Dot> &dots, QSizeF room) {
    double unitArea = 0;
    for (const Dot &dot : dots) unitArea += pi / 4 * dot.scale * dot.scale;
    const double usable = densest * room.width() * room.height();

    // The cell starts at the size where the dots cover the densest share, but at no more than
    // spreadCell. In a 400 by 300 field, 100 dots of scale 1 start at about 26, and 10 dots at 60.
    // Each failed try shrinks the cell by a tenth, and the loop ends only when every dot has a
    // place. No dots would mean dividing by zero, hence the separate case.
    for (double cell = dots.empty() ? spreadCell : std::min(spreadCell, std::sqrt(usable / unitArea));; cell *= 0.9)
        if (auto placed = movedApart(dots, room, cell))
            return {
                std::move(*placed), {.constraint = GridLayout::Constraint::Free, .cellSize = {cell, cell}}, room};
}

} // namespace quantity_sense
