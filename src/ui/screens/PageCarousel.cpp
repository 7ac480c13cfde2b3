/*
 * Keeps the fractional scroll position apart from the selected page. Moves go through SetPosition,
 * which clamps and fires OnScrolling, while Select changes the page and fires OnSelectionChange.
 * ScrollTo's tween feeds the first and calls the second at its end, so a drag leaves the old page
 * selected until Release.
 */
#include "ui/screens/PageCarousel.h"

#include <algorithm>
#include <cmath>

namespace ag {

int PageCarousel::Clamp(int index) const { return std::clamp(index, 0, std::max(0, pageCount_ - 1)); }

void PageCarousel::SetPageCount(int count) {
    pageCount_ = std::max(0, count);
    tween_.Kill();
    const int index = Clamp(selected_);
    SetPosition(static_cast<float>(index));
    Select(index);
}

void PageCarousel::SetPosition(float position) {
    const float last = static_cast<float>(std::max(0, pageCount_ - 1));
    position = std::clamp(position, 0.0f, last);
    if (position == position_) return;
    position_ = position;
    if (OnScrolling) OnScrolling();
}

void PageCarousel::Select(int index) {
    if (index == selected_) return;
    selected_ = index;
    if (OnSelectionChange) OnSelectionChange();
}

void PageCarousel::ScrollTo(int index, float seconds) {
    tween_.Kill();
    index = Clamp(index);
    // The position may already match while the selection lags behind a drag, so Select still runs.
    if (seconds <= 0.0f || static_cast<float>(index) == position_) {
        SetPosition(static_cast<float>(index));
        Select(index);
        return;
    }
    tween_ = Tweens::Float(position_, static_cast<float>(index), seconds, [this](float v) { SetPosition(v); });
    tween_.SetEase(Ease::OutQuad).OnComplete([this, index] { Select(index); });
}

void PageCarousel::Drag(float pages) {
    tween_.Kill();
    SetPosition(position_ + pages);
}

// Position 1.4 snaps to page 1, 1.6 to page 2.
void PageCarousel::Release(float seconds) { ScrollTo(static_cast<int>(std::lround(position_)), seconds); }

}  // namespace ag
