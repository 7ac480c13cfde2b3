// "PurchaseItem": the entry's picture, name and description, its
// requirements for the chosen amount, the amount slider when there is one,
// then cancel beside buy.
#include <algorithm>

#include "ui/draw/AmountControls.h"
#include "ui/draw/DrawRegistry.h"
#include "ui/draw/UiDraw.h"
#include "ui/draw/views/shop/ShopConditionDraw.h"
#include "ui/views/shop/UIViewPurchaseItem.h"

namespace ag::draw {

// Lays the popup out from top to bottom, each part starting where the one before ended. Widths are
// computed in logical units up to the two buttons, which are sized in pixels because ImGui's item
// spacing is.
void DrawPurchaseItem(UIViewPurchaseItem& view) {
    const float width = ImGui::GetContentRegionAvail().x / Scale();
    const ImVec2 top = ImGui::GetCursorScreenPos();
    ImGui::GetWindowDrawList()->AddRectFilled(top, At(top, 72.0f, 72.0f), theme::Ground, Px(10));
    MoveTo(top, 4.0f, 4.0f);
    Image(view._imageItem, Px(ImVec2(64.0f, 64.0f)));
    MoveTo(top, 84.0f, 4.0f);
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + Px(width - 84.0f));
    Text(view._textDesc.text, theme::TextDim);
    ImGui::PopTextWrapPos();
    // A short description must not pull the next part up beside the picture, so that part starts
    // at least 80 units down, 8 below the plate.
    const float below = std::max(ImGui::GetCursorScreenPos().y, At(top, 0.0f, 80.0f).y);
    ImGui::SetCursorScreenPos(ImVec2(top.x, below));

    // The requirements, wrapping onto further lines.
    float used = 0.0f;
    for (const auto& condition : view._conditions) {
        const float chip = ShopConditionWidth(*condition);
        // In a width of 300, chips of 120 and 100 share a line (126 + 100 fits), and one of 90
        // wraps (232 + 90 does not). A chip wider than the line still gets its own.
        if (used > 0.0f && used + chip <= width)
            ImGui::SameLine(0, Px(6.0f));
        else
            used = 0.0f;
        DrawShopCondition(*condition, 36.0f);
        used += chip + 6.0f;
    }
    Gap(6.0f);

    PushFont(FontSize::Normal);
    TextCentered(view._textAmount.text, Px(width), theme::Text);
    PopFont();
    if (view.useSlider) AmountSlider(view._sliderAmount, Px(ImVec2(width, kTapSize)));

    Gap(8.0f);
    const float spacing = ImGui::GetStyle().ItemSpacing.x;
    const ImVec2 size((Px(width) - spacing) * 0.5f, Px(kTapSize));
    Button(view._btnCancel, view._textCancel, size);
    ImGui::SameLine();
    Button(view._btnPurchase, view._textPurchase, size);
    // The outline uses the last item's rectangle, so it has to come straight after the buy button.
    ImGui::GetWindowDrawList()->AddRect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax(), theme::Accent,
                                        std::min(Px(10), size.y * 0.5f), 0, Px(2.0f));
}
AG_REGISTER_DRAWER(UIViewPurchaseItem, DrawPurchaseItem);

}  // namespace ag::draw
