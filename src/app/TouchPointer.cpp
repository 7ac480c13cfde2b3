#include "app/TouchPointer.h"

#include <cfloat>
#include <cmath>

namespace ag {

void TouchPointer::FingerDown() {
    owned_ = true;
    lifted_ = false;
    releaseShown_ = false;
}

void TouchPointer::FingerUp(ImVec2 at) {
    if (!owned_) return;
    lifted_ = true;
    releaseShown_ = false;
    liftedAt_ = at;
}

void TouchPointer::MouseMoved(ImVec2 at) {
    if (!owned_ || !lifted_) return;
    if (std::fabs(at.x - liftedAt_.x) <= kSamePlace && std::fabs(at.y - liftedAt_.y) <= kSamePlace) return;
    owned_ = false;
}

void TouchPointer::Apply(ImGuiIO& io) {
    if (!owned_ || !lifted_) return;
    // A tap quicker than a frame is still held in the frame of its press.
    if (io.MouseDown[0]) return;
    if (!releaseShown_) {
        releaseShown_ = true;
        return;
    }
    io.MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
}

}  // namespace ag
