// The statistics popup: a scrolling list of names with their values on the right.
#include <algorithm>
#include <string>

#include "ui/draw/DrawRegistry.h"
#include "ui/draw/UiDraw.h"
#include "ui/views/settings/UIViewStatistics.h"

namespace ag::draw {

namespace {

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
        const std::string name = "  " + row.name;
        Text(name, theme::Text);
        if (RecordingWidgets()) RecordWidget("statistics.name." + row.name, row.name);
        if (row.value.empty()) continue;
        // A value with no room beside its name goes on the next line, at the right.
        const float valueWidth = ImGui::CalcTextSize(row.value.c_str()).x;
        const float nameWidth = ImGui::CalcTextSize(name.c_str()).x;
        if (nameWidth + ImGui::GetStyle().ItemSpacing.x + valueWidth <= width) ImGui::SameLine();
        const float indent = ImGui::CalcTextSize("  ").x;
        ImGui::SetCursorPosX(std::max(left + indent, left + width - valueWidth));
        ImGui::PushTextWrapPos(left + width);
        Text(row.value, theme::Proficiency);
        ImGui::PopTextWrapPos();
        if (RecordingWidgets()) RecordWidget("statistics.value." + row.name, row.value);
    }
    ImGui::EndChild();
    RecordWidget("statistics.rows");
    PopFont();
}

}  // namespace

AG_REGISTER_DRAWER(UIViewStatistics, DrawStatistics);

}  // namespace ag::draw
