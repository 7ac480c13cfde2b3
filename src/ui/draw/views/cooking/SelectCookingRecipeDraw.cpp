// "SelectCookingRecipe": a scrolling list of recipe rows; a locked row is
// veiled with the level it needs.
#include <algorithm>

#include "ui/draw/DrawRegistry.h"
#include "ui/draw/UiDraw.h"
#include "ui/draw/WidgetsDraw.h"
#include "ui/views/cooking/UIViewSelectCookingRecipe.h"
#include "ui/widgets/ImageItem.h"
#include "ui/widgets/SliderSkillMastery.h"
#include "ui/widgets/TextSkillMastery.h"

namespace ag::draw {

namespace {

// Draws a list of recipe rows in its own scrolling child window. The registered drawer sizes the
// child from the number of shown rows, measures the width inside it and hands that to the row
// drawer. Each row places its parts at fixed offsets from its top left corner, in units that Px
// turns into pixels, then reserves its full area so the next row follows below.
constexpr float kRowHeight = 132.0f;
constexpr float kPicture = 60.0f;
constexpr float kRounding = 10.0f;

void DrawRow(UIItemSelectCookingRecipe& row, float width) {
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    const ImVec2 end = At(origin, width, kRowHeight);
    ImDrawList* dl = ImGui::GetWindowDrawList();
    dl->AddRectFilled(origin, end, theme::PanelRaised, Px(kRounding));

    MoveTo(origin, 10, 10);
    Image(row._image, Px(ImVec2(kPicture, kPicture)), row._goLocked ? 0.45f : 1.0f);
    MoveTo(origin, 10, 76);
    WidgetText(row._textTime, FontSize::Small, theme::TextDim);

    const float left = kPicture + 22.0f;
    const float buttonWidth = 92.0f;
    MoveTo(origin, left, 8);
    // The name gets what the left column, the button and a 16 unit gap leave: at width 400 that is
    // 400 - 82 - 92 - 16 = 210.
    ClippedText(row._textName.text, width - left - buttonWidth - 16.0f, theme::Text);
    MoveTo(origin, left, 36);
    WidgetText(row._textEXP, FontSize::Small, theme::Experience);
    ImGui::SameLine(0, Px(12));
    WidgetText(row._textHP, FontSize::Small, theme::Good);
    MoveTo(origin, left, 60);
    const std::vector<ImageItem*> items = row.ShownIngredients();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) ImGui::SameLine(0, Px(8));
        // The index keeps the ids of the pictures apart within the row.
        ImGui::PushID(static_cast<int>(i));
        WidgetImageItem(*items[i], 36.0f);
        ImGui::PopID();
    }
    MoveTo(origin, left, 100);
    WidgetText(*row._textSkillMastery, FontSize::Small, theme::Mastery);
    MoveTo(origin, left, 122);
    WidgetSlider(*row._sliderSkillMastery, Px(ImVec2(width - left - buttonWidth - 16.0f, 6.0f)));

    MoveTo(origin, width - buttonWidth - 10.0f, (kRowHeight - 44.0f) * 0.5f);
    Button(row._btnSelect, row._textSelect.text, Px(ImVec2(buttonWidth, kTapSize)));

    // The veil comes after the other parts because a draw list paints in call order; drawn
    // earlier, it would lie under them.
    if (row._goLocked) {
        dl->AddRectFilled(origin, end, theme::LockVeil, Px(kRounding));
        // CalcTextSize gives pixels, so dividing by the scale returns to the units At expects.
        const float textWidth = ImGui::CalcTextSize(row._textLocked.text.c_str()).x / Scale();
        DrawGlyph(dl, Glyph::Lock, At(origin, (width - textWidth) * 0.5f - 22.0f, kRowHeight * 0.5f), Px(26.0f),
                  theme::Accent);
        MoveTo(origin, 0, kRowHeight * 0.5f - ImGui::GetTextLineHeight() / Scale() * 0.5f);
        TextCentered(row._textLocked.text, Px(width), theme::Accent);
    }
    // The parts above moved the cursor about, so it goes back to the corner and one item of the
    // row's full size sets the layout.
    ImGui::SetCursorScreenPos(origin);
    ImGui::Dummy(Px(ImVec2(width, kRowHeight)));
}

}  // namespace

void DrawSelectCookingRecipe(UIViewSelectCookingRecipe& view) {
    const std::vector<UIItemSelectCookingRecipe*> rows = view.ShownRows();
    const float spacing = ImGui::GetStyle().ItemSpacing.y / Scale();
    // With a spacing of 8, three rows give 3 * 140 + 4 = 424, while five would give 704 and are
    // held at 600, so the list scrolls.
    const float listHeight = std::min(static_cast<float>(rows.size()) * (kRowHeight + spacing) + 4.0f, 600.0f);
    ImGui::PushStyleColor(ImGuiCol_ChildBg, 0);
    ImGui::BeginChild("SelectCookingRecipe.list", ImVec2(0, Px(listHeight)), false);
    // Measured inside the child, so a visible scrollbar is already taken off.
    const float width = ImGui::GetContentRegionAvail().x / Scale();
    for (UIItemSelectCookingRecipe* row : rows) {
        // The row's address keeps equal widget labels in different rows from sharing an id.
        ImGui::PushID(row);
        DrawRow(*row, width);
        ImGui::PopID();
    }
    ImGui::EndChild();
    ImGui::PopStyleColor();
}
AG_REGISTER_DRAWER(UIViewSelectCookingRecipe, DrawSelectCookingRecipe);

}  // namespace ag::draw
