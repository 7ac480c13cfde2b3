#include "ui/draw/UiDraw.h"

#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/draw/Fling.h"
#include "ui/draw/Fonts.h"
#include "ui/draw/PixelMotion.h"
#include "util/LocalizeFormat.h"
#include "ui/draw/TextureCache.h"
#include "ui/draw/UiAutomation.h"

namespace ag::draw {
namespace {

// Scale() reads this, so pixel sizes worked out before SetCanvasLayout do not match those worked
// out after it.
CanvasLayout g_layout;

ImVec4 Colour(ImU32 c) { return ImGui::ColorConvertU32ToFloat4(c); }

ImU32 WithAlpha(ImU32 c, float alpha) {
    ImVec4 v = Colour(c);
    // The factor multiplies the colour's own alpha instead of replacing it: 0.5 dimmed by 0.45
    // becomes 0.225.
    v.w *= std::clamp(alpha, 0.0f, 1.0f);
    return ImGui::ColorConvertFloat4ToU32(v);
}

// Moves red, green and blue the given share of the way to white and leaves alpha alone: a channel
// of 0.2 with amount 0.25 becomes 0.4.
ImU32 Lighten(ImU32 c, float amount) {
    ImVec4 v = Colour(c);
    v.x += (1.0f - v.x) * amount;
    v.y += (1.0f - v.y) * amount;
    v.z += (1.0f - v.z) * amount;
    return ImGui::ColorConvertFloat4ToU32(v);
}


// Text centred in a rectangle and clipped to it.
// A text wider than the box (less a small margin) is scaled down to fit.
void CentredText(ImDrawList* dl, ImVec2 min, ImVec2 max, std::string_view text, ImU32 colour) {
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    ImVec2 size = ImGui::CalcTextSize(begin, end);
    float fontSize = ImGui::GetFontSize();
    const float room = max.x - min.x - Px(8);
    if (size.x > room && room > 0.0f) {
        fontSize *= room / size.x;
        size = ImVec2(room, size.y * room / size.x);
    }
    const ImVec2 at(std::floor(min.x + std::max(0.0f, (max.x - min.x - size.x) * 0.5f)),
                    std::floor(min.y + (max.y - min.y - size.y) * 0.5f));
    dl->PushClipRect(min, max, true);
    dl->AddText(ImGui::GetFont(), fontSize, at, colour, begin, end);
    dl->PopClipRect();
}

struct Panel {
    ImDrawListSplitter splitter;
    ImVec2 start;
    ImVec2 size;
    ImVec2 padding;
    ImU32 background;
    // The window's right content edge outside the panel, restored at the end.
    float workMaxX;
    // Belongs to ContentRegionRect as workMaxX belongs to WorkRect; BeginPanel narrows both.
    float contentMaxX;
};
// The open panels, innermost last. Panels are kept after they end and used
// again by the next panel at the same depth, so the splitter's channels keep
// their buffers from frame to frame instead of being made anew for each panel.
struct PanelStack {
    // Held by pointer, so growing the pool for a deeper panel does not move the splitter an outer
    // panel is still using.
    std::vector<std::unique_ptr<Panel>> pool;
    // Panels begun and not yet ended: pool[open - 1] is the innermost one and pool[open] the next
    // to be used again.
    std::size_t open = 0;
};
PanelStack& Panels() {
    static PanelStack panels;
    return panels;
}

}  // namespace

float Scale() { return g_layout.scale; }
float CanvasHeight() { return g_layout.height; }

namespace {
float g_topBarHeight = kTopBarTwoRows;
}  // namespace

float TopBarHeight() { return g_topBarHeight; }
void SetTopBarHeight(float height) { g_topBarHeight = height; }

CanvasLayout ComputeCanvasLayout(ImVec2 display, float unitsPerPoint) {
    CanvasLayout layout;
    if (!(display.x > 0.0f) || !(display.y > 0.0f)) return layout;
    const float smallest = kSmallestPointsPerUnit * (unitsPerPoint > 0.0f ? unitsPerPoint : 1.0f);
    float scale = std::min(display.x / kCanvasWidth, std::max(display.y / kCanvasHeight, smallest));
    if (display.y / scale < kLowestCanvasHeight) scale = display.y / kLowestCanvasHeight;
    layout.scale = scale;
    // The design's height exactly where it is shown whole (no rounding of the division).
    layout.height = scale == display.y / kCanvasHeight ? kCanvasHeight : display.y / scale;
    layout.size = ImVec2(kCanvasWidth * scale, display.y);
    layout.origin = ImVec2(std::floor((display.x - layout.size.x) * 0.5f), 0.0f);
    return layout;
}

void SetCanvasLayout(const CanvasLayout& layout) { g_layout = layout; }
const CanvasLayout& CurrentCanvasLayout() { return g_layout; }

void ApplyTheme(ImGuiStyle& style, float scale) {
    style = ImGuiStyle();
    style.WindowPadding = ImVec2(12, 12);
    style.FramePadding = ImVec2(12, 8);
    style.ItemSpacing = ImVec2(10, 8);
    style.ItemInnerSpacing = ImVec2(8, 6);
    style.ScrollbarSize = 10;
    style.GrabMinSize = 12;
    style.WindowRounding = 0;
    style.ChildRounding = 10;
    style.FrameRounding = 8;
    style.PopupRounding = 10;
    style.ScrollbarRounding = 8;
    style.GrabRounding = 8;
    style.TabRounding = 8;
    style.WindowBorderSize = 0;
    style.ChildBorderSize = 1;
    style.FrameBorderSize = 0;
    style.DisabledAlpha = 0.45f;
    // A window shrunk to a few dozen pixels or less would scale the scroll
    // bar and the minimum window size below the one pixel ImGui accepts.
    constexpr float kSmallestStyleScale = 0.1f;
    style.ScaleAllSizes(std::max(scale, kSmallestStyleScale));

    ImVec4* c = style.Colors;
    c[ImGuiCol_Text] = Colour(theme::Text);
    c[ImGuiCol_TextDisabled] = Colour(theme::TextDim);
    c[ImGuiCol_WindowBg] = Colour(theme::Ground);
    c[ImGuiCol_ChildBg] = Colour(theme::Panel);
    c[ImGuiCol_PopupBg] = Colour(theme::PanelRaised);
    c[ImGuiCol_Border] = Colour(theme::PanelBorder);
    c[ImGuiCol_BorderShadow] = ImVec4(0, 0, 0, 0);
    c[ImGuiCol_FrameBg] = Colour(theme::ProgressBack);
    c[ImGuiCol_FrameBgHovered] = Colour(theme::PanelRaised);
    c[ImGuiCol_FrameBgActive] = Colour(theme::PanelBorder);
    c[ImGuiCol_TitleBg] = Colour(theme::Panel);
    c[ImGuiCol_TitleBgActive] = Colour(theme::PanelRaised);
    c[ImGuiCol_MenuBarBg] = Colour(theme::Panel);
    c[ImGuiCol_ScrollbarBg] = ImVec4(0, 0, 0, 0);
    c[ImGuiCol_ScrollbarGrab] = Colour(theme::PanelBorder);
    c[ImGuiCol_ScrollbarGrabHovered] = Colour(theme::AccentDark);
    c[ImGuiCol_ScrollbarGrabActive] = Colour(theme::Accent);
    c[ImGuiCol_CheckMark] = Colour(theme::Accent);
    c[ImGuiCol_SliderGrab] = Colour(theme::Accent);
    c[ImGuiCol_SliderGrabActive] = Colour(theme::AccentDark);
    c[ImGuiCol_Button] = Colour(theme::PanelRaised);
    c[ImGuiCol_ButtonHovered] = Colour(Lighten(theme::PanelRaised, 0.12f));
    c[ImGuiCol_ButtonActive] = Colour(theme::AccentDark);
    c[ImGuiCol_Header] = Colour(theme::PanelRaised);
    c[ImGuiCol_HeaderHovered] = Colour(Lighten(theme::PanelRaised, 0.12f));
    c[ImGuiCol_HeaderActive] = Colour(theme::AccentDark);
    c[ImGuiCol_Separator] = Colour(theme::PanelBorder);
    c[ImGuiCol_Tab] = Colour(theme::Panel);
    c[ImGuiCol_TabHovered] = Colour(theme::PanelRaised);
    c[ImGuiCol_TabActive] = Colour(theme::AccentDark);
    c[ImGuiCol_PlotHistogram] = Colour(theme::ProgressFill);
    c[ImGuiCol_ModalWindowDimBg] = Colour(theme::Overlay);
}

namespace {

// The press being followed: undecided until it moves past kTapSlop, then a
// scroll of the windows around the one it began on (or nothing, when it
// went sideways).
struct DragScroll {
    bool decided = false;
    ImGuiID window = 0;
    float fraction = 0.0f;
};
DragScroll g_dragScroll;

// The glide of the window last scrolled by a finger, once the finger lifted.
struct Glide {
    Fling fling;
    ImGuiID window = 0;
    float fraction = 0.0f;
    double lastTime = 0.0;
};
Glide g_glide;

// Speeds of a glide, in units a second: a slower lift leaves the list where
// it is, a glide ends below the stopping speed, and no flick is faster than the
// fastest.
constexpr float kGlideStartSpeed = 150.0f;
constexpr float kGlideStopSpeed = 20.0f;
constexpr float kGlideFastestSpeed = 6000.0f;

// The windows from the one the drag began on out to its root, kept for its buffer.
std::vector<ImGuiWindow*> g_dragChain;

// Whether the window has more than it shows and lets the pointer scroll it.
bool Scrolls(const ImGuiWindow& window) {
    return window.ScrollMax.y > 0.0f && !(window.Flags & ImGuiWindowFlags_NoScrollWithMouse);
}

// Scrolls the windows from `id` out to its root by the finger's travel `dy`
// (pixels; up scrolls down). The outermost window that can move takes the
// move, the next one inside what it could not: a screen scrolls into view
// before a list inside it scrolls on. Windows scroll by whole pixels: the part
// of a pixel left stays in `fraction`. False when whole pixels of the travel
// found no window to take them (every window is at its end that way).
bool ScrollChain(ImGuiID id, float dy, float& fraction) {
    std::vector<ImGuiWindow*>& chain = g_dragChain;
    chain.clear();
    for (ImGuiWindow* w = ImGui::FindWindowByID(id); w; w = w->ParentWindow) chain.push_back(w);
    float rest = fraction - dy;
    for (auto it = chain.rbegin(); it != chain.rend() && std::fabs(rest) >= 1.0f; ++it) {
        ImGuiWindow& w = **it;
        if (!Scrolls(w)) continue;
        const float to = std::clamp(w.Scroll.y + rest, 0.0f, std::max(0.0f, w.ScrollMax.y));
        const float move = std::trunc(to - w.Scroll.y);
        if (move == 0.0f) continue;
        rest -= move;
        ImGui::SetScrollY(&w, w.Scroll.y + move);
    }
    const bool placed = std::fabs(rest) < 1.0f;
    fraction = placed ? rest : 0.0f;
    return placed;
}

// A finger lifted from a scroll at `time`: the window it scrolled glides on.
void StartGlide(ImGuiID window, double time) {
    Glide& glide = g_glide;
    glide.fling.Release(time, Px(kGlideStartSpeed), Px(kGlideFastestSpeed));
    glide.window = glide.fling.Gliding() ? window : 0;
    glide.fraction = 0.0f;
    glide.lastTime = time;
}

// One frame of the glide: it moves its window until it slows to a stop, meets
// the window's end, or the window is no longer drawn. While it moves the
// picture changes every frame.
void GlideOn(double time) {
    Glide& glide = g_glide;
    if (!glide.fling.Gliding()) return;
    const ImGuiWindow* window = ImGui::FindWindowByID(glide.window);
    const float travel = glide.fling.Step(time - glide.lastTime, Px(kGlideStopSpeed));
    glide.lastTime = time;
    if (!window || !window->WasActive || !ScrollChain(glide.window, travel, glide.fraction)) glide.fling.Stop();
    if (glide.fling.Gliding()) motion::ChangeIn(0.0);
}

}  // namespace

bool IsTap() {
    const float slop = Px(kTapSlop);
    return ImGui::GetIO().MouseDragMaxDistanceSqr[0] < slop * slop;
}

bool Gliding() { return g_glide.fling.Gliding(); }

void ScrollWithDrag(double time) {
    const ImGuiContext& g = *GImGui;
    const ImGuiIO& io = g.IO;
    DragScroll& drag = g_dragScroll;
    if (!io.MouseDown[0]) {
        if (drag.window != 0) StartGlide(drag.window, time);
        drag = DragScroll{};
        GlideOn(time);
        return;
    }
    // A new press stops a glide where it is.
    if (io.MouseClicked[0]) g_glide.fling.Stop();
    if (!drag.decided) {
        const ImVec2 moved(io.MousePos.x - io.MouseClickedPos[0].x, io.MousePos.y - io.MouseClickedPos[0].y);
        if (std::fabs(moved.x) < Px(kTapSlop) && std::fabs(moved.y) < Px(kTapSlop)) return;
        drag.decided = true;
        // Only the canvas's own windows scroll this way (a movable window
        // such as the developer panel moves itself with a drag).
        const ImGuiWindow* under = g.HoveredWindow;
        const bool vertical = std::fabs(moved.y) > 2.0f * std::fabs(moved.x);
        if (!vertical || !under || !(under->RootWindow->Flags & ImGuiWindowFlags_NoMove)) return;
        // Where nothing around the press scrolls (the bottom menu's handle),
        // the drag stays with the widget pressed.
        bool scrolls = false;
        for (const ImGuiWindow* w = under; w; w = w->ParentWindow) scrolls = scrolls || Scrolls(*w);
        if (!scrolls) return;
        drag.window = under->ID;
        // The press became a scroll: letting go clicks nothing.
        ImGui::ClearActiveID();
    }
    if (drag.window == 0) return;
    g_glide.fling.Follow(time, io.MousePos.y);
    if (io.MouseDelta.y != 0.0f) ScrollChain(drag.window, io.MouseDelta.y, drag.fraction);
}

void PushFont(FontSize size) {
    ImFont* font = fonts::Get(size);
    // Something is pushed even when the wanted font is missing, so PopFont has a push to match.
    ImGui::PushFont(font ? font : ImGui::GetFont());
}

void PopFont() { ImGui::PopFont(); }

// Reads the rectangle of ImGui's last item, so it has to follow that item directly; another item
// in between, even a Dummy, would be recorded instead. After EndPanel the last item is the whole
// panel.
void RecordWidget(std::string_view id) {
    if (id.empty() || !UiAutomation::Instance().Active()) return;
    RecordWidgetRect(id, ImGui::GetItemRectMin(), ImGui::GetItemRectMax());
}

namespace {

void RecordRect(std::string_view id, ImVec2 min, ImVec2 max, bool shortened, ImVec2 tapSize) {
    // Only the part inside the current clip rectangle can be clicked.
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const ImVec2 clipMin = dl->GetClipRectMin();
    const ImVec2 clipMax = dl->GetClipRectMax();
    const bool cut = shortened || min.x < clipMin.x - 0.5f || min.y < clipMin.y - 0.5f || max.x > clipMax.x + 0.5f ||
                     max.y > clipMax.y + 0.5f;
    min = ImVec2(std::max(min.x, clipMin.x), std::max(min.y, clipMin.y));
    max = ImVec2(std::min(max.x, clipMax.x), std::min(max.y, clipMax.y));
    UiAutomation::Instance().Record(id, min, max, ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem),
                                    cut, tapSize);
}

}  // namespace

