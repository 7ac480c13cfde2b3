#pragma once
// The pages of a carousel side by side in a clipped region: the page under
// the carousel's position and, while the pages move, its neighbour. A
// horizontal drag that starts on the pages moves them; letting go snaps to
// the nearest page.
#include <functional>

#include "ui/draw/UiDraw.h"

namespace ag {
class PageCarousel;
}

namespace ag::draw {

// Draws the pages in a region of `height` logical units across the available
// width; `drawPage(index)` draws one page inside its own child window. A page
// higher than the region scrolls under a drag or the wheel; with
// `scrollbar` it also shows a scroll bar then (pages that are lists of their
// own show none).
void CarouselPages(const char* id, PageCarousel& carousel, float height, const std::function<void(int)>& drawPage,
                   bool scrollbar = false);

}  // namespace ag::draw
