// The four progression lists: a scrolling window over the popup's virtualised
// list (wheel, drag and touch scroll it), drawing only the rows the list keeps
// in view at their places, and a wide close button under it.
#include <algorithm>
#include <cmath>

#include "ui/draw/DrawRegistry.h"
#include "ui/draw/UiDraw.h"
#include "ui/draw/WidgetsDraw.h"
#include "ui/views/progression/UIViewProgressionList.h"
#include "ui/widgets/SliderSkillMastery.h"
#include "ui/widgets/SliderSkillProficiency.h"
#include "ui/widgets/TextSkillMasteryLevel.h"
#include "ui/widgets/TextSkillProficiency.h"
#include "util/LocalizeFormat.h"

namespace ag::draw {

namespace {

// Draws four popup lists whose rows differ while the list around them stays the same.
// DrawPlainList and DrawUseProficiency both hand their view to DrawList, which tells the view's
// scroller what part is showing, asks it for the cells there and sends each to the DrawRow
// overload of its type. Those overloads start with RowPlate, whose returned corner is the origin
// for the row's other positions. Sizes are in logical units: Px turns them into pixels, and
// dividing by Scale() turns pixels back.
constexpr float kListHeight = 560.0f;
constexpr float kRowGap = 6.0f;
constexpr float kRowPicture = 44.0f;
constexpr float kButtonHeight = kTapSize;

// A row's plate; returns its top-left corner.
ImVec2 RowPlate(float width, float height, bool on) {
    // The plate stops kRowGap short of the row's height, so the gap is part of the row and rows
    // can be placed at plain multiples of that height.
    const ImVec2 min = ImGui::GetCursorScreenPos();
    ImGui::GetWindowDrawList()->AddRectFilled(min, ImVec2(min.x + Px(width), min.y + Px(height - kRowGap)),
                                              on ? theme::PanelRaised : theme::Rgba(0x29, 0x30, 0x2B), Px(8));
    return min;
}

// A level badge at the row's left edge.
void LevelBadge(ImVec2 origin, const TextElement& level, float height, ImU32 colour) {
    ImDrawList* dl = ImGui::GetWindowDrawList();
    // Centre 32 and radius 22 make the badge span 10 to 54 units, clear of the content that starts
    // at 64 or 66.
    const ImVec2 centre = At(origin, 32.0f, (height - kRowGap) * 0.5f);
    dl->AddCircleFilled(centre, Px(22.0f), theme::Ground, 24);
    dl->AddCircle(centre, Px(22.0f), colour, 24, Px(1.5f));
    PushFont(FontSize::Normal);
    const ImVec2 size = ImGui::CalcTextSize(level.text.c_str());
    dl->AddText(ImVec2(centre.x - size.x * 0.5f, centre.y - size.y * 0.5f), colour, level.text.c_str());
    PopFont();
}

// Wrapped text in a box of `width` logical units starting at (x, y) of the row.
void RowText(ImVec2 origin, float x, float y, float width, const std::string& text, FontSize size, ImU32 colour) {
    MoveTo(origin, x, y);
    PushFont(size);
    // The wrap position is local to the window, not a screen position, so it is taken from the
    // cursor after MoveTo has placed it.
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + Px(width));
    ImGui::PushStyleColor(ImGuiCol_Text, colour);
    ImGui::TextUnformatted(text.c_str());
    ImGui::PopStyleColor();
    ImGui::PopTextWrapPos();
    PopFont();
}

void DrawRow(UIItemMasteryLevel& row, float width, float height) {
    const ImVec2 o = RowPlate(width, height, true);
    LevelBadge(o, row.textLevel, height, theme::Mastery);
    RowText(o, 66.0f, 10.0f, width - 76.0f, row.textDesc.text, FontSize::Small, theme::Text);
}

void DrawRow(UIItemSkillLevelUnlocked& row, float width, float height) {
    const ImVec2 o = RowPlate(width, height, row.on);
    LevelBadge(o, row.textLevel, height, row.on ? theme::Good : theme::TextDim);
    MoveTo(o, 64.0f, (height - kRowGap - kRowPicture) * 0.5f);
    Image(row.imageItem, Px(ImVec2(kRowPicture, kRowPicture)), row.on ? 1.0f : 0.45f);
    // The picture ends at 64 + 44 = 108, so the text starts 12 units after it; it wraps at width -
    // 50, short of the lock centred at width - 28.
    RowText(o, 120.0f, (height - kRowGap) * 0.5f - 10.0f, width - 170.0f, row.textDesc.text, FontSize::Normal,
            row.on ? theme::Text : theme::TextDim);
    if (!row.on)
        DrawGlyph(ImGui::GetWindowDrawList(), Glyph::Lock, At(o, width - 28.0f, (height - kRowGap) * 0.5f), Px(22.0f),
                  theme::TextDim);
}

void DrawRow(UIItemProficiencyCheckPoint& row, float width, float height) {
    const ImVec2 o = RowPlate(width, height, row.on);
    RowText(o, 12.0f, 10.0f, 80.0f, row.textPercent.text, FontSize::Large, row.on ? theme::Proficiency : theme::TextDim);
    RowText(o, 96.0f, 8.0f, width - 106.0f, row.textStatus.text, FontSize::Small, theme::Text);
    // The state has a fixed top at 52, which leaves the status above it 44 units from its own top
    // at 8.
    RowText(o, 96.0f, 52.0f, width - 106.0f, row.textState.text, FontSize::Small,
            row.on ? theme::Good : theme::TextDim);
}

void DrawRow(UIItemUseProficiency& row, float width, float height) {
    const ImVec2 o = RowPlate(width, height, true);
    MoveTo(o, 10.0f, 10.0f);
    Image(row.image, Px(ImVec2(kRowPicture, kRowPicture)));
    MoveTo(o, 64.0f, 6.0f);
    WidgetText(row.textName, FontSize::Small, theme::Text);
    // The mastery level and its slider are optional; the cost below keeps its place when they are
    // absent.
    if (row.textMasteryLevel) {
        ImGui::SameLine(0, Px(10.0f));
        WidgetText(row.textMasteryLevel->_text, FontSize::Small, theme::Mastery);
    }
    if (row.sliderMastery) {
        MoveTo(o, 64.0f, 32.0f);
        // From 64 the bar runs to width - 126, ending 10 units before the button at width - 116.
        WidgetSlider(*row.sliderMastery, Px(ImVec2(width - 190.0f, 10.0f)));
    }
    RowText(o, 64.0f, 50.0f, width - 190.0f, row.textCost.text, FontSize::Small, theme::TextDim);
    MoveTo(o, width - 116.0f, (height - kRowGap - 44.0f) * 0.5f);
    // The row's address goes on the ID stack, so equal labels in two rows still give different
    // ImGui ids.
    ImGui::PushID(&row);
    Button(row.btnLevelUp, row.textCount.text, Px(ImVec2(104.0f, kTapSize)));
    ImGui::PopID();
}

// Row must be the type the view's cells really hold, because the cast below is unchecked.
template <class Row>
void DrawList(UIViewProgressionList& view, float width, float height) {
    // Colour 0 is fully transparent, so the popup shows through; BeginChild reads it, so it is
    // pushed first.
    ImGui::PushStyleColor(ImGuiCol_ChildBg, 0);
    ImGui::BeginChild("progression.list", ImVec2(Px(width), Px(height)), false);
    const float rowHeight = view.scroller.rowHeight;
    // The scroll offset is in pixels and the scroller works in units: 300 pixels at scale 1.5
    // become 200. This comes before Visible() so that the cells match the current scroll.
    view.scroller.SetWindow(ImGui::GetScrollY() / Scale(), height);
    // The scrollbar's width is taken off even when no bar shows, so rows keep one width.
    const float rowWidth = width - ImGui::GetStyle().ScrollbarSize / Scale() - 4.0f;
    for (const VirtualList::Cell& cell : view.scroller.Visible()) {
        // Each row is placed by its index, not after the previous one: index 10 at a height of 100
        // starts at 1000 units, whatever was skipped above.
        ImGui::SetCursorPos(ImVec2(0, Px(static_cast<float>(cell.index) * rowHeight)));
        DrawRow(static_cast<Row&>(*cell.row), rowWidth, rowHeight);
    }
    // The whole content's height, so the window scrolls over every row.
    ImGui::SetCursorPos(ImVec2(0, Px(view.scroller.ContentHeight())));
    // An empty item makes ImGui count the moved cursor in the content size; moving the cursor is
    // not enough by itself in newer releases.
    ImGui::Dummy(ImVec2(1, 0));
    ImGui::EndChild();
    ImGui::PopStyleColor();
}

void CloseButton(UIViewProgressionList& view, float width) {
    ImGui::Dummy(Px(ImVec2(0, 8)));
    ImGui::PushStyleColor(ImGuiCol_Button, theme::AccentDark);
    Button(view.btnClose1, LocalizeFormat("Text_OK"), Px(ImVec2(width, kButtonHeight)));
    ImGui::PopStyleColor();
}

float Width() { return ImGui::GetContentRegionAvail().x / Scale(); }

// A list with nothing above it.
template <class View, class Row>
void DrawPlainList(View& view) {
    const float width = Width();
    DrawList<Row>(view, width, kListHeight);
    CloseButton(view, width);
}
// The extra parentheses keep the comma between the template arguments from splitting the macro's
// arguments.
AG_REGISTER_DRAWER(UIViewMasteryLevel, (DrawPlainList<UIViewMasteryLevel, UIItemMasteryLevel>));
AG_REGISTER_DRAWER(UIViewSkillLevelUnlocked, (DrawPlainList<UIViewSkillLevelUnlocked, UIItemSkillLevelUnlocked>));
AG_REGISTER_DRAWER(UIViewProficiencyCheckPoint, (DrawPlainList<UIViewProficiencyCheckPoint, UIItemProficiencyCheckPoint>));

void DrawUseProficiency(UIViewUseProficiency& view) {
    const float width = Width();
    // The pool: its bar and sentence, and the switch that hides the finished entries.
    if (view.textSkillProficiency) WidgetText(view.textSkillProficiency->_text, FontSize::Small, theme::Proficiency);
    if (view.sliderSkillProficiency) WidgetSlider(*view.sliderSkillProficiency, Px(ImVec2(width, 12.0f)));
    ImGui::Dummy(Px(ImVec2(0, 4)));
    const std::string toggle = (view.hideMaxLevels ? "[x] " : "[ ] ") + LocalizeFormat("Text_HideMaxLevels");
    Button(view.btnToggle, toggle, Px(ImVec2(width, kTapSize)));
    ImGui::Dummy(Px(ImVec2(0, 4)));
    // The list is 90 units shorter here to make up for the pool and the switch above it.
    DrawList<UIItemUseProficiency>(view, width, kListHeight - 90.0f);
    CloseButton(view, width);
}
AG_REGISTER_DRAWER(UIViewUseProficiency, DrawUseProficiency);

}  // namespace

}  // namespace ag::draw
