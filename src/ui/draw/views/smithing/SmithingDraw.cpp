// The smithing screen: the detail panel of the selected recipe (product,
// materials held over needed, time, experience, chances, mastery, progress,
// the craft and info buttons and, while smithing runs, the Stop button), the
// category button and a scrolling grid of the category's recipes in two
// columns. The category panel takes the screen's place while it is open.
#include <algorithm>
#include <string>

#include "data/DesignData.h"
#include "ui/draw/SkillGoalDraw.h"
#include "ui/draw/DrawRegistry.h"
#include "ui/draw/UiDraw.h"
#include "ui/draw/WidgetsDraw.h"
#include "ui/views/smithing/UIViewSmithing.h"
#include "ui/widgets/ImageEXP.h"
#include "ui/widgets/SliderSkillMastery.h"
#include "ui/widgets/SliderTask.h"
#include "ui/widgets/TextSkillMastery.h"
#include "ui/widgets/TextSmithingChance.h"

namespace ag::draw {

namespace {

// These sizes are logical units. Px() turns them into pixels before they reach ImGui, and lengths
// that ImGui measures are divided by Scale() to come back.
constexpr float kGap = 10.0f;
constexpr float kPicture = 80.0f;
constexpr float kRounding = 10.0f;
constexpr float kButtonHeight = kTapSize;
constexpr float kInfoWidth = 96.0f;
constexpr float kMaterialHeight = 44.0f;
constexpr float kRowHeight = kTapSize;
// Must stay below kRowHeight, since DrawRecipe halves the difference to get the margin around the
// plate.
constexpr float kRowPicture = 36.0f;
constexpr float kRowGap = 6.0f;
constexpr float kCategoryHeight = 96.0f;

ImU32 ColourOf(const char* hex) { return ToU32(GameUtils::GetColorFromHtmlString(hex)); }

// A labelled chance: the label dim, the value bright.
void Chance(const std::string& label, const std::string& value) {
    PushFont(FontSize::Small);
    Text(label, theme::TextDim);
    ImGui::SameLine(0, Px(4.0f));
    // The value has to stay the last item submitted: DrawDetailPanel reads its rectangle
    // afterwards to find where the chance ends.
    Text(value, theme::Good);
    PopFont();
}

// Places its parts at offsets from the pill's corner, then submits one Dummy of the pill's size,
// so the caller's SameLine sees a single item.
void DrawMaterial(const UIItemSmithingMaterial& material, float width, const std::string& id) {
    PushFont(FontSize::Small);
    // The pill grows with the text size so the count stays inside it.
    const float line = ImGui::GetTextLineHeight() / Scale();
    // Two text lines plus 2 units above and below. A line of 16 needs 36, so 44 stands; a line of
    // 24 needs 52 and the pill grows to that.
    const float height = std::max(kMaterialHeight, 2.0f * line + 4.0f);
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    ImDrawList* list = ImGui::GetWindowDrawList();
    list->AddRectFilled(origin, At(origin, width, height), theme::PanelRaised, Px(8.0f));
    // Keeps the 36-unit icon centred when the pill grows: at a height of 52 it starts at 8 and
    // leaves 8 below.
    MoveTo(origin, 4.0f, (height - kMaterialHeight) * 0.5f + 4.0f);
    Image(material._imageIcon, Px(ImVec2(kMaterialHeight - 8.0f, kMaterialHeight - 8.0f)));
    // The name starts at 46 and gets the width less 50, which leaves 4 units free at the right
    // edge.
    FittedText(At(origin, kMaterialHeight + 2.0f, 2.0f), Px(width - kMaterialHeight - 6.0f), material._textName.text,
               theme::TextDim, false);
    // The count hangs from the bottom edge while the name hangs from the top. At the smallest
    // height the text allows they just meet, without overlap.
    MoveTo(origin, kMaterialHeight + 2.0f, height - 2.0f - line);
    Text(material._textCount.text, ColourOf(material.Colour()));
    RecordWidget(id + ".count");
    PopFont();
    ImGui::SetCursorScreenPos(origin);
    ImGui::Dummy(Px(ImVec2(width, height)));
    RecordWidget(id);
}

void ActionButton(UIButton& button, const std::string& label, float width, bool accent) {
    // A hidden button submits no item and takes no room.
    if (!button.visible) return;
    PushFont(FontSize::Normal);
    Button(button, label, Px(ImVec2(width, kButtonHeight)));
    PopFont();
    // The outline uses the rectangle of the last item, so nothing may be submitted between the
    // button and this call. A button that can't be pressed gets no outline.
    if (accent && button.interactable)
        ImGui::GetWindowDrawList()->AddRect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax(), theme::Accent,
                                            Px(kRounding), 0, Px(2.0f));
}

// The head of the panel is placed at fixed offsets from `top`; everything below it follows ImGui's
// normal flow. Both ways out have to pass EndPanel().
void DrawDetailPanel(UIViewSmithing& screen, float width) {
    BeginPanel("smithing.detail", Px(ImVec2(width, 0)));
    const float inner = width - 28.0f;
    const ImVec2 top = ImGui::GetCursorScreenPos();
    ImDrawList* list = ImGui::GetWindowDrawList();

    // The product on its plate, its name, held count and time beside it.
    list->AddRectFilled(top, At(top, kPicture, kPicture), theme::Ground, Px(kRounding));
    // With no recipe selected the plate stays empty, so the head keeps its shape.
    if (screen.selected) {
        MoveTo(top, 8.0f, 8.0f);
        Image(screen._imageIcon, Px(ImVec2(kPicture - 16.0f, kPicture - 16.0f)));
    }
    const float textLeft = kPicture + 12.0f;
    // The info button takes its width and 8 units of space from the text only while it shows. For
    // an inner width of 332 the text has 240 units without it and 136 with it.
    const float textWidth = inner - textLeft - (screen._btnInfo.visible ? kInfoWidth + 8.0f : 0.0f);
    MoveTo(top, textLeft, 0.0f);
    const FontSize nameSize =
        TextWidth(screen._textName.text, FontSize::Large) <= Px(textWidth) ? FontSize::Large : FontSize::Normal;
    // A name too wide for the large font is set in the normal one, and ClippedText still limits it
    // to the same width if that is too wide as well.
    PushFont(nameSize);
    ClippedText(screen._textName.text, textWidth, theme::Text);
    PopFont();
    MoveTo(top, textLeft, 34.0f);
    WidgetText(screen._textCount, FontSize::Small, theme::TextDim);
    MoveTo(top, textLeft, 56.0f);
    WidgetText(screen._textTime, FontSize::Small, theme::Accent);
    if (screen._btnInfo.visible) {
        MoveTo(top, inner - kInfoWidth, 0.0f);
        PushFont(FontSize::Small);
        Button(screen._btnInfo, screen._textInfo, Px(ImVec2(kInfoWidth, kTapSize)));
        PopFont();
    }
    // Sets the cursor 88 units below the top whatever the texts and button above left behind, so
    // the rest starts clear of the plate.
    ImGui::SetCursorScreenPos(At(top, 0.0f, kPicture + 8.0f));

    // Without a recipe there are no materials or chances to show. The Stop button is still
    // offered, at full width, so that running smithing can be ended from here too.
    if (!screen.selected) {
        WidgetText(screen._textEmpty, FontSize::Normal, theme::TextDim);
        StopButton(screen, inner);
        EndPanel();
        return;
    }

    // Materials of one action, up to three side by side.
    WidgetText(screen._textMaterials, FontSize::Small, theme::TextDim);
    int shown = 0;
    // Three pills and two spaces of 8 fill the line: an inner width of 316 gives pills of 100.
    const float materialWidth = (inner - 2.0f * 8.0f) / 3.0f;
    for (const auto& material : screen._materialItems) {
        // `shown` counts drawn pills, not list positions. A hidden material therefore leaves no
        // hole in the row or in the numbered ids, and a fourth visible one would start a new line.
        if (!material->shown) continue;
        if (shown % 3 != 0) ImGui::SameLine(0, Px(8.0f));
        DrawMaterial(*material, materialWidth, "smithing.material." + std::to_string(shown));
        ++shown;
    }
    Gap(2.0f);

    // Experience of one action; the mastery with the two chances on its right.
    WidgetImageEXP(*screen._uiExp, 26.0f);
    ImGui::SameLine(0, Px(8.0f));
    WidgetImageEXP(*screen._uiMasteryExp, 26.0f);
    ImGui::SameLine(0, Px(8.0f));
    WidgetImageEXP(*screen._uiProficiencyExp, 26.0f);
    // `line` keeps the start of the mastery text and `next` the place below it. The chances are
    // then put beside or under the text, and the sliders continue from `next`.
    if (screen._goDetails->activeSelf()) {
        const ImVec2 line = ImGui::GetCursorScreenPos();
        WidgetText(*screen._textSkillMastery, FontSize::Small, theme::Mastery);
        RecordWidget("smithing.mastery");
        ImVec2 next = ImGui::GetCursorScreenPos();
        // An empty chance text is shown as "0%", so the label never stands alone, and the same
        // string is used for measuring and drawing.
        const std::string doubleChance = screen._textDoubleChance->_text.text.empty() ? "0%" : screen._textDoubleChance->_text.text;
        const std::string skipChance =
            screen._textIngredientsSkipChance->_text.text.empty() ? "0%" : screen._textIngredientsSkipChance->_text.text;
        // TextWidth returns pixels, hence the division. The 24 units take in the 16 between the
        // two chances and leave 8 spare, while the space in each measured string stands for the
        // small gap after the label.
        const float chancesWidth = (TextWidth(screen._textDoubleLabel + " " + doubleChance, FontSize::Small) +
                                    TextWidth(screen._textSkipLabel + " " + skipChance, FontSize::Small)) /
                                       Scale() +
                                   24.0f;
        // The chances go on a line of their own where they would run into the mastery.
        const float masteryWidth = TextWidth(screen._textSkillMastery->_text.text, FontSize::Small) / Scale();
        // With an inner width of 332 and chances 150 wide, a mastery text of up to 170 units
        // shares its line, and a wider one sends them below.
        if (masteryWidth + 12.0f <= inner - chancesWidth) {
            ImGui::SetCursorScreenPos(ImVec2(line.x + Px(inner - chancesWidth), line.y));
        } else {
            ImGui::SetCursorScreenPos(next);
        }
        const ImVec2 chances = ImGui::GetCursorScreenPos();
        Chance(screen._textDoubleLabel, doubleChance);
        // The recorded area runs from the start of the label to the end of the value, so it covers
        // both texts.
        RecordWidgetRect("smithing.double", chances, ImGui::GetItemRectMax());
        ImGui::SameLine(0, Px(16.0f));
        Chance(screen._textSkipLabel, skipChance);
        // This test must remain the exact opposite of the one above. When the chances took their
        // own line the sliders have to start under it, otherwise they would be drawn over the
        // chances.
        if (masteryWidth + 12.0f > inner - chancesWidth) next = ImGui::GetCursorScreenPos();
        ImGui::SetCursorScreenPos(next);
        WidgetSlider(*screen._sliderSkillMastery, Px(ImVec2(inner, 8.0f)));
        Gap(2.0f);
        WidgetSlider(*screen._sliderTask, Px(ImVec2(inner, 14.0f)));
    }
    Gap(2.0f);
    // The craft button, and the Stop button beside it while smithing runs.
    if (screen.IsOwnTaskRunning()) {
        const float half = (inner - 8.0f) / 2.0f;
        // The two buttons split the line: 332 units give 162 each with 8 between. The accent is
        // left off while IsCraftingSelected() holds.
        ActionButton(screen._btnCraft, screen._textCraft, half, !screen.IsCraftingSelected());
        ImGui::SameLine(0, Px(8.0f));
        StopButton(screen, half);
    } else {
        ActionButton(screen._btnCraft, screen._textCraft, inner, true);
    }
    EndPanel();
}

// The order of the draw calls is the stacking order: fill, plate, picture, text, dot, and the
// outline last so that nothing covers it.
void DrawRecipe(UIItemSmithing& row, float width) {
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    const ImVec2 size = Px(ImVec2(width, kRowHeight));
    const ImVec2 end(origin.x + size.x, origin.y + size.y);
    ImDrawList* list = ImGui::GetWindowDrawList();
    list->AddRectFilled(origin, end, row._goOn ? theme::PanelRaised : theme::Panel, Px(kRounding));
    ClickArea(row._btnSelf, size);
    // The same margin is used above, below and left of the plate. A row 48 high would give 6.
    const float plate = (kRowHeight - kRowPicture) * 0.5f;
    list->AddRectFilled(At(origin, plate, plate), At(origin, plate + kRowPicture, plate + kRowPicture), theme::Ground,
                        Px(8.0f));
    MoveTo(origin, plate + 2.0f, plate + 2.0f);
    Image(row._imageIcon, Px(ImVec2(kRowPicture - 4.0f, kRowPicture - 4.0f)), row.locked ? 0.35f : 1.0f);
    const float textLeft = kRowPicture + 2.0f * plate + 4.0f;
    PushFont(FontSize::Small);
    const float textTop = (kRowHeight - ImGui::GetTextLineHeight() / Scale()) * 0.5f;
    // A locked row has a faded picture, a padlock before the name and the name moved 20 units
    // right to make room for it.
    if (row.locked) {
        DrawGlyph(list, Glyph::Lock, At(origin, textLeft + 7.0f, kRowHeight * 0.5f), Px(14.0f), theme::Accent);
        MoveTo(origin, textLeft + 20.0f, textTop);
        Text(row._textName.text, theme::Accent);
    } else {
        MoveTo(origin, textLeft, textTop);
        // While the recipe is being smithed 22 units stay free at the right. The dot reaches from
        // 17 to 7 units before the edge, so the name ends 5 units short of it.
        ClippedText(row._textName.text, width - textLeft - (row.crafting ? 22.0f : 8.0f), theme::Text);
    }
    PopFont();
    // The recipe being smithed carries a green dot.
    if (row.crafting) list->AddCircleFilled(At(origin, width - 12.0f, kRowHeight * 0.5f), Px(5.0f), theme::Good);
    if (row._goOn)
        list->AddRect(origin, end, theme::Accent, Px(kRounding), 0, Px(2.0f));
    else
        list->AddRect(origin, end, theme::PanelBorder, Px(kRounding), 0, Px(1.0f));
    // The parts above moved the cursor about. Going back and submitting the row's full size makes
    // the next row line up with this one.
    ImGui::SetCursorScreenPos(origin);
    ImGui::Dummy(size);
}

// The child window of size zero takes all the room left, so the grid has to be the last part drawn
// on the screen. Only the recipes scroll.
void DrawRecipeGrid(UIViewSmithing& screen) {
    ImGui::PushStyleColor(ImGuiCol_ChildBg, 0);
    // The vertical spacing between rows comes from this style value; the gap between the columns
    // is passed to SameLine separately. Both use kRowGap.
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, Px(ImVec2(kRowGap, kRowGap)));
    ImGui::BeginChild("smithing.grid", ImVec2(0, 0), false, ImGuiWindowFlags_NoScrollbar);
    // Measured inside the child window, where the rows are laid out. A width of 326 gives two rows
    // of 160 with 6 between.
    const float width = ImGui::GetContentRegionAvail().x / Scale();
    const float rowWidth = (width - kRowGap) / 2.0f;
    int column = 0;
    for (UIItemSmithing* row : screen.ShownItems()) {
        if (column == 1) ImGui::SameLine(0, Px(kRowGap));
        // The row's address keeps widgets of different rows apart. It has to stay the same from
        // frame to frame, or ImGui could not match a press with its release.
        ImGui::PushID(row);
        DrawRecipe(*row, rowWidth);
        ImGui::PopID();
        // Flips between 0 and 1, so each second row joins the line of the one before. An odd last
        // row stands alone on the left.
        column = 1 - column;
    }
    Gap(kGap);
    ImGui::EndChild();
    ImGui::PopStyleVar();
    ImGui::PopStyleColor();
}

