// The paged tab bar: tabs laid out across the width (the selected one wide
// with its picture and name, the others as pictures) and the marker under them.
#include <algorithm>

#include "ui/draw/UiDraw.h"
#include "ui/screens/MagneticScrollTab.h"
#include "ui/screens/PageCarousel.h"

namespace ag::draw {

// Lays the tabs out through the controller on each call, then draws every tab and puts its click
// area on top, and draws the marker last. Sizes here are logical units: At and Px turn them into
// pixels, and measured pixels are divided by Scale().
void TabBar(MagneticScrollTabController& controller, PageCarousel& carousel, float height) {
    if (controller.carousel != &carousel) controller.SetCarousel(&carousel);
    // The loop below indexes tabButtons by tab number without a bound check, so both counts have
    // to agree before it starts.
    if (controller.tabButtons.size() != controller.Obj_TabBase.size()) controller.CreateTabButtons();
    const float width = ImGui::GetContentRegionAvail().x / Scale();
    controller.LayoutTabs(width);

    const ImVec2 origin = ImGui::GetCursorScreenPos();
    ImDrawList* dl = ImGui::GetWindowDrawList();
    dl->AddRectFilled(origin, At(origin, width, height), theme::Panel, Px(12));
    const float markerH = 4.0f;
    for (std::size_t i = 0; i < controller.Obj_TabBase.size(); ++i) {
        const GameObject* tab = controller.Obj_TabBase[i];
        const float w = i < controller.tabWidths.size() ? controller.tabWidths[i] : 0.0f;
        // localPosition.x is the middle of the tab: at 100 with a width of 60, the left edge is
        // 70.
        const float left = (tab ? tab->localPosition.x : 0.0f) - w * 0.5f;
        const bool on = static_cast<int>(i) == carousel.SelectedIndex();
        const ImVec2 min = At(origin, left + 2, 2);
        const ImVec2 max = At(origin, left + w - 2, height - markerH - 2);
        if (on) dl->AddRectFilled(min, max, theme::PanelRaised, Px(10));

        MagneticScrollTab* view = i < controller.magneticScrollTabs.size() ? controller.magneticScrollTabs[i] : nullptr;
        const float pic = std::min(32.0f, height - markerH - 12);
        // With the full 32 unit picture, the name appears from a tab width of 92; narrower tabs
        // show the picture alone.
        const bool withText = view && !view->textView.empty() && w >= pic + 60;
        float contentW = pic;
        if (withText) contentW += 6 + ImGui::CalcTextSize(view->textView.c_str()).x / Scale();
        // Centres picture and name, at least 4 units from the edge. A 100 wide tab with 80 of
        // content starts 10 in; content of 140 counts as 92 and starts 4 in.
        const float x = left + std::max(4.0f, (w - std::min(contentW, w - 8)) * 0.5f);
        MoveTo(origin, x, (height - markerH - pic) * 0.5f);
        if (view) Image(view->image, Px(ImVec2(pic, pic)), on ? 1.0f : 0.6f);
        if (withText) {
            // A name wider than its tab (a large text size) is set smaller, not cut.
            FittedText(At(origin, x + pic + 6, (height - markerH) * 0.5f - ImGui::GetTextLineHeight() / Scale() * 0.5f),
                       Px(left + w - 6 - (x + pic + 6)), view->textView,
                       on && view->textGradientEnabled ? theme::Accent : theme::TextDim, false,
                       controller.tabButtons[i]->id + ".label");
        }
        // Drawing the picture moved the cursor, so it goes back to the tab's corner to let the
        // whole tab take the click. The minimum of 1 keeps the area from having no width.
        ImGui::SetCursorScreenPos(At(origin, left, 0));
        ClickArea(*controller.tabButtons[i], Px(ImVec2(std::max(w, 1.0f), height)));
    }
    if (controller.Obj_TabMove && !controller.tabWidths.empty()) {
        const float x = controller.Obj_TabMove->localPosition.x;
        // The index is clamped before the lookup: with five tabs, -1 reads the first width and 7
        // the last.
        const float selectedW = controller.tabWidths[static_cast<std::size_t>(
            std::clamp(carousel.SelectedIndex(), 0, static_cast<int>(controller.tabWidths.size()) - 1))];
        // The marker spans 60% of the selected tab, 60 units for a width of 100, and never less
        // than 24.
        const float half = std::max(12.0f, selectedW * 0.3f);
        dl->AddRectFilled(At(origin, x - half, height - markerH), At(origin, x + half, height), theme::Accent, Px(2));
    }
    // The loop left the cursor at the last tab; the dummy item claims the bar's full size, so what
    // follows is placed below it.
    ImGui::SetCursorScreenPos(origin);
    ImGui::Dummy(Px(ImVec2(width, height)));
}

}  // namespace ag::draw