void RecordWidgetRect(std::string_view id, ImVec2 min, ImVec2 max, bool shortened) {
    if (id.empty() || !UiAutomation::Instance().Active()) return;
    RecordRect(id, min, max, shortened, ImVec2(0.0f, 0.0f));
}

void RecordWindow(std::string_view id) {
    if (id.empty() || !UiAutomation::Instance().Active()) return;
    const ImVec2 min = ImGui::GetWindowPos();
    RecordRect(id, min, Add(min, ImGui::GetWindowSize()), false, ImVec2(0.0f, 0.0f));
}

void RecordTapTarget(std::string_view id) {
    if (id.empty() || !UiAutomation::Instance().Active()) return;
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    RecordRect(id, min, max, false, ImVec2(max.x - min.x, max.y - min.y));
}

void RecordWidget(std::string_view id, std::string_view text) {
    RecordWidget(id);
    // The text is stored apart from the rectangle, so a widget that is clipped away still has its
    // text.
    RecordWidgetText(id, text);
}

void RecordWidgetText(std::string_view id, std::string_view text) { UiAutomation::Instance().RecordText(id, text); }

bool RecordingWidgets() { return UiAutomation::Instance().Active(); }

namespace {

// The shared part of Button and ClickArea: an invisible ImGui button that
// ignores input while the button is not interactable.
struct Press {
    bool pressed = false;
    bool hovered = false;
    bool held = false;
};

Press InvisiblePress(UIButton& button, std::string_view fallbackId, ImVec2 size) {
    // The id scope keeps the shared "##press" name distinct between buttons. Buttons without an id
    // depend on the fallback being different from its neighbours in the enclosing scope.
    const std::string_view id = button.id.empty() ? fallbackId : std::string_view(button.id);
    ImGui::PushID(id.data(), id.data() + id.size());
    ImGui::BeginDisabled(!button.interactable);
    Press p;
    // InvisibleButton asserts on a zero size, so each side is at least one pixel.
    p.pressed = ImGui::InvisibleButton("##press", ImVec2(std::max(size.x, 1.0f), std::max(size.y, 1.0f)));
    p.hovered = ImGui::IsItemHovered();
    p.held = ImGui::IsItemActive();
    // Neither this nor PopID submits an item, so callers can still ask ImGui for the button's
    // rectangle afterwards.
    ImGui::EndDisabled();
    ImGui::PopID();
    return p;
}

}  // namespace

