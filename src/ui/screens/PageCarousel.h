#pragma once
// A horizontal carousel of pages that snaps to one page: it knows its page
// count, the selected page and a normalized scroll angle, scrolls to a page
// (eased over a short time, or at once) and follows a drag. Its hooks tell
// the tab bar when the selection changes and while the pages move.
#include <functional>

#include "platform/Tween.h"

namespace ag {

class PageCarousel {
public:
    static inline constexpr float kScrollSeconds = 0.25f;

    PageCarousel() = default;
    PageCarousel(const PageCarousel&) = delete;
    PageCarousel& operator=(const PageCarousel&) = delete;
    ~PageCarousel() { tween_.Kill(); }

    // Sets the number of pages; the selection and position stay on a page.
    void SetPageCount(int count);
    int PageCount() const { return pageCount_; }
    int SelectedIndex() const { return selected_; }
    // The scroll position in pages: 0 on the first page, PageCount()-1 on the last.
    float Position() const { return position_; }
    // The scroll angle normalized to one turn over all pages: 0 on the first
    // page, falling by 1/PageCount per page (so -angle * PageCount is the position).
    float NormalizedAngle() const { return pageCount_ > 0 ? -position_ / static_cast<float>(pageCount_) : 0.0f; }

    // Scrolls to `index` (clamped to the pages) over `seconds`; 0 jumps.
    void ScrollTo(int index, float seconds = kScrollSeconds);
    // The pointer moved the pages by `pages` (positive towards later pages).
    void Drag(float pages);
    // The pointer let go: the pages snap to the nearest one.
    void Release(float seconds = kScrollSeconds);

    std::function<void()> OnSelectionChange;
    std::function<void()> OnScrolling;

private:
    void SetPosition(float position);
    void Select(int index);
    int Clamp(int index) const;

    int pageCount_ = 0;
    int selected_ = 0;
    float position_ = 0.0f;
    Tween tween_;
};

}  // namespace ag
