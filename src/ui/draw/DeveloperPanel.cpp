/*
 * Edits the current SROptions through an ImGui window and calls its actions from buttons. One
 * static State holds the open flag, the text buffers and the buttons across frames, while the
 * options object holds the values themselves. Each Draw copies option values into the fields,
 * writes back what the user edited, and then handles the button below, so an action sees the edit
 * made in the same frame.
 */
#include "ui/draw/DeveloperPanel.h"

#include <imgui_internal.h>

#include <array>
#include <cctype>
#include <cstring>
#include <string>
#include <string_view>

#include "data/EnumHelper.h"
#include "debug/SROptions.h"
#include "platform/UIElements.h"
#include "ui/draw/UiDraw.h"

namespace ag::draw::DeveloperPanel {
namespace {

// Both the size of the suggestion button array and the limit at which ItemField stops listing.
constexpr int kSuggestions = 8;

struct State {
    bool open = false;
    std::array<char, 64> item{};
    std::array<char, 64> task{};
    UIButton addItem, addSkillExp, addMasteryExp, addProficiency, offlineTest, close;
    std::array<UIButton, kSuggestions> suggestions;
    bool buttonsNamed = false;
    // Whether the panel took the focus since it was opened.
    bool focused = false;
};

// Created on first use and kept until the program ends, so the button objects keep their addresses
// between frames.
State& S() {
    static State state;
    return state;
}

// Ids are assigned once, before any button is drawn; the suggestion buttons are numbered by their
// place in the list, not by item.
void NameButtons(State& s) {
    if (s.buttonsNamed) return;
    s.addItem.id = "dev.addItem";
    s.addSkillExp.id = "dev.addSkillExp";
    s.addMasteryExp.id = "dev.addMasteryExp";
    s.addProficiency.id = "dev.addProficiency";
    s.offlineTest.id = "dev.offlineTest";
    s.close.id = "dev.close";
    for (int i = 0; i < kSuggestions; ++i) s.suggestions[i].id = "dev.item." + std::to_string(i);
    s.buttonsNamed = true;
}

// An empty prefix matches everything. The casts to unsigned char matter because std::tolower is
// undefined for negative char values.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (prefix.size() > text.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}

// Text beyond 63 characters is cut; the last byte is set explicitly because strncpy adds no
// terminator when the source fills its limit.
void Copy(std::array<char, 64>& buffer, const std::string& text) {
    std::strncpy(buffer.data(), text.c_str(), buffer.size() - 1);
    buffer.back() = '\0';
}

// The item name with completion: the first item types whose names start with what is typed.
void ItemField(State& s, SROptions& options) {
    // Picks up a value changed outside this field; without it the buffer would keep showing the
    // old name.
    if (options.ItemType() != s.item.data()) Copy(s.item, options.ItemType());
    ImGui::SetNextItemWidth(Px(300.0f));
    if (ImGui::InputText("Item", s.item.data(), s.item.size())) options.SetItemType(s.item.data());
    const std::string_view typed = s.item.data();
    if (typed.empty()) return;
    int shown = 0;
    for (ItemType type : EnumHelper<ItemType>::AllValues()) {
        const std::string& name = EnumHelper<ItemType>::GetEnumString(type);
        // An exact match is left out as there is nothing to complete, but a name typed in other
        // letter case is still offered.
        if (name == typed || !StartsWithIgnoringCase(name, typed)) continue;
        UIButton& suggestion = s.suggestions[static_cast<std::size_t>(shown)];
        if (Button(suggestion, name, Px(ImVec2(300.0f, 28.0f)))) {
            options.SetItemType(name);
            // The view `typed` still points into this buffer with its old length. The copied name
            // begins with the same letters apart from case, so the rest of the loop filters by the
            // same prefix.
            Copy(s.item, name);
        }
        // Counts only drawn suggestions, so `shown` stays a valid index: after the eighth, index
        // 7, the loop ends.
        if (++shown == kSuggestions) break;
    }
}

void SkillField(SROptions& options) {
    const std::string& current = EnumHelper<SkillType>::GetEnumString(options.SkillType());
    ImGui::SetNextItemWidth(Px(300.0f));
    // Tall enough for every skill: none is scrolled out of reach.
    if (!ImGui::BeginCombo("Skill", current.c_str(), ImGuiComboFlags_HeightLargest)) {
        // A closed combo records the current skill under one id; an open one records each choice
        // under its own. EndCombo belongs only to the open case.
        RecordWidget("dev.skill", current);
        return;
    }
    for (SkillType skill : EnumHelper<SkillType>::AllValues()) {
        const std::string& name = EnumHelper<SkillType>::GetEnumString(skill);
        const bool selected = skill == options.SkillType();
        if (ImGui::Selectable(name.c_str(), selected)) options.SetSkillType(skill);
        if (RecordingWidgets()) RecordWidget("dev.skill." + name, name);
    }
    ImGui::EndCombo();
}

}  // namespace

void Toggle() { SetOpen(!S().open); }
// Clearing `focused` makes the next drawn frame take the focus again, even if the panel was
// already open.
void SetOpen(bool open) {
    S().open = open;
    S().focused = false;
}
bool IsOpen() { return S().open; }

void Draw() {
    State& s = S();
    SROptions* options = SROptions::Current();
    if (!s.open || !options) return;
    NameButtons(s);
    const CanvasLayout& layout = CurrentCanvasLayout();
    // Applied only when the window appears, so the user can move it afterwards. The zero height in
    // the size lets ImGui fit the content.
    ImGui::SetNextWindowPos(ImVec2(layout.origin.x + Px(20.0f), layout.origin.y + Px(110.0f)), ImGuiCond_Appearing);
    ImGui::SetNextWindowSize(Px(ImVec2(500.0f, 0.0f)), ImGuiCond_Appearing);
    // Focused when it opens; afterwards only kept in front, so its own
    // dropdown and a text field elsewhere keep the focus they take.
    if (!s.focused) ImGui::SetNextWindowFocus();
    s.focused = true;
    // End is required even when Begin returns false, as for a window with nothing visible.
    if (!ImGui::Begin("Developer options", nullptr, ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings)) {
        ImGui::End();
        return;
    }
    // With these flags the empty name stands for any popup at any level. Raising the panel while
    // one is open would cover the panel's own dropdown.
    if (!ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopupId | ImGuiPopupFlags_AnyPopupLevel))
        ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
    PushFont(FontSize::Small);
    ItemField(s, *options);
    int count = options->ItemCount();
    ImGui::SetNextItemWidth(Px(300.0f));
    if (ImGui::InputInt("Count", &count)) options->SetItemCount(count);
    if (Button(s.addItem, "Add item", Px(ImVec2(220.0f, 36.0f)))) options->AddItem();
    ImGui::Separator();