bool Button(UIButton& button, std::string_view label, ImVec2 size) {
    if (!button.visible) return false;
    const ImVec2 textSize = ImGui::CalcTextSize(label.data(), label.data() + label.size());
    const ImVec2 padding = Px(ImVec2(16, 10));
    if (size.x <= 0) size.x = textSize.x + padding.x * 2;
    if (size.y <= 0) size.y = textSize.y + padding.y * 2;

    const Press p = InvisiblePress(button, label, size);
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const float rounding = std::min(Px(10), size.y * 0.5f);
    const float dim = button.interactable ? 1.0f : 0.45f;
    const ImU32 fill = p.held ? theme::AccentDark : p.hovered ? Lighten(theme::PanelRaised, 0.12f) : theme::PanelRaised;
    const ImU32 border = p.hovered || p.held ? theme::Accent : theme::PanelBorder;
    dl->AddRectFilled(min, max, WithAlpha(fill, dim), rounding);
    dl->AddRect(min, max, WithAlpha(border, dim), rounding, 0, std::max(1.0f, Px(1.5f)));
    // A label too wide for a button of a given size (a large text size) is set
    // in the small font, and scaled down where even that is too wide.
    ImFont* small = fonts::Get(FontSize::Small);
    const bool shrink = small && ImGui::GetFont() != small && textSize.x > size.x - Px(8);
    if (shrink) ImGui::PushFont(small);
    CentredText(dl, min, max, label, WithAlpha(button.interactable ? theme::Text : theme::TextDim, dim));
    if (shrink) ImGui::PopFont();

    RecordTapTarget(button.id);
    RecordWidgetText(button.id, label);
    if (p.pressed && button.interactable) {
        button.Click();
        return true;
    }
    return false;
}

