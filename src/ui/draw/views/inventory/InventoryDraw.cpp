// The bank: the selected item with its action panels on top, then the slot
// grid (five columns) scrolling below, with the slots used over capacity.
#include <algorithm>
#include <string>

#include "core/persistence/DataItem.h"
#include "data/EnumHelper.h"
#include "ui/draw/AmountControls.h"
#include "ui/draw/DrawRegistry.h"
#include "ui/draw/UiDraw.h"
#include "ui/draw/WidgetsDraw.h"
#include "ui/views/inventory/UIViewInventory.h"

namespace ag::draw {

namespace {

constexpr float kGap = 10.0f;
// Kept as a float so the slot size can be worked out without casts; DrawGrid casts it back to int
// to find the end of a row.
constexpr float kColumns = 5.0f;
constexpr float kSelectedPicture = 72.0f;
constexpr float kRowHeight = kTapSize;
constexpr float kFieldWidth = 96.0f;

// The amount row: slider across, number field on the right.
void AmountRow(UIItemInventoryPanel& panel, float width) {
    // The slider takes what the field and one gap leave: a width of 400 gives 400 - 96 - 10 = 294.
    const float slider = width - kFieldWidth - kGap;
    AmountSlider(panel._sliderItemAmount, Px(ImVec2(slider, kRowHeight)));
    ImGui::SameLine(0, Px(kGap));
    // The field's id is built from the panel's own id, so panels shown together keep separate
    // fields. The callback holds the panel by reference, so the panel must outlive every call of
    // it.
    NumberField(panel.id + ".field", panel._inputField, Px(ImVec2(kFieldWidth, kRowHeight)),
                [&panel](const std::string& text) { panel.OnInputChanged(text); });
}

// The panel's title line: its text on the left, a second text on the right.
void TitleLine(const TextElement& left, ImU32 leftColour, const TextElement& right, ImU32 rightColour, float width) {
    // Saved before the left text is drawn, because drawing moves the cursor and the right text has
    // to start from the same height.
    const ImVec2 start = ImGui::GetCursorScreenPos();
    WidgetText(left, FontSize::Normal, leftColour);
    if (!right.text.empty()) {
        // CalcTextSize answers in pixels for the current font. Dividing by Scale() turns that into
        // the logical units At() takes, and the right edge lines up as long as the current font is
        // the Normal one used for drawing.
        const float w = ImGui::CalcTextSize(right.text.c_str()).x / Scale();
        // With a width of 300, a text of 80 starts at 220. One of 320 would start at -20, so it is
        // held at 0 and stays inside the left edge.
        ImGui::SetCursorScreenPos(At(start, std::max(0.0f, width - w), 0.0f));
        WidgetText(right, FontSize::Normal, rightColour);
    }
}

void DrawSell(UIItemInventorySell& sell, float width) {
    BeginPanel("bank.sell", Px(ImVec2(width, 0)));
    const float inner = width - 28.0f;
    TitleLine(sell._textPrice, theme::TextDim, sell._textGold, theme::Proficiency, inner);
    AmountRow(sell, inner);
    // Three buttons share the row with two gaps: an inner width of 332 gives (332 - 20) / 3 = 104
    // each.
    const float third = (inner - 2.0f * kGap) / 3.0f;
    Button(sell._btnAllButOne, sell._textAllButOne.text, Px(ImVec2(third, kRowHeight)));
    ImGui::SameLine(0, Px(kGap));
    Button(sell._btnAll, sell._textAll.text, Px(ImVec2(third, kRowHeight)));
    ImGui::SameLine(0, Px(kGap));
    Button(sell._btnAction, sell._textAction.text, Px(ImVec2(third, kRowHeight)));
    // The item rectangle is that of the last item submitted, so this outline has to follow the
    // action button directly; an item put between them would get the outline instead.
    ImGui::GetWindowDrawList()->AddRect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax(), theme::Accent, Px(10), 0,
                                        Px(2.0f));
    EndPanel();
}

void DrawEquip(UIItemInventoryEquip& equip, float width) {
    BeginPanel("bank.equip", Px(ImVec2(width, 0)));
    const float inner = width - 28.0f;
    const ImVec2 start = ImGui::GetCursorScreenPos();
    WidgetText(equip._textSlot, FontSize::Normal, theme::Accent);
    if (equip.hasReplaced) {
        // What the slot holds now, on the right.
        const float w = ImGui::CalcTextSize(equip._textReplaced.text.c_str()).x / Scale();
        // The 30 units are the 24 of the picture and 6 of space. With an inner width of 332 and a
        // text of 100, the picture starts at 202 and the text at 232, ending on the right edge.
        const float x = std::max(0.0f, inner - w - 30.0f);
        MoveTo(start, x, 0.0f);
        Image(equip._imageReplaced, Px(ImVec2(24.0f, 24.0f)));
        MoveTo(start, x + 30.0f, 0.0f);
        WidgetText(equip._textReplaced, FontSize::Normal, theme::TextDim);
    }
    // Only ammunition is equipped by amount; other equipment goes straight to the action button.
    if (equip.isAmmunition) AmountRow(equip, inner);
    Button(equip._btnAction, equip._textAction.text, Px(ImVec2(inner, kRowHeight)));
    EndPanel();
}

void DrawFood(UIItemInventoryFood& food, float width) {
    BeginPanel("bank.food", Px(ImVec2(width, 0)));
    const float inner = width - 28.0f;
    WidgetText(food._textHeal, FontSize::Normal, theme::Good);
    AmountRow(food, inner);
    Button(food._btnAction, food._textAction.text, Px(ImVec2(inner, kRowHeight)));
    EndPanel();
}

void DrawChest(UIItemInventoryChest& chest, float width) {
    BeginPanel("bank.chest", Px(ImVec2(width, 0)));
    const float inner = width - 28.0f;
    AmountRow(chest, inner);
    const float half = (inner - kGap) / 2.0f;
    Button(chest._btnContents, chest._textContents.text, Px(ImVec2(half, kRowHeight)));
    ImGui::SameLine(0, Px(kGap));
    Button(chest._btnAction, chest._textAction.text, Px(ImVec2(half, kRowHeight)));
    EndPanel();
}

void DrawSelection(UIViewInventory& view, float width) {
    BeginPanel("bank.selected", Px(ImVec2(width, 0)));
    const float inner = width - 28.0f;
    const ImVec2 start = ImGui::GetCursorScreenPos();
    ImDrawList* dl = ImGui::GetWindowDrawList();
    dl->AddRectFilled(start, At(start, kSelectedPicture + 8.0f, kSelectedPicture + 8.0f), theme::Ground, Px(10));
    MoveTo(start, 4.0f, 4.0f);
    Image(view._imageSelected, Px(ImVec2(kSelectedPicture, kSelectedPicture)));
    // The plate is 72 + 8 = 80 wide, so the text starts at 92, 12 units to its right.
    const float textLeft = kSelectedPicture + 20.0f;
    const float textWidth = inner - textLeft;
    MoveTo(start, textLeft, 0.0f);
    PushFont(FontSize::Large);
    ClippedText(view._textSelectedName.text, textWidth, theme::Text);
    // The description starts under the name, however large the text is set.
    const float nameHeight = ImGui::GetTextLineHeight() / Scale();
    PopFont();
    // A name 30 high leaves the description at 36, while one 44 high pushes it down to 46.
    MoveTo(start, textLeft, std::max(36.0f, nameHeight + 2.0f));
    // The wrap position is measured inside the window, not on the screen, so it is built from
    // GetCursorPosX, and only after MoveTo has set the text's left edge.
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + Px(textWidth));
    PushFont(FontSize::Small);
    Text(view._textSelectedDesc.text, theme::TextDim);
    PopFont();
    ImGui::PopTextWrapPos();
    // The panel ends below whichever reaches lower, the wrapped description or the picture's
    // plate, so a short description doesn't cut the plate off.
    const float bottom = std::max(ImGui::GetCursorScreenPos().y, At(start, 0, kSelectedPicture + 8.0f).y);
    ImGui::SetCursorScreenPos(ImVec2(start.x, bottom));
    // Moving the cursor alone doesn't reserve space in ImGui. This thin item makes the panel count
    // the new bottom and the full inner width.
    ImGui::Dummy(ImVec2(Px(inner), 1.0f));
    EndPanel();
}

