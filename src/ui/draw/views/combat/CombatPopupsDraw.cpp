// The content of the combat popups: the drop table, the equipment stats, the
// food choice and the defeat notice. Each ends with a wide closing button.
#include <algorithm>
#include <string>

#include "ui/draw/DrawRegistry.h"
#include "ui/draw/UiDraw.h"
#include "ui/views/combat/UIViewCombatDefeat.h"
#include "ui/views/combat/UIViewEquipInfo.h"
#include "ui/views/combat/UIViewMonsterDrop.h"
#include "ui/views/combat/UIViewSelectFood.h"

namespace ag::draw {

namespace {

// A row's band is 4 units shorter than this, which makes the gap to the next row.
constexpr float kRowHeight = 46.0f;
// A row a finger taps (a food to choose).
constexpr float kTapRowHeight = kTapSize + 4.0f;
constexpr float kButtonHeight = kTapSize;
// Rows beyond this many scroll inside the popup.
constexpr int kVisibleRows = 8;

// The inverse of Px. The draw functions below take their widths from ImGui in pixels, while At,
// MoveTo and ClippedText expect logical units.
float Logical(float pixels) { return pixels / Scale(); }

// `width` is in pixels already, so only the height goes through Px.
void CloseButton(UIButton& button, float width) {
    ImGui::Dummy(Px(ImVec2(1, 10)));
    Button(button, LocalizeFormat("Text_CombatClose"), ImVec2(width, Px(kButtonHeight)));
}

// A row band of `height` units with a picture, a text and, on the right, a second text.
void PictureRow(const std::optional<ag::Image>& picture, const std::string& left, const std::string& right,
                ImU32 rightColour, float width, int index, float height = kRowHeight) {
    // `width` comes in pixels and is converted once here. `index` serves only to alternate the
    // band's colour.
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    const float w = Logical(width);
    const float band = height - 4;
    ImDrawList* dl = ImGui::GetWindowDrawList();
    dl->AddRectFilled(origin, At(origin, w, band), index % 2 == 0 ? theme::PanelRaised : theme::Panel, Px(8));
    // Rows of plain lines (no picture) start their text at the edge.
    const float textLeft = picture ? 48.0f : 12.0f;
    if (picture) {
        MoveTo(origin, 6, (band - 34) * 0.5f);
        Image(picture, Px(ImVec2(34, 34)));
    }
    PushFont(FontSize::Small);
    // The right text is measured first because it is shown in full, and the left one is cut to
    // what remains.
    const float rightW = Logical(ImGui::CalcTextSize(right.c_str()).x);
    // Centres the text by the line height of the font pushed just above, so it must not be moved
    // before PushFont.
    const float textTop = (band - Logical(ImGui::GetTextLineHeight())) * 0.5f;
    MoveTo(origin, textLeft, textTop);
    // Leaves 2 units between the texts. In a row of 300 with a picture and a right text of 40, the
    // left one gets 200 units from 48 to 248 and the right one starts at 250.
    ClippedText(left, w - textLeft - 12 - rightW, theme::Text);
    MoveTo(origin, w - 10 - rightW, textTop);
    Text(right, rightColour);
    PopFont();
    ImGui::SetCursorScreenPos(origin);
    ImGui::Dummy(Px(ImVec2(w, height)));
}

// Opens a region exactly as high as its rows, up to kVisibleRows. `rowHeight` has to be the height
// the rows are drawn with, and each call needs a matching EndRows.
void BeginRows(const char* id, std::size_t rows, float width, float rowHeight = kRowHeight) {
    // ImGui adds its item spacing after every row, so it belongs to the pitch; without it the last
    // rows would be cut off.
    const float pitch = Px(rowHeight) + ImGui::GetStyle().ItemSpacing.y;
    // Three rows give three pitches, twenty give eight and scroll. At least one is kept because
    // ImGui reads a child height of zero as "fill the rest".
    const float height = pitch * static_cast<float>(std::min<std::size_t>(std::max<std::size_t>(rows, 1), kVisibleRows));
    ImGui::PushStyleColor(ImGuiCol_ChildBg, 0);
    ImGui::BeginChild(id, ImVec2(width, height), false, ImGuiWindowFlags_NoScrollbar);
}

void EndRows() {
    ImGui::EndChild();
    ImGui::PopStyleColor();
}

}  // namespace

void DrawMonsterDrop(UIViewMonsterDrop& view) {
    const float width = ImGui::GetContentRegionAvail().x;
    const ImVec2 top = ImGui::GetCursorScreenPos();
    Image(view._imageIcon, Px(ImVec2(72, 72)));
    MoveTo(top, 86, 20);
    PushFont(FontSize::Large);
    ClippedText(view._textName.text, Logical(width) - 90, theme::Text);
    PopFont();
    // Continues 8 units below the 72 unit picture, wherever the name beside it left the cursor.
    ImGui::SetCursorScreenPos(At(top, 0, 80));
    if (view._goAlwayseLoot) {
        PushFont(FontSize::Small);
        Text(LocalizeFormat("Text_CombatAlwaysDrops"), theme::Accent);
        PopFont();
        // The guaranteed item uses the same row layout as the list, drawn outside the scrolling
        // region so that it stays in view.
        PictureRow(view._imageItem, view._textItemName.text, "", theme::Text, width, 0);
        ImGui::Dummy(Px(ImVec2(1, 4)));
    }
    PushFont(FontSize::Small);
    Text(LocalizeFormat("Text_CombatDrops"), theme::Accent);
    PopFont();
    BeginRows("MonsterDrop.rows", view.shownCount, width);
    for (std::size_t i = 0; i < view.shownCount; ++i) {
        const UIItemMonsterDrop& row = view._items[i];
        // The width is asked for again inside the child region, which may be narrower than the
        // popup.
        PictureRow(row._imageIcon, row._textName.text, row._textCount.text, theme::TextDim, ImGui::GetContentRegionAvail().x,
                   static_cast<int>(i));
    }
    EndRows();
    CloseButton(view._btnClose2, width);
}
AG_REGISTER_DRAWER(UIViewMonsterDrop, DrawMonsterDrop);

void DrawEquipInfo(UIViewEquipInfo& view) {
    const float width = ImGui::GetContentRegionAvail().x;
    int index = 0;
    // The lines go straight into the popup, not into a scrolling region of their own, so its
    // content grows with their number.
    for (const UIItemCombatStatus& line : view._items) {
        PictureRow(std::nullopt, line._name.text, line._text.text, ToU32(line.colour), width, index++);
    }
    CloseButton(view._btnClose2, width);
}
AG_REGISTER_DRAWER(UIViewEquipInfo, DrawEquipInfo);

void DrawSelectFood(UIViewSelectFood& view) {
    const float width = ImGui::GetContentRegionAvail().x;
    // With nothing to choose, a centred notice takes the place of the list.
    if (view.shownCount == 0) {
        ImGui::Dummy(Px(ImVec2(1, 12)));
        PushFont(FontSize::Normal);
        TextCentered(view._textEmpty.text, width, theme::TextDim);
        PopFont();
        ImGui::Dummy(Px(ImVec2(1, 12)));
    } else {
        BeginRows("SelectFood.rows", view.shownCount, width, kTapRowHeight);
        for (std::size_t i = 0; i < view.shownCount; ++i) {
            UIItemSelectFood& row = *view._items[i];
            const ImVec2 origin = ImGui::GetCursorScreenPos();
            const float rowWidth = ImGui::GetContentRegionAvail().x;
            PictureRow(row._imageIcon, row._textHp.text, "x " + row._textCount.text, theme::Text, rowWidth,
                       static_cast<int>(i), kTapRowHeight);
            // The row is drawn first and the click area then laid over it from the saved corner.
            // Keeping this position and restoring it afterwards leaves the spacing between rows as
            // PictureRow set it.
            const ImVec2 next = ImGui::GetCursorScreenPos();
            ImGui::SetCursorScreenPos(origin);
            ImGui::PushID(static_cast<int>(i));
            // As high as the visible band, so a tap in the 4 unit gap between two foods chooses
            // neither.
            ClickArea(row._btnSelf, ImVec2(rowWidth, Px(kTapRowHeight - 4)));
            ImGui::PopID();
            ImGui::SetCursorScreenPos(next);
        }
        EndRows();
    }
    CloseButton(view._btnClose2, width);
}
AG_REGISTER_DRAWER(UIViewSelectFood, DrawSelectFood);

void DrawCombatDefeat(UIViewCombatDefeat& view) {
    const float width = ImGui::GetContentRegionAvail().x;
    ImGui::Dummy(Px(ImVec2(1, 8)));
    PushFont(FontSize::Normal);
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + width);
    ImGui::PushStyleColor(ImGuiCol_Text, theme::Text);
    ImGui::TextWrapped("%s", view._textDesc.text.c_str());
    ImGui::PopStyleColor();
    ImGui::PopTextWrapPos();
    PopFont();
    // The item panel appears only when there is an item to show; otherwise the closing button
    // follows the text directly.
    if (view._goItem) {
        ImGui::Dummy(Px(ImVec2(1, 8)));
        const ImVec2 origin = ImGui::GetCursorScreenPos();
        ImGui::GetWindowDrawList()->AddRectFilled(origin, ImVec2(origin.x + width, origin.y + Px(76)), theme::PanelRaised,
                                                  Px(10));
        MoveTo(origin, 10, 6);
        Image(view._imageIcon, Px(ImVec2(64, 64)));
        MoveTo(origin, 86, 24);
        PushFont(FontSize::Normal);
        // The name starts at 86 and stops 10 units before the panel's edge.
        ClippedText(view._textName.text, Logical(width) - 96, theme::Bad);
        PopFont();
        ImGui::SetCursorScreenPos(origin);
        ImGui::Dummy(ImVec2(width, Px(76)));
    }
    CloseButton(view._btnClose2, width);
}
AG_REGISTER_DRAWER(UIViewCombatDefeat, DrawCombatDefeat);

}  // namespace ag::draw