bool ClickArea(UIButton& button, ImVec2 size) {
    if (!button.visible) return false;
    const Press p = InvisiblePress(button, "clickarea", size);
    if (p.hovered || p.held) {
        ImDrawList* dl = ImGui::GetWindowDrawList();
        const ImVec2 min = ImGui::GetItemRectMin();
        const ImVec2 max = ImGui::GetItemRectMax();
        dl->AddRectFilled(min, max, p.held ? theme::Rgba(255, 255, 255, 34) : theme::Rgba(255, 255, 255, 16), Px(10));
        dl->AddRect(min, max, WithAlpha(theme::Accent, 0.8f), Px(10), 0, std::max(1.0f, Px(1.5f)));
    }
    RecordTapTarget(button.id);
    if (p.pressed && button.interactable) {
        button.Click();
        return true;
    }
    return false;
}

void Image(const std::optional<ag::Image>& image, ImVec2 size, float alpha) {
    // The box is reserved before the texture is known, so the layout is the same for a picture and
    // for the placeholder.
    ImGui::Dummy(size);
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const Texture texture = image ? TextureCache::Instance().Get(*image) : Texture{};
    if (texture && texture.width > 0 && texture.height > 0) {
        // Fit the picture into the box, keeping its aspect.
        const float fit = std::min(size.x / texture.width, size.y / texture.height);
        // A 200 by 100 texture in a 50 by 50 box gets the smaller ratio, 0.25, so it is drawn 50
        // by 25 and starts 12.5 pixels down.
        const ImVec2 drawn(texture.width * fit, texture.height * fit);
        const ImVec2 at(min.x + (size.x - drawn.x) * 0.5f, min.y + (size.y - drawn.y) * 0.5f);
        dl->AddImage(texture.id, at, Add(at, drawn), ImVec2(0, 0), ImVec2(1, 1), WithAlpha(theme::Rgba(255, 255, 255), alpha));
        return;
    }
    // Reached without an image or when its texture could not be loaded: a framed question mark
    // fills the box.
    const float rounding = std::min(Px(8), size.y * 0.25f);
    dl->AddRectFilled(min, max, WithAlpha(theme::PanelRaised, alpha), rounding);
    dl->AddRect(min, max, WithAlpha(theme::PanelBorder, alpha), rounding, 0, std::max(1.0f, Px(1.5f)));
    CentredText(dl, min, max, "?", WithAlpha(theme::TextDim, alpha));
}

