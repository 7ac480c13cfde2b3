#pragma once
// A finger on a touchscreen moves the pointer (SDL makes mouse events of it),
// and the pointer stays where the finger lifted, where a widget would show
// its hover until the mouse moved. This keeps the lift a tap: the frame after
// the press releases it at the lifting point, and from the frame after that
// the pointer is off the canvas until a finger touches again or the mouse
// moves elsewhere.
#include <imgui.h>

namespace ag {

class TouchPointer {
public:
    // A finger touched: the pointer is the finger's.
    void FingerDown();
    // The finger lifted at `at` (ImGui units).
    void FingerUp(ImVec2 at);
    // The mouse moved to `at` or pressed there. While the finger is down, and
    // at the lifting point, it is the touchscreen's own pointer following the
    // finger; elsewhere the mouse has the pointer back.
    void MouseMoved(ImVec2 at);
    // Called each drawn frame once the platform set the mouse into `io`.
    void Apply(ImGuiIO& io);

    // How near the lifting point a move still counts as the finger's (units).
    static constexpr float kSamePlace = 2.0f;

private:
    bool owned_ = false;
    bool lifted_ = false;
    bool releaseShown_ = false;
    ImVec2 liftedAt_{0.0f, 0.0f};
};

}  // namespace ag
