// The combat screen: the tab bar on top and the chosen page below it.
//   areas:     area rows with their difficulty marks; a chosen area folds out
//              its monsters with level, hit points, drops and a fight button.
//   fight:     the player and the monster side by side with pictures, names,
//              live hit point and attack bars; the stop button, the three
//              styles, the food button and the stat lines of both sides.
//   equipment: presets, the slots of the worn preset and the tooltip of the
//              chosen slot below them.
#include <algorithm>
#include <cmath>
#include <string>

#include "data/DesignData.h"
#include "ui/draw/DrawRegistry.h"
#include "ui/draw/UiDraw.h"
#include "ui/draw/WidgetsDraw.h"
#include "ui/screens/MagneticScrollTab.h"
#include "ui/views/combat/UIViewCombat.h"
#include "ui/widgets/SliderCombat.h"

namespace ag::draw {

namespace {

// The layout constants here are logical units. Px, At and MoveTo turn them into pixels, while
// positions read back from ImGui are already pixels, so the two must not be mixed without Px or a
// division by Scale().
constexpr float kGap = 8.0f;
constexpr float kTabHeight = kTapSize;
constexpr float kAreaRowHeight = 78.0f;
// The buttons of a row start at 4 and are kTapSize high, and the row's band ends 6 units before
// the row does. That leaves 4 units under the buttons inside the band and 6 between one band and
// the end of its row.
constexpr float kMonsterRowHeight = kTapSize + 14.0f;
// The fold-out panel is laid out in units of 200 per monster row.
constexpr float kFoldScale = kMonsterRowHeight / UIItemCombatArea::kMonsterRowHeight;
// Must hold the lower bar of DrawFighter, which runs from 120 to 138 and so leaves 12 units under
// it.
constexpr float kFighterHeight = 150.0f;
constexpr float kStatLineHeight = 22.0f;
// Leaves room for the slot's name on top and a 56 unit picture from 30 to 86.
constexpr float kSlotHeight = 96.0f;

// Text cut to `width` logical units in `size`.
void SizedText(const std::string& text, FontSize size, float width, ImU32 colour) {
    PushFont(size);
    ClippedText(text, width, colour);
    PopFont();
}

// `right` and `y` are offsets from `origin` in logical units. The font is pushed before measuring
// because CalcTextSize uses the current one, and the pixel result is divided by Scale() to match
// `right`. The text is not clipped, so a long one grows to the left.
void RightAlignedText(ImVec2 origin, float right, float y, const std::string& text, FontSize size, ImU32 colour) {
    PushFont(size);
    const float w = ImGui::CalcTextSize(text.c_str()).x / Scale();
    MoveTo(origin, right - w, y);
    Text(text, colour);
    PopFont();
}

// ------------------------------------------------------------- the areas

void DrawMonsterRow(UIItemCombatAreaMonster& row, float width) {
    // Every part is placed relative to this corner, because each widget drawn below moves ImGui's
    // cursor.
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    ImDrawList* dl = ImGui::GetWindowDrawList();
    dl->AddRectFilled(origin, At(origin, width, kMonsterRowHeight - 6), theme::PanelRaised, Px(10));
    MoveTo(origin, 8, 6);
    Image(row._imageIcon, Px(ImVec2(50, 50)));
    // The text starts at 66 and the last 170 units belong to the two buttons. At a width of 360
    // the text gets 124 units and ends at 190, the drop button starts at 197 and the fight button
    // covers 264 to 352.
    const float textWidth = width - 66 - 170;
    MoveTo(origin, 66, 6);
    SizedText(row._textName.text, FontSize::Normal, textWidth, theme::Text);
    MoveTo(origin, 66, 34);
    // The level takes 62% of the text width and the hit points start at 64%, so the two can't
    // touch however long they are.
    SizedText(row._textLevel.text, FontSize::Small, textWidth * 0.62f, theme::TextDim);
    PushFont(FontSize::Small);
    const std::string hp = LocalizeFormat("Text_CombatHitpoints", row._textHp.text);
    MoveTo(origin, 66 + textWidth * 0.64f, 34);
    ClippedText(hp, textWidth * 0.36f, kHitpointsColour);
    PopFont();
    MoveTo(origin, width - 163, 4);
    IconButton(row._btnReward, Glyph::List, kTapSize);
    MoveTo(origin, width - 96, 4);
    Button(row._btnCombat, LocalizeFormat("Text_CombatFight"), Px(ImVec2(88, kTapSize)));
    // Going back to the corner and reserving the full row makes the next row start at the same
    // distance, whichever widget was drawn last.
    ImGui::SetCursorScreenPos(origin);
    ImGui::Dummy(Px(ImVec2(width, kMonsterRowHeight)));
}

// Draws the header, lays one click area over all of it, then draws as much of the monster panel as
// the fold-out has reached. The caller has to push an id for each area.
void DrawAreaRow(UIItemCombatArea& area, float width) {
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const ImVec2 end = At(origin, width, kAreaRowHeight);
    dl->AddRectFilled(origin, end, area._isExpanded ? theme::PanelRaised : theme::Panel, Px(12));
    dl->AddRect(origin, end, area._isExpanded ? theme::Accent : theme::PanelBorder, Px(12), 0, Px(1.2f));
    MoveTo(origin, 10, 9);
    Image(area._imageIcon, Px(ImVec2(60, 60)));
    MoveTo(origin, 82, 10);
    // The name ends 48 units before the right edge, clear of the chevron, which reaches from 35 to
    // 21 units before it.
    SizedText(area._textName.text, FontSize::Normal, width - 130, theme::Text);
    // The two difficulty marks: a coloured dot before each word.
    float x = 82;
    // Both marks share one line, with `x` carrying the start of the next. The loop stops after the
    // first mark when both words are the same, so an area with a single difficulty doesn't show it
    // twice.
    for (int i = 0; i < 2; ++i) {
        const TextElement& word = i == 0 ? area._textDifficulty_0 : area._textDifficulty_1;
        const Color colour = i == 0 ? area._imageDifficulty_0 : area._imageDifficulty_1;
        dl->AddCircleFilled(At(origin, x + 7, 52), Px(6), ToU32(colour));
        PushFont(FontSize::Small);
        MoveTo(origin, x + 18, 42);
        Text(word.text, ToU32(colour));
        // Measured while the small font is still pushed, or the second mark would be placed by the
        // width of another font. The 18 is the offset of the word behind its dot, the 14 the space
        // before the next dot.
        x += 18 + ImGui::CalcTextSize(word.text.c_str()).x / Scale() + 14;
        PopFont();
        if (i == 0 && area._textDifficulty_0.text == area._textDifficulty_1.text) break;
    }
    // A chevron: down while folded, up while open.
    const ImVec2 c = At(origin, width - 28, kAreaRowHeight * 0.5f);
    // In pixels, like `c`, because the triangle corners are computed directly from screen
    // positions.
    const float s = Px(7);
    if (area._isExpanded)
        dl->AddTriangleFilled(ImVec2(c.x - s, c.y + s * 0.5f), ImVec2(c.x + s, c.y + s * 0.5f), ImVec2(c.x, c.y - s * 0.6f),
                              theme::Accent);
    else
        dl->AddTriangleFilled(ImVec2(c.x - s, c.y - s * 0.5f), ImVec2(c.x + s, c.y - s * 0.5f), ImVec2(c.x, c.y + s * 0.6f),
                              theme::TextDim);
    // The click area goes over the finished header, and the cursor it leaves below is where the
    // panel starts.
    ImGui::SetCursorScreenPos(origin);
    ClickArea(area._btnSelf, Px(ImVec2(width, kAreaRowHeight)));

    // The fold-out panel, its height following the tween.
    const float panel = area.panelHeight * kFoldScale;
    // A panel under half a unit is skipped entirely, so a folded area adds no height to the list.
    // While it unfolds, a panelHeight of 200 gives exactly one row's height here, and 100 gives
    // half a row.
    if (panel > 0.5f) {
        const ImVec2 top = ImGui::GetCursorScreenPos();
        const ImVec2 bottom = At(top, width, panel);
        // This clip belongs to the draw list and cuts only what is painted, not what can be
        // clicked. Clicks are limited by the break in the loop, which stops at the first row whose
        // upper half doesn't fit. Intersecting with the current clip keeps the panel inside the
        // scrolling page.
        dl->PushClipRect(top, bottom, true);
        MoveTo(top, 8, 6);
        // The group holds the 8 unit indent. Without it, ImGui would put each row after the first
        // back at the window's left edge.
        ImGui::BeginGroup();
        for (UIItemCombatAreaMonster* row : area.items) {
            // An entry with no monster data takes no space, so the rows after it move up.
            if (!row->_data) continue;
            // Rows below the unfolded part are neither drawn nor clickable.
            if (ImGui::GetCursorScreenPos().y + Px(kMonsterRowHeight * 0.5f) > bottom.y) break;
            ImGui::PushID(row);
            // 8 units of margin on each side, matching the indent set before the group.
            DrawMonsterRow(*row, width - 16);
            ImGui::PopID();
        }
        ImGui::EndGroup();
        dl->PopClipRect();
        // Reserves the tweened height rather than that of the drawn rows, so the areas below slide
        // smoothly instead of jumping a row at a time.
        ImGui::SetCursorScreenPos(top);
        ImGui::Dummy(Px(ImVec2(width, panel)));
    }
}

void DrawAreaPage(UIViewCombat& screen, float width) {
    // A size of zero fills what is left under the tab bar. The page still scrolls, only the bar is
    // hidden. EndChild has to follow whatever BeginChild returns.
    ImGui::BeginChild("combat.areas", ImVec2(0, 0), false, ImGuiWindowFlags_NoScrollbar);
    for (UIItemCombatArea* area : screen.areaList->items) {
        if (!area->_data) continue;
        ImGui::PushID(area);
        DrawAreaRow(*area, width);
        ImGui::PopID();
        ImGui::Dummy(Px(ImVec2(1, kGap * 0.5f)));
    }
    ImGui::EndChild();
}

// ------------------------------------------------------------- the fight

void DrawFighter(const std::optional<ag::Image>& picture, const std::string& name, const std::string& sub,
                 const SliderHP& hp, const SliderAttackDelay& attack, UIButton* corner, Glyph cornerGlyph,
                 float width, bool present, const std::string& placeholder) {
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    ImDrawList* dl = ImGui::GetWindowDrawList();
    dl->AddRectFilled(origin, At(origin, width, kFighterHeight), theme::Panel, Px(12));
    dl->AddRect(origin, At(origin, width, kFighterHeight), theme::PanelBorder, Px(12), 0, Px(1.0f));
    // Without a fighter the picture and both text lines give way to the wrapped placeholder. The
    // bars below are drawn in both cases, so the panel keeps its shape.
    if (present) {
        MoveTo(origin, 10, 10);
        Image(picture, Px(ImVec2(64, 64)));
        MoveTo(origin, 82, 12);
        // The corner button's column is left free for it.
        const float textWidth = width - 92 - (corner ? kTapSize + 4 : 0);
        // With a corner button the text ends 8 units before it; without one it runs to 10 units
        // from the panel's edge.
        SizedText(name, FontSize::Normal, textWidth, theme::Text);
        MoveTo(origin, 82, 44);
        SizedText(sub, FontSize::Small, textWidth, theme::TextDim);
    } else {
        MoveTo(origin, 10, 30);
        PushFont(FontSize::Small);
        // The wrap position is an x inside the window, not on the screen, hence GetCursorPosX here
        // although the drawing uses screen positions.
        ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + Px(width - 20));
        ImGui::PushStyleColor(ImGuiCol_Text, theme::TextDim);
        // Passed through "%s" so that a percent sign in a translated text isn't read as a format.
        ImGui::TextWrapped("%s", placeholder.c_str());
        ImGui::PopStyleColor();
        ImGui::PopTextWrapPos();
        PopFont();
    }
    // The hit point bar covers 86 to 112 and the attack bar 120 to 138.
    MoveTo(origin, 10, 86);
    WidgetSlider(hp, Px(ImVec2(width - 20, 26)));
    MoveTo(origin, 10, 120);
    WidgetSlider(attack, Px(ImVec2(width - 20, 18)));
    if (corner) {
        MoveTo(origin, width - kTapSize - 6, 6);
        IconButton(*corner, cornerGlyph, kTapSize);
    }
    ImGui::SetCursorScreenPos(origin);
    ImGui::Dummy(Px(ImVec2(width, kFighterHeight)));
}

void DrawStatColumn(const TextElement& heading, const std::vector<UIItemCombatStatus>& lines, float width) {
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    // Worked out before any line is drawn, because the background has to go under the text. Five
    // lines give 30 + 110 + 6 = 146 units, and an empty list leaves a panel of 36 with just the
    // heading.
    const float height = 30 + kStatLineHeight * static_cast<float>(lines.size()) + 6;
    ImDrawList* dl = ImGui::GetWindowDrawList();
    dl->AddRectFilled(origin, At(origin, width, height), theme::Panel, Px(12));
    MoveTo(origin, 10, 5);
    SizedText(heading.text, FontSize::Small, width - 20, theme::Accent);
    float y = 30;
    for (const UIItemCombatStatus& line : lines) {
        MoveTo(origin, 10, y);
        // The name ends 80 units before the right edge and the value is aligned to 10 before it,
        // so a value has 70 units before it runs into a long name.
        SizedText(line._name.text, FontSize::Small, width - 90, theme::TextDim);
        RightAlignedText(origin, width - 10, y, line._text.text, FontSize::Small, ToU32(line.colour));
        y += kStatLineHeight;
    }
    ImGui::SetCursorScreenPos(origin);
    ImGui::Dummy(Px(ImVec2(width, height)));
}

void DrawFood(ButtonFood& food, float width) {
    const float findWidth = 110;
    // At a width of 360 the food panel gets 242 units and the find button starts at 250.
    const float mainWidth = width - findWidth - kGap;
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const float height = kTapSize;
    dl->AddRectFilled(origin, At(origin, mainWidth, height), food._goFood ? theme::PanelRaised : theme::Panel, Px(12));
    dl->AddRect(origin, At(origin, mainWidth, height), theme::PanelBorder, Px(12), 0, Px(1.0f));
    if (food._goFood) {
        MoveTo(origin, 8, (height - 40) * 0.5f);
        Image(food._imageIcon, Px(ImVec2(40, 40)));
        // The two lines sit around the middle of the panel: the healing value starts 22 units
        // above it, the count right on it.
        MoveTo(origin, 56, height * 0.5f - 22);
        SizedText(food._textHp.text, FontSize::Small, mainWidth - 64, theme::Good);
        MoveTo(origin, 56, height * 0.5f);
        SizedText("x " + food._textCount.text, FontSize::Small, mainWidth - 64, theme::Text);
    } else {
        MoveTo(origin, 14, height * 0.5f - 12);
        SizedText(LocalizeFormat("Text_CombatNoFood"), FontSize::Normal, mainWidth - 28, theme::TextDim);
    }
    // The click area covers the food panel only and is there with or without a chosen food. The
    // find button beside it stays separate.
    ImGui::SetCursorScreenPos(origin);
    ClickArea(food._btnSelf, Px(ImVec2(mainWidth, height)));
    MoveTo(origin, mainWidth + kGap, 0);
    Button(food._btnFind, LocalizeFormat("Text_CombatFindFood"), Px(ImVec2(findWidth, height)));
    ImGui::SetCursorScreenPos(origin);
    ImGui::Dummy(Px(ImVec2(width, height)));
}

void DrawFieldPage(UIViewCombat& screen, float width) {
    UICombatField& field = *screen.field;
    ImGui::BeginChild("combat.field", ImVec2(0, 0), false, ImGuiWindowFlags_NoScrollbar);
    const float half = (width - kGap) * 0.5f;
    // Decides both whether the right panel shows a fighter or the placeholder and whether it gets
    // a drop button.
    const bool monster = field.shownMonster != nullptr;
    const ImVec2 row = ImGui::GetCursorScreenPos();
    DrawFighter(field._imagePlayerIcon, field._textPlayerName.text, LocalizeFormat("Name_Hitpoints"),
                *field.playerHp, *field.playerAttack, &field._btnShowEquipmentStatus, Glyph::Star, half, true, "");
    // The first panel has moved the cursor below itself, so the second is placed from the saved
    // corner to stand beside it. The same is done with the two stat columns further down.
    ImGui::SetCursorScreenPos(At(row, half + kGap, 0));
    DrawFighter(field._imageMonsterIcon, field._textMonsterName.text, field._textAreaName.text, *field.monsterHp,
                *field.monsterAttack, monster ? &field._btnReward : nullptr, Glyph::List, half, monster,
                LocalizeFormat("Text_CombatNoMonster"));
    ImGui::SetCursorScreenPos(At(row, 0, kFighterHeight + kGap));

    if (StopButton(screen, width)) {}
    if (screen.IsOwnTaskRunning()) ImGui::Dummy(Px(ImVec2(1, kGap * 0.25f)));

    // The three styles.
    const float third = (width - 2 * kGap) / 3.0f;
    const ImVec2 styles = ImGui::GetCursorScreenPos();
    for (std::size_t i = 0; i < field.styles.size(); ++i) {
        ButtonCombatSkill& style = *field.styles[i];
        // Each style is placed by its index. At a width of 340 a button is (340 - 16) / 3 = 108
        // wide, and the three start at 0, 116 and 232.
        ImGui::SetCursorScreenPos(At(styles, static_cast<float>(i) * (third + kGap), 0));
        PillButton(style._btnSelf, style._imageIcon, style._textName.text, third, kTapSize, style._goOn);
    }
    ImGui::SetCursorScreenPos(At(styles, 0, kTapSize + kGap));
    DrawFood(*field.food, width);
    ImGui::Dummy(Px(ImVec2(1, kGap * 0.25f)));

    const ImVec2 stats = ImGui::GetCursorScreenPos();
    // DrawStatColumn takes its heading as a TextElement, so the localized headings are wrapped in
    // two local ones.
    TextElement you, them;
    you.text = LocalizeFormat("Text_CombatYourStats");
    // While there is no monster name, the column falls back to a general heading instead of an
    // empty line.
    them.text = field._textMonsterName.text.empty() ? LocalizeFormat("Text_CombatMonsterStats") : field._textMonsterName.text;
    DrawStatColumn(you, field.playerStatus->_items, half);
    ImGui::SetCursorScreenPos(At(stats, half + kGap, 0));
    DrawStatColumn(them, field.monsterStatus->_items, half);
    ImGui::Dummy(Px(ImVec2(1, kGap)));
    ImGui::EndChild();
}

// ------------------------------------------------------------- equipment

void DrawTooltip(UITooltipEquipment& tooltip, float width) {
    // The panel's height comes from this count, while the loop below draws by the `_shownLines`
    // flags. The two have to agree, or the buttons would leave the panel or float inside it.
    const int lines = tooltip.ShownLineCount();
    // 40 for the heading, 22 per line, then the buttons with 6 units above and 10 below. Three
    // lines put the buttons at 112. With no lines the room of one is kept.
    const float height = 40 + kStatLineHeight * static_cast<float>(std::max(lines, 1)) + kTapSize + 16;
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    ImDrawList* dl = ImGui::GetWindowDrawList();
    dl->AddRectFilled(origin, At(origin, width, height), theme::PanelRaised, Px(12));
    dl->AddRect(origin, At(origin, width, height), theme::Accent, Px(12), 0, Px(1.5f));
    MoveTo(origin, 12, 8);
    SizedText(tooltip._textName.text, FontSize::Normal, width - 24, theme::Accent);
    float y = 40;
    for (std::size_t i = 0; i < UITooltipEquipment::kLines; ++i) {
        // A hidden line doesn't advance `y`, so the shown ones close up without holes.
        if (!tooltip._shownLines[i]) continue;
        MoveTo(origin, 12, y);
        SizedText(tooltip._textStatusItems[i].text, FontSize::Small, width - 24, ToU32(tooltip._colors[i]));
        y += kStatLineHeight;
    }
    // Matches the minimum of one line in the height, keeping the buttons at the bottom of the
    // panel when nothing is listed.
    if (lines == 0) y += kStatLineHeight;
    const float buttonWidth = (width - 24 - kGap) * 0.5f;
    MoveTo(origin, 12, y + 6);
    Button(tooltip._btnClose, LocalizeFormat("Text_CombatClose"), Px(ImVec2(buttonWidth, kTapSize)));
    MoveTo(origin, 12 + buttonWidth + kGap, y + 6);
    Button(tooltip._btnUnequip, LocalizeFormat("Text_CombatUnequip"), Px(ImVec2(buttonWidth, kTapSize)));
    ImGui::SetCursorScreenPos(origin);
    ImGui::Dummy(Px(ImVec2(width, height)));
}

// The caller sets the position and pushes an id. The click area at the end covers the whole slot,
// empty or not.
void DrawSlot(UIItemCombatEquipment& slot, float width, bool chosen) {
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const ImVec2 end = At(origin, width, kSlotHeight);
    dl->AddRectFilled(origin, end, slot._goEquip ? theme::PanelRaised : theme::Panel, Px(10));
    dl->AddRect(origin, end, chosen ? theme::Accent : theme::PanelBorder, Px(10), 0, Px(chosen ? 2.0f : 1.0f));
    PushFont(FontSize::Small);
    MoveTo(origin, 0, 4);
    // TextCentered takes its width in pixels, unlike the logical widths used around it.
    TextCentered(slot._textSlot.text, Px(width), theme::TextDim);
    PopFont();
    if (slot._goEquip) {
        MoveTo(origin, width * 0.5f - 28, 30);
        Image(slot._imageIcon, Px(ImVec2(56, 56)));
        if (slot._goAmount) RightAlignedText(origin, width - 6, kSlotHeight - 24, slot._textCount.text, FontSize::Small, theme::Text);
    } else {
        // The empty frame is 48 units square and shares its centre, 58 units down, with the
        // picture of a filled slot.
        dl->AddRect(At(origin, width * 0.5f - 24, 34), At(origin, width * 0.5f + 24, 82), theme::PanelBorder, Px(8), 0,
                    Px(1.0f));
    }
    ImGui::SetCursorScreenPos(origin);
    ClickArea(slot._btnSelf, Px(ImVec2(width, kSlotHeight)));
}

void DrawEquipmentPage(UIViewCombat& screen, float width) {
    UICombatEquipmentPage& page = *screen.equipmentPage;
    ImGui::BeginChild("combat.equipment", ImVec2(0, 0), false, ImGuiWindowFlags_NoScrollbar);
    const ImVec2 top = ImGui::GetCursorScreenPos();
    MoveTo(top, 4, 20);
    SizedText(LocalizeFormat("Text_CombatPresets"), FontSize::Normal, 90, theme::TextDim);
    // Starts just past the label, which is cut at 4 + 90 = 94. From here `x` is the left edge of
    // the next preset, and after the loop it tells how much of the row is used.
    float x = 96;
    for (ButtonEquipmentPreset* preset : page.presets) {
        if (!preset->shown) continue;
        MoveTo(top, x, 2);
        // Wide enough for the name with 12 units on each side, but never narrower than a finger
        // needs.
        const float presetWidth = std::max(kTapSize, TextWidth(preset->_textName.text, FontSize::Normal) / Scale() + 24);
        PillButton(preset->_btnSelf, std::nullopt, preset->_textName.text, presetWidth, kTapSize, preset->_goOn);
        x += presetWidth + kGap;
    }
    UICombatEquipment& equipment = *page.equipment;
    // The stats button takes the rest of the row, its label set smaller when it
    // does not fit there.
    const std::string info = LocalizeFormat("Text_CombatEquipInfo");
    // What the presets left of the row. With a width of 360 and `x` at 260 that is 92 units: a
    // label of 70 would need 102, so it is set in the small font, and the button is capped at 92
    // even if that is still too wide.
    const float room = width - x - kGap;
    const bool fits = TextWidth(info, FontSize::Normal) / Scale() + 32 <= room;
    const FontSize infoFont = fits ? FontSize::Normal : FontSize::Small;
    PushFont(infoFont);
    const float infoWidth = std::min(room, TextWidth(info, infoFont) / Scale() + 32);
    // Placed from the right edge, so the button ends flush with the grid below whatever its width.
    MoveTo(top, width - infoWidth, 2);
    Button(equipment._btnEquipInfo, info, Px(ImVec2(infoWidth, kTapSize)));
    PopFont();
    ImGui::SetCursorScreenPos(At(top, 0, kTapSize + kGap));

    constexpr int kColumns = 4;
    // Four cells and the three gaps between them fill the width exactly.
    const float cell = (width - (kColumns - 1) * kGap) / kColumns;
    const ImVec2 grid = ImGui::GetCursorScreenPos();
    int index = 0;
    for (auto& slot : equipment._items) {
        const int column = index % kColumns;
        const int line = index / kColumns;
        ImGui::SetCursorScreenPos(At(grid, static_cast<float>(column) * (cell + kGap), static_cast<float>(line) * (kSlotHeight + kGap)));
        ImGui::PushID(slot.get());
        // The tooltip's slot counts only while the tooltip is shown, so closing it also removes
        // the highlight.
        const bool chosen = equipment._tooltip.shown && equipment._tooltip._slot == slot->_type;
        DrawSlot(*slot, cell, chosen);
        ImGui::PopID();
        ++index;
    }
    // Rounds up, so a started row counts in full: nine slots give (9 + 3) / 4 = 3 rows. This puts
    // the tooltip below the last row.
    const int rows = (index + kColumns - 1) / kColumns;
    ImGui::SetCursorScreenPos(At(grid, 0, static_cast<float>(rows) * (kSlotHeight + kGap)));
    if (equipment._tooltip.shown) DrawTooltip(equipment._tooltip, width);
    ImGui::Dummy(Px(ImVec2(1, kGap)));
    ImGui::EndChild();
}

}  // namespace

// Draws the tab bar and then only the page nearest to the scroll position, so during a swipe the
// content changes at the halfway point instead of sliding.
void DrawCombatScreen(UIViewCombat& screen) {
    const float width = ImGui::GetContentRegionAvail().x / Scale();
    if (screen.TabController) TabBar(*screen.TabController, screen.ScrollRect, kTabHeight);
    ImGui::Dummy(Px(ImVec2(1, kGap * 0.5f)));
    // The position can lie between pages: 0.4 still shows the first and 0.6 the second. The clamp
    // keeps a position beyond either end on the page at that end.
    const int page = std::clamp(static_cast<int>(std::lround(screen.ScrollRect.Position())), 0, UIViewCombat::kPageCount - 1);
    // A fully transparent child background lets whatever lies behind the page show through. It has
    // to be popped after the page is drawn.
    ImGui::PushStyleColor(ImGuiCol_ChildBg, 0);
    switch (page) {
        case 0: DrawAreaPage(screen, width); break;
        case 1: DrawFieldPage(screen, width); break;
        default: DrawEquipmentPage(screen, width); break;
    }
    ImGui::PopStyleColor();
}
AG_REGISTER_DRAWER(UIViewCombat, DrawCombatScreen);

}  // namespace ag::draw