namespace {

// A bar's fill from `min` to `max`: its rounded ends apart from its straight
// middle, and the middle in pieces on a fixed grid from the bar's start, all
// cut at whole pixels so the pieces meet without a seam. A growing fill
// changes only its last piece and its right end, so a frame redraws what
// moved, not the bar's whole length.
void FillBar(ImDrawList* dl, ImVec2 min, ImVec2 max, ImU32 fill, float rounding) {
    constexpr float kPiece = 64.0f;
    // Each end a pixel wider than its rounding, so the rounding is kept whole.
    const float left = std::ceil(min.x + rounding + 1.0f);
    const float right = std::floor(max.x - rounding - 1.0f);
    if (right - left < 1.0f) {
        dl->AddRectFilled(min, max, fill, rounding);
        return;
    }
    dl->AddRectFilled(min, ImVec2(left, max.y), fill, rounding, ImDrawFlags_RoundCornersLeft);
    for (float x = left; x < right; x += kPiece) {
        dl->PathRect(ImVec2(x, min.y), ImVec2(std::min(x + kPiece, right), max.y));
        dl->PathFillConvex(fill);
    }
    dl->AddRectFilled(ImVec2(right, min.y), max, fill, rounding, ImDrawFlags_RoundCornersRight);
}

}  // namespace

void ProgressBar(float fraction, ImVec2 size, ImU32 fill) {
    if (!(fraction > 0.0f)) fraction = 0.0f;  // NaN too
    fraction = std::min(fraction, 1.0f);
    if (size.x <= 0) size.x = std::max(1.0f, ImGui::GetContentRegionAvail().x);
    if (size.y <= 0) size.y = Px(12);
    ImGui::Dummy(size);
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const float rounding = std::min(size.y * 0.5f, Px(6));
    dl->AddRectFilled(min, max, theme::ProgressBack, rounding);
    // Filled in whole pixels, so the picture changes only when a pixel fills;
    // the frame that fills the next one is drawn when it is due.
    const ImGuiID window = ImGui::GetCurrentWindow()->ID;
    motion::TrackBar((static_cast<std::uint64_t>(window) << 32) ^ ImHashData(&min, sizeof min), fraction, size.x);
    if (fraction > 0.0f) {
        const float width = std::max(std::floor(size.x * fraction), std::min(size.x, rounding * 2));
        FillBar(dl, min, ImVec2(min.x + width, max.y), fill, rounding);
    }
}

// The content is drawn first, on channel 1, because a fitted height is not known until the content
// is laid out. EndPanel then paints the background on channel 0, which the merge places
// underneath.
void BeginPanel(const char* id, ImVec2 size, ImU32 background) {
    ImGui::PushID(id);
    PanelStack& panels = Panels();
    if (panels.open == panels.pool.size()) panels.pool.push_back(std::make_unique<Panel>());
    Panel* panel = panels.pool[panels.open++].get();
    // A panel a failed frame left open starts over.
    if (panel->splitter._Count > 1) panel->splitter.ClearFreeMemory();
    panel->start = ImGui::GetCursorScreenPos();
    // A width of zero takes what is available now; a height of zero is kept as the sign for
    // EndPanel to measure the content.
    panel->size = ImVec2(size.x > 0 ? size.x : ImGui::GetContentRegionAvail().x, size.y);
    panel->padding = Px(ImVec2(14, 12));
    panel->background = background;
    ImDrawList* dl = ImGui::GetWindowDrawList();
    panel->splitter.Split(dl, 2);
    panel->splitter.SetCurrentChannel(dl, 1);
    ImGui::SetCursorScreenPos(Add(panel->start, panel->padding));
    ImGui::BeginGroup();
    const float innerRight = panel->start.x + panel->size.x - panel->padding.x;
    // The wrap position is relative to the window's scrolled content, not the screen: a right edge
    // at 500 in an unscrolled window at x 100 becomes 400.
    ImGui::PushTextWrapPos(innerRight - ImGui::GetWindowPos().x + ImGui::GetScrollX());
    // Content that fills "the available width" fills the panel, not the window.
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    panel->workMaxX = window->WorkRect.Max.x;
    panel->contentMaxX = window->ContentRegionRect.Max.x;
    // Taking the smaller edge means a nested panel can narrow the region but not widen it past the
    // panel around it.
    window->WorkRect.Max.x = std::min(window->WorkRect.Max.x, innerRight);
    window->ContentRegionRect.Max.x = std::min(window->ContentRegionRect.Max.x, innerRight);
}

