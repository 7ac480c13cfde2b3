// The content of the offline reward popup: the skill's icon beside the
// absence time, the result lines with their pictures, and a wide button that
// closes the popup.
#include <algorithm>

#include "ui/draw/DrawRegistry.h"
#include "ui/draw/UiDraw.h"
#include "ui/draw/WidgetsDraw.h"
#include "ui/views/offline/UIViewOfflineReward.h"

namespace ag::draw {

namespace {

constexpr float kHeaderIcon = 64.0f;
constexpr float kLineIcon = 32.0f;
constexpr float kLineHeight = 44.0f;
constexpr float kButtonHeight = kTapSize;
// Lines beyond this many scroll inside the popup.
constexpr int kVisibleLines = 9;

// The width here is in pixels, as in the rest of this popup's code, so it is used without Px while
// the constants go through it.
void Header(UIViewOfflineReward& view, float width) {
    ImGui::Dummy(Px(ImVec2(0, 4)));
    const ImVec2 start = ImGui::GetCursorScreenPos();
    ImDrawList* dl = ImGui::GetWindowDrawList();
    // The radius is 32 + 6 = 38 units, so the 64 unit picture, placed 6 in from the corner, shares
    // the circle's centre.
    const float radius = Px(kHeaderIcon * 0.5f + 6.0f);
    dl->AddCircleFilled(ImVec2(start.x + radius, start.y + radius), radius, theme::PanelRaised, 32);
    // The ring never gets thinner than one pixel, even at a small scale.
    dl->AddCircle(ImVec2(start.x + radius, start.y + radius), radius, theme::Accent, 32, std::max(1.0f, Px(2.0f)));
    ImGui::SetCursorScreenPos(ImVec2(start.x + Px(6), start.y + Px(6)));
    Image(view._imageIcon, Px(ImVec2(kHeaderIcon, kHeaderIcon)));

    const float textLeft = radius * 2 + Px(14);
    PushFont(FontSize::Normal);
    const float lineHeight = ImGui::GetTextLineHeight();
    PopFont();
    // The text starts one line above the circle's centre, so a time that wraps onto two lines is
    // centred beside the icon.
    ImGui::SetCursorScreenPos(ImVec2(start.x + textLeft, start.y + radius - lineHeight));
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + width - textLeft);
    WidgetText(view._textTime, FontSize::Normal, theme::Text);
    RecordWidget(view.ViewName + ".time", view._textTime.text);
    ImGui::PopTextWrapPos();
    // The next part starts from the circle's bottom edge, not from where the text ended.
    ImGui::SetCursorScreenPos(ImVec2(start.x, start.y + radius * 2 + Px(10)));
    ImGui::Dummy(ImVec2(width, 1));
}

ImU32 KindColour(OfflineLineKind kind) {
    switch (kind) {
        case OfflineLineKind::Experience: return theme::Experience;
        case OfflineLineKind::Levels: return theme::Accent;
        case OfflineLineKind::Monster: return theme::Text;
        case OfflineLineKind::Gained: return theme::Text;
        case OfflineLineKind::Consumed: return theme::Bad;
    }
    // The switch has no default, so a compiler can warn when a new kind is left out; a value
    // outside the list gets the plain text colour.
    return theme::Text;
}

void Line(const std::string& viewName, const UIItemOfflineReward& line, int index, float width) {
    const ImVec2 min = ImGui::GetCursorScreenPos();
    const ImVec2 max(min.x + width, min.y + Px(kLineHeight));
    ImDrawList* dl = ImGui::GetWindowDrawList();
    // Even and odd lines get different backgrounds, counted from the index in the shown list.
    dl->AddRectFilled(min, max, index % 2 == 0 ? theme::PanelRaised : theme::Rgba(0x34, 0x3D, 0x36), Px(8));

    float x = min.x + Px(10);
    if (line.imageShown) {
        ImGui::SetCursorScreenPos(ImVec2(x, min.y + Px((kLineHeight - kLineIcon) * 0.5f)));
        Image(line._image, Px(ImVec2(kLineIcon, kLineIcon)));
        // With a picture the text starts at 10 + 32 + 12 = 54 units, without one at 10.
        x += Px(kLineIcon + 12);
    }
    PushFont(FontSize::Normal);
    const float textHeight = ImGui::GetTextLineHeight();
    PopFont();
    ImGui::SetCursorScreenPos(ImVec2(x, min.y + (Px(kLineHeight) - textHeight) * 0.5f));
    WidgetText(line._text, FontSize::Normal, KindColour(line.kind));
    ImGui::SetCursorScreenPos(ImVec2(min.x, max.y + Px(4)));
    ImGui::Dummy(ImVec2(width, 0));
    if (RecordingWidgets()) {
        const std::string id = viewName + ".line." + std::to_string(index);
        RecordWidgetRect(id, min, max);
        RecordWidgetText(id, line._text.text);
    }
}

}  // namespace

void DrawOfflineRewardView(UIViewOfflineReward& view) {
    const float width = ImGui::GetContentRegionAvail().x;
    Header(view, width);

    const auto lines = view.ShownLines();
    const int count = static_cast<int>(lines.size());
    // Nine lines are still drawn straight into the popup; the tenth brings in the scrolling child.
    const bool scrolls = count > kVisibleLines;
    if (scrolls) {
        // Nine lines of 44 + 4 come to 432 units. The 4 repeats the space Line leaves under
        // itself, so the two should change together.
        const float height = Px(kVisibleLines * (kLineHeight + 4.0f));
        ImGui::BeginChild("offline.lines", ImVec2(width, height), false);
    }
    // Lines inside the child are narrowed to keep clear of its scrollbar.
    const float lineWidth = scrolls ? width - ImGui::GetStyle().ScrollbarSize - Px(4) : width;
    for (int i = 0; i < count; ++i) Line(view.ViewName, *lines[i], i, lineWidth);
    // EndChild is owed whenever BeginChild was called, so both hang on the same condition.
    if (scrolls) ImGui::EndChild();

    ImGui::Dummy(Px(ImVec2(0, 10)));
    ImGui::PushStyleColor(ImGuiCol_Button, theme::AccentDark);
    Button(view._btnClose2, view._textClose, ImVec2(width, Px(kButtonHeight)));
    ImGui::PopStyleColor();
}
AG_REGISTER_DRAWER(UIViewOfflineReward, DrawOfflineRewardView);

}  // namespace ag::draw
