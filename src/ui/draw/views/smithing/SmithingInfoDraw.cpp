// "SmithingInfo": the item's picture beside its slot, then its stat lines in
// two columns, gains in green and losses in red.
#include <string>

#include "ui/draw/DrawRegistry.h"
#include "ui/draw/UiDraw.h"
#include "ui/draw/WidgetsDraw.h"
#include "ui/views/smithing/UIViewSmithingInfo.h"

namespace ag::draw {

namespace {

constexpr float kPicture = 72.0f;
constexpr float kLineHeight = 30.0f;

}  // namespace

void DrawSmithingInfo(UIViewSmithingInfo& view) {
    // Dividing by Scale() turns pixels into logical units, the measure At, MoveTo and Px are given
    // below.
    const float width = ImGui::GetContentRegionAvail().x / Scale();
    Gap(4.0f);
    const ImVec2 top = ImGui::GetCursorScreenPos();
    ImGui::GetWindowDrawList()->AddRectFilled(top, At(top, kPicture, kPicture), theme::Ground, Px(10.0f));
    MoveTo(top, 6.0f, 6.0f);
    Image(view._imageIcon, Px(ImVec2(kPicture - 12.0f, kPicture - 12.0f)));
    MoveTo(top, kPicture + 14.0f, (kPicture - 24.0f) * 0.5f);
    WidgetText(view._textSlot, FontSize::Normal, theme::TextDim);
    // The slot text left the cursor beside the picture, so it goes back to the left edge, 10 units
    // below the 72-unit plate.
    ImGui::SetCursorScreenPos(At(top, 0.0f, kPicture + 10.0f));

    if (view._lines.empty()) {
        WidgetText(view._textNoStats, FontSize::Normal, theme::TextDim);
        Gap(8.0f);
        return;
    }
    // Two columns share the width less a gap of 10: a width of 410 gives columns of 200, the right
    // one starting at 210.
    const float column = (width - 10.0f) / 2.0f;
    const ImVec2 start = ImGui::GetCursorScreenPos();
    for (std::size_t i = 0; i < view._lines.size(); ++i) {
        const UIViewSmithingInfo::StatLine& line = view._lines[i];
        const float x = (i % 2 == 0) ? 0.0f : column + 10.0f;
        const float y = static_cast<float>(i / 2) * kLineHeight;
        const ImVec2 origin = At(start, x, y);
        ImGui::GetWindowDrawList()->AddRectFilled(origin, At(origin, column, kLineHeight - 4.0f), theme::PanelRaised,
                                                  Px(6.0f));
        MoveTo(origin, 8.0f, 2.0f);
        PushFont(FontSize::Small);
        ClippedText(line.text.text, column - 16.0f, line.positive ? theme::Good : theme::Bad);
        PopFont();
    }
    // Adding 1 before halving counts a half-filled last row: 5 lines make 3 rows, so what follows
    // starts 90 units below the first.
    const float rows = static_cast<float>((view._lines.size() + 1) / 2);
    ImGui::SetCursorScreenPos(At(start, 0.0f, rows * kLineHeight));
    Gap(6.0f);
}
AG_REGISTER_DRAWER(UIViewSmithingInfo, DrawSmithingInfo);

}  // namespace ag::draw