void EndPanel() {
    PanelStack& panels = Panels();
    // With no panel open, the unsigned count would wrap round in the decrement below and index far
    // outside the pool.
    if (panels.open == 0) return;
    Panel* panel = panels.pool[--panels.open].get();
    ImGui::PopTextWrapPos();
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    // Both edges go back to what they were before the panel, so whatever follows it has the outer
    // width again.
    window->WorkRect.Max.x = panel->workMaxX;
    window->ContentRegionRect.Max.x = panel->contentMaxX;
    ImGui::EndGroup();
    // Ending the group makes it ImGui's last item, so its rectangle gives the bottom of the
    // content.
    const float contentBottom = ImGui::GetItemRectMax().y;
    // For a panel starting at y 100 whose content ends at 180, with padding 12, the height is 180
    // + 12 - 100 = 92. The top padding is already in the content's position.
    const float height = panel->size.y > 0 ? panel->size.y : contentBottom + panel->padding.y - panel->start.y;
    const ImVec2 end(panel->start.x + panel->size.x, panel->start.y + height);
    ImDrawList* dl = ImGui::GetWindowDrawList();
    panel->splitter.SetCurrentChannel(dl, 0);
    const float rounding = Px(12);
    dl->AddRectFilled(panel->start, end, panel->background, rounding);
    dl->AddRect(panel->start, end, theme::PanelBorder, rounding, 0, std::max(1.0f, Px(1.0f)));
    panel->splitter.Merge(dl);
    // Submits the whole panel as one item from its corner, which moves the cursor below it and
    // gives RecordWidget its rectangle.
    ImGui::SetCursorScreenPos(panel->start);
    ImGui::Dummy(ImVec2(panel->size.x, height));
    ImGui::PopID();
}

void Text(std::string_view text, ImU32 colour) {
    ImGui::PushStyleColor(ImGuiCol_Text, colour);
    // Passing both ends means the view needs no terminating zero, and a percent sign in it is
    // printed as it is.
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopStyleColor();
}

void TextCentered(std::string_view text, float width, ImU32 colour) {
    if (width <= 0) width = ImGui::GetContentRegionAvail().x;
    const float textWidth = ImGui::CalcTextSize(text.data(), text.data() + text.size()).x;
    // An 80 pixel text in a width of 200 moves 60 pixels right; a text wider than the width starts
    // at the cursor.
    const float offset = std::max(0.0f, (width - textWidth) * 0.5f);
    ImGui::SetCursorPosX(ImGui::GetCursorPosX() + offset);
    ImGui::PushStyleColor(ImGuiCol_Text, colour);
    // Centred text does not wrap: a line wider than `width` is drawn whole.
    ImGui::PushTextWrapPos(-1.0f);
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopTextWrapPos();
    ImGui::PopStyleColor();
}

// --- Placement, colours, glyphs and the shared buttons of the screens ---
ImU32 ToU32(const Color& c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }

// An amount of 0 leaves the colour as it is and 1 gives white, with alpha unchanged in both cases.
ImU32 Shade(ImU32 colour, float amount) {
    ImVec4 v = ImGui::ColorConvertU32ToFloat4(colour);
    v.x += (1.0f - v.x) * amount;
    v.y += (1.0f - v.y) * amount;
    v.z += (1.0f - v.z) * amount;
    return ImGui::ColorConvertFloat4ToU32(v);
}

