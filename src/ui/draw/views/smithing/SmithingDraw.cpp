// The smithing screen: the detail panel of the selected recipe (product,
// materials held over needed, time, experience, chances, mastery, progress,
// craft and info buttons), the Stop button while smithing, the category
// button and a scrolling grid of the category's recipes in two columns. The
// category panel takes the grid's place while it is open.
#include <algorithm>
#include <string>

#include "data/DesignData.h"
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

constexpr float kGap = 10.0f;
constexpr float kPicture = 80.0f;
constexpr float kRounding = 10.0f;
constexpr float kButtonHeight = 48.0f;
constexpr float kInfoWidth = 96.0f;
constexpr float kMaterialHeight = 44.0f;
constexpr float kRowHeight = 64.0f;
constexpr float kRowPicture = 44.0f;
constexpr float kCategoryHeight = 96.0f;

ImU32 ColourOf(const char* hex) { return ToU32(GameUtils::GetColorFromHtmlString(hex)); }

float TextWidth(const std::string& text, FontSize size) {
    PushFont(size);
    const float width = ImGui::CalcTextSize(text.c_str()).x;
    PopFont();
    return width;
}

// A labelled chance: the label dim, the value bright.
void Chance(const std::string& label, const TextElement& value) {
    PushFont(FontSize::Small);
    Text(label, theme::TextDim);
    ImGui::SameLine(0, Px(4.0f));
    Text(value.text.empty() ? "0%" : value.text, theme::Good);
    PopFont();
}

void DrawMaterial(const UIItemSmithingMaterial& material, float width) {
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    ImDrawList* list = ImGui::GetWindowDrawList();
    list->AddRectFilled(origin, At(origin, width, kMaterialHeight), theme::PanelRaised, Px(8.0f));
    MoveTo(origin, 4.0f, 4.0f);
    Image(material._imageIcon, Px(ImVec2(kMaterialHeight - 8.0f, kMaterialHeight - 8.0f)));
    PushFont(FontSize::Small);
    MoveTo(origin, kMaterialHeight + 2.0f, 2.0f);
    ClippedText(material._textName.text, width - kMaterialHeight - 6.0f, theme::TextDim);
    MoveTo(origin, kMaterialHeight + 2.0f, 21.0f);
    Text(material._textCount.text, ColourOf(material.Colour()));
    PopFont();
    ImGui::SetCursorScreenPos(origin);
    ImGui::Dummy(Px(ImVec2(width, kMaterialHeight)));
}

void ActionButton(UIButton& button, const std::string& label, float width, bool accent) {
    if (!button.visible) return;
    PushFont(FontSize::Normal);
    Button(button, label, Px(ImVec2(width, kButtonHeight)));
    PopFont();
    if (accent && button.interactable)
        ImGui::GetWindowDrawList()->AddRect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax(), theme::Accent,
                                            Px(kRounding), 0, Px(2.0f));
}

