// The cooking screen: the three cookware tabs on top, the tab pages in a
// carousel below them, and the perfect-cook switch with the Stop button at
// the bottom.
#include <algorithm>
#include <string>

#include "data/DesignData.h"
#include "ui/draw/SkillGoalDraw.h"
#include "ui/draw/DrawRegistry.h"
#include "ui/draw/PagesDraw.h"
#include "ui/draw/UiDraw.h"
#include "ui/draw/WidgetsDraw.h"
#include "ui/views/cooking/UIViewCooking.h"
#include "ui/widgets/ImageCookingBonus.h"
#include "ui/widgets/ImageEXP.h"
#include "ui/widgets/ImageItem.h"
#include "ui/widgets/SliderSkillMastery.h"
#include "ui/widgets/SliderTask.h"
#include "ui/widgets/TextSelectCookingRecipe.h"
#include "ui/widgets/TextSkillMastery.h"

namespace ag::draw {

namespace {

constexpr float kGap = 10.0f;
constexpr float kTabHeight = kTapSize;
constexpr float kFooterHeight = kTapSize;
constexpr float kRecipePicture = 84.0f;
constexpr float kIngredient = 50.0f;
constexpr float kRounding = 10.0f;

// The recipe header: picture (or the empty frame), name, healing value, the
// current-task mark and the button that opens the recipe list.
// A font's line height in units.
float LineHeight(FontSize font) {
    // The line height depends on the current font, so the font is pushed just for the measurement.
    PushFont(font);
    const float height = ImGui::GetTextLineHeight() / Scale();
    PopFont();
    return height;
}

// Places everything from one corner and reserves the whole panel at the end. The panel's height
// must be known first, since the background is painted before the text.
void DrawHeader(UIItemCooking& page, float width) {
    // As tall as the picture, or as the lines beside it at a large text size.
    const float lines = 12.0f + LineHeight(FontSize::Large) + 2.0f + (page.hpShown ? LineHeight(FontSize::Normal) : 0.0f) +
                        (page._goCurrentCooking ? LineHeight(FontSize::Small) : 0.0f) + 8.0f;
    // Never below 104 units, which is the picture with 10 above and below. Larger text makes the
    // panel grow instead of spilling out.
    const float height = std::max(kRecipePicture + 20.0f, lines);
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    ImDrawList* dl = ImGui::GetWindowDrawList();
    dl->AddRectFilled(origin, At(origin, width, height), theme::PanelRaised, Px(kRounding));
    if (page._goCurrentCooking) dl->AddRect(origin, At(origin, width, height), theme::Accent, Px(kRounding), 0, Px(2.5f));

    dl->AddRectFilled(At(origin, 10, 10), At(origin, 10 + kRecipePicture, 10 + kRecipePicture), theme::Ground,
                      Px(kRounding * 0.8f));
    // The empty frame and the picture fill the same square, inset by 4 units from the dark ground:
    // 14 to 90 inside 10 to 94.
    if (page._selectedRecipeEmpty) {
        dl->AddRect(At(origin, 14, 14), At(origin, 6 + kRecipePicture, 6 + kRecipePicture), theme::PanelBorder,
                    Px(kRounding * 0.6f), 0, Px(1.5f));
    } else {
        MoveTo(origin, 14, 14);
        Image(page._selectedRecipe, Px(ImVec2(kRecipePicture - 8, kRecipePicture - 8)));
    }

    const float left = kRecipePicture + 22.0f;
    // Grows with the label, so a long translation or large text takes room from the recipe name
    // rather than being cut.
    const float buttonWidth = std::max(104.0f, TextWidth(page._textSelectRecipe.text, FontSize::Normal) / Scale() + 24.0f);
    // Keeps 6 units between the text and the button, which itself ends 10 units before the edge.
    const float textWidth = width - left - buttonWidth - 16.0f;
    MoveTo(origin, left, 12);
    if (page._textRecipeName) {
        // The largest font the name fits in; two lines of the small one at the least.
        const std::string& name = page._textRecipeName->_textCurrent.text;
        FontSize font = FontSize::Small;
        // The sizes are tried in ascending order, so the last one that fits wins. If neither fits,
        // the small font stays and the name wraps.
        for (FontSize larger : {FontSize::Normal, FontSize::Large})
            if (TextWidth(name, larger) <= Px(textWidth)) font = larger;
        PushFont(font);
        ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + Px(textWidth));
        // Dimmed while no recipe is chosen.
        Text(name, page.recipe ? theme::Text : theme::TextDim);
        ImGui::PopTextWrapPos();
        // The name is recorded under the button's id with its ending swapped: the 7 characters of
        // ".recipe" are cut off and ".name" takes their place.
        if (RecordingWidgets() && page._buttonSelectRecipe.id.ends_with(".recipe"))
            RecordWidget(page._buttonSelectRecipe.id.substr(0, page._buttonSelectRecipe.id.size() - 7) + ".name", name);
        PopFont();
    }
    // The lines below the name follow one another by their own heights.
    float y = 12.0f + ImGui::GetItemRectSize().y / Scale() + 2.0f;
    if (page.hpShown) {
        MoveTo(origin, left, y);
        WidgetText(page._uiHP, FontSize::Normal, theme::Good);
        y += ImGui::GetItemRectSize().y / Scale();
    }
    if (page._goCurrentCooking) {
        MoveTo(origin, left, y);
        WidgetText(page._textCurrentCooking, FontSize::Small, theme::Accent);
    }
    // Centred on the panel's height, so the button stays in the middle when large text makes the
    // panel taller.
    MoveTo(origin, width - buttonWidth - 10.0f, (height - kTapSize) * 0.5f);
    Button(page._buttonSelectRecipe, page._textSelectRecipe.text, Px(ImVec2(buttonWidth, kTapSize)));