void DrawCategoryPanel(UIViewSmithing& screen, float width) {
    BeginPanel("smithing.categoryPanel", Px(ImVec2(width, 0)), theme::PanelRaised);
    const float inner = width - 28.0f;
    const ImVec2 top = ImGui::GetCursorScreenPos();
    PushFont(FontSize::Large);
    Text(screen._textCategoryTitle, theme::Accent);
    PopFont();
    MoveTo(top, inner - 40.0f, 0.0f);
    Button(screen._btnCloseCategory1, "X", Px(ImVec2(kTapSize, kTapSize)));
    ImGui::SetCursorScreenPos(At(top, 0.0f, 48.0f));

    constexpr int kColumns = 3;
    // Counts two spaces of 8 for the three columns, so this division and kColumns have to change
    // together.
    const float cellWidth = (inner - 2.0f * 8.0f) / kColumns;
    int index = 0;
    for (const auto& item : screen._categoryItems) {
        if (index % kColumns != 0) ImGui::SameLine(0, Px(8.0f));
        ++index;
        // The selected category is optional, and without one the comparison is made with an empty
        // string instead of reading a missing value.
        const bool chosen = screen.selectedCategory.Value().value_or(std::string()) == item->category;
        const ImVec2 origin = ImGui::GetCursorScreenPos();
        const ImVec2 end = At(origin, cellWidth, kCategoryHeight);
        ImDrawList* list = ImGui::GetWindowDrawList();
        list->AddRectFilled(origin, end, theme::Panel, Px(kRounding));
        ImGui::PushID(item.get());
        ClickArea(item->_btnSelf, Px(ImVec2(cellWidth, kCategoryHeight)));
        ImGui::PopID();
        MoveTo(origin, (cellWidth - 52.0f) * 0.5f, 8.0f);
        Image(item->_imageIcon, Px(ImVec2(52.0f, 52.0f)));
        MoveTo(origin, 0.0f, 66.0f);
        PushFont(FontSize::Small);
        TextCentered(item->_textName.text, Px(cellWidth), chosen ? theme::Accent : theme::Text);
        PopFont();
        // Drawn after the picture and name so that they can't cover the outline, which is thicker
        // for the chosen category.
        list->AddRect(origin, end, chosen ? theme::Accent : theme::PanelBorder, Px(kRounding), 0,
                      Px(chosen ? 2.0f : 1.0f));
        ImGui::SetCursorScreenPos(origin);
        // Restores the cell as the last item; SameLine places the next cell beside this rectangle,
        // not beside the name.
        ImGui::Dummy(Px(ImVec2(cellWidth, kCategoryHeight)));
    }
    Gap(4.0f);
    PushFont(FontSize::Normal);
    Button(screen._btnCloseCategory2, LocalizeFormat("Text_Cancel"), Px(ImVec2(inner, kTapSize)));
    PopFont();
    EndPanel();
}

}  // namespace

