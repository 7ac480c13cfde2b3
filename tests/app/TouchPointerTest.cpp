// A lifted finger leaves no hover: after its release frame the pointer is off
// the canvas until a finger touches again or the mouse moves elsewhere.
#include "app/TouchPointer.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace ag {
namespace {

const ImVec2 kLift{100.0f, 200.0f};

// One drawn frame: the platform's mouse at `at`, held or not; whether the
// pointer is still on the canvas after the touchscreen's say.
bool PointerShown(TouchPointer& touch, ImVec2 at, bool down) {
    ImGuiIO io;
    io.MousePos = at;
    io.MouseDown[0] = down;
    touch.Apply(io);
    return io.MousePos.x > -FLT_MAX;
}

TEST(TouchPointer, AfterTheReleaseFrameTheLiftedFingerPointsAtNothing) {
    TouchPointer touch;
    touch.FingerDown();
    EXPECT_TRUE(PointerShown(touch, kLift, true)) << "the press";
    touch.FingerUp(kLift);
    touch.MouseMoved(kLift);  // the touchscreen's own pointer at the lift
    EXPECT_TRUE(PointerShown(touch, kLift, false)) << "the release lands where the finger lifted";
    EXPECT_FALSE(PointerShown(touch, kLift, false));
    EXPECT_FALSE(PointerShown(touch, kLift, false)) << "and stays off";
}

TEST(TouchPointer, ATapWithinOneFrameStillReleasesOnTheCanvas) {
    TouchPointer touch;
    touch.FingerDown();
    touch.FingerUp(kLift);
    EXPECT_TRUE(PointerShown(touch, kLift, true)) << "the backend holds a quick press for a frame";
    EXPECT_TRUE(PointerShown(touch, kLift, false));
    EXPECT_FALSE(PointerShown(touch, kLift, false));
}

TEST(TouchPointer, TheMouseMovingElsewhereOrANewTouchTakesThePointerBack) {
    TouchPointer touch;
    EXPECT_TRUE(PointerShown(touch, kLift, false)) << "a mouse alone is left as it is";
    touch.FingerDown();
    touch.MouseMoved(ImVec2(300.0f, 300.0f));  // following the finger, still down
    touch.FingerUp(kLift);
    PointerShown(touch, kLift, false);
    ASSERT_FALSE(PointerShown(touch, kLift, false));
    touch.MouseMoved(ImVec2(kLift.x + TouchPointer::kSamePlace + 1.0f, kLift.y));
    EXPECT_TRUE(PointerShown(touch, kLift, false)) << "the mouse moved";

    touch.FingerDown();
    touch.FingerUp(kLift);
    PointerShown(touch, kLift, false);
    ASSERT_FALSE(PointerShown(touch, kLift, false));
    touch.FingerDown();
    EXPECT_TRUE(PointerShown(touch, kLift, true)) << "a new touch";
}

}  // namespace
}  // namespace ag