void DrawDetailPanel(UIViewSmithing& screen, float width) {
    BeginPanel("smithing.detail", Px(ImVec2(width, 0)));
    const float inner = width - 28.0f;
    const ImVec2 top = ImGui::GetCursorScreenPos();
    ImDrawList* list = ImGui::GetWindowDrawList();

    // The product on its plate, its name, held count and time beside it.
    list->AddRectFilled(top, At(top, kPicture, kPicture), theme::Ground, Px(kRounding));
    if (screen.selected) {
        MoveTo(top, 8.0f, 8.0f);
        Image(screen._imageIcon, Px(ImVec2(kPicture - 16.0f, kPicture - 16.0f)));
    }
    const float textLeft = kPicture + 12.0f;
    const float textWidth = inner - textLeft - (screen._btnInfo.visible ? kInfoWidth + 8.0f : 0.0f);
    MoveTo(top, textLeft, 0.0f);
    const FontSize nameSize =
        TextWidth(screen._textName.text, FontSize::Large) <= Px(textWidth) ? FontSize::Large : FontSize::Normal;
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
        Button(screen._btnInfo, screen._textInfo, Px(ImVec2(kInfoWidth, 36.0f)));
        PopFont();
    }
    ImGui::SetCursorScreenPos(At(top, 0.0f, kPicture + 8.0f));

    if (!screen.selected) {
        WidgetText(screen._textName, FontSize::Small, theme::TextDim);
        EndPanel();
        return;
    }

    // Materials of one action, up to three side by side.
    WidgetText(screen._textMaterials, FontSize::Small, theme::TextDim);
    int shown = 0;
    const float materialWidth = (inner - 2.0f * 8.0f) / 3.0f;
    for (const auto& material : screen._materialItems) {
        if (!material->shown) continue;
        if (shown % 3 != 0) ImGui::SameLine(0, Px(8.0f));
        DrawMaterial(*material, materialWidth);
        ++shown;
    }
    ImGui::Dummy(Px(ImVec2(1.0f, 2.0f)));

    // Experience of one action and the two chances.
    WidgetImageEXP(*screen._uiExp, 26.0f);
    ImGui::SameLine(0, Px(8.0f));
    WidgetImageEXP(*screen._uiMasteryExp, 26.0f);
    ImGui::SameLine(0, Px(8.0f));
    WidgetImageEXP(*screen._uiProficiencyExp, 26.0f);
    if (screen._goDetails->activeSelf()) {
        Chance(screen._textDoubleLabel, screen._textDoubleChance->_text);
        ImGui::SameLine(0, Px(16.0f));
        Chance(screen._textSkipLabel, screen._textIngredientsSkipChance->_text);
        WidgetText(*screen._textSkillMastery, FontSize::Small, theme::Mastery);
        WidgetSlider(*screen._sliderSkillMastery, Px(ImVec2(inner, 8.0f)));
        ImGui::Dummy(Px(ImVec2(1.0f, 3.0f)));
        WidgetSlider(*screen._sliderTask, Px(ImVec2(inner, 14.0f)));
    }
    ImGui::Dummy(Px(ImVec2(1.0f, 3.0f)));
    ActionButton(screen._btnCraft, screen._textCraft, inner, !screen.IsCraftingSelected());
    EndPanel();
}

void DrawRecipe(UIItemSmithing& row, float width) {
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    const ImVec2 size = Px(ImVec2(width, kRowHeight));
    const ImVec2 end(origin.x + size.x, origin.y + size.y);
    ImDrawList* list = ImGui::GetWindowDrawList();
    list->AddRectFilled(origin, end, row._goOn ? theme::PanelRaised : theme::Panel, Px(kRounding));
    ClickArea(row._btnSelf, size);
    list->AddRectFilled(At(origin, 8.0f, 10.0f), At(origin, 8.0f + kRowPicture, 10.0f + kRowPicture), theme::Ground,
                        Px(8.0f));
    MoveTo(origin, 10.0f, 12.0f);
    Image(row._imageIcon, Px(ImVec2(kRowPicture - 4.0f, kRowPicture - 4.0f)), row.locked ? 0.35f : 1.0f);
    const float textLeft = kRowPicture + 16.0f;
    PushFont(FontSize::Small);
    MoveTo(origin, textLeft, row.crafting ? 10.0f : (kRowHeight - ImGui::GetTextLineHeight() / Scale()) * 0.5f);
    if (row.locked) {
        DrawGlyph(list, Glyph::Lock, At(origin, textLeft + 7.0f, kRowHeight * 0.5f), Px(14.0f), theme::Accent);
        MoveTo(origin, textLeft + 20.0f, (kRowHeight - ImGui::GetTextLineHeight() / Scale()) * 0.5f);
        Text(row._textName.text, theme::Accent);
    } else {
        ClippedText(row._textName.text, width - textLeft - 8.0f, theme::Text);
    }
    if (row.crafting) {
        MoveTo(origin, textLeft, 34.0f);
        Text(LocalizeFormat("Text_OngoingSmithing"), theme::Good);
    }
    PopFont();
    if (row._goOn)
        list->AddRect(origin, end, theme::Accent, Px(kRounding), 0, Px(2.0f));
    else
        list->AddRect(origin, end, theme::PanelBorder, Px(kRounding), 0, Px(1.0f));
    ImGui::SetCursorScreenPos(origin);
    ImGui::Dummy(size);
}

