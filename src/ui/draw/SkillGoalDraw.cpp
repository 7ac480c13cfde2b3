/*
 * Draws the header as one panel, saving the content's left, top and inner width once the panel is
 * open and placing the later items from them, so all of it has to stay between BeginPanel and
 * EndPanel.
 */
#include "ui/draw/SkillGoalDraw.h"

#include <algorithm>
#include <string>

#include "ui/draw/UiDraw.h"
#include "ui/widgets/SkillGoal.h"

namespace ag::draw {

void SkillGoalHeader(SkillGoal& goal, float width, const char* id) {
    BeginPanel(id, Px(ImVec2(width, 0)), theme::Panel);
    const float inner = ImGui::GetContentRegionAvail().x;
    const float left = ImGui::GetCursorPosX();
    const float top = ImGui::GetCursorPosY();

    PushFont(FontSize::Normal);
    Text(goal.textLevel, theme::Accent);
    const float rowHeight = ImGui::GetItemRectSize().y;
    PopFont();
    PushFont(FontSize::Small);
    const float neededWidth = ImGui::CalcTextSize(goal.textNeeded.c_str()).x;
    // Right-aligned and centred on the taller level row: a 24 pixel row with 16 pixel text starts
    // 4 pixels down.
    ImGui::SetCursorPos(ImVec2(std::max(left, left + inner - neededWidth),
                               top + (rowHeight - ImGui::GetTextLineHeight()) * 0.5f));
    Text(goal.textNeeded, theme::TextDim);
    ImGui::SetCursorPos(ImVec2(left, top + rowHeight + Px(2)));
    ProgressBar(static_cast<float>(goal.figures.fraction), ImVec2(inner, Px(10)), theme::Experience);
    if (!goal.textRate.empty()) {
        Text(goal.textRate, theme::Experience);
        if (!goal.textTime.empty()) {
            const float timeWidth = ImGui::CalcTextSize(goal.textTime.c_str()).x;
            ImGui::SameLine();
            // The max keeps the right-aligned time from sliding back over the rate when the two do
            // not fit side by side.
            ImGui::SetCursorPosX(std::max(ImGui::GetCursorPosX(), left + inner - timeWidth));
            Text(goal.textTime, theme::Text);
        }
    }
    PopFont();
    EndPanel();
    RecordWidget(id);
}

}  // namespace ag::draw