    ImGui::SetCursorScreenPos(origin);
    ImGui::Dummy(Px(ImVec2(width, height)));
}

void DrawIngredients(UIItemCooking& page, float width) {
    PushFont(FontSize::Small);
    Text(LocalizeFormat("Text_Cooking_Ingredients"), theme::TextDim);
    PopFont();
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    // The row has this height with or without ingredients, so the parts below don't shift when the
    // recipe changes.
    const float rowHeight = kIngredient + 26.0f;
    if (page._goNoIngredients) {
        ImGui::GetWindowDrawList()->AddRect(origin, At(origin, width, rowHeight), theme::PanelBorder, Px(kRounding),
                                            0, Px(1.5f));
        MoveTo(origin, 0, rowHeight * 0.5f - 10.0f);
        TextCentered(page._textNoIngredients.text, Px(width), theme::TextDim);
    } else {
        const std::vector<ImageItem*> shown = page.ShownIngredients();
        // Divided by the number of slots, not by the number shown, so an ingredient keeps its size
        // and column when there are fewer of them.
        const float cell = width / static_cast<float>(UIItemCooking::kIngredientSlots);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            // Centres the picture in its cell.
            MoveTo(origin, cell * static_cast<float>(i) + (cell - kIngredient) * 0.5f, 0);
            ImGui::PushID(static_cast<int>(i));
            WidgetImageItem(*shown[i], kIngredient);
            ImGui::PopID();
        }
    }
    ImGui::SetCursorScreenPos(origin);
    ImGui::Dummy(Px(ImVec2(width, rowHeight)));
}

void DrawChances(UIItemCooking& page) {
    // Draws nothing and takes no space when hidden. DrawMarkers reads the same flag to know
    // whether there is a row to continue, so it has to be called right after this, with no widget
    // in between.
    if (!page.chancesShown) return;
    WidgetImageCookingBonus(*page.imageCookingSuccess);
    ImGui::SameLine(0, Px(6));
    WidgetImageCookingBonus(*page.imageCookingPerfect);
    ImGui::SameLine(0, Px(6));
    WidgetImageCookingBonus(*page.imageCookingMultiple);
    ImGui::SameLine(0, Px(6));
    WidgetImageCookingBonus(*page.imageCookingNoUse);
}

// The experience markers follow the chances on their row while they fit, so that the start
// buttons stay within the page on a phone's height; a marker that would pass the edge starts a
// row of its own.
void DrawMarkers(UIItemCooking& page, float right) {
    // `right` is a screen position in pixels, not a width.
    const ImageEXP* markers[] = {page._uiExp, page._uiMasteryExp, page._uiProficiencyExp};
    // With the chances on screen, the first marker already has a row to join; otherwise it opens
    // one itself.
    bool rowStarted = page.chancesShown;
    for (const ImageEXP* marker : markers) {
        if (rowStarted) {
            // Moves the cursor to where the marker would go, so that its right end can be tested.
            // With the cursor at 350, a marker of 60 and an edge at 400, the end would be 410, so
            // the row is closed and the marker starts the next one.
            ImGui::SameLine(0, Px(6));
            if (ImGui::GetCursorScreenPos().x + ImageEXPWidth(*marker) > right) {
                ImGui::NewLine();
                Gap(kGap * 0.5f);
            }
        }
        WidgetImageEXP(*marker);
        rowStarted = true;
    }
}