// Builds the glyph from simple shapes around the centre `c`. `size` is in pixels, not logical
// units, and the offsets are fractions of its half, h, with y growing downwards. The cursor does
// not move and no item is created, so the caller supplies the layout and input.
void DrawGlyph(ImDrawList* dl, Glyph glyph, ImVec2 c, float size, ImU32 colour) {
    const float h = size * 0.5f;
    const float stroke = std::max(1.5f, size * 0.1f);
    switch (glyph) {
        case Glyph::Home:
            dl->AddTriangleFilled(ImVec2(c.x - h, c.y - h * 0.05f), ImVec2(c.x, c.y - h), ImVec2(c.x + h, c.y - h * 0.05f),
                                  colour);
            dl->AddRectFilled(ImVec2(c.x - h * 0.7f, c.y - h * 0.1f), ImVec2(c.x + h * 0.7f, c.y + h * 0.85f), colour);
            // The door is painted over the body in the fill colour of a plain enabled button
            // frame, so it looks like an opening.
            dl->AddRectFilled(ImVec2(c.x - h * 0.2f, c.y + h * 0.3f), ImVec2(c.x + h * 0.2f, c.y + h * 0.85f),
                              theme::PanelRaised);
            break;
        case Glyph::Menu:
            for (int i = -1; i <= 1; ++i)
                dl->AddRectFilled(ImVec2(c.x - h, c.y + i * h * 0.6f - stroke * 0.5f),
                                  ImVec2(c.x + h, c.y + i * h * 0.6f + stroke * 0.5f), colour, stroke * 0.5f);
            break;
        case Glyph::MusicOn:
        case Glyph::MusicOff:
            dl->AddCircleFilled(ImVec2(c.x - h * 0.35f, c.y + h * 0.55f), h * 0.3f, colour);
            dl->AddRectFilled(ImVec2(c.x - h * 0.1f, c.y - h * 0.85f), ImVec2(c.x - h * 0.1f + stroke, c.y + h * 0.55f),
                              colour);
            dl->AddTriangleFilled(ImVec2(c.x - h * 0.1f, c.y - h * 0.85f), ImVec2(c.x + h * 0.6f, c.y - h * 0.45f),
                                  ImVec2(c.x - h * 0.1f, c.y - h * 0.2f), colour);
            if (glyph == Glyph::MusicOff)
                dl->AddLine(ImVec2(c.x - h, c.y - h), ImVec2(c.x + h, c.y + h), theme::Bad, stroke);
            break;
        case Glyph::Star: {
            ImVec2 points[10];
            for (int i = 0; i < 10; ++i) {
                // Even points lie on the outer radius and odd ones at 0.45 of it. The angle starts
                // at -90 degrees, straight up on the screen, and grows by 36 degrees a point, so
                // ten points close the circle.
                const float r = i % 2 == 0 ? h : h * 0.45f;
                const float a = -1.5707964f + static_cast<float>(i) * 0.62831855f;
                points[i] = ImVec2(c.x + std::cos(a) * r, c.y + std::sin(a) * r);
            }
            // A star is not convex, so it is filled as ten triangles from the centre, five in each
            // loop; the remainder joins point 9 back to point 0.
            for (int i = 0; i < 10; i += 2)
                dl->AddTriangleFilled(c, points[i], points[(i + 1) % 10], colour);
            for (int i = 1; i < 10; i += 2)
                dl->AddTriangleFilled(c, points[i], points[(i + 1) % 10], colour);
            break;
        }
        case Glyph::List:
            for (int i = -1; i <= 1; ++i) {
                const float y = c.y + i * h * 0.6f;
                dl->AddCircleFilled(ImVec2(c.x - h * 0.8f, y), stroke * 0.8f, colour);
                dl->AddRectFilled(ImVec2(c.x - h * 0.45f, y - stroke * 0.5f), ImVec2(c.x + h, y + stroke * 0.5f), colour);
            }
            break;
        case Glyph::Drop:
            dl->AddCircleFilled(ImVec2(c.x, c.y + h * 0.3f), h * 0.6f, colour, 24);
            // The base of the triangle lies just inside the circle, so the two shapes join without
            // a gap.
            dl->AddTriangleFilled(ImVec2(c.x - h * 0.55f, c.y + h * 0.1f), ImVec2(c.x, c.y - h),
                                  ImVec2(c.x + h * 0.55f, c.y + h * 0.1f), colour);
            break;
        case Glyph::Flag:
            dl->AddRectFilled(ImVec2(c.x - h * 0.7f, c.y - h), ImVec2(c.x - h * 0.7f + stroke, c.y + h), colour);
            dl->AddTriangleFilled(ImVec2(c.x - h * 0.6f, c.y - h), ImVec2(c.x + h * 0.8f, c.y - h * 0.5f),
                                  ImVec2(c.x - h * 0.6f, c.y), colour);
            break;
        case Glyph::Lock:
            dl->AddRectFilled(ImVec2(c.x - h * 0.7f, c.y - h * 0.1f), ImVec2(c.x + h * 0.7f, c.y + h * 0.8f), colour,
                              h * 0.15f);
            // With y growing downwards, the arc from pi to 2 pi passes over the top, so the
            // shackle rises from the upper edge of the body.
            dl->PathArcTo(ImVec2(c.x, c.y - h * 0.1f), h * 0.45f, 3.14159f, 6.28318f, 16);
            dl->PathStroke(colour, 0, stroke);
            dl->AddCircleFilled(ImVec2(c.x, c.y + h * 0.3f), stroke * 0.7f, theme::Ground);
            break;
        case Glyph::Gear:
            // Eight teeth round a wheel with a hole.
            for (int i = 0; i < 8; ++i) {
                const float a = static_cast<float>(i) * 0.7853982f;
                // The teeth reach 0.75 + 0.2 = 0.95 of h and the wheel drawn over them reaches
                // 0.72, which leaves rounded ends standing out.
                dl->AddCircleFilled(ImVec2(c.x + std::cos(a) * h * 0.75f, c.y + std::sin(a) * h * 0.75f), h * 0.2f,
                                    colour, 12);
            }
            dl->AddCircleFilled(c, h * 0.72f, colour, 24);
            dl->AddCircleFilled(c, h * 0.3f, theme::PanelRaised, 16);
            break;
    }
}

namespace {
// A rounded frame behind a button of `size` pixels at `min`.
void Frame(ImVec2 min, ImVec2 size, bool highlight, bool dim) {
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const ImVec2 max(min.x + size.x, min.y + size.y);
    const float rounding = std::min(Px(10), size.y * 0.5f);
    ImU32 fill = highlight ? theme::AccentDark : theme::PanelRaised;
    // Dimming overrides the highlighted fill, while the border colour still follows the highlight.
    if (dim) fill = theme::Panel;
    dl->AddRectFilled(min, max, fill, rounding);
    dl->AddRect(min, max, highlight ? theme::Accent : theme::PanelBorder, rounding, 0, std::max(1.0f, Px(1.0f)));
}
}  // namespace

bool IconButton(UIButton& button, Glyph glyph, float size) {
    if (!button.visible) return false;
    const ImVec2 min = ImGui::GetCursorScreenPos();
    const ImVec2 box = Px(ImVec2(size, size));
    // The frame and glyph go straight to the draw list and submit no item; ClickArea then adds the
    // item, the input and the recording over the same box.
    Frame(min, box, false, !button.interactable);
    DrawGlyph(ImGui::GetWindowDrawList(), glyph, ImVec2(min.x + box.x * 0.5f, min.y + box.y * 0.5f), box.x * 0.5f,
              button.interactable ? theme::Text : theme::TextDim);
    ImGui::SetCursorScreenPos(min);
    return ClickArea(button, box);
}

