// A flicked list's glide: the finger's speed over its last moments starts it,
// a rest before the lift or a slow lift starts nothing, and the glide covers
// the same distance at any frame rate before it stops.
#include "ui/draw/Fling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace ag::draw {
namespace {

constexpr float kStart = 250.0f;
constexpr float kFastest = 6000.0f;

// Follows a finger at `speed` pixels a second for `moving` seconds in frames
// of `frame` seconds, then resting for `resting` seconds; lifts a frame later.
Fling Flick(float speed, double moving, double resting, double frame = 1.0 / 60.0) {
    Fling fling;
    double t = 0.0;
    float y = 0.0f;
    for (; t < moving + resting; t += frame) {
        fling.Follow(t, y);
        if (t < moving) y += speed * static_cast<float>(frame);
    }
    fling.Release(t, kStart, kFastest);
    return fling;
}

TEST(Fling, TheLiftStartsAGlideAtTheFingersRecentSpeed) {
    const struct {
        const char* name;
        float speed;
        double moving, resting;
        double expected;  // pixels a second
        double tolerance;
    } cases[] = {
        {"a flick upward", -1200.0f, 0.2, 0.0, -1200.0, 60.0},
        {"a flick downward", 900.0f, 0.2, 0.0, 900.0, 45.0},
        {"a flick that rested before the lift", -1200.0f, 0.2, 0.12, 0.0, 0.0},
        {"a slow drag", 200.0f, 0.5, 0.0, 0.0, 0.0},
        {"faster than the fastest", 20000.0f, 0.2, 0.0, kFastest, 0.0},
    };
    for (const auto& c : cases) {
        const Fling fling = Flick(c.speed, c.moving, c.resting);
        EXPECT_NEAR(fling.Velocity(), c.expected, c.tolerance) << c.name;
        EXPECT_EQ(fling.Gliding(), c.expected != 0.0) << c.name;
    }
}

TEST(Fling, AFingerThatNeverMovedOrWasNeverFollowedLeavesNothing) {
    Fling never;
    never.Release(1.0, kStart, kFastest);
    EXPECT_FALSE(never.Gliding());
    Fling once;
    once.Follow(1.0, 50.0f);
    once.Release(1.0, kStart, kFastest);
    EXPECT_FALSE(once.Gliding());
    EXPECT_EQ(once.Step(1.0 / 60.0, 20.0f), 0.0f);
}

// Glides at a frame rate until it stops; the distance covered and the frames.
std::pair<double, int> GlideOut(double frame) {
    Fling fling = Flick(-1500.0f, 0.2, 0.0);
    const double start = fling.Velocity();
    double travel = 0.0;
    int frames = 0;
    while (fling.Gliding() && frames < 10000) {
        const double before = fling.Velocity();
        travel += fling.Step(frame, 20.0f);
        EXPECT_LT(std::fabs(fling.Velocity()), std::fabs(before)) << "it slows down every frame";
        ++frames;
    }
    EXPECT_NEAR(travel, start * Fling::kTimeConstant * (1.0 - 20.0 / std::fabs(start)), 0.05 * std::fabs(start * Fling::kTimeConstant));
    return {travel, frames};
}

TEST(Fling, TheGlideCoversTheSameDistanceAtAnyFrameRateAndStops) {
    const auto [at60, frames60] = GlideOut(1.0 / 60.0);
    const auto [at30, frames30] = GlideOut(1.0 / 30.0);
    EXPECT_LT(at60, -300.0) << "it travels on in the finger's direction";
    EXPECT_NEAR(at30, at60, std::fabs(at60) * 0.02);
    EXPECT_NEAR(frames60, 2 * frames30, 2);
    EXPECT_LT(frames60 / 60.0, 2.0) << "it stops within two seconds";
}

TEST(Fling, StopEndsTheGlideAndAnEmptyStepMovesNothing) {
    Fling fling = Flick(-1500.0f, 0.2, 0.0);
    ASSERT_TRUE(fling.Gliding());
    EXPECT_EQ(fling.Step(0.0, 20.0f), 0.0f);
    EXPECT_TRUE(fling.Gliding());
    fling.Stop();
    EXPECT_FALSE(fling.Gliding());
    EXPECT_EQ(fling.Step(1.0 / 60.0, 20.0f), 0.0f);
}

}  // namespace
}  // namespace ag::draw
