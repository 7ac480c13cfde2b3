/*
 * Draws bound widgets with ImGui, starting at the cursor and only reading their state. Texts pass
 * through StripColour first, so measuring and drawing see the bare words and the colour from the
 * markup. Sliders end in ProgressBar with their normalized value, and BarWithText then writes over
 * the rectangle that bar left as the last item. Experience and cooking chips share MarkerChip,
 * whose width comes from MarkerChipWidth, so a caller can ask for it before drawing. Each font
 * pushed here is popped in the same function, after the text that needs it is measured and drawn.
 */
#include "ui/draw/WidgetsDraw.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "ui/widgets/ImageCookingBonus.h"
#include "ui/widgets/ImageEXP.h"
#include "ui/widgets/ImageItem.h"
#include "ui/widgets/ImageSecond.h"
#include "ui/widgets/SliderBonfire.h"
#include "ui/widgets/SliderCombat.h"
#include "ui/widgets/SliderCustom.h"
#include "ui/widgets/SliderSkillExpRate.h"
#include "ui/widgets/SliderSkillMastery.h"
#include "ui/widgets/SliderSkillProficiency.h"
#include "ui/widgets/SliderTask.h"
#include "ui/widgets/TextFiremakingCampfire.h"
#include "util/GameUtils.h"

