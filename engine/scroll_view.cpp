/*
 * Clamps the offset to the height by which content exceeds window: 600 in 400 stops at 200.
 */
#include "engine/scroll_view.h"

#include <algorithm>

void ScrollView::setContentHeight(double height) {
    contentHeight = height;
    scrollTo(hiddenAbove);
}

void ScrollView::scrollTo(double wanted) {
    const double end = std::max(0.0, contentHeight - size().height());
    assign(hiddenAbove, std::clamp(wanted, 0.0, end), &ScrollView::scrolled);
}
