// The fishing screen: the area header with its left and right buttons, the
// Stop button while fishing, then the area pages side by side, of which the
// carousel shows one (two while a swipe moves them).
//
// A page shows either its spot cards in two columns (the overview) or a row
// of small spot tiles above the chosen spot's detail panel.
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "data/DesignData.h"
#include "ui/draw/SkillGoalDraw.h"
#include "ui/draw/ShopItemWidgetDraw.h"
#include "ui/draw/DrawRegistry.h"
#include "ui/draw/UiDraw.h"
#include "ui/draw/WidgetsDraw.h"
#include "ui/views/fishing/UIViewFishing.h"
#include "ui/widgets/ImageEXP.h"
#include "ui/widgets/SliderSkillMastery.h"
#include "ui/widgets/SliderTask.h"
#include "ui/widgets/TextSkillMastery.h"

namespace ag::draw {

namespace {

// Logical sizes of the screen's parts.
constexpr float kGap = 10.0f;
constexpr float kHeaderHeight = kTapSize + 8.0f;
// The picture's plate is 68 units high, which leaves 12 above and below it.
constexpr float kCardHeight = 92.0f;
constexpr float kCardPicture = 60.0f;
constexpr float kTileHeight = 96.0f;
constexpr float kTilePicture = 46.0f;
// The fish and stop buttons end at 338, so 14 units stay free below them, the same as at the
// sides. The offsets in DrawDetails are fixed, so a new line there needs a larger height here.
constexpr float kDetailHeight = 352.0f;
constexpr float kDetailPicture = 92.0f;
constexpr float kRounding = 10.0f;
// How far the pointer moves before a press becomes a swipe.
constexpr float kSwipeStart = 12.0f;

// A press on the pages that may become a swipe. Only one fishing screen exists.
struct Swipe {
    // True from a press that began on the pages until the mouse button is let go.
    bool pressed = false;
    // True once the pointer has gone further than kSwipeStart; it stays so until release, even if
    // the pointer comes back.
    bool active = false;
    // Where the press began, in pixels. It stays fixed during the press, since the threshold is
    // measured from it.
    float startX = 0.0f;
    // The pointer's x in the frame before, in pixels; the carousel is moved by the difference.
    float lastX = 0.0f;
};
// Kept between frames, because a swipe lasts over many of them. FollowSwipe changes it, and
// DrawPages reads it to block clicks.
Swipe gSwipe;

// Darkens what the list already holds in that rectangle, so whatever should stay bright, such as a
// padlock, has to be drawn after it.
void Veil(ImDrawList* list, ImVec2 min, ImVec2 max) { list->AddRectFilled(min, max, theme::LockVeil, Px(kRounding)); }

// A square button with a triangle pointing left or right.
void ArrowButton(UIButton& button, bool left, float size) {
    const ImVec2 min = ImGui::GetCursorScreenPos();
    const ImVec2 box = Px(ImVec2(size, size));
    ImDrawList* list = ImGui::GetWindowDrawList();
    list->AddRectFilled(min, Add(min, box), theme::PanelRaised, Px(kRounding));
    list->AddRect(min, Add(min, box), theme::PanelBorder, Px(kRounding), 0, Px(1.0f));
    const ImVec2 c(min.x + box.x * 0.5f, min.y + box.y * 0.5f);
    // At a scale of 1, a button of 44 gives h = 8.8: the tip lies 8.8 from the centre and the base
    // 7.04 on the other side, with `dir` choosing which side is which.
    const float h = box.x * 0.2f;
    const float dir = left ? -1.0f : 1.0f;
    list->AddTriangleFilled(ImVec2(c.x + dir * h, c.y), ImVec2(c.x - dir * h * 0.8f, c.y - h),
                            ImVec2(c.x - dir * h * 0.8f, c.y + h), theme::Text);
    ImGui::SetCursorScreenPos(min);
    ClickArea(button, box);
}

// A rounded chip of `width` with a text in `colour`, after a small clock with `clock`.
void TextChip(const TextElement& text, float width, float height, ImU32 colour, bool clock = false) {
    const ImVec2 min = ImGui::GetCursorScreenPos();
    ImDrawList* list = ImGui::GetWindowDrawList();
    list->AddRectFilled(min, At(min, width, height), theme::Ground, Px(height * 0.5f));
    // With a clock, a square as wide as the chip is high is kept free for it, and the text is
    // centred in the rest: a chip of 170 by 28 centres its text in the 142 units after the first
    // 28.
    float left = 0.0f;
    if (clock) {
        const float radius = Px(height * 0.3f);
        const ImVec2 centre = At(min, height * 0.5f + 2.0f, height * 0.5f);
        // A segment count of 0 lets ImGui choose one that suits the radius.
        list->AddCircle(centre, radius, theme::Accent, 0, Px(2.0f));
        list->AddLine(centre, ImVec2(centre.x, centre.y - radius * 0.7f), theme::Accent, Px(1.5f));
        list->AddLine(centre, ImVec2(centre.x + radius * 0.55f, centre.y), theme::Accent, Px(1.5f));
        left = height;
    }
    PushFont(FontSize::Small);
    const ImVec2 size = ImGui::CalcTextSize(text.text.c_str());
    list->AddText(ImVec2(min.x + Px(left) + (Px(width - left) - size.x) * 0.5f, min.y + (Px(height) - size.y) * 0.5f),
                  colour, text.text.c_str());
    PopFont();
    // The shapes and text above go straight to the draw list, which does not move the cursor. This
    // reserves the chip's place, and SameLine in DrawDetails relies on it.
    ImGui::Dummy(Px(ImVec2(width, height)));
}

// ------------------------------------------------------------------ the header

void DrawHeader(UIViewFishing& screen, float width) {
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    ImDrawList* list = ImGui::GetWindowDrawList();
    list->AddRectFilled(origin, At(origin, width, kHeaderHeight), theme::Panel, Px(kRounding));
    const float button = kHeaderHeight - 8.0f;
    MoveTo(origin, 4.0f, 4.0f);
    ArrowButton(screen._btnLeft, true, button);
    MoveTo(origin, width - 4.0f - button, 4.0f);
    ArrowButton(screen._btnRight, false, button);

    // The area's name and a dot per page, the shown one lit.
    // The name keeps clear of the dots: at a large text size it is set smaller.
    PushFont(FontSize::Large);
    const bool large = ImGui::GetTextLineHeight() / Scale() <= kHeaderHeight - 18.0f;
    PopFont();
    const FontSize nameFont = large ? FontSize::Large : FontSize::Normal;
    MoveTo(origin, button + 8.0f, 4.0f);
    WidgetText(screen._textAreaName, nameFont, theme::Accent, Px(width - 2.0f * (button + 8.0f)));
    RecordWidget("fishing.area", screen._textAreaName.text);
    const int pages = screen.carousel.PageCount();
    const float dot = 7.0f;
    const float dotsWidth = static_cast<float>(pages) * dot + static_cast<float>(std::max(0, pages - 1)) * 6.0f;
    for (int i = 0; i < pages; ++i) {
        const ImVec2 c = At(origin, (width - dotsWidth) * 0.5f + static_cast<float>(i) * (dot + 6.0f) + dot * 0.5f,
                            kHeaderHeight - 9.0f);
        list->AddCircleFilled(c, Px(dot * 0.5f), i == screen._index ? theme::Accent : theme::PanelBorder);
    }
    ImGui::SetCursorScreenPos(origin);
    ImGui::Dummy(Px(ImVec2(width, kHeaderHeight)));
}

// ------------------------------------------------------------------ the overview

void DrawOverviewCard(UIItemLockedFish& card, float width) {
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    const ImVec2 size = Px(ImVec2(width, kCardHeight));
    const ImVec2 end = Add(origin, size);
    ImDrawList* list = ImGui::GetWindowDrawList();
    list->AddRectFilled(origin, end, theme::Panel, Px(kRounding));
    list->AddRect(origin, end, theme::PanelBorder, Px(kRounding), 0, Px(1.0f));
    ClickArea(card._btnClicked, size);
    RecordWidgetText(card._btnClicked.id, card._textName.text);

    const float plate = kCardPicture + 8.0f;
    const float top = (kCardHeight - plate) * 0.5f;
    list->AddRectFilled(At(origin, 12.0f, top), At(origin, 12.0f + plate, top + plate), theme::Ground,
                        Px(kRounding * 0.8f));
    MoveTo(origin, 16.0f, top + 4.0f);
    Image(card._imageFish, Px(ImVec2(kCardPicture, kCardPicture)), card.locked ? 0.35f : 1.0f);

    if (card.locked) {
        // The padlock stands on the faded picture; the level needed beside it.
        Veil(list, origin, end);
        DrawGlyph(list, Glyph::Lock, At(origin, 12.0f + plate * 0.5f, kCardHeight * 0.5f), Px(30.0f), theme::Accent);
        PushFont(FontSize::Small);
    }
    // The name (or the level a locked spot needs) is set smaller rather than cut.
    const float line = ImGui::GetTextLineHeight() / Scale();
    FittedText(At(origin, plate + 24.0f, (kCardHeight - line) * 0.5f), Px(width - plate - 32.0f), card._textName.text,
               card.locked ? theme::Accent : theme::Text, false, card._btnClicked.id + ".label");
    if (card.locked) PopFont();
    ImGui::SetCursorScreenPos(origin);
    ImGui::Dummy(size);
}

// Fills two columns with the shown cards in list order. The column is tracked by a flag that only
// a drawn card changes, so a card that is not shown leaves no hole: with the second of four left
// out, the third takes the right column and the fourth starts a new line.
void DrawOverview(UIItemFishing& page, float width) {
    WidgetText(page._textLocationHint, FontSize::Normal, theme::TextDim);
    Gap(2.0f);
    const float cardWidth = (width - kGap) / 2.0f;
    int column = 0;
    for (const auto& card : page._uiItemLockedFishes_Location) {
        if (!card->shown) continue;
        if (column == 1) ImGui::SameLine(0, Px(kGap));
        ImGui::PushID(card.get());
        DrawOverviewCard(*card, cardWidth);
        ImGui::PopID();
        column = 1 - column;
        // Column 0 after the switch means that a line is complete. Only the part of the gap that
        // the item spacing does not cover is added, and a single card on the last line adds none.
        if (column == 0) Gap(kGap - ImGui::GetStyle().ItemSpacing.y / Scale());
    }
}

// ------------------------------------------------------------------- the details

void DrawTile(UIItemLockedFish& card, float width) {
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    const ImVec2 size = Px(ImVec2(width, kTileHeight));
    const ImVec2 end = Add(origin, size);
    ImDrawList* list = ImGui::GetWindowDrawList();
    list->AddRectFilled(origin, end, card.selected ? theme::PanelRaised : theme::Panel, Px(kRounding));
    list->AddRect(origin, end, card.selected ? theme::Accent : theme::PanelBorder, Px(kRounding), 0,
                  Px(card.selected ? 2.0f : 1.0f));
    ClickArea(card._btnClicked, size);
    RecordWidgetText(card._btnClicked.id, card._textName.text);
    MoveTo(origin, (width - kTilePicture) * 0.5f, 10.0f);
    Image(card._imageFish, Px(ImVec2(kTilePicture, kTilePicture)), card.locked ? 0.35f : 1.0f);
    if (card.locked) {
        Veil(list, origin, end);
        DrawGlyph(list, Glyph::Lock, At(origin, width * 0.5f, 32.0f), Px(22.0f), theme::Accent);
    }
    PushFont(FontSize::Small);
    FittedText(At(origin, 4.0f, kTilePicture + 20.0f), Px(width - 8.0f), card._textName.text,
               card.locked ? theme::Accent : theme::Text, true, card._btnClicked.id + ".label");
    PopFont();
    ImGui::SetCursorScreenPos(origin);
    ImGui::Dummy(size);
}

// Goes through the cards twice, because the width of a tile depends on how many are shown. Four
// tiles in 400 units get (400 - 24) / 4 = 94 each.
void DrawTiles(UIItemFishing& page, float width) {
    int count = 0;
    for (const auto& card : page._uiItemLockedFishes_Fishing)
        if (card->shown) ++count;
    // Leaves before the division by the count below.
    if (count == 0) return;
    const float gap = 8.0f;
    const float tileWidth = (width - gap * static_cast<float>(count - 1)) / static_cast<float>(count);
    // A flag and not the index tells which tile comes first, since the cards at the front of the
    // list may not be shown.
    bool first = true;
    for (const auto& card : page._uiItemLockedFishes_Fishing) {
        if (!card->shown) continue;
        if (!first) ImGui::SameLine(0, Px(gap));
        first = false;
        ImGui::PushID(card.get());
        DrawTile(*card, tileWidth);
        ImGui::PopID();
    }
}

void DrawDetails(UIItemFishing& page, float width) {
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    const ImVec2 end = At(origin, width, kDetailHeight);
    ImDrawList* list = ImGui::GetWindowDrawList();
    const bool fishing = page.selectedStyle;
    list->AddRectFilled(origin, end, theme::Panel, Px(kRounding));
    list->AddRect(origin, end, fishing ? theme::Accent : theme::PanelBorder, Px(kRounding), 0,
                  Px(fishing ? 2.5f : 1.0f));

    // The fish on its plate, the name, whether it is being fished and the cast time range.
    const float plate = kDetailPicture + 8.0f;
    list->AddRectFilled(At(origin, 14.0f, 14.0f), At(origin, 14.0f + plate, 14.0f + plate), theme::Ground,
                        Px(kRounding * 0.8f));
    MoveTo(origin, 18.0f, 18.0f);
    Image(page._imageFish, Px(ImVec2(kDetailPicture, kDetailPicture)));
    const float left = plate + 30.0f;
    const float textWidth = width - left - 14.0f;
    MoveTo(origin, left, 14.0f);
    PushFont(FontSize::Large);
    ClippedText(page._textName.text, textWidth, theme::Text);
    PopFont();
    MoveTo(origin, left, 52.0f);
    WidgetText(page._textState, FontSize::Normal, fishing ? theme::Accent : theme::TextDim);
    RecordWidget("fishing.state", page._textState.text);
    MoveTo(origin, left, 84.0f);
    TextChip(page._textTime, std::min(textWidth, 170.0f), 28.0f, theme::Text, true);
    RecordWidget("fishing.time", page._textTime.text);

    // The chances of the three kinds of catch.
    const float inner = width - 28.0f;
    const float chipWidth = (inner - 2.0f * 8.0f) / 3.0f;
    MoveTo(origin, 14.0f, 132.0f);
    TextChip(page._textFishChance, chipWidth, 30.0f, theme::Good);
    RecordWidget("fishing.chance.fish", page._textFishChance.text);
    ImGui::SameLine(0, Px(8.0f));
    TextChip(page._textJunkChance, chipWidth, 30.0f, theme::TextDim);
    RecordWidget("fishing.chance.junk", page._textJunkChance.text);
    ImGui::SameLine(0, Px(8.0f));
    TextChip(page._textSpecialChance, chipWidth, 30.0f, theme::Accent);
    RecordWidget("fishing.chance.special", page._textSpecialChance.text);

    // What one cast earns.
    MoveTo(origin, 14.0f, 176.0f);
    WidgetImageEXP(*page._uiExp, 28.0f);
    if (page.strengthShown) {
        ImGui::SameLine(0, Px(8.0f));
        WidgetImageEXP(*page._uiStrength, 28.0f);
    }
    ImGui::SameLine(0, Px(8.0f));
    WidgetImageEXP(*page._uiMastery, 28.0f);
    ImGui::SameLine(0, Px(8.0f));
    WidgetImageEXP(*page._uiProficiency, 28.0f);

    // The spot's mastery and the cast in progress.
    MoveTo(origin, 14.0f, 216.0f);
    WidgetText(*page._textSkillMastery, FontSize::Small, theme::Mastery);
    MoveTo(origin, 14.0f, 242.0f);
    WidgetSlider(*page._sliderSkillMastery, Px(ImVec2(inner, 8.0f)));
    MoveTo(origin, 14.0f, 260.0f);
    ProgressBar(fishing ? page._sliderTask->value() : 0.0f, Px(ImVec2(inner, 14.0f)), kTaskColour);

    // Fish here, or stop fishing here.
    MoveTo(origin, 14.0f, 288.0f);
    if (page._btnFish.visible) Button(page._btnFish, LocalizeFormat("Text_StartFishing"), Px(ImVec2(inner, kTapSize)));
    if (page._btnStop.visible) Button(page._btnStop, LocalizeFormat("Text_Stop"), Px(ImVec2(inner, kTapSize)));

    ImGui::SetCursorScreenPos(origin);
    ImGui::Dummy(Px(ImVec2(width, kDetailHeight)));
}

// Draws a page in one of its two forms, chosen by _goFishingView: tiles with the details, or the
// overview. Two pages can be drawn in the same frame during a swipe, so the page's address goes
// into the IDs to keep their widgets apart.
void DrawPage(UIItemFishing& page, float width) {
    ImGui::PushID(&page);
    if (page._goFishingView) {
        DrawTiles(page, width);
        Gap(kGap - ImGui::GetStyle().ItemSpacing.y / Scale());
        DrawDetails(page, width);
    } else {
        DrawOverview(page, width);
    }
    ImGui::PopID();
}

// ------------------------------------------------------------------- the pages

// Follows a press on the pages: past a few units sideways it becomes a swipe
// that drags the carousel; letting go snaps it to the nearest page.
void FollowSwipe(UIViewFishing& screen, ImVec2 min, ImVec2 max) {
    const ImGuiIO& io = ImGui::GetIO();
    const float pageWidth = max.x - min.x;
    // Only a press on the pages themselves: not through a popup or the menu drawn over them.
    if (!gSwipe.pressed && ImGui::IsMouseClicked(0) && ImGui::IsMouseHoveringRect(min, max) &&
        ImGui::IsWindowHovered(ImGuiHoveredFlags_ChildWindows)) {
        // Both positions start at the pointer, so a press without movement counts as no distance.
        // It is not a swipe yet, and a card can still take the click.
        gSwipe.pressed = true;
        gSwipe.active = false;
        gSwipe.startX = gSwipe.lastX = io.MousePos.x;
    }
    if (!gSwipe.pressed) return;
    if (ImGui::IsMouseDown(0)) {
        const float x = io.MousePos.x;
        // The distance is taken from the start of the press and without its sign, so a slow
        // movement adds up and both directions count.
        if (!gSwipe.active && std::fabs(x - gSwipe.startX) > Px(kSwipeStart)) {
            gSwipe.active = true;
            // The card under the press no longer takes the release as a click.
            ImGui::ClearActiveID();
            // Going back to the start makes the first drag include the way already covered. At a
            // scale of 1, a press at 100 that reaches 115 moves the pages by 15 at once, so they
            // do not trail behind the pointer.
            gSwipe.lastX = gSwipe.startX;
        }
        // The carousel counts in pages, so pixels are divided by the page width. The sign is
        // turned because a move to the right leads to a lower page: 15 pixels to the right on 300
        // give -0.05.
        if (gSwipe.active && pageWidth > 0.0f) screen.carousel.Drag(-(x - gSwipe.lastX) / pageWidth);
        gSwipe.lastX = x;
        return;
    }
    // Only a real swipe releases the carousel; a simple press leaves it as it was. The reset below
    // then clears the whole state for the next press.
    if (gSwipe.active) screen.carousel.Release();
    gSwipe = Swipe{};
}

// Gives the pages all the height left on the screen, lets FollowSwipe move the carousel first, and
// then draws the pages at the new position, so they follow the pointer within the same frame.
void DrawPages(UIViewFishing& screen, float width) {
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    const float height = ImGui::GetContentRegionAvail().y / Scale();
    const ImVec2 end = At(origin, width, height);
    // The whole page area, for automation (a swipe starts at its centre).
    RecordWidgetRect("fishing.pages", origin, end);
    // Kept from before FollowSwipe, which clears the state in the frame of the release. Without
    // this copy the pages would be enabled in that frame and a card could take the release as a
    // click.
    const bool swiping = gSwipe.active;
    FollowSwipe(screen, origin, end);

    ImGui::PushStyleColor(ImGuiCol_ChildBg, 0);
    ImGui::BeginChild("fishing.pages", Px(ImVec2(width, height)), false,
                      ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse);
    // While a swipe moves the pages (and in the frame it ends) nothing on them takes a click.
    ImGui::PushStyleVar(ImGuiStyleVar_DisabledAlpha, 1.0f);
    // The alpha of 1 pushed above keeps the disabled pages from turning pale during a swipe.
    ImGui::BeginDisabled(swiping || gSwipe.active);
    const float position = screen.carousel.Position();
    // At position 1.25 with pages 400 wide, page 1 stands at -102.5 and page 2 at 307.5. Rounding
    // down also serves a position below zero: -0.2 gives -1, which the range check drops, and page
    // 0 is drawn 82 units to the right.
    const int first = static_cast<int>(std::floor(position));
    // The gap belongs to the step, so neighbouring pages stay 10 units apart while they move.
    const float pageStep = width + kGap;
    for (int i = first; i <= first + 1; ++i) {
        if (i < 0 || i >= static_cast<int>(screen._uiItemFishings.size()) || i >= screen.carousel.PageCount()) continue;
        const float offset = (static_cast<float>(i) - position) * pageStep;
        // At rest on page 1, page 2 lies exactly one step away and is left out, so only one page
        // is drawn.
        if (std::fabs(offset) >= pageStep) continue;
        UIItemFishing& page = *screen._uiItemFishings[static_cast<std::size_t>(i)];
        if (!page.gameObject()->activeSelf()) continue;
        ImGui::SetCursorScreenPos(At(origin, offset, 0.0f));
        // The group makes new lines start at the page's own left edge. Without it, each line after
        // the first would jump back to the window's edge while the page is shifted.
        ImGui::BeginGroup();
        DrawPage(page, width);
        ImGui::EndGroup();
    }
    ImGui::EndDisabled();
    ImGui::PopStyleVar();
    ImGui::EndChild();
    ImGui::PopStyleColor();
}

}  // namespace

// Builds the screen from top to bottom; DrawPages comes last because it takes the height that
// remains. The skill goal and the shop item are optional, and without them the parts below move
// up.
void DrawFishingScreen(UIViewFishing& screen) {
    const float width = ImGui::GetContentRegionAvail().x / Scale();
    if (screen._skillGoal) {
        SkillGoalHeader(*screen._skillGoal, width, "fishing.goal");
        Gap(6.0f);
    }
    DrawHeader(screen, width);
    Gap(kGap * 0.5f);
    if (screen._textShopItem) {
        WidgetTextShopItem(*screen._textShopItem, 32.0f, width);
        Gap(kGap * 0.5f);
    }
    // StopButton stands first so that it is called in any case. With the two tests swapped, a
    // running task would end the check early and the button would not be drawn.
    if (StopButton(screen, width) || screen.IsOwnTaskRunning()) Gap(kGap * 0.5f);
    DrawPages(screen, width);
}
AG_REGISTER_DRAWER(UIViewFishing, DrawFishingScreen);

}  // namespace ag::draw
