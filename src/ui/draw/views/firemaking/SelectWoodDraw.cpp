// "SelectWood": the logs that can be burnt, three cards a row, each with its
// picture, name and held count; or a line saying there are none.
#include <string>

#include "ui/draw/DrawRegistry.h"
#include "ui/draw/UiDraw.h"
#include "ui/draw/WidgetsDraw.h"
#include "ui/views/firemaking/UIViewSelectWood.h"

namespace ag::draw {

namespace {

// Shows the logs as cards, three to a row, straight in the surrounding window with no scrolling
// area of its own. The drawer takes the shown entries, writes the empty text and returns if there
// are none, and otherwise splits the width and passes each entry to DrawEntry. Widths here are in
// pixels, because the available width is not divided by Scale(); the fixed sizes go through Px.
constexpr int kColumns = 3;
constexpr float kCardHeight = 132.0f;
constexpr float kPicture = 64.0f;

// `width` is already in pixels, so only the height is scaled when the card's size is made.
void DrawEntry(SelectWoodEntry& entry, float width) {
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    const ImVec2 size(width, Px(kCardHeight));
    ImDrawList* list = ImGui::GetWindowDrawList();
    list->AddRectFilled(origin, ImVec2(origin.x + size.x, origin.y + size.y), theme::PanelRaised, Px(10));
    list->AddRect(origin, ImVec2(origin.x + size.x, origin.y + size.y), theme::PanelBorder, Px(10), 0, Px(1.0f));
    ImGui::SetCursorScreenPos(ImVec2(origin.x + (width - Px(kPicture)) * 0.5f, origin.y + Px(10)));
    Image(entry.image, Px(ImVec2(kPicture, kPicture)));
    ImGui::SetCursorScreenPos(ImVec2(origin.x + Px(6), origin.y + Px(kPicture + 16)));
    PushFont(FontSize::Small);
    // Back to logical units, less a margin of 6 on each side: 240 pixels at a scale of 2 give 120
    // - 12 = 108.
    const float inner = width / Scale() - 12.0f;
    ImGui::SetCursorScreenPos(ImVec2(origin.x + Px(6), origin.y + Px(kPicture + 16)));
    // Names are centred; a long one is cut to the card.
    if (ImGui::CalcTextSize(entry.name.text.c_str()).x <= Px(inner))
        TextCentered(entry.name.text, Px(inner), theme::Text);
    else
        ClippedText(entry.name.text, inner, theme::Text);
    ImGui::SetCursorScreenPos(ImVec2(origin.x + Px(6), origin.y + Px(kPicture + 38)));
    TextCentered(entry.count.text, Px(inner), theme::TextDim);
    PopFont();
    // Back to the corner, so that the click area covers the whole card, picture and texts
    // included.
    ImGui::SetCursorScreenPos(origin);
    ClickArea(entry.button, size);
}

}  // namespace

void DrawSelectWood(UIViewSelectWood& view) {
    const float width = ImGui::GetContentRegionAvail().x;
    const std::vector<SelectWoodEntry*> entries = view.ShownEntries();
    Gap(6.0f);
    if (entries.empty()) {
        PushFont(FontSize::Normal);
        ImGui::PushStyleColor(ImGuiCol_Text, theme::TextDim);
        // The text goes in as an argument, so a percent sign in it is not read as a format.
        ImGui::TextWrapped("%s", view._textEmpty.text.c_str());
        ImGui::PopStyleColor();
        PopFont();
        Gap(10.0f);
        return;
    }
    const float spacing = Px(8.0f);
    // Three cards have two gaps between them: 376 pixels with a spacing of 8 give 120 each.
    const float cardWidth = (width - spacing * (kColumns - 1)) / kColumns;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Indices 0, 3, 6 and so on start a new line; the others join the card before them.
        if (i % kColumns != 0) ImGui::SameLine(0, spacing);
        ImGui::PushID(static_cast<int>(i));
        DrawEntry(*entries[i], cardWidth);
        ImGui::PopID();
    }
    Gap(6.0f);
}
AG_REGISTER_DRAWER(UIViewSelectWood, DrawSelectWood);

}  // namespace ag::draw