void DrawSlot(UIItemInventorySlot& slot, float size) {
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    const ImVec2 end = At(origin, size, size);
    ImDrawList* dl = ImGui::GetWindowDrawList();
    dl->AddRectFilled(origin, end, slot.HasItem() ? theme::PanelRaised : theme::Panel, Px(10));
    if (slot.HasItem()) {
        // The picture is 72% of the slot with 14% on either side, so it is centred across. It sits
        // 10% from the top, which leaves 18% below it for the count.
        MoveTo(origin, size * 0.14f, size * 0.1f);
        Image(slot._imageIcon, Px(ImVec2(size * 0.72f, size * 0.72f)));
        PushFont(FontSize::Small);
        const float w = ImGui::CalcTextSize(slot._textCount.text.c_str()).x / Scale();
        // The count ends 6 units from the right edge; a long one starts no further left than 2.
        MoveTo(origin, std::max(2.0f, size - w - 6.0f), size - 22.0f);
        Text(slot._textCount.text, theme::Text);
        PopFont();
        // The picture and count have moved the cursor, so it returns to the corner for the click
        // area to cover the whole slot.
        ImGui::SetCursorScreenPos(origin);
        ClickArea(slot.button, Px(ImVec2(size, size)));
        // The item's key names the same slot for automation.
        RecordWidget("bank.item." + EnumHelper<ItemType>::GetEnumString(slot._data->Type));
    } else {
        // An empty slot takes the same space as a filled one, which keeps the columns aligned, but
        // it gets no click area.
        ImGui::Dummy(Px(ImVec2(size, size)));
        RecordWidget(slot.button.id);
    }
    // Drawn last so the fill and the picture don't cover the selection outline.
    dl->AddRect(origin, end, slot._goSelect ? theme::Accent : theme::PanelBorder, Px(10), 0,
                Px(slot._goSelect ? 2.5f : 1.0f));
}

