// The mining screen: the Stop button while mining, then a scrolling grid of
// rock cards in two columns.
#include <imgui.h>

#include <string>

#include "data/DesignData.h"
#include "ui/draw/SkillGoalDraw.h"
#include "ui/draw/ShopItemWidgetDraw.h"
#include "ui/draw/DrawRegistry.h"
#include "ui/draw/UiDraw.h"
#include "ui/draw/WidgetsDraw.h"
#include "ui/views/mining/UIViewMining.h"
#include "ui/widgets/ImageEXP.h"
#include "ui/widgets/ImageSecond.h"
#include "ui/widgets/SliderCustom.h"
#include "ui/widgets/SliderSkillMastery.h"
#include "ui/widgets/SliderTask.h"
#include "ui/widgets/TextSkillMastery.h"

namespace ag::draw {

namespace {

// Logical sizes of the screen's parts.
constexpr float kGap = 10.0f;
// The rows of a card stand at fixed offsets, the lowest being the swing bar from 190 to 199. A new
// or taller row needs this height and the offsets below it changed together.
constexpr float kCardHeight = 206.0f;
constexpr float kCardPicture = 64.0f;
constexpr float kRounding = 10.0f;

// The order of drawing matters here: the fill comes first, then the contents, the border and, on a
// locked card, the veil over all of them.
void DrawCard(UIItemMining& card, float width) {
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    const ImVec2 size = Px(ImVec2(width, kCardHeight));
    const ImVec2 end = Add(origin, size);
    ImDrawList* list = ImGui::GetWindowDrawList();
    const bool current = card.IsCurrent();
    const bool locked = card._goLocked;

    list->AddRectFilled(origin, end, current ? theme::PanelRaised : theme::Panel, Px(kRounding));
    ClickArea(card._btnSelf, size);
    RecordWidgetText(card._btnSelf.id, card._textName.text);

    // The ore on a darker plate (the plain ore while the rock is depleted), name and swing time beside it.
    list->AddRectFilled(At(origin, 10.0f, 10.0f), At(origin, 18.0f + kCardPicture, 18.0f + kCardPicture),
                        theme::Ground, Px(kRounding * 0.8f));
    // The plate runs from 10 to 82, so the 64 unit picture has a rim of 4 on each side.
    MoveTo(origin, 14.0f, 14.0f);
    Image(card._imageItem, Px(ImVec2(kCardPicture, kCardPicture)), locked || card.depleted ? 0.45f : 1.0f);
    // This comes to 92, 10 units right of the plate. On a card 190 wide the text then has 190 - 92
    // - 8 = 90.
    const float textLeft = 28.0f + kCardPicture;
    const float textWidth = width - textLeft - 8.0f;
    MoveTo(origin, textLeft, 12.0f);
    ClippedText(card._textName.text, textWidth, theme::Text);
    MoveTo(origin, textLeft, 46.0f);
    WidgetImageSecond(*card._imageTime, 26.0f);

    // What one swing earns.
    MoveTo(origin, 10.0f, 94.0f);
    WidgetImageEXP(*card._imageSkill, 26.0f);
    ImGui::SameLine(0, Px(6.0f));
    WidgetImageEXP(*card._imageMastery, 26.0f);
    ImGui::SameLine(0, Px(6.0f));
    WidgetImageEXP(*card._imageProficiency, 26.0f);

    // Hit points, with the respawn countdown while the rock is depleted.
    const float barWidth = width - 24.0f;
    MoveTo(origin, 12.0f, 128.0f);
    // Kept because the slider moves the cursor, and the text is centred on the bar afterwards.
    const ImVec2 barMin = ImGui::GetCursorScreenPos();
    WidgetSlider(*card._sliderHP, Px(ImVec2(barWidth, 18.0f)), kHitpointsColour);
    PushFont(FontSize::Small);
    const std::string& hpText = card.depleted ? card._textRespawn.text : card._textHP.text;
    // The rock's name is part of the recorded id, so the data is checked before it is read.
    if (RecordingWidgets() && card._data) RecordWidget("mining.hp." + card._data->Name, hpText);
    const ImVec2 textSize = ImGui::CalcTextSize(hpText.c_str());
    // Written through the draw list, so the text lies over the bar without taking space in the
    // layout. On a bar 166 pixels wide, a text of 60 starts 53 pixels in.
    list->AddText(ImVec2(barMin.x + (Px(barWidth) - textSize.x) * 0.5f, barMin.y + (Px(18.0f) - textSize.y) * 0.5f),
                  theme::Text, hpText.c_str());
    PopFont();

    // Mastery of the rock.
    MoveTo(origin, 12.0f, 152.0f);
    // The id is put together only while widgets are being recorded, which spares building a string
    // for every card in every frame.
    WidgetTextFitted(card._textSkillMastery->_text, FontSize::Small, theme::Mastery, Px(barWidth),
                     RecordingWidgets() ? card._btnSelf.id + ".mastery" : std::string());
    MoveTo(origin, 12.0f, 178.0f);
    WidgetSlider(*card._sliderSkillMastery, Px(ImVec2(barWidth, 7.0f)));

    // The swing in progress.
    if (current) {
        MoveTo(origin, 12.0f, 190.0f);
        WidgetSlider(*card._sliderTask, Px(ImVec2(barWidth, 9.0f)));
        list->AddRect(origin, end, theme::Accent, Px(kRounding), 0, Px(2.5f));
    } else {
        list->AddRect(origin, end, theme::PanelBorder, Px(kRounding), 0, Px(1.0f));
    }

    // A rock above the player's level: the card fades back behind a padlock and the level needed.
    if (locked) {
        // Two layers of the veil cover the card more strongly than one.
        list->AddRectFilled(origin, end, theme::LockVeil, Px(kRounding));
        list->AddRectFilled(origin, end, theme::LockVeil, Px(kRounding));
        // The padlock is centred at 103 - 20 = 83 and the level text starts at 107, so the pair
        // sits around the middle of the card.
        DrawGlyph(list, Glyph::Lock, At(origin, width * 0.5f, kCardHeight * 0.5f - 20.0f), Px(34.0f), theme::Accent);
        MoveTo(origin, 0.0f, kCardHeight * 0.5f + 4.0f);
        PushFont(FontSize::Normal);
        TextCentered(card._textOpenLevel.text, Px(width), theme::Accent);
        PopFont();
    }

    // The contents left the cursor at various places. Going back and reserving the full card gives
    // the grid one item of a known size, which SameLine and the next row rely on.
    ImGui::SetCursorScreenPos(origin);
    ImGui::Dummy(size);
}

}  // namespace

void DrawMiningScreen(UIViewMining& screen) {
    const float width = ImGui::GetContentRegionAvail().x / Scale();
    if (screen._skillGoal) {
        SkillGoalHeader(*screen._skillGoal, width, "mining.goal");
        Gap(6.0f);
    }
    if (screen._textShopItem) {
        WidgetTextShopItem(*screen._textShopItem, 32.0f, width);
        Gap(kGap * 0.5f);
    }
    // StopButton has to stay on the left of the test: it draws the button as well as answering,
    // and with the operands swapped a running task would skip the call.
    if (StopButton(screen, width) || screen.IsOwnTaskRunning()) Gap(kGap * 0.5f);

    ImGui::PushStyleColor(ImGuiCol_ChildBg, 0);
    ImGui::BeginChild("mining.grid", ImVec2(0, 0), false, ImGuiWindowFlags_NoScrollbar);
    // Measured again inside the child, so the columns fit the grid's own width. At 390 each card
    // gets (390 - 10) / 2 = 190.
    const float gridWidth = ImGui::GetContentRegionAvail().x / Scale();
    const float cardWidth = (gridWidth - kGap) / 2.0f;
    int column = 0;
    for (UIItemMining* card : screen.items) {
        // Skipped cards leave the column counter alone, so the cards after them close up without a
        // hole.
        if (!card->_data || !card->gameObject()->activeSelf()) continue;
        if (column == 1) ImGui::SameLine(0, Px(kGap));
        ImGui::PushID(card);
        DrawCard(*card, cardWidth);
        ImGui::PopID();
        // Flips between 0 and 1; coming back to 0 means a row is full, and only then is the gap
        // between rows added.
        column = 1 - column;
        if (column == 0) Gap(kGap - ImGui::GetStyle().ItemSpacing.y / Scale());
    }
    // Room to scroll the last row above the bottom menu.
    Gap(kBottomMenuHeight * 0.7f);
    ImGui::EndChild();
    ImGui::PopStyleColor();
}
AG_REGISTER_DRAWER(UIViewMining, DrawMiningScreen);

}  // namespace ag::draw
