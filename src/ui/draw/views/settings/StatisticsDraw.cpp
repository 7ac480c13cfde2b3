// The statistics popup: a scrolling list of names with their values on the right.
#include "ui/draw/DrawRegistry.h"
#include "ui/draw/UiDraw.h"
#include "ui/views/settings/UIViewStatistics.h"

namespace ag::draw {

namespace {

// Draws the rows in one pass inside a child window whose height follows the row count up to a
// limit, so a short list gets a small box. Headings take a line of their own, and a row without a
// value shows its name alone.
void DrawStatistics(UIViewStatistics& view) {
    const float inner = ImGui::GetContentRegionAvail().x;
    PushFont(FontSize::Normal);
    const float line = ImGui::GetTextLineHeightWithSpacing();
    // At most 14 lines tall; the rest scrolls.
    const float height = std::min(line * static_cast<float>(view.rows.size()) + Px(8), line * 14.0f);
    ImGui::BeginChild("##statistics.rows", ImVec2(inner, height), false);
    const float width = ImGui::GetContentRegionAvail().x;
    for (const UIViewStatistics::Row& row : view.rows) {
        if (row.heading) {
            ImGui::Dummy(Px(ImVec2(0, 4)));
            Text(row.name, theme::Accent);
            continue;
        }
        const float left = ImGui::GetCursorPosX();
        Text("  " + row.name, theme::Text);
        if (row.value.empty()) continue;
        ImGui::SameLine();
        const float valueWidth = ImGui::CalcTextSize(row.value.c_str()).x;
        // Right-aligns the value, but never left of the cursor: when name and value are too wide
        // together, the value follows the name instead of covering it.
        ImGui::SetCursorPosX(std::max(ImGui::GetCursorPosX(), left + width - valueWidth));
        Text(row.value, theme::Proficiency);
    }
    ImGui::EndChild();
    RecordWidget("statistics.rows");
    PopFont();
}

}  // namespace

AG_REGISTER_DRAWER(UIViewStatistics, DrawStatistics);

}  // namespace ag::draw
