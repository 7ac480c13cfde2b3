// "SelectSeed": the seeds that can be planted, as picture buttons in a grid
// with their names and held counts; a line in their place when none can.
#include <algorithm>

#include "ui/draw/DrawRegistry.h"
#include "ui/draw/UiDraw.h"
#include "ui/draw/WidgetsDraw.h"
#include "ui/views/farming/UIViewSelectSeed.h"

namespace ag::draw {

namespace {
// Lays the seed choices out as an even grid in a child window, or writes one line and returns when
// there are no choices. The width gives the number of columns, the columns give the rows, and the
// rows give the child's height up to a cap. Each cell's place is worked out from its index and not
// from where the cell before it ended, so the parts of one cell cannot push the next.
constexpr float kCell = 140.0f;
constexpr float kPicture = 64.0f;
constexpr float kCellHeight = 132.0f;
}  // namespace

void DrawSelectSeed(UIViewSelectSeed& view) {
    const float width = ImGui::GetContentRegionAvail().x / Scale();
    if (view.choices.empty()) {
        ImGui::Dummy(Px(ImVec2(1, 10)));
        TextCentered(view._textEmpty.text, Px(width), theme::TextDim);
        ImGui::Dummy(Px(ImVec2(1, 16)));
        return;
    }
    // A width of 400 gives two columns of 200. Below 140 the division gives 0, and the lower limit
    // of 1 prevents a division by zero on the next lines.
    const int columns = std::max(1, static_cast<int>(width / kCell));
    const float cell = width / static_cast<float>(columns);
    // Rounds up: five choices in two columns give (5 + 1) / 2 = 3 rows.
    const int rows = (static_cast<int>(view.choices.size()) + columns - 1) / columns;
    // Four rows need 4 * 138 + 8 = 560, exactly the cap; from the fifth on the list scrolls.
    const float height = std::min(static_cast<float>(rows) * (kCellHeight + 6.0f) + 8.0f, 560.0f);
    ImGui::PushStyleColor(ImGuiCol_ChildBg, 0);
    ImGui::BeginChild("SelectSeed.list", ImVec2(0, Px(height)), false);
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    for (std::size_t i = 0; i < view.choices.size(); ++i) {
        UIViewSelectSeed::Choice& choice = *view.choices[i];
        // With two columns of 200, index 3 lands at x 200 and y 138.
        const float x = cell * static_cast<float>(static_cast<int>(i) % columns);
        const float y = (kCellHeight + 6.0f) * static_cast<float>(static_cast<int>(i) / columns);
        const ImVec2 at = At(origin, x + 4.0f, y);
        ImGui::GetWindowDrawList()->AddRectFilled(at, At(at, cell - 8.0f, kCellHeight), theme::PanelRaised, Px(10));
        MoveTo(at, (cell - 8.0f - kPicture) * 0.5f, 6.0f);
        ImGui::PushID(static_cast<int>(i));
        PictureButton(choice.button, choice.image, kPicture);
        ImGui::PopID();
        PushFont(FontSize::Small);
        MoveTo(at, 6.0f, kPicture + 12.0f);
        const float nameWidth = ImGui::CalcTextSize(choice.name.text.c_str()).x / Scale();
        // A name that fits is centred on the card, which is 8 units narrower than its cell. A
        // longer one keeps the left margin of 6 and is cut.
        if (nameWidth <= cell - 20.0f) MoveTo(at, (cell - 8.0f - nameWidth) * 0.5f, kPicture + 12.0f);
        ClippedText(choice.name.text, cell - 20.0f, theme::Text);
        const float heldWidth = ImGui::CalcTextSize(choice.held.text.c_str()).x / Scale();
        // The lower limit keeps a wide count from starting left of the card.
        MoveTo(at, std::max(6.0f, (cell - 8.0f - heldWidth) * 0.5f), kPicture + 36.0f);
        Text(choice.held.text, theme::TextDim);
        PopFont();
    }
    ImGui::SetCursorScreenPos(origin);
    ImGui::Dummy(Px(ImVec2(width, height - 8.0f)));
    ImGui::EndChild();
    ImGui::PopStyleColor();
}
AG_REGISTER_DRAWER(UIViewSelectSeed, DrawSelectSeed);

}  // namespace ag::draw