void DrawStartButtons(UIItemCooking& page, float width) {
    const float height = kTapSize;
    if (page._autoTask) {
        // The tab cooks by itself: its state stands in for the start buttons,
        // with the manual button to switch back.
        const ImVec2 origin = ImGui::GetCursorScreenPos();
        const float half = (width - kGap) * 0.5f;
        ImGui::GetWindowDrawList()->AddRectFilled(origin, At(origin, half, height), theme::PanelRaised, Px(kRounding));
        MoveTo(origin, 0, height * 0.5f - 10.0f);
        TextCentered(page._textAutoTask.text, Px(half), theme::Accent);
        MoveTo(origin, half + kGap, 0);
        // The manual start button serves as the way back while the tab cooks by itself, here at
        // half width beside the state text.
        Button(page._buttonStartCook->_button, page._buttonStartCook->_textButton.text, Px(ImVec2(half, height)));
        ImGui::SetCursorScreenPos(origin);
        ImGui::Dummy(Px(ImVec2(width, height)));
        return;
    }
    // A lone button takes the whole row; with the automatic one beside it, both get half of what
    // the gap leaves.
    const bool both = page._buttonStartAutoCookShown;
    const float each = both ? (width - kGap) * 0.5f : width;
    Button(page._buttonStartCook->_button, page._buttonStartCook->_textButton.text, Px(ImVec2(each, height)));
    if (both) {
        ImGui::SameLine(0, Px(kGap));
        Button(page._buttonStartAutoCook->_button, page._buttonStartAutoCook->_textButton.text,
               Px(ImVec2(each, height)));
    }
}

void DrawStack(UIItemCookingStack& stack, float width) {
    // Leaves before the closing gap, so a hidden stack takes no room at all.
    if (!stack.shown) return;
    PillButton(stack._button, stack._image, stack._textLabel.text + "  x" + stack._textCount.text, width, kTapSize, true);
    Gap(kGap);
}

void DrawLockedPage(UIItemCooking& page, float width, float height) {
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    ImDrawList* dl = ImGui::GetWindowDrawList();
    // At most 260 units high, and in a shorter region 20 less than that region: a height of 200
    // gives a box of 180.
    const float boxHeight = std::min(height - 20.0f, 260.0f);
    dl->AddRectFilled(origin, At(origin, width, boxHeight), theme::Panel, Px(kRounding));
    dl->AddRect(origin, At(origin, width, boxHeight), theme::PanelBorder, Px(kRounding), 0, Px(1.5f));
    DrawGlyph(dl, Glyph::Lock, At(origin, width * 0.5f, 70.0f), Px(54.0f), theme::Accent);
    MoveTo(origin, 24.0f, 120.0f);
    PushFont(FontSize::Normal);
    // 24 units of margin on each side, matching the indent of the text's start.
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + Px(width - 48.0f));
    ImGui::PushStyleColor(ImGuiCol_Text, theme::Text);
    ImGui::TextWrapped("%s", page._textDesc.text.c_str());
    ImGui::PopStyleColor();
    ImGui::PopTextWrapPos();
    PopFont();
    ImGui::SetCursorScreenPos(origin);
    ImGui::Dummy(Px(ImVec2(width, boxHeight)));
}

void DrawPage(UIItemCooking& page, float height) {
    const float width = ImGui::GetContentRegionAvail().x / Scale();
    // The right edge in screen pixels, taken before anything moves the cursor. DrawMarkers uses it
    // to decide where to break its row.
    const float right = ImGui::GetCursorScreenPos().x + Px(width);
    // A tab that can't cook yet shows the reason in its place, and none of the recipe parts are
    // drawn.
    if (!page._goCooking) {
        DrawLockedPage(page, width, height);
        return;
    }
    DrawHeader(page, width);
    Gap(kGap * 0.5f);
    DrawIngredients(page, width);
    Gap(kGap * 0.5f);
    DrawChances(page);
    DrawMarkers(page, right);
    Gap(kGap * 0.5f);
    // Mastery and task progress belong to a recipe, so without one both bars are left out and the
    // start buttons move up.
    if (page.recipe) {
        WidgetText(*page._textSkillMastery, FontSize::Small, theme::Mastery);
        WidgetSlider(*page._sliderSkillMastery, Px(ImVec2(width, 8.0f)));
        Gap(4.0f);
        WidgetSlider(*page._sliderTask, Px(ImVec2(width, 14.0f)));
        Gap(kGap);
    }
    DrawStack(*page._uiItemCookingStack, width);
    DrawStartButtons(page, width);
}

