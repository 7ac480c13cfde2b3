/*
 * Draws two amount controls as immediate-mode items. The slider keeps its value in the caller's
 * UISlider: an invisible button takes the pointer, the value is updated, and the track and knob
 * are painted from that value in the same call. The number field refills its buffer from the given
 * text on each call and passes edits to the callback.
 */
#include "ui/draw/AmountControls.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace ag::draw {

void AmountSlider(UISlider& slider, ImVec2 size) {
    ImGui::PushID(slider.id.c_str());
    const ImVec2 min = ImGui::GetCursorScreenPos();
    ImGui::InvisibleButton("##slider", ImVec2(std::max(size.x, 1.0f), std::max(size.y, 1.0f)));
    RecordTapTarget(slider.id);
    const bool active = ImGui::IsItemActive();
    const bool hovered = ImGui::IsItemHovered();
    // Runs before the first SetValue of the press, so PointerDown still sees the old value.
    if (ImGui::IsItemActivated()) slider.PointerDown();
    const float knob = size.y * 0.5f;
    const float left = min.x + knob;
    const float span = std::max(1.0f, size.x - 2.0f * knob);
    if (active) {
        // For a 200 by 20 slider, knob is 10 and span 180; a pointer 100 pixels from the left edge
        // gives share 0.5, so a range of 1 to 11 yields 6.
        const float share = std::clamp((ImGui::GetIO().MousePos.x - left) / span, 0.0f, 1.0f);
        slider.SetValue(slider.minValue + share * (slider.maxValue - slider.minValue));
    }
    if (ImGui::IsItemDeactivated()) slider.PointerUp();

    ImDrawList* dl = ImGui::GetWindowDrawList();
    const float centreY = min.y + size.y * 0.5f;
    const float track = std::max(Px(3.0f), size.y * 0.22f);
    const float share = std::clamp(slider.normalized(), 0.0f, 1.0f);
    const float x = left + share * span;
    dl->AddRectFilled(ImVec2(left, centreY - track), ImVec2(left + span, centreY + track), theme::ProgressBack, track);
    dl->AddRectFilled(ImVec2(left, centreY - track), ImVec2(x, centreY + track), theme::AccentDark, track);
    dl->AddCircleFilled(ImVec2(x, centreY), knob * 0.8f, active || hovered ? theme::Accent : theme::Text, 24);
    dl->AddCircle(ImVec2(x, centreY), knob * 0.8f, theme::AccentDark, 24, std::max(1.0f, Px(1.5f)));
    ImGui::PopID();
}

void NumberField(const std::string& id, const std::string& text, ImVec2 size,
                 const std::function<void(const std::string&)>& onEdit) {
    std::array<char, 24> buffer{};
    // Copies at most 23 characters into the zeroed buffer, so a terminator always remains.
    std::strncpy(buffer.data(), text.c_str(), buffer.size() - 1);
    ImGui::PushID(id.c_str());
    ImGui::PushStyleColor(ImGuiCol_FrameBg, theme::Ground);
    ImGui::PushStyleColor(ImGuiCol_Text, theme::Text);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                        ImVec2(Px(8.0f), std::max(0.0f, (size.y - ImGui::GetTextLineHeight()) * 0.5f)));
    ImGui::SetNextItemWidth(size.x);
    const bool edited = ImGui::InputText("##number", buffer.data(), buffer.size(), ImGuiInputTextFlags_CharsDecimal);
    ImGui::PopStyleVar();
    ImGui::PopStyleColor(2);
    RecordTapTarget(id);
    ImGui::PopID();
    // Called after the pops, so the callback runs with the ImGui stacks restored.
    if (edited && onEdit) onEdit(std::string(buffer.data()));
}

}  // namespace ag::draw
