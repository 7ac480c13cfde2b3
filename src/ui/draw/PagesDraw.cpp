/*
 * Each frame the drag is handled first: horizontal mouse movement becomes fractions of a page for
 * the carousel, and letting go ends in its Release. The position is read only afterwards, so the
 * pages are placed after this frame's movement. The press and drag flags outlive the frame in a
 * map keyed by the carousel's address.
 */
#include "ui/draw/PagesDraw.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <unordered_map>

#include "ui/screens/PageCarousel.h"

namespace ag::draw {

namespace {

// A drag in progress, per carousel.
struct DragState {
    bool pressed = false;
    bool dragging = false;
};

std::unordered_map<const PageCarousel*, DragState>& Drags() {
    static std::unordered_map<const PageCarousel*, DragState> drags;
    return drags;
}

}  // namespace

void CarouselPages(const char* id, PageCarousel& carousel, float height, const std::function<void(int)>& drawPage,
                   bool scrollbar) {
    const float widthPx = ImGui::GetContentRegionAvail().x;
    const ImVec2 size(widthPx, Px(height));
    ImGui::PushStyleColor(ImGuiCol_ChildBg, 0);
    ImGui::BeginChild(id, size, false, ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse);
    const ImVec2 origin = ImGui::GetCursorScreenPos();

    // The drag: starts with a press on the pages, moves them once past a few pixels.
    DragState& drag = Drags()[&carousel];
    const ImGuiIO& io = ImGui::GetIO();
    // The page windows cover this region, so without the child flag a press over a page would not
    // count as inside.
    const bool inside = ImGui::IsWindowHovered(ImGuiHoveredFlags_ChildWindows);
    if (ImGui::IsMouseClicked(ImGuiMouseButton_Left) && inside) drag = DragState{true, false};
    if (drag.pressed && ImGui::IsMouseDown(ImGuiMouseButton_Left)) {
        // Once set, the flag holds until the button is up, even if the pointer comes back to where
        // it started.
        if (!drag.dragging && std::fabs(ImGui::GetMouseDragDelta(ImGuiMouseButton_Left).x) > Px(14.0f))
            drag.dragging = true;
        // The sign is turned: 30 pixels to the left on a 300 pixel wide region pass 0.1.
        if (drag.dragging && widthPx > 0.0f && io.MouseDelta.x != 0.0f) carousel.Drag(-io.MouseDelta.x / widthPx);
    } else if (drag.pressed) {
        if (drag.dragging) carousel.Release();
        drag = DragState{};
    }

    const float position = carousel.Position();
    for (int page = 0; page < carousel.PageCount(); ++page) {
        const float offset = static_cast<float>(page) - position;
        // At position 1.25 pages 1 and 2 (offsets -0.25 and 0.75) are drawn; at exactly 1 only
        // page 1 is.
        if (std::fabs(offset) >= 1.0f) continue;
        ImGui::SetCursorScreenPos(ImVec2(origin.x + offset * widthPx, origin.y));
        // "<id>.page<n>", composed without a heap string every frame.
        char pageId[128];
        std::snprintf(pageId, sizeof pageId, "%s.page%d", id, page);
        ImGui::BeginChild(pageId, size, false, scrollbar ? ImGuiWindowFlags_None : ImGuiWindowFlags_NoScrollbar);
        drawPage(page);
        ImGui::EndChild();
    }
    ImGui::EndChild();
    ImGui::PopStyleColor();
}

}  // namespace ag::draw