void DrawTabs(UIViewCooking& screen, float width) {
    const float spacing = 6.0f;
    // Three equal tabs with two spaces between them: a width of 372 gives (372 - 12) / 3 = 120
    // each.
    const float each = (width - 2.0f * spacing) / 3.0f;
    const float picture = 28.0f;
    for (std::size_t i = 0; i < screen._tabCookings.size(); ++i) {
        TabCooking& tab = *screen._tabCookings[i];
        if (i > 0) ImGui::SameLine(0, Px(spacing));
        const ImVec2 origin = ImGui::GetCursorScreenPos();
        // The button has no label of its own; it provides the base and the click, and the
        // highlight, picture and name are painted over it. This order matters, since the button
        // would cover them otherwise.
        Button(tab._button, "", Px(ImVec2(each, kTabHeight)));
        ImDrawList* dl = ImGui::GetWindowDrawList();
        if (tab._goOn) {
            dl->AddRectFilled(origin, At(origin, each, kTabHeight), theme::AccentDark, Px(kRounding));
            dl->AddRect(origin, At(origin, each, kTabHeight), theme::Accent, Px(kRounding), 0, Px(2.0f));
        }
        MoveTo(origin, 5.0f, (kTabHeight - picture) * 0.5f);
        // The picture of a tab that isn't chosen is faded to 70%.
        Image(tab._image, Px(ImVec2(picture, picture)), tab._goOn ? 1.0f : 0.7f);
        PushFont(FontSize::Small);
        // A name wider than its tab (a large text size) is scaled to fit, not cut.
        FittedText(At(origin, picture + 9.0f, (kTabHeight - ImGui::GetTextLineHeight() / Scale()) * 0.5f),
                   Px(each - picture - 13.0f), tab._textName.text, tab._goOn ? theme::Text : theme::TextDim, false,
                   tab._button.id + ".label");
        PopFont();
        // Makes the whole tab the last item again. SameLine for the next tab would otherwise
        // continue from the picture or the name.
        ImGui::SetCursorScreenPos(origin);
        ImGui::Dummy(Px(ImVec2(each, kTabHeight)));
    }
}

}  // namespace

void DrawCookingScreen(UIViewCooking& screen) {
    const float width = ImGui::GetContentRegionAvail().x / Scale();
    if (screen._skillGoal) {
        SkillGoalHeader(*screen._skillGoal, width, "cooking.goal");
        Gap(6.0f);
    }
    DrawTabs(screen, width);
    Gap(kGap * 0.5f);

    // What the goal header and the tabs left, minus the footer, a gap and three item spacings. The
    // spacing comes from ImGui in pixels, hence its division by Scale().
    const float pagesHeight =
        ImGui::GetContentRegionAvail().y / Scale() - kFooterHeight - kGap - ImGui::GetStyle().ItemSpacing.y * 3 / Scale();
    // A page higher than its region (a large text size) shows that it scrolls
    // to its start buttons.
    CarouselPages(
        "cooking.pages", screen.carousel, std::max(120.0f, pagesHeight),
        [&screen, pagesHeight](int index) {
            // The index is signed and checked at both ends, so one outside the list draws an empty
            // page.
            if (index >= 0 && static_cast<std::size_t>(index) < screen._uiItemCooking.size())
                DrawPage(*screen._uiItemCooking[static_cast<std::size_t>(index)], pagesHeight);
        },
        true);

    // The footer: the perfect dishes switch, and beside it Stop while the
    // screen's task runs.
    ButtonPerfectCook* perfect = screen._buttonPerfectCook;
    const bool running = screen.IsOwnTaskRunning();
    // The row is split only when the switch exists and the screen's own task runs; otherwise a
    // single button gets the full width.
    const float footerWidth = perfect && running ? (width - kGap) * 0.5f : width;
    if (perfect) {
        Button(perfect->_button, perfect->_text.text, Px(ImVec2(footerWidth, kFooterHeight)));
        // The frame takes the rectangle of the last item, so it has to follow the button directly.
        if (perfect->_goOn)
            ImGui::GetWindowDrawList()->AddRect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax(), theme::Accent,
                                                Px(kRounding), 0, Px(2.0f));
        // Only when Stop follows, since SameLine would otherwise pull whatever comes next onto
        // this row.
        if (running) ImGui::SameLine(0, Px(kGap));
    }
    StopButton(screen, footerWidth);
}
AG_REGISTER_DRAWER(UIViewCooking, DrawCookingScreen);

}  // namespace ag::draw
