#pragma once
// UI automation for tests and scripts that drive the real frame loop: the
// rectangles and texts of the widgets drawn in the last frame (by widget id),
// clicks that move the mouse to a widget's centre, press it for one frame and
// release it on the next, and screenshots of the next drawn frame.
//
// Nothing is recorded while the automation is inactive (a player's window):
// the window switches it on for offscreen runs, a script run switches it on
// in a window too.
#include <imgui.h>

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ag::draw {

struct WidgetRect {
    ImVec2 min;
    ImVec2 max;
    // Part of the widget lies outside the box or list that clips it.
    bool cut = false;
    // A widget a finger taps or drags (a button, a slider, a text field):
    // its whole size, clipped or not; zero for a text or a picture.
    ImVec2 tapSize{0.0f, 0.0f};
    bool Tappable() const { return tapSize.x > 0.0f && tapSize.y > 0.0f; }
    ImVec2 Centre() const { return ImVec2((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f); }
};

class UiAutomation {
public:
    static UiAutomation& Instance();

    // --- Used by drawing and the frame loop ---
    void SetActive(bool active);
    bool Active() const { return active_; }
    // `pointerOver`: the window drawing it is the one under the pointer, so a
    // press inside the rectangle reaches the widget.
    // `tapSize`: the whole size of a widget that takes taps (zero: it shows
    // only). A tappable widget recorded again under its id stays tappable.
    void Record(std::string_view id, ImVec2 min, ImVec2 max, bool pointerOver = true, bool cut = false,
                ImVec2 tapSize = ImVec2(0.0f, 0.0f));
    // The text the widget `id` shows (a button's label, a count), kept
    // without colour tags; the rectangle is recorded apart.
    void RecordText(std::string_view id, std::string_view text);
    // Puts the queued mouse state into ImGui's input; call after the
    // platform backend's NewFrame (which reads the real mouse) and before
    // ImGui::NewFrame. Does nothing while no click is under way.
    void ApplyInput(ImGuiIO& io);
    // The frame's recording becomes the last frame's.
    void EndFrame();

    // --- Used by tests ---
    // The widget's rectangle in the last drawn frame, in ImGui units.
    std::optional<WidgetRect> RectOf(std::string_view id) const;
    bool IsVisible(std::string_view id) const { return RectOf(id).has_value(); }
    // Drawn in the last frame at the same place as in the frame before: a
    // popup placing itself, or a sliding panel, has come to rest.
    bool IsSettled(std::string_view id) const;
    std::vector<std::string> VisibleIds() const;
    // The text recorded for the widget in the last drawn frame.
    std::optional<std::string> TextOf(std::string_view id) const;
    // Queues a click at the centre of the widget as drawn in the last frame;
    // false (nothing queued) when it was not drawn.
    bool Click(std::string_view id);
    // Whether the press of the last click landed on its widget: in the frame
    // of the press the widget was drawn under the pointer, in the window that
    // takes the pointer (not covered by a popup or another window).
    bool ClickReached() const { return clickReached_; }
    // Queues a drag from the widget's centre: press, move by `dx` pixels
    // sideways over `steps` frames, release; false when it was not drawn.
    bool Drag(std::string_view id, float dx, int steps = 8) { return DragBy(id, ImVec2(dx, 0.0f), steps); }
    // The same by `delta` pixels in any direction; the finger rests at the
    // end for `restFrames` frames before it lifts (a flicked list glides on
    // after a lift without a rest).
    bool DragBy(std::string_view id, ImVec2 delta, int steps = 8, int restFrames = 0);
    // Whether queued input is still waiting for frames.
    bool Busy() const { return !queue_.empty(); }

    // A screenshot of the next drawn frame is written to `path`.
    void RequestScreenshot(std::string path) { screenshot_ = std::move(path); }
    std::optional<std::string> TakeScreenshotRequest();
    bool HasScreenshotRequest() const { return screenshot_.has_value(); }

    // Forgets recordings, queued input and requests (the active switch stays).
    void Reset();

private:
    struct MouseStep {
        ImVec2 pos;
        bool down;
    };
    std::unordered_map<std::string, WidgetRect> current_;
    std::unordered_map<std::string, WidgetRect> last_;
    std::unordered_map<std::string, WidgetRect> beforeLast_;
    std::unordered_map<std::string, std::string> currentTexts_;
    std::unordered_map<std::string, std::string> lastTexts_;
    bool active_ = false;
    std::deque<MouseStep> queue_;
    std::optional<MouseStep> held_;
    // The widget the last click was aimed at, whether this frame presses it,
    // and whether a press reached it.
    std::string clickTarget_;
    bool pressing_ = false;
    bool clickReached_ = false;
    std::optional<std::string> screenshot_;
};

}  // namespace ag::draw