void DrawRecipeGrid(UIViewSmithing& screen) {
    ImGui::PushStyleColor(ImGuiCol_ChildBg, 0);
    ImGui::BeginChild("smithing.grid", ImVec2(0, 0), false, ImGuiWindowFlags_NoScrollbar);
    const float width = ImGui::GetContentRegionAvail().x / Scale();
    const float rowWidth = (width - kGap) / 2.0f;
    int column = 0;
    for (UIItemSmithing* row : screen.ShownItems()) {
        if (column == 1) ImGui::SameLine(0, Px(kGap));
        ImGui::PushID(row);
        DrawRecipe(*row, rowWidth);
        ImGui::PopID();
        column = 1 - column;
    }
    // Room below for the bottom menu.
    ImGui::Dummy(Px(ImVec2(1.0f, 150.0f)));
    ImGui::EndChild();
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
    Button(screen._btnCloseCategory1, "X", Px(ImVec2(40.0f, 40.0f)));
    ImGui::SetCursorScreenPos(At(top, 0.0f, 48.0f));

    constexpr int kColumns = 3;
    const float cellWidth = (inner - 2.0f * 8.0f) / kColumns;
    int index = 0;
    for (const auto& item : screen._categoryItems) {
        if (index % kColumns != 0) ImGui::SameLine(0, Px(8.0f));
        ++index;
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
        list->AddRect(origin, end, chosen ? theme::Accent : theme::PanelBorder, Px(kRounding), 0,
                      Px(chosen ? 2.0f : 1.0f));
        ImGui::SetCursorScreenPos(origin);
        ImGui::Dummy(Px(ImVec2(cellWidth, kCategoryHeight)));
    }
    ImGui::Dummy(Px(ImVec2(1.0f, 4.0f)));
    PushFont(FontSize::Normal);
    Button(screen._btnCloseCategory2, LocalizeFormat("Text_Cancel"), Px(ImVec2(inner, 44.0f)));
    PopFont();
    EndPanel();
}

}  // namespace

void DrawSmithingScreen(UIViewSmithing& screen) {
    const float width = ImGui::GetContentRegionAvail().x / Scale();
    // While categories are chosen their panel takes the screen's place.
    if (screen.categoryPanelShown) {
        DrawCategoryPanel(screen, width);
        ImGui::Dummy(Px(ImVec2(1.0f, kGap * 0.5f)));
        StopButton(screen, width);
        return;
    }
    DrawDetailPanel(screen, width);
    ImGui::Dummy(Px(ImVec2(1.0f, kGap * 0.5f)));
    if (StopButton(screen, width) || screen.IsOwnTaskRunning()) ImGui::Dummy(Px(ImVec2(1.0f, kGap * 0.5f)));

    // The category button: the category's picture and name, opening the panel,
    // with a small chevron at its right end.
    PushFont(FontSize::Normal);
    PillButton(screen._btnCategory, screen._imageCategory, screen._textCategory.text, width, 48.0f, true);
    PopFont();
    if (screen._btnCategory.visible) {
        const ImVec2 max = ImGui::GetItemRectMax();
        const ImVec2 centre(max.x - Px(24.0f), (ImGui::GetItemRectMin().y + max.y) * 0.5f);
        ImGui::GetWindowDrawList()->AddTriangleFilled(ImVec2(centre.x - Px(7.0f), centre.y - Px(4.0f)),
                                                      ImVec2(centre.x + Px(7.0f), centre.y - Px(4.0f)),
                                                      ImVec2(centre.x, centre.y + Px(5.0f)), theme::Text);
    }
    ImGui::Dummy(Px(ImVec2(1.0f, kGap * 0.5f)));
    DrawRecipeGrid(screen);
}
AG_REGISTER_DRAWER(UIViewSmithing, DrawSmithingScreen);

}  // namespace ag::draw
