// The woodcutting screen: the panel of the trees being cut on top, then a
// scrolling grid of tree cards in two columns.
#include <algorithm>
#include <string>

#include "ui/draw/DrawRegistry.h"
#include "ui/draw/ShopItemWidgetDraw.h"
#include "data/DesignData.h"
#include "ui/draw/SkillGoalDraw.h"
#include "ui/draw/UiDraw.h"
#include "ui/draw/WidgetsDraw.h"
#include "ui/views/woodcutting/UIViewWoodcutting.h"
#include "ui/widgets/ImageEXP.h"
#include "ui/widgets/ImageItem.h"
#include "ui/widgets/ImageSecond.h"
#include "ui/widgets/SliderSkillMastery.h"
#include "ui/widgets/SliderTask.h"
#include "ui/widgets/TextSkillMastery.h"

namespace ag::draw {

namespace {

// Logical sizes of the screen's parts.
constexpr float kGap = 10.0f;
// Fixed, so the contents have to fit: 42 for the state line, 68 for a slot row, 16 for the bar and
// 28 for the earnings make 154 before gaps and padding.
constexpr float kPanelHeight = 214.0f;
// DrawCard places its parts at fixed offsets within this height. The lowest, the progress bar,
// ends at 154 and leaves 14 units below.
constexpr float kCardHeight = 168.0f;
constexpr float kCardPicture = 64.0f;
constexpr float kSlotPicture = 56.0f;
constexpr float kRounding = 10.0f;

// The cursor at `origin` plus a logical offset.

// A small padlock drawn from shapes, centred at `centre` (pixels).
void DrawPadlock(ImDrawList* list, ImVec2 centre, float unit, ImU32 colour) {
    // `unit` is the number of pixels per logical unit. At 1 the body is 22 wide and reaches from
    // 1.8 above the centre to 14.4 below it.
    const float w = 11.0f * unit;
    const float h = 9.0f * unit;
    list->AddRectFilled(ImVec2(centre.x - w, centre.y - h * 0.2f), ImVec2(centre.x + w, centre.y + h * 1.6f), colour,
                        2.5f * unit);
    // Screen y grows downwards, so the angles from pi to two pi trace the upper half of the
    // circle, which forms the shackle.
    list->PathArcTo(ImVec2(centre.x, centre.y - h * 0.2f), w * 0.62f, 3.14159f, 2.0f * 3.14159f, 16);
    list->PathStroke(colour, 0, 3.0f * unit);
    list->AddCircleFilled(ImVec2(centre.x, centre.y + h * 0.6f), 2.5f * unit, theme::Ground);
}

// ------------------------------------------------------------- the panel

void DrawSlot(UIItemCurrentWoodcutting& panel, std::size_t slot, float width) {
    // The group turns the slot into one item, so that the caller's SameLine puts the next slot
    // beside the whole of it.
    ImGui::BeginGroup();
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    ImDrawList* list = ImGui::GetWindowDrawList();
    list->AddRectFilled(origin, Add(origin, Px(ImVec2(width, kSlotPicture + 12.0f))), theme::PanelRaised,
                        Px(kRounding));
    MoveTo(origin, 6.0f, 6.0f);
    Image(panel.slotTreeImages[slot], Px(ImVec2(kSlotPicture, kSlotPicture)));
    MoveTo(origin, kSlotPicture + 14.0f, 4.0f);
    WidgetText(panel.slotTreeNames[slot], FontSize::Small, slot == 0 ? theme::Accent : theme::Text);
    // The id string is built only while widgets are being recorded, which spares the work in
    // ordinary frames.
    if (RecordingWidgets()) RecordWidget("woodcutting.slot." + std::to_string(slot), panel.slotTreeNames[slot].text);
    MoveTo(origin, kSlotPicture + 14.0f, 30.0f);
    // The same index reads the slot's picture, name, item and mastery, so these lists have to stay
    // in step.
    WidgetImageItem(*panel._uiItems[slot], 32.0f);
    ImGui::SameLine(0, Px(6.0f));
    WidgetImageEXP(*panel._uiMasteryExps[slot], 26.0f);
    ImGui::SetCursorScreenPos(origin);
    ImGui::Dummy(Px(ImVec2(width, kSlotPicture + 12.0f)));
    ImGui::EndGroup();
}

void DrawCurrentPanel(UIItemCurrentWoodcutting& panel, float width) {
    BeginPanel("wood.current", Px(ImVec2(width, kPanelHeight)));
    const float inner = width - 2.0f * kGap;

    // The state line, with the duration of one cut on the right; a line too
    // long for the room beside it (a larger text size) is set smaller.
    const ImVec2 top = ImGui::GetCursorScreenPos();
    PushFont(panel.IsCutting() ? FontSize::Large : FontSize::Normal);
    // The text may use all but 100 units and the duration starts 92 from the right, so 8 stay
    // between them. With 340 inside, the text ends by 240 and the duration starts at 248.
    FittedText(top, Px(inner - 100.0f), panel._textState.text, panel.IsCutting() ? theme::Accent : theme::TextDim, false,
               "woodcutting.state");
    PopFont();
    RecordWidgetText("woodcutting.state", panel._textState.text);
    ImGui::SetCursorScreenPos(Add(top, Px(ImVec2(inner - 92.0f, 2.0f))));
    WidgetImageSecond(*panel._uiSecond, 28.0f);
    // A fixed distance from the top keeps the slots in place when the state line changes its font.
    ImGui::SetCursorScreenPos(Add(top, Px(ImVec2(0.0f, 42.0f))));

    // One slot per tree being cut (two per row, the main tree first).
    const int shown = panel.VisibleSlotCount();
    const float slotWidth = (inner - kGap) / 2.0f;
    int drawn = 0;
    for (std::size_t i = 0; i < panel._uiItems.size(); ++i) {
        // `i` names the slot and `drawn` its place in the row. If slots 0 and 2 are active they
        // stand side by side, yet the second still reads its data from index 2.
        if (!panel._uiItems[i]->gameObject()->activeSelf()) continue;
        if (drawn % 2 == 1) ImGui::SameLine(0, Px(kGap));
        DrawSlot(panel, i, slotWidth);
        ++drawn;
    }
    if (shown == 0) {
        // Nothing is cut: an empty slot row keeps the panel's shape.
        const ImVec2 origin = ImGui::GetCursorScreenPos();
        ImGui::GetWindowDrawList()->AddRect(origin, Add(origin, Px(ImVec2(inner, kSlotPicture + 12.0f))),
                                            theme::PanelBorder, Px(kRounding), 0, Px(1.5f));
        // The frame is as high as a filled slot, so the bar below does not jump when cutting
        // starts or ends.
        ImGui::Dummy(Px(ImVec2(inner, kSlotPicture + 12.0f)));
    }

    // The cut's progress, moving every frame, and what one cut earns.
    Gap(4.0f);
    // The bar stands at zero when nothing is cut or the slider is absent, so a value left in the
    // slider isn't shown after cutting ends.
    const float progress = panel.IsCutting() && panel._sliderTask ? panel._sliderTask->value() : 0.0f;
    ProgressBar(progress, Px(ImVec2(inner, 16.0f)), kTaskColour);
    Gap(4.0f);
    WidgetImageEXP(*panel._uiExp, 28.0f);
    ImGui::SameLine(0, Px(kGap));
    WidgetImageEXP(*panel._uiProficiencyExps, 28.0f);
    EndPanel();
}

// ------------------------------------------------------------- the cards

void DrawCard(UIItemWoodcutting& card, float width, float cutProgress) {
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    const ImVec2 size = Px(ImVec2(width, kCardHeight));
    const ImVec2 end = Add(origin, size);
    ImDrawList* list = ImGui::GetWindowDrawList();
    const bool cutting = card.IsCutting();
    const bool locked = card.IsLocked();

    list->AddRectFilled(origin, end, cutting ? theme::PanelRaised : theme::Panel, Px(kRounding));
    // The clickable area covers the whole card and is submitted at its corner, before the cursor
    // is moved to the single parts.
    ClickArea(card._btnClicked, size);
    RecordWidgetText(card._btnClicked.id, card._textName.text);

    // Picture on a darker plate, name and numbers beside it.
    list->AddRectFilled(Add(origin, Px(ImVec2(10.0f, 10.0f))),
                        Add(origin, Px(ImVec2(18.0f + kCardPicture, 18.0f + kCardPicture))), theme::Ground,
                        Px(kRounding * 0.8f));
    MoveTo(origin, 14.0f, 14.0f);
    Image(card._imageWood, Px(ImVec2(kCardPicture, kCardPicture)), locked ? 0.45f : 1.0f);

    // The plate ends at 82, so the text starts 10 units to its right. A card 180 wide leaves 80
    // units for the name.
    const float textLeft = 28.0f + kCardPicture;
    const float textWidth = width - textLeft - 8.0f;
    // The name is measured in pixels, so the room is converted too. One that is too wide drops to
    // the small font.
    const FontSize nameSize =
        TextWidth(card._textName.text, FontSize::Normal) <= Px(textWidth) ? FontSize::Normal : FontSize::Small;
    MoveTo(origin, textLeft, 12.0f);
    WidgetText(card._textName, nameSize, theme::Text);
    MoveTo(origin, textLeft, 42.0f);
    WidgetText(card._textSecond, FontSize::Small, theme::TextDim);
    MoveTo(origin, textLeft, 64.0f);
    WidgetText(card._textEXP, FontSize::Small, theme::Experience);

    // Mastery of the tree.
    MoveTo(origin, 12.0f, 98.0f);
    WidgetTextFitted(card._textSkillMastery->_text, FontSize::Small, theme::Mastery, Px(width - 24.0f),
                     RecordingWidgets() ? card._btnClicked.id + ".mastery" : std::string());
    MoveTo(origin, 12.0f, 124.0f);
    WidgetSlider(*card._sliderSkillMastery, Px(ImVec2(width - 24.0f, 8.0f)));

    // The cut in progress.
    if (cutting) {
        MoveTo(origin, 12.0f, 142.0f);
        // The progress is passed in from the current panel's slider, so all the cards being cut
        // show the same value.
        ProgressBar(cutProgress, Px(ImVec2(width - 24.0f, 12.0f)), kTaskColour);
        list->AddRect(origin, end, theme::Accent, Px(kRounding), 0, Px(2.5f));
    } else {
        list->AddRect(origin, end, theme::PanelBorder, Px(kRounding), 0, Px(1.0f));
    }

    // The veil of a tree above the player's level: the card fades back and the
    // padlock with the level needed stands in front.
    if (locked) {
        // Two layers of the veil hide more than one: if a layer covered half, both would cover
        // three quarters. They come after the card's contents and before the padlock, which must
        // stay clear.
        list->AddRectFilled(origin, end, theme::LockVeil, Px(kRounding));
        list->AddRectFilled(origin, end, theme::LockVeil, Px(kRounding));
        // The padlock's centre lies at 62 and its body ends near 76, which keeps it above the
        // level text at 88.
        const ImVec2 centre = Add(origin, Px(ImVec2(width / 2.0f, kCardHeight / 2.0f - 22.0f)));
        DrawPadlock(list, centre, Scale(), theme::Accent);
        MoveTo(origin, 0.0f, kCardHeight / 2.0f + 4.0f);
        PushFont(FontSize::Normal);
        TextCentered(card._textLockedLevel.text, Px(width), theme::Accent);
        PopFont();
    }

    ImGui::SetCursorScreenPos(origin);
    ImGui::Dummy(size);
}

void DrawCardGrid(UIViewWoodcutting& screen, float width, float cutProgress) {
    const float cardWidth = (width - kGap) / 2.0f;
    int column = 0;
    for (UIItemWoodcutting* card : screen.items) {
        // A card without data or switched off is passed over before `column` changes, so it leaves
        // no hole in the grid.
        if (!card->_data || !card->gameObject()->activeSelf()) continue;
        if (column == 1) ImGui::SameLine(0, Px(kGap));
        ImGui::PushID(card);
        DrawCard(*card, cardWidth, cutProgress);
        ImGui::PopID();
        column = 1 - column;
        // ImGui adds its own line spacing, in pixels, so only the remainder is asked for: with a
        // spacing of 4 units the gap is 6.
        if (column == 0) Gap(kGap - ImGui::GetStyle().ItemSpacing.y / Scale());
    }
}

}  // namespace

void DrawWoodcuttingScreen(UIViewWoodcutting& screen) {
    const float width = ImGui::GetContentRegionAvail().x / Scale();
    UIItemCurrentWoodcutting* panel = screen._currentWoodcutting;
    float cutProgress = 0.0f;
    if (screen._skillGoal) {
        SkillGoalHeader(*screen._skillGoal, width, "woodcutting.goal");
        Gap(kGap * 0.5f);
    }
    if (panel) {
        DrawCurrentPanel(*panel, width);
        // Read here once for the grid below. Without a panel or slider the cards get zero.
        if (panel->_sliderTask) cutProgress = panel->_sliderTask->value();
        Gap(kGap * 0.5f);
    }
    if (screen._textShopItem) {
        WidgetTextShopItem(*screen._textShopItem, 32.0f, width);
        Gap(kGap * 0.5f);
    }
    // StopButton() draws as well as answers, so it must come first: with the operands swapped, a
    // running task would end the test early and the button would not be drawn.
    if (StopButton(screen, width) || screen.IsOwnTaskRunning()) {
        Gap(kGap * 0.5f);
    }

    ImGui::PushStyleColor(ImGuiCol_ChildBg, 0);
    ImGui::BeginChild("wood.grid", ImVec2(0, 0), false, ImGuiWindowFlags_NoScrollbar);
    // The width is measured again because the cards are laid out inside the child window, which
    // takes all the room that is left.
    DrawCardGrid(screen, ImGui::GetContentRegionAvail().x / Scale(), cutProgress);
    Gap(kGap);
    ImGui::EndChild();
    ImGui::PopStyleColor();
}
AG_REGISTER_DRAWER(UIViewWoodcutting, DrawWoodcuttingScreen);

}  // namespace ag::draw
