#pragma once
// The drawing toolkit every view's Draw code uses: the canvas scale, fonts,
// the theme, and the common elements (buttons that record their rectangles
// for automation, pictures from the texture cache, progress bars, panels).
//
// Coordinates: the canvas is laid out in logical units, always 540 wide and
// as high as the screen gives at the canvas scale (960 in the default
// portrait window, more on a taller phone, less on a turned one); Px() turns
// logical units into pixels for the current window size and screen density.
// Draw code never uses raw pixel numbers.
#include <imgui.h>

#include <optional>
#include <string>
#include <string_view>

#include "data/ImageManager.h"
#include "platform/UIElements.h"
#include "ui/screens/SkillTaskUIView.h"
#include "util/GameUtils.h"

namespace ag::draw {

inline constexpr float kCanvasWidth = 540.0f;
// The height the canvas is designed for: a screen lower than this at the
// width's scale shows the canvas smaller (bars left and right) until its
// touch targets would get too small; only then is the canvas laid out lower.
inline constexpr float kCanvasHeight = 960.0f;
// The lowest canvas: a screen lower than this shows the canvas smaller. A
// phone turned in a browser (320 CSS pixels under the address bar) is laid
// out at the smallest scale just above it.
inline constexpr float kLowestCanvasHeight = 440.0f;
// The smallest scale in points (CSS pixels on a page) per logical unit: a
// phone 390 points wide shows the 540 units at this scale.
inline constexpr float kSmallestPointsPerUnit = 390.0f / 540.0f;
// The smallest width and height of a widget a finger taps, in logical units:
// 44 CSS pixels on a phone 390 pixels wide, across which the canvas's 540
// units are drawn (the smallest scale keeps them so on any screen).
inline constexpr float kTapSize = 61.0f;
// The bands of the canvas, in logical units. The top bar holds one row of
// buttons a finger taps, two on a skill screen with buttons of its own.
inline constexpr float kTopBarOneRow = kTapSize + 19.0f;
inline constexpr float kTopBarTwoRows = 2.0f * kTapSize + 20.0f;
inline constexpr float kBottomMenuHeight = 235.0f;
// Under the top bar, a band of its own for the notices: they never cover a
// control or a value of the screen below.
inline constexpr float kNoticeBandHeight = 52.0f;

float Scale();  // pixels per logical unit
// The top bar's height in this frame, set by the screens' drawing before
// anything below the bar is placed.
float TopBarHeight();
void SetTopBarHeight(float height);
// The canvas's height in logical units (at least kLowestCanvasHeight).
float CanvasHeight();
inline float Px(float logical) { return logical * Scale(); }
inline ImVec2 Px(ImVec2 logical) { return ImVec2(logical.x * Scale(), logical.y * Scale()); }

enum class FontSize { Small, Normal, Large };
void PushFont(FontSize size);
void PopFont();

namespace theme {
// A warm woodland palette: dark bark panels on a deep green-grey ground,
// amber accents, cream text.
inline constexpr ImU32 Rgba(int r, int g, int b, int a = 255) {
    return static_cast<ImU32>(r) | (static_cast<ImU32>(g) << 8) | (static_cast<ImU32>(b) << 16) |
           (static_cast<ImU32>(a) << 24);
}
inline constexpr ImU32 Ground = Rgba(0x1E, 0x26, 0x22);
inline constexpr ImU32 Panel = Rgba(0x2E, 0x36, 0x30);
inline constexpr ImU32 PanelRaised = Rgba(0x3A, 0x44, 0x3C);
inline constexpr ImU32 PanelBorder = Rgba(0x56, 0x62, 0x55);
inline constexpr ImU32 Accent = Rgba(0xE8, 0xA6, 0x3C);
inline constexpr ImU32 AccentDark = Rgba(0xA8, 0x6E, 0x1E);
inline constexpr ImU32 Text = Rgba(0xF3, 0xEB, 0xD8);
inline constexpr ImU32 TextDim = Rgba(0xB4, 0xAE, 0x9C);
inline constexpr ImU32 Good = Rgba(0x39, 0xEC, 0x70);
inline constexpr ImU32 Bad = Rgba(0xFF, 0x85, 0x79);
inline constexpr ImU32 Experience = Rgba(0x6C, 0xC4, 0xF0);
inline constexpr ImU32 Mastery = Rgba(0xC9, 0x8B, 0xF2);
inline constexpr ImU32 Proficiency = Rgba(0xF2, 0xD0, 0x5C);
inline constexpr ImU32 ProgressBack = Rgba(0x15, 0x1A, 0x17);
inline constexpr ImU32 ProgressFill = Rgba(0x7B, 0xC9, 0x5A);
inline constexpr ImU32 LockVeil = Rgba(0x10, 0x12, 0x10, 0xC0);
inline constexpr ImU32 Overlay = Rgba(0x05, 0x07, 0x06, 0xA8);
}  // namespace theme

// Draws the button (label centred, hover and pressed states, dimmed when not
// interactable), records its rectangle under button.id and, when pressed,
// calls button.Click(). Returns whether it was clicked this frame. A size of
// 0 on an axis fits the label. Nothing is drawn when button.visible is false.
bool Button(UIButton& button, std::string_view label, ImVec2 size = ImVec2(0, 0));
// The same as an invisible click area of `size` at the cursor (for cards the
// caller draws itself), with a hover and pressed highlight.
bool ClickArea(UIButton& button, ImVec2 size);
// Records the last drawn item's rectangle under `id` (for automation).
void RecordWidget(std::string_view id);
// The same with the text the item shows (checked by scripts' `expect-text`).
void RecordWidget(std::string_view id, std::string_view text);
// Records a rectangle drawn without an ImGui item (pixels, cut to the clip rectangle).
// `cut`: the widget is drawn shortened (an ellipsis) even where its box fits.
void RecordWidgetRect(std::string_view id, ImVec2 min, ImVec2 max, bool cut = false);
// Records the current window's rectangle under `id` (an area a finger scrolls).
void RecordWindow(std::string_view id);
// Records the last drawn item as a widget a finger taps or drags (a button,
// a slider, a text field), with its whole size even where a list clips it.
void RecordTapTarget(std::string_view id);
// Whether widgets are recorded this frame: draw code that composes an id
// (a key, an index) skips that work in a player's window.
bool RecordingWidgets();
// Records only the text a widget shows, under the id its rectangle is
// recorded with (a card's name on its click area). Buttons record their
// labels themselves. Nothing is kept unless the automation is active.
void RecordWidgetText(std::string_view id, std::string_view text);

// A picture from the texture cache; a neutral frame with a question mark when
// there is no picture or its file cannot be read.
void Image(const std::optional<ag::Image>& image, ImVec2 size, float alpha = 1.0f);
// A horizontal bar filled to `fraction` (clamped into [0, 1]).
void ProgressBar(float fraction, ImVec2 size, ImU32 fill = theme::ProgressFill);

// A rounded panel of `size` (0 height: grows with its content) at the cursor;
// content is drawn between BeginPanel and EndPanel.
void BeginPanel(const char* id, ImVec2 size, ImU32 background = theme::Panel);
void EndPanel();

// Vertical space of `logical` units at the cursor.
inline void Gap(float logical) { ImGui::Dummy(Px(ImVec2(1.0f, logical))); }

// Text helpers in the theme's colours.
void Text(std::string_view text, ImU32 colour = theme::Text);
void TextCentered(std::string_view text, float width, ImU32 colour = theme::Text);

// --- Placement, colours, glyphs and the shared buttons of the screens ---
// The sum of two points or sizes, in pixels.
inline ImVec2 Add(ImVec2 a, ImVec2 b) { return ImVec2(a.x + b.x, a.y + b.y); }
// The width in pixels of `text` in the font of `size`.
float TextWidth(const std::string& text, FontSize size);

// `origin` moved by a logical offset, in pixels.
inline ImVec2 At(ImVec2 origin, float x, float y) { return ImVec2(origin.x + Px(x), origin.y + Px(y)); }
inline void MoveTo(ImVec2 origin, float x, float y) { ImGui::SetCursorScreenPos(At(origin, x, y)); }

ImU32 ToU32(const Color& colour);
// The colour lightened towards white by `amount` in 0..1.
ImU32 Shade(ImU32 colour, float amount);

enum class Glyph { Home, Menu, MusicOn, MusicOff, Star, List, Drop, Flag, Lock, Gear };
// A glyph centred at `centre`, `size` pixels across.
void DrawGlyph(ImDrawList* dl, Glyph glyph, ImVec2 centre, float size, ImU32 colour);

// Square buttons of `size` logical units at the cursor.
bool IconButton(UIButton& button, Glyph glyph, float size);
bool PictureButton(UIButton& button, const std::optional<ag::Image>& picture, float size);
// A rounded button with a picture and a label; `highlight` uses the accent.
bool PillButton(UIButton& button, const std::optional<ag::Image>& picture, std::string_view label, float width,
                float height, bool highlight);
// One line of text cut with an ellipsis to `width` logical units; recorded
// as `id` (when set), marked cut when the ellipsis was needed.
void ClippedText(const std::string& text, float width, ImU32 colour, std::string_view id = {});
// One line of text shown whole in `width` pixels from `pos` (its top left):
// in the current font, else in the small font, else in the small font scaled
// down until it fits. Centred in the width when `centred`. Recorded as `id`
// (when set). Returns the height of the line drawn.
float FittedText(ImVec2 pos, float width, std::string_view text, ImU32 colour, bool centred,
                 std::string_view id = {});

// The screen's Stop button, a full-width pill of `width` logical units, drawn
// only while the screen's own task runs. Returns whether it was clicked.
bool StopButton(SkillTaskUIView& screen, float width);

// --- The frame side: the window sets these up; draw code does not call them. ---

// Where the canvas sits in a display of `display` ImGui units, with
// `unitsPerPoint` ImGui units to a point (a page's CSS pixel): the canvas is
// as high as the display and centred across it. Its scale fills the width
// while that leaves at least kCanvasHeight units of height (a tall phone gets
// a taller canvas); on a wider display it shows the 540 x 960 design whole,
// but never below kSmallestPointsPerUnit, where the canvas gets lower instead
// (a turned phone), down to kLowestCanvasHeight. A display without area keeps
// scale 1 and the design's size.
struct CanvasLayout {
    float scale = 1.0f;
    ImVec2 origin{0, 0};
    ImVec2 size{kCanvasWidth, kCanvasHeight};
    // The height in logical units.
    float height = kCanvasHeight;
};
CanvasLayout ComputeCanvasLayout(ImVec2 display, float unitsPerPoint = 1.0f);
void SetCanvasLayout(const CanvasLayout& layout);
const CanvasLayout& CurrentCanvasLayout();

// The theme's colours, rounding and spacing, with sizes for `scale`.
void ApplyTheme(ImGuiStyle& style, float scale);

// A press that moves less than this many units before it is let go is a
// tap; past it, a drag.
inline constexpr float kTapSlop = 12.0f;
// The press let go in this frame was a tap: it never moved kTapSlop from where it began.
bool IsTap();

// A finger's (or the mouse's) vertical drag scrolls the canvas's windows, as a
// phone's lists scroll: a press that first moves up or down scrolls the
// windows around the one under it (the outermost that can still move that
// way first, then the one inside it), and the press no longer clicks what it
// began on. A press that first moves sideways is left to the carousels and
// sliders. A flick glides on after the finger lifts and slows to a stop; a
// new press stops it. Called once a frame after ImGui::NewFrame and
// motion::BeginFrame, with the frame's time (seconds).
void ScrollWithDrag(double time);
// A flicked window is still gliding.
bool Gliding();

}  // namespace ag::draw
