// "ChestContents": the chest's picture and name, then one row per drop.
#include <algorithm>

#include "ui/draw/DrawRegistry.h"
#include "ui/draw/UiDraw.h"
#include "ui/views/inventory/UIViewChestContents.h"

namespace ag::draw {

// Lays out in logical units: the pixel width from ImGui is divided by Scale() once, and the
// offsets and sizes go through Px, At or MoveTo to become pixels again. The heading is placed
// relative to its top corner, and the rows begin 64 units below it. Each row is painted at offsets
// from its own origin, then the cursor returns there and one Dummy claims the full row, so the
// next pass finds its origin through normal layout.
void DrawChestContents(UIViewChestContents& view) {
    const float width = ImGui::GetContentRegionAvail().x / Scale();
    const ImVec2 top = ImGui::GetCursorScreenPos();
    Image(view._imageChest, Px(ImVec2(56.0f, 56.0f)));
    MoveTo(top, 68.0f, 14.0f);
    PushFont(FontSize::Large);
    ClippedText(view._textName, width - 72.0f, theme::Text);
    PopFont();
    ImGui::SetCursorScreenPos(At(top, 0.0f, 64.0f));

    constexpr float kRow = 40.0f;
    ImDrawList* dl = ImGui::GetWindowDrawList();
    for (std::size_t i = 0; i < view.rows.size(); ++i) {
        const UIViewChestContents::Row& row = view.rows[i];
        const ImVec2 origin = ImGui::GetCursorScreenPos();
        if (i % 2 == 0) dl->AddRectFilled(origin, At(origin, width, kRow), theme::PanelRaised, Px(8));
        MoveTo(origin, 6.0f, 4.0f);
        Image(row.image, Px(ImVec2(32.0f, 32.0f)));
        PushFont(FontSize::Normal);
        const float countWidth = ImGui::CalcTextSize(row.count.c_str()).x / Scale();
        MoveTo(origin, 46.0f, (kRow - ImGui::GetTextLineHeight() / Scale()) * 0.5f);
        // The name stops 6 units before the count: with width 300 and a count 20 wide, it may fill
        // 46 to 266 while the count covers 272 to 292.
        ClippedText(row.name, width - 60.0f - countWidth, theme::Text);
        MoveTo(origin, width - 8.0f - countWidth, (kRow - ImGui::GetTextLineHeight() / Scale()) * 0.5f);
        Text(row.count, theme::Accent);
        PopFont();
        ImGui::SetCursorScreenPos(origin);
        ImGui::Dummy(Px(ImVec2(width, kRow)));
    }
}
AG_REGISTER_DRAWER(UIViewChestContents, DrawChestContents);

}  // namespace ag::draw
