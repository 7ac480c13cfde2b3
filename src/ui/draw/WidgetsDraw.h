#pragma once
// Drawing of the bound widgets at the cursor, so screens can place them where
// they like. Each helper only reads the widget's output state.
//
// Texts: any widget with a `_text` (TextSkillMastery, TextSkillLevel,
// TextSkillExp, TextGold, ...) draws through WidgetText; texts carrying a
// "<color=...>" markup are drawn in that colour without the markup.
// Sliders are themed progress bars: experience blue, mastery purple,
// proficiency gold, task green, hit points red.
//
// Sizes: slider sizes are in pixels, as for draw::ProgressBar (pass Px(...));
// the picture and chip sizes are in logical units and scaled here.
#include <imgui.h>

#include "ui/draw/UiDraw.h"
#include "util/LocalizeFormat.h"

namespace ag {
class UISlider;
class SliderSkillExpRate;
class SliderSkillMastery;
class SliderSkillProficiency;
class SliderTask;
class SliderHP;
class SliderAttackDelay;
class SliderBonfire;
class SliderCustom;
class ImageItem;
class ImageEXP;
class ImageSecond;
class ImageCookingBonus;
class TextFiremakingCampfire;
}  // namespace ag

namespace ag::draw {

inline constexpr ImU32 kHitpointsColour = theme::Rgba(0xE0, 0x4E, 0x45);
inline constexpr ImU32 kTaskColour = theme::ProgressFill;
inline constexpr ImU32 kAttackDelayColour = theme::Accent;
inline constexpr ImU32 kBonfireColour = theme::Rgba(0xF0, 0x80, 0x30);

// A text element in `size` and `colour` (a colour markup in the text wins).
// A width above 0 centres it in that width.
void WidgetText(const TextElement& text, FontSize size = FontSize::Normal, ImU32 colour = theme::Text,
                float centredWidth = 0.0f);

template <class W>
    requires requires(const W& w) { w._text.text; }
void WidgetText(const W& widget, FontSize size = FontSize::Normal, ImU32 colour = theme::Text,
                float centredWidth = 0.0f) {
    WidgetText(widget._text, size, colour, centredWidth);
}

// A text element on one line of `width` pixels at the cursor, drawn smaller
// where it would run past it (a large text size); recorded as `id` when set.
void WidgetTextFitted(const TextElement& text, FontSize size, ImU32 colour, float width, std::string_view id = {});

// The bonfire state line and, while it burns, its effect.
void WidgetText(const TextFiremakingCampfire& widget, FontSize size = FontSize::Normal);

// A slider as a progress bar of its normalized value.
void WidgetSlider(const UISlider& slider, ImVec2 size, ImU32 fill);
void WidgetSlider(const SliderSkillExpRate& widget, ImVec2 size);      // blue
void WidgetSlider(const SliderSkillMastery& widget, ImVec2 size);      // purple
void WidgetSlider(const SliderSkillProficiency& widget, ImVec2 size);  // gold
void WidgetSlider(const SliderTask& widget, ImVec2 size);              // green
void WidgetSlider(const SliderHP& widget, ImVec2 size);                // red, with its text inside
void WidgetSlider(const SliderAttackDelay& widget, ImVec2 size);       // amber, with its text inside
void WidgetSlider(const SliderBonfire& widget, ImVec2 size);           // orange
void WidgetSlider(const SliderCustom& widget, ImVec2 size, ImU32 fill = theme::ProgressFill);

// The item's picture in a square of `size`, its count in a badge in the lower
// right corner (in the count's colour) and, when the widget has one, its name
// below the picture.
void WidgetImageItem(const ImageItem& widget, float size);
// A rounded chip of `height`: the marker of the experience kind (the skill's
// picture for the skill marker, else a coloured letter) and the amount.
void WidgetImageEXP(const ImageEXP& widget, float height = 28.0f);
// The width WidgetImageEXP draws the marker at, in pixels.
float ImageEXPWidth(const ImageEXP& widget, float height = 28.0f);
// A clock chip with the duration ("1.5s").
void WidgetImageSecond(const ImageSecond& widget, float height = 28.0f);
// A chip with the bonus kind's marker and its chance.
void WidgetImageCookingBonus(const ImageCookingBonus& widget, float height = 28.0f);

}  // namespace ag::draw