// Draws from top to bottom. The goal header is optional and stays above both the normal screen and
// the category panel.
void DrawSmithingScreen(UIViewSmithing& screen) {
    const float width = ImGui::GetContentRegionAvail().x / Scale();
    if (screen._skillGoal) {
        SkillGoalHeader(*screen._skillGoal, width, "smithing.goal");
        Gap(6.0f);
    }
    // While categories are chosen their panel takes the screen's place.
    if (screen.categoryPanelShown) {
        DrawCategoryPanel(screen, width);
        Gap(kGap * 0.5f);
        // The detail panel, which otherwise holds the Stop button, is not drawn on this path.
        StopButton(screen, width);
        return;
    }
    DrawDetailPanel(screen, width);
    Gap(kGap * 0.25f);

    // The category button: the category's picture and name, opening the panel,
    // with a small chevron at its right end.
    PushFont(FontSize::Normal);
    PillButton(screen._btnCategory, screen._imageCategory, screen._textCategory.text, width, kTapSize, true);
    PopFont();
    // The chevron is placed from the last item's rectangle, which belongs to the category button
    // only when that button was drawn.
    if (screen._btnCategory.visible) {
        const ImVec2 max = ImGui::GetItemRectMax();
        // These are pixels already, so each offset goes through Px. The triangle is 14 units wide
        // and 9 high, pointing down, its centre 24 units from the right edge.
        const ImVec2 centre(max.x - Px(24.0f), (ImGui::GetItemRectMin().y + max.y) * 0.5f);
        ImGui::GetWindowDrawList()->AddTriangleFilled(ImVec2(centre.x - Px(7.0f), centre.y - Px(4.0f)),
                                                      ImVec2(centre.x + Px(7.0f), centre.y - Px(4.0f)),
                                                      ImVec2(centre.x, centre.y + Px(5.0f)), theme::Text);
    }
    Gap(kGap * 0.5f);
    DrawRecipeGrid(screen);
}
AG_REGISTER_DRAWER(UIViewSmithing, DrawSmithingScreen);

}  // namespace ag::draw
