// The shown views of the stack, in stack order: each dims what is below it
// (the screens and the notices) and sits in a centred panel with a title row
// and its close button.
#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ui/UIViewManager.h"
#include "ui/draw/DrawParts.h"
#include "ui/draw/DrawRegistry.h"
#include "ui/draw/UiDraw.h"

namespace ag::draw {

namespace {

constexpr float kPopupWidth = 480.0f;
// Above and below a panel higher than the canvas.
constexpr float kTallPopupMargin = 12.0f;
constexpr float kCloseSize = kTapSize;

// Per shown view: its panel's height in the last frame, to centre it
// vertically, and its window's id, composed once rather than every frame
// (again when another view comes to the same address).
struct PopupState {
    float height = 0.0f;
    std::string viewName;
    std::string windowId;
};
std::unordered_map<const UIViewBase*, PopupState>& PopupStates() {
    static std::unordered_map<const UIViewBase*, PopupState> states;
    return states;
}

void DrawTitleRow(UIViewBase& view, float innerWidth) {
    PushFont(FontSize::Large);
    // The row starts at the panel's inner left edge, not at the window's.
    const float rowLeft = ImGui::GetCursorPosX();
    const float rowTop = ImGui::GetCursorPosY();
    if (!view.title.empty()) {
        ImGui::SetCursorPosY(rowTop + (Px(kCloseSize) - ImGui::GetTextLineHeight()) * 0.5f);
        // One line beside the X: a title too long for it (a large text size)
        // is drawn smaller in the same font instead of wrapping over the rule
        // and the content.
        const float available = innerWidth - Px(kCloseSize);
        ImFont* font = ImGui::GetFont();
        const float full = ImGui::GetFontSize();
        const char* begin = view.title.c_str();
        const char* end = begin + view.title.size();
        const float measured = font->CalcTextSizeA(full, FLT_MAX, 0.0f, begin, end).x;
        const float size = measured > available && available > 0.0f ? full * available / measured : full;
        const ImVec2 at = ImGui::GetCursorScreenPos();
        const ImVec2 pos(at.x, at.y + (full - size) * 0.5f);
        ImGui::GetWindowDrawList()->AddText(font, size, pos, theme::Accent, begin, end);
        if (RecordingWidgets()) {
            const std::string id = view.ViewName + ".title";
            RecordWidgetRect(id, pos, ImVec2(pos.x + std::min(measured, available), pos.y + size));
            RecordWidgetText(id, view.title);
        }
    }
    PopFont();
    ImGui::SetCursorPos(ImVec2(rowLeft + innerWidth - Px(kCloseSize), rowTop));
    Button(view._btnHide, "X", Px(ImVec2(kCloseSize, kCloseSize)));
    if (view.title.empty()) return;
    // A rule under the title, as wide as the panel's content.
    const ImVec2 at = ImGui::GetCursorScreenPos();
    ImGui::GetWindowDrawList()->AddLine(at, ImVec2(at.x + innerWidth, at.y), theme::PanelBorder, Px(1.0f));
    ImGui::Dummy(Px(ImVec2(0, 4)));
}

void DrawPopup(UIViewBase& view, bool appearing) {
    const CanvasLayout& layout = CurrentCanvasLayout();
    ImGui::SetNextWindowPos(layout.origin);
    ImGui::SetNextWindowSize(layout.size);
    // A popup that just appeared comes to the front of everything drawn so far.
    if (appearing) ImGui::SetNextWindowFocus();
    auto [entry, added] = PopupStates().try_emplace(&view);
    PopupState& state = entry->second;
    if (added) state.height = Px(240.0f);
    if (added || state.viewName != view.ViewName) {
        state.viewName = view.ViewName;
        state.windowId = "##popup." + view.ViewName;
    }
    const std::string& windowId = state.windowId;
    // A panel higher than the canvas (a low window, a turned phone) scrolls.
    constexpr ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                       ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBackground;
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::Begin(windowId.c_str(), nullptr, flags);
    ImGui::PopStyleVar();
    // Over everything drawn before it (the notices' window shows up again
    // whenever a notice arrives), in the stack's order; an open dropdown (the
    // developer panel's) stays over it.
    if (!ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopupId | ImGuiPopupFlags_AnyPopupLevel))
        ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());

    ImDrawList* dl = ImGui::GetWindowDrawList();
    dl->AddRectFilled(layout.origin, ImVec2(layout.origin.x + layout.size.x, layout.origin.y + layout.size.y),
                      theme::Overlay);

    const float width = Px(kPopupWidth);
    const float height = state.height;
    // Centred; a panel too high for that starts a margin under the top and
    // scrolls to a margin over the bottom.
    const float margin = Px(kTallPopupMargin);
    const bool tall = height + 2.0f * margin > layout.size.y;
    // On a whole pixel: the panel's own window starts on the pixel below a
    // fractional top, so its height, and with it the next frame's centre,
    // would move by a pixel every few frames for ever.
    const float top = std::round(tall ? margin : (layout.size.y - height) * 0.5f);
    ImGui::SetCursorPos(ImVec2((layout.size.x - width) * 0.5f, top));
    BeginPanel(windowId.c_str(), ImVec2(width, 0), theme::Panel);
    const float innerWidth = ImGui::GetContentRegionAvail().x;
    DrawTitleRow(view, innerWidth);
    if (!DrawRegistered(view)) TextCentered(view.ViewName, innerWidth, theme::TextDim);
    EndPanel();
    state.height = ImGui::GetItemRectSize().y;
    if (tall) ImGui::Dummy(ImVec2(1.0f, margin));
    ImGui::End();
}

}  // namespace

void DrawPopups(GameObject&) {
    // Kept from frame to frame with their buffers.
    // A handful of views at most: plain vectors, which keep their buffers.
    static std::vector<const UIViewBase*> drawnLastFrame;
    static std::vector<const UIViewBase*> drawn;
    static std::vector<UIViewBase*> stack;
    if (!UIViewManager::Existing()) {
        drawnLastFrame.clear();
        return;
    }
    // A click may change the stack while it is drawn: draw a copy.
    stack.assign(UIViewManager::AllStack().begin(), UIViewManager::AllStack().end());
    drawn.clear();
    for (UIViewBase* view : stack) {
        if (!view || !view->IsShown() || !view->gameObject() || !view->gameObject()->activeInHierarchy()) continue;
        DrawPopup(*view, std::find(drawnLastFrame.begin(), drawnLastFrame.end(), view) == drawnLastFrame.end());
        drawn.push_back(view);
    }
    std::swap(drawnLastFrame, drawn);
}

}  // namespace ag::draw