namespace ag::draw {

namespace {

ImU32 ToImU32(const Color& c) {
    // Clamping comes first because Rgba shifts the channels together without masking, so a value
    // above 255 would spill into the next channel. Adding 0.5 rounds to nearest: 0.5 gives 128,
    // and 1.0 gives 255.
    auto channel = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return theme::Rgba(channel(c.r), channel(c.g), channel(c.b), channel(c.a));
}

ImU32 ColourOf(std::string_view html, ImU32 fallback) {
    // An empty colour string keeps the caller's colour and is never parsed.
    if (html.empty()) return fallback;
    return ToImU32(GameUtils::GetColorFromHtmlString(html));
}

// Splits a "<color=X>text</color>" markup into its colour and plain text.
std::string_view StripColour(std::string_view text, ImU32& colour) {
    constexpr std::string_view open = "<color=";
    constexpr std::string_view close = "</color>";
    // Text that does not begin with the markup comes back whole and leaves `colour` untouched.
    // substr shortens itself on a text shorter than the prefix, so no length check is needed.
    if (text.substr(0, open.size()) != open) return text;
    const std::size_t end = text.find('>');
    if (end == std::string_view::npos) return text;
    // `colour` is both input and output: the caller's value is the fallback for an empty colour
    // name. With a seven-character colour value the bracket is found at index 14, so substr(7, 7)
    // is exactly that value.
    colour = ColourOf(text.substr(open.size(), end - open.size()), colour);
    std::string_view inner = text.substr(end + 1);
    // The closing tag is optional. The size test comes first because the subtraction is unsigned
    // and would wrap round on a shorter text.
    if (inner.size() >= close.size() && inner.substr(inner.size() - close.size()) == close)
        inner.remove_suffix(close.size());
    // The result is a view into `text`, so the caller's string must outlive it.
    return inner;
}

// A filled rounded chip at the cursor of `width` x `height` pixels.
void Chip(ImVec2 size, ImU32 background) {
    // The dummy reserves the space in the layout and becomes the last item, whose rectangle the
    // fill then uses. A radius of half the height makes the ends round.
    ImGui::Dummy(size);
    ImGui::GetWindowDrawList()->AddRectFilled(ImGui::GetItemRectMin(), ImGui::GetItemRectMax(), background,
                                              size.y * 0.5f);
}

// Text centred vertically at `at` (x) within a band starting at `top` of `height`.
void TextInBand(ImVec2 at, float height, std::string_view text, ImU32 colour) {
    // Both ends are passed because a string_view need not end in a null character.
    const ImVec2 textSize = ImGui::CalcTextSize(text.data(), text.data() + text.size());
    ImGui::GetWindowDrawList()->AddText(ImVec2(at.x, at.y + (height - textSize.y) * 0.5f), colour, text.data(),
                                        text.data() + text.size());
}

// A bar with its text centred inside it.
void BarWithText(const UISlider& slider, ImVec2 size, ImU32 fill, const TextElement& text) {
    ProgressBar(slider.normalized(), size, fill);
    if (text.text.empty()) return;
    // Read straight after the bar, since another item submitted in between would replace the
    // rectangle.
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    PushFont(FontSize::Small);
    ImU32 colour = theme::Text;
    const std::string_view shown = StripColour(text.text, colour);
    const ImVec2 textSize = ImGui::CalcTextSize(shown.data(), shown.data() + shown.size());
    // A text of 60 pixels in a bar of 100 starts 20 in; one of 120 starts at -10 and runs over
    // both ends equally.
    const ImVec2 at(min.x + (max.x - min.x - textSize.x) * 0.5f, min.y + (max.y - min.y - textSize.y) * 0.5f);
    ImDrawList* dl = ImGui::GetWindowDrawList();
    // The dark copy, one pixel down and right, goes first so that the text lies on top of its
    // shadow.
    dl->AddText(ImVec2(at.x + 1, at.y + 1), theme::Rgba(0, 0, 0, 160), shown.data(), shown.data() + shown.size());
    dl->AddText(at, colour, shown.data(), shown.data() + shown.size());
    PopFont();
}

// A chip with a round marker (a picture, or a letter on a coloured disc) and a label.
// A marker chip's width in pixels: the marker, its label in the small font and their padding.
float MarkerChipWidth(float height, std::string_view label) {
    // Pushes the small font itself, because ImageEXPWidth calls it outside any chip and the width
    // must match the font MarkerChip draws with.
    PushFont(FontSize::Small);
    const float labelWidth = ImGui::CalcTextSize(label.data(), label.data() + label.size()).x;
    PopFont();
    // One of the three paddings lies between marker and label, the other two after the label. At
    // scale 1, height 28 and a label of 40 give 28 + 18 + 40 = 86.
    return Px(height) + Px(6) * 3 + labelWidth;
}

// A null `picture` selects the letter on a disc; otherwise `letter` and `markerColour` are unused.
// A pointer to an empty optional still takes the picture branch, where Image draws its
// placeholder.
void MarkerChip(float height, const std::optional<ag::Image>* picture, std::string_view letter, ImU32 markerColour,
                std::string_view label, ImU32 labelColour) {
    const float h = Px(height);
    const float pad = Px(6);
    const ImVec2 chip(MarkerChipWidth(height, label), h);
    PushFont(FontSize::Small);
    // Taken before Chip moves the cursor; everything inside the chip is placed from it.
    const ImVec2 start = ImGui::GetCursorScreenPos();
    Chip(chip, theme::PanelRaised);
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const float marker = h - Px(6);
    const ImVec2 markerMin(start.x + Px(3), start.y + Px(3));
    if (picture) {
        ImGui::SetCursorScreenPos(markerMin);
        Image(*picture, ImVec2(marker, marker));
        // The chip again as the last item, so that SameLine continues after the whole chip.
        ImGui::SetCursorScreenPos(start);
        ImGui::Dummy(chip);
    } else {
        // This branch only adds to the draw list, so the chip stays the last item without being
        // submitted again.
        const ImVec2 centre(markerMin.x + marker * 0.5f, markerMin.y + marker * 0.5f);
        dl->AddCircleFilled(centre, marker * 0.5f, markerColour);
        // The circle keeps its size at any text size: a letter wider than it is set smaller.
        ImVec2 letterSize = ImGui::CalcTextSize(letter.data(), letter.data() + letter.size());
        float letterFont = ImGui::GetFontSize();
        const float room = marker * 0.84f;
        if (letterSize.x > room) {
            // The font is scaled before letterSize is overwritten, as both need the measured
            // width. With a marker of 22 the room is 18.48, so a letter 20 wide is drawn at 0.924
            // of the font size.
            letterFont *= room / letterSize.x;
            letterSize = ImVec2(room, letterSize.y * room / letterSize.x);
        }
        dl->AddText(ImGui::GetFont(), letterFont, ImVec2(centre.x - letterSize.x * 0.5f, centre.y - letterSize.y * 0.5f),
                    theme::Ground, letter.data(), letter.data() + letter.size());
    }
    TextInBand(ImVec2(start.x + h + pad, start.y), h, label, labelColour);
    PopFont();
}

}  // namespace

// ---- Texts -------------------------------------------------------------------

void WidgetText(const TextElement& text, FontSize size, ImU32 colour, float centredWidth) {
    // An empty text takes no space in the layout either.
    if (text.text.empty()) return;
    const std::string_view shown = StripColour(text.text, colour);
    PushFont(size);
    if (centredWidth > 0.0f)
        TextCentered(shown, centredWidth, colour);
    else
        Text(shown, colour);
    PopFont();
}

void WidgetTextFitted(const TextElement& text, FontSize size, ImU32 colour, float width, std::string_view id) {
    if (text.text.empty()) return;
    const std::string_view shown = StripColour(text.text, colour);
    PushFont(size);
    // The font pushed above is the first one FittedText tries before going smaller.
    FittedText(ImGui::GetCursorScreenPos(), width, shown, colour, false, id);
    PopFont();
}

void WidgetText(const TextFiremakingCampfire& widget, FontSize size) {
    WidgetText(widget._textCampfire, size, widget.isOn ? theme::Accent : theme::TextDim);
    // The effect line depends on its own flag, not on isOn, and stays small whatever `size` is.
    if (widget.effectVisible) WidgetText(widget._textCampfireEffect, FontSize::Small, theme::Good);
}

// ---- Sliders -----------------------------------------------------------------

void WidgetSlider(const UISlider& slider, ImVec2 size, ImU32 fill) { ProgressBar(slider.normalized(), size, fill); }
void WidgetSlider(const SliderSkillExpRate& widget, ImVec2 size) { WidgetSlider(widget._slider, size, theme::Experience); }
void WidgetSlider(const SliderSkillMastery& widget, ImVec2 size) { WidgetSlider(widget._slider, size, theme::Mastery); }
void WidgetSlider(const SliderSkillProficiency& widget, ImVec2 size) {
    WidgetSlider(widget._slider, size, theme::Proficiency);
}
void WidgetSlider(const SliderTask& widget, ImVec2 size) { WidgetSlider(widget._slider, size, kTaskColour); }
void WidgetSlider(const SliderHP& widget, ImVec2 size) {
    // Without a text an empty element is passed, which makes BarWithText stop after the bar. The
    // temporary lives until the call returns, so views into it stay valid.
    BarWithText(widget._slider, size, kHitpointsColour, widget._hasText ? widget._text : TextElement{});
}
void WidgetSlider(const SliderAttackDelay& widget, ImVec2 size) {
    BarWithText(widget._slider, size, kAttackDelayColour, widget._hasText ? widget._text : TextElement{});
}
void WidgetSlider(const SliderBonfire& widget, ImVec2 size) { WidgetSlider(widget._slider, size, kBonfireColour); }
void WidgetSlider(const SliderCustom& widget, ImVec2 size, ImU32 fill) { WidgetSlider(widget._slider, size, fill); }

// ---- Pictures ----------------------------------------------------------------

void WidgetImageItem(const ImageItem& widget, float size) {
    const float side = Px(size);
    const ImVec2 start = ImGui::GetCursorScreenPos();
    // The group makes picture and name one item for the layout that follows.
    ImGui::BeginGroup();
    Image(widget._image, ImVec2(side, side));
    if (widget.countVisible && !widget._textCount.text.empty()) {
        PushFont(FontSize::Small);
        const std::string& count = widget._textCount.text;
        const ImVec2 textSize = ImGui::CalcTextSize(count.c_str());
        const float pad = Px(3);
        // The badge hangs over the picture's corner by `pad` and reserves no space. At scale 1, a
        // side of 60 and a count of 20 x 14 put it from (37, 47.5) to (63, 63), relative to the
        // picture.
        const ImVec2 max(start.x + side + pad, start.y + side + pad);
        const ImVec2 min(max.x - textSize.x - pad * 2, max.y - textSize.y - pad * 0.5f);
        ImDrawList* dl = ImGui::GetWindowDrawList();
        dl->AddRectFilled(min, max, theme::Overlay, Px(5));
        const ImU32 colour = widget.countColour ? ColourOf(*widget.countColour, theme::Text) : theme::Text;
        dl->AddText(ImVec2(min.x + pad, min.y + pad * 0.25f), colour, count.c_str());
        PopFont();
    }
    if (widget._showName && !widget._textName.text.empty()) {
        PushFont(FontSize::Small);
        TextCentered(widget._textName.text, side, theme::TextDim);
        PopFont();
    }
    ImGui::EndGroup();
}

void WidgetImageEXP(const ImageEXP& widget, float height) {
    const std::string& amount = widget._textCount.text;
    // The first flag set wins, and with none set the chip shows the plain experience marker.
    if (widget._goSkill) {
        MarkerChip(height, &widget._image, "", theme::Experience, amount, theme::Text);
    } else if (widget._goSkillMastery) {
        MarkerChip(height, nullptr, "M", theme::Mastery, amount, theme::Mastery);
    } else if (widget._goSkillProficiency) {
        MarkerChip(height, nullptr, "P", theme::Proficiency, amount, theme::Proficiency);
    } else {
        MarkerChip(height, nullptr, "XP", theme::Experience, amount, theme::Experience);
    }
}

float ImageEXPWidth(const ImageEXP& widget, float height) { return MarkerChipWidth(height, widget._textCount.text); }

void WidgetImageSecond(const ImageSecond& widget, float height) {
    const float h = Px(height);
    const ImVec2 start = ImGui::GetCursorScreenPos();
    PushFont(FontSize::Small);
    const std::string& text = widget._textCount.text;
    const float labelWidth = ImGui::CalcTextSize(text.c_str()).x;
    // The label starts 4 units after the square holding the clock, which leaves 6 units at the
    // right end.
    Chip(ImVec2(h + Px(10) + labelWidth, h), theme::PanelRaised);
    // A clock face: a ring and two hands.
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const float radius = h * 0.32f;
    const ImVec2 centre(start.x + h * 0.5f + Px(2), start.y + h * 0.5f);
    // Zero segments lets ImGui choose the count from the radius.
    dl->AddCircle(centre, radius, theme::Accent, 0, Px(2));
    dl->AddLine(centre, ImVec2(centre.x, centre.y - radius * 0.7f), theme::Accent, Px(1.5f));
    dl->AddLine(centre, ImVec2(centre.x + radius * 0.55f, centre.y), theme::Accent, Px(1.5f));
    TextInBand(ImVec2(start.x + h + Px(4), start.y), h, text, theme::Text);
    PopFont();
}

void WidgetImageCookingBonus(const ImageCookingBonus& widget, float height) {
    const std::string& chance = widget._textChance.text;
    // The first flag set decides the marker. Unlike WidgetImageEXP there is no fallback: with no
    // flag set, nothing is drawn and the cursor stays put.
    if (widget._goSuccess)
        MarkerChip(height, nullptr, "S", theme::Good, chance, theme::Text);
    else if (widget._goPerfect)
        MarkerChip(height, nullptr, "P", theme::Accent, chance, theme::Text);
    else if (widget._goMultiple)
        MarkerChip(height, nullptr, "x2", theme::Experience, chance, theme::Text);
    else if (widget._goNoUse)
        MarkerChip(height, nullptr, "N", theme::Mastery, chance, theme::Text);
}

}  // namespace ag::draw
