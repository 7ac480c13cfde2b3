// The firemaking screen: the panel of the chosen log (picture, numbers of one
// burn, mastery, the burn's progress, the burn button and, while logs burn,
// the Stop button), and the bonfire panel with its bar and button.
#include <algorithm>
#include <string>

#include "data/DesignData.h"
#include "ui/draw/SkillGoalDraw.h"
#include "ui/draw/DrawRegistry.h"
#include "ui/draw/UiDraw.h"
#include "ui/draw/WidgetsDraw.h"
#include "ui/views/firemaking/UIViewFiremaking.h"
#include "ui/widgets/ImageEXP.h"
#include "ui/widgets/ImageSecond.h"
#include "ui/widgets/SliderBonfire.h"
#include "ui/widgets/SliderSkillMastery.h"
#include "ui/widgets/SliderTask.h"
#include "ui/widgets/TextFiremakingCampfire.h"
#include "ui/widgets/TextSkillMastery.h"

namespace ag::draw {

namespace {

constexpr float kGap = 10.0f;
constexpr float kPicture = 88.0f;
constexpr float kRounding = 10.0f;
constexpr float kButtonHeight = kTapSize;
constexpr float kChooseWidth = 132.0f;

// A button of the screen's main action, with the accent border.
void ActionButton(UIButton& button, const std::string& label, float width) {
    if (!button.visible) return;
    PushFont(FontSize::Normal);
    Button(button, label, Px(ImVec2(width, kButtonHeight)));
    PopFont();
    if (button.interactable)
        ImGui::GetWindowDrawList()->AddRect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax(), theme::Accent,
                                            Px(kRounding), 0, Px(2.0f));
}

void DrawLogPanel(UIViewFiremaking& screen, float width) {
    BeginPanel("firemaking.log", Px(ImVec2(width, 0)));
    const float inner = width - 28.0f;
    const ImVec2 top = ImGui::GetCursorScreenPos();
    ImDrawList* list = ImGui::GetWindowDrawList();

    // The log's picture on a dark plate (an empty plate without a log).
    list->AddRectFilled(top, At(top, kPicture, kPicture), theme::Ground, Px(kRounding));
    if (screen.log) {
        MoveTo(top, 8.0f, 8.0f);
        Image(screen._imageLog, Px(ImVec2(kPicture - 16.0f, kPicture - 16.0f)));
    } else {
        list->AddRect(top, At(top, kPicture, kPicture), theme::PanelBorder, Px(kRounding), 0, Px(1.5f));
    }

    // Name, held count and burn time beside it; the choose button on the right.
    const float textLeft = kPicture + 12.0f;
    const float textWidth = inner - textLeft - kChooseWidth - 8.0f;
    MoveTo(top, textLeft, 0.0f);
    PushFont(screen.log ? FontSize::Large : FontSize::Normal);
    ClippedText(screen._textName.text, textWidth, screen.log ? theme::Text : theme::TextDim);
    PopFont();
    MoveTo(top, textLeft, 36.0f);
    WidgetText(screen._textHeld, FontSize::Small, screen.heldCount > 0 ? theme::TextDim : theme::Bad);
    MoveTo(top, textLeft, kPicture - 28.0f);
    WidgetImageSecond(*screen._imageTime, 28.0f);
    MoveTo(top, inner - kChooseWidth, 0.0f);
    PushFont(FontSize::Small);
    Button(screen._buttonSelectWood, screen._textSelectWood, Px(ImVec2(kChooseWidth, kTapSize)));
    PopFont();
    ImGui::SetCursorScreenPos(At(top, 0.0f, kPicture + kGap));

    if (!screen._textHint.text.empty()) {
        WidgetText(screen._textHint, FontSize::Small, theme::TextDim);
        Gap(4.0f);
    }

    // What one burn earns.
    WidgetImageEXP(*screen._uiExp, 28.0f);
    ImGui::SameLine(0, Px(kGap));
    WidgetImageEXP(*screen._uiMasteryExp, 28.0f);
    ImGui::SameLine(0, Px(kGap));
    WidgetImageEXP(*screen._uiProficiencyExp, 28.0f);

    if (screen._goLogDetails && screen._goLogDetails->activeSelf()) {
        Gap(2.0f);
        WidgetText(*screen._textSkillMastery, FontSize::Small, theme::Mastery);
        WidgetSlider(*screen._sliderSkillMastery, Px(ImVec2(inner, 8.0f)));
        Gap(4.0f);
        WidgetSlider(*screen._sliderTask, Px(ImVec2(inner, 14.0f)));
    }
    Gap(4.0f);
    // The burn button; while logs burn the Stop button beside it (or alone
    // when the chosen log is the one burning).
    if (!screen.IsOwnTaskRunning()) {
        ActionButton(screen._buttonBurn, screen._textBurn, inner);
    } else if (screen._buttonBurn.visible) {
        const float half = (inner - 8.0f) / 2.0f;
        ActionButton(screen._buttonBurn, screen._textBurn, half);
        ImGui::SameLine(0, Px(8.0f));
        StopButton(screen, half);
    } else {
        StopButton(screen, inner);
    }
    EndPanel();
}

void DrawBonfirePanel(UIViewFiremaking& screen, float width) {
    const bool burning = screen._textCampfire && screen._textCampfire->isOn;
    BeginPanel("firemaking.bonfirePanel", Px(ImVec2(width, 0)));
    const float inner = width - 28.0f;
    const ImVec2 top = ImGui::GetCursorScreenPos();
    // A small flame beside the state line.
    ImDrawList* list = ImGui::GetWindowDrawList();
    const ImVec2 flame = At(top, 12.0f, 16.0f);
    const ImU32 flameColour = burning ? kBonfireColour : theme::PanelBorder;
    list->AddTriangleFilled(ImVec2(flame.x - Px(9), flame.y + Px(6)), ImVec2(flame.x + Px(9), flame.y + Px(6)),
                            ImVec2(flame.x, flame.y - Px(14)), flameColour);
    list->AddCircleFilled(ImVec2(flame.x, flame.y + Px(5)), Px(9), flameColour);
    if (burning) list->AddCircleFilled(ImVec2(flame.x, flame.y + Px(6)), Px(4), theme::Proficiency);
    MoveTo(top, 32.0f, 0.0f);
    if (screen._textCampfire) WidgetText(*screen._textCampfire, FontSize::Normal);
    ImGui::SetCursorScreenPos(At(top, 0.0f, burning ? 56.0f : 34.0f));
    if (screen._sliderBonfire) WidgetSlider(*screen._sliderBonfire, Px(ImVec2(inner, 12.0f)));
    Gap(2.0f);
    WidgetText(screen._textBonfireDesc, FontSize::Small, theme::TextDim);
    Gap(4.0f);
    ActionButton(screen._buttonBonfire, screen._textBonfire, inner);
    EndPanel();
}

}  // namespace

void DrawFiremakingScreen(UIViewFiremaking& screen) {
    const float width = ImGui::GetContentRegionAvail().x / Scale();
    if (screen._skillGoal) {
        SkillGoalHeader(*screen._skillGoal, width, "firemaking.goal");
        Gap(6.0f);
    }
    ImGui::PushStyleColor(ImGuiCol_ChildBg, 0);
    ImGui::BeginChild("firemaking.scroll", ImVec2(0, 0), false, ImGuiWindowFlags_NoScrollbar);
    DrawLogPanel(screen, width);
    Gap(kGap * 0.5f);
    DrawBonfirePanel(screen, width);
    // Room below for the bottom menu.
    Gap(140.0f);
    ImGui::EndChild();
    ImGui::PopStyleColor();
}
AG_REGISTER_DRAWER(UIViewFiremaking, DrawFiremakingScreen);

}  // namespace ag::draw