void DrawGrid(UIViewInventory& view, float width) {
    // Five slots and four gaps fill the width: 390 gives (390 - 40) / 5 = 70.
    const float size = (width - kGap * (kColumns - 1.0f)) / kColumns;
    int column = 0;
    for (auto& slot : view.items) {
        if (column > 0) ImGui::SameLine(0, Px(kGap));
        // The slot's address sets its ImGui ids apart from those of its neighbours.
        ImGui::PushID(slot.get());
        DrawSlot(*slot, size);
        ImGui::PopID();
        if (++column == static_cast<int>(kColumns)) {
            column = 0;
            // The style's own line spacing is taken off the gap first: with a spacing of 4, Gap
            // gets 6.
            Gap(kGap - ImGui::GetStyle().ItemSpacing.y / Scale());
        }
    }
}

}  // namespace

void DrawInventoryScreen(UIViewInventory& view) {
    const float width = ImGui::GetContentRegionAvail().x / Scale();
    DrawSelection(view, width);
    // The four flags are tested separately, so several panels can be stacked. Each one shown
    // leaves less height for the grid, which takes what remains.
    if (view._goItemSelll) DrawSell(view.sell, width);
    if (view._goItemEquip) DrawEquip(view.equip, width);
    if (view._goItemFood) DrawFood(view.food, width);
    if (view._goItemChest) DrawChest(view.chest, width);

    // The slots used over the capacity, right-aligned over the grid.
    PushFont(FontSize::Small);
    const float w = ImGui::CalcTextSize(view._textSlots.text.c_str()).x / Scale();
    ImGui::SetCursorPosX(ImGui::GetCursorPosX() + Px(std::max(0.0f, width - w)));
    Text(view._textSlots.text, theme::TextDim);
    PopFont();

    ImGui::PushStyleColor(ImGuiCol_ChildBg, 0);
    // A size of zero takes all the space left. The flag hides only the scrollbar; the mouse wheel
    // still scrolls.
    ImGui::BeginChild("bank.grid", ImVec2(0, 0), false, ImGuiWindowFlags_NoScrollbar);
    DrawGrid(view, ImGui::GetContentRegionAvail().x / Scale());
    Gap(kGap);
    ImGui::EndChild();
    ImGui::PopStyleColor();
}
AG_REGISTER_DRAWER(UIViewInventory, DrawInventoryScreen);

}  // namespace ag::draw