bool PictureButton(UIButton& button, const std::optional<ag::Image>& picture, float size) {
    if (!button.visible) return false;
    const ImVec2 min = ImGui::GetCursorScreenPos();
    const ImVec2 box = Px(ImVec2(size, size));
    Frame(min, box, false, !button.interactable);
    // The picture takes the middle 70% of the box: at 60 pixels the margin is 9 and the picture
    // 42. Image moves the cursor, so it has to be put back before ClickArea.
    ImGui::SetCursorScreenPos(ImVec2(min.x + box.x * 0.15f, min.y + box.y * 0.15f));
    Image(picture, ImVec2(box.x * 0.7f, box.y * 0.7f));
    ImGui::SetCursorScreenPos(min);
    return ClickArea(button, box);
}

bool PillButton(UIButton& button, const std::optional<ag::Image>& picture, std::string_view label, float width,
                float height, bool highlight) {
    if (!button.visible) return false;
    const ImVec2 min = ImGui::GetCursorScreenPos();
    const ImVec2 box = Px(ImVec2(width, height));
    Frame(min, box, highlight, !button.interactable);
    // Without a picture the label alone is centred; either stays inside the
    // pill. A tall pill keeps a picture of the size the label's line reads with.
    const float pic = picture ? std::min(height * 0.7f, 34.0f) : 0.0f;
    const float picRoom = picture ? Px(pic + 8) : 0.0f;
    // A label with no room beside its picture is set in the small font first.
    ImFont* small = fonts::Get(FontSize::Small);
    const bool shrink = small && ImGui::GetFont() != small &&
                        picRoom + ImGui::CalcTextSize(label.data(), label.data() + label.size()).x > box.x - Px(16);
    if (shrink) ImGui::PushFont(small);
    const ImVec2 textSize = ImGui::CalcTextSize(label.data(), label.data() + label.size());
    const float contentW = picRoom + textSize.x;
    const float left = min.x + std::max(Px(8), (box.x - contentW) * 0.5f);
    if (picture) {
        ImGui::SetCursorScreenPos(ImVec2(left, min.y + (box.y - Px(pic)) * 0.5f));
        Image(picture, Px(ImVec2(pic, pic)));
    }
    ImDrawList* dl = ImGui::GetWindowDrawList();
    dl->PushClipRect(min, Add(min, box), true);
    dl->AddText(ImVec2(left + picRoom, min.y + (box.y - textSize.y) * 0.5f), highlight ? theme::Text : theme::TextDim,
                label.data(), label.data() + label.size());
    dl->PopClipRect();
    if (shrink) ImGui::PopFont();
    ImGui::SetCursorScreenPos(min);
    RecordWidgetText(button.id, label);
    return ClickArea(button, box);
}

void ClippedText(const std::string& text, float width, ImU32 colour, std::string_view id) {
    const float limit = Px(std::max(0.0f, width));
    if (ImGui::CalcTextSize(text.c_str()).x <= limit) {
        Text(text, colour);
        RecordWidget(id);
        return;
    }
    // The cut text and its ellipsis are measured whole, in one buffer kept
    // from call to call (a long name is cut again every frame).
    static std::string shown;
    std::size_t length = text.size();
    const auto measure = [&] {
        shown.assign(text, 0, length);
        shown += "...";
        return ImGui::CalcTextSize(shown.c_str()).x;
    };
    while (length > 0 && measure() > limit) {
        // Drop one whole character (its continuation bytes, then its first byte).
        while (length > 0) {
            const auto last = static_cast<unsigned char>(text[--length]);
            if ((last & 0xC0) != 0x80) break;
        }
    }
    shown.assign(text, 0, length);
    shown += "...";
    Text(shown, colour);
    if (!id.empty()) RecordWidgetRect(id, ImGui::GetItemRectMin(), ImGui::GetItemRectMax(), true);
}

float FittedText(ImVec2 pos, float width, std::string_view text, ImU32 colour, bool centred, std::string_view id) {
    ImFont* font = ImGui::GetFont();
    float size = ImGui::GetFontSize();
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto measure = [&] { return font->CalcTextSizeA(size, FLT_MAX, 0.0f, begin, end).x; };
    ImFont* small = fonts::Get(FontSize::Small);
    if (measure() > width && small && small != font) {
        size = small->FontSize * size / font->FontSize;
        font = small;
    }
    const float measured = measure();
    if (measured > width && width > 0.0f) size *= width / measured;
    const float shownWidth = std::min(measure(), width);
    const float x = centred ? pos.x + (width - shownWidth) * 0.5f : pos.x;
    // A scaled-down line keeps the vertical middle of the full-size one.
    const float fullHeight = ImGui::GetFontSize();
    const float y = pos.y + (std::max(fullHeight, size) - size) * 0.5f;
    ImGui::GetWindowDrawList()->AddText(font, size, ImVec2(x, y), colour, begin, end);
    RecordWidgetRect(id, ImVec2(x, y), ImVec2(x + shownWidth, y + size));
    return size;
}

bool StopButton(SkillTaskUIView& screen, float width) {
    if (!screen.IsOwnTaskRunning()) return false;
    return Button(screen._btnStop, LocalizeFormat("Text_Stop"), Px(ImVec2(width, kTapSize)));
}

// The font is pushed for the measurement because CalcTextSize uses the current one; the result is
// in pixels, not logical units.
float TextWidth(const std::string& text, FontSize size) {
    PushFont(size);
    const float width = ImGui::CalcTextSize(text.c_str()).x;
    PopFont();
    return width;
}

}  // namespace ag::draw