    SkillField(*options);
    if (options->TaskInfo() != s.task.data()) Copy(s.task, options->TaskInfo());
    ImGui::SetNextItemWidth(Px(300.0f));
    if (ImGui::InputText("Task key", s.task.data(), s.task.size())) options->SetTaskInfo(s.task.data());
    int exp = options->Exp();
    ImGui::SetNextItemWidth(Px(300.0f));
    // The step buttons change the value by 100, or by 10000 with Ctrl held.
    if (ImGui::InputInt("Experience", &exp, 100, 10000)) options->SetExp(exp);
    if (Button(s.addSkillExp, "Add skill experience", Px(ImVec2(220.0f, 36.0f)))) options->AddSkillExp();
    ImGui::SameLine();
    if (Button(s.addMasteryExp, "Add mastery experience", Px(ImVec2(220.0f, 36.0f)))) options->AddMasteryExp();
    if (Button(s.addProficiency, "Add proficiency", Px(ImVec2(220.0f, 36.0f)))) options->AddProficiency();
    ImGui::Separator();

    float seconds = options->OfflinePlayTime();
    ImGui::SetNextItemWidth(Px(300.0f));
    if (ImGui::InputFloat("Offline seconds", &seconds, 60.0f, 3600.0f, "%.0f")) options->SetOfflinePlayTime(seconds);
    if (Button(s.offlineTest, "Offline test", Px(ImVec2(220.0f, 36.0f)))) options->OfflineTest();
    ImGui::SameLine();
    // Only changes the flags: this frame's window is still finished below, and the next Draw
    // returns early.
    if (Button(s.close, "Close (F12)", Px(ImVec2(220.0f, 36.0f)))) SetOpen(false);
    PopFont();
    ImGui::End();
}

}  // namespace ag::draw::DeveloperPanel
