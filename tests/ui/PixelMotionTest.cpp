// When a bar's picture next changes: the time its fill reaches the next
// whole pixel, at the pace seen between the last two frames.
#include "ui/draw/PixelMotion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace ag::draw {
namespace {

// Draws the bar in frames at `times`, filled to fill(t); the report of the last frame.
double NextChangeAfterFrames(std::uint64_t key, float pixels, const std::function<float(double)>& fill,
                             std::initializer_list<double> times) {
    for (double t : times) {
        motion::BeginFrame(t);
        motion::TrackBar(key, fill(t), pixels);
    }
    return motion::NextChangeIn();
}

TEST(PixelMotion, ABarIsDueWhenItsFillReachesTheNextPixel) {
    const double never = std::numeric_limits<double>::infinity();
    const struct {
        const char* name;
        float pixels;
        std::function<float(double)> fill;
        double expected;
    } cases[] = {
        // 3 s over 500 px: at 0.1 s the fill is at 16.67 px; 17 px at 0.102 s.
        {"fast bar", 500.0f, [](double t) { return static_cast<float>(t / 3.0); }, 0.002},
        // 30 s over 100 px: at 0.1 s at 0.33 px; 1 px at 0.3 s.
        {"slow bar", 100.0f, [](double t) { return static_cast<float>(t / 30.0); }, 0.2},
        {"standing still", 300.0f, [](double) { return 0.4f; }, never},
        {"started again", 300.0f, [](double t) { return t < 0.09 ? 0.9f : 0.01f; }, 0.0},
        {"empty", 300.0f, [](double) { return 0.0f; }, never},
    };
    std::uint64_t key = 1;
    for (const auto& c : cases) {
        const double next = NextChangeAfterFrames(++key, c.pixels, c.fill, {0.0333, 0.0667, 0.1});
        if (std::isinf(c.expected))
            EXPECT_TRUE(std::isinf(next)) << c.name << ": " << next;
        else
            EXPECT_NEAR(next, c.expected, 1e-4) << c.name;
    }
}

TEST(PixelMotion, ABarFirstSeenOnItsWayIsDrawnAgainSoonAndTheSoonestBarCounts) {
    motion::BeginFrame(5.0);
    motion::TrackBar(100, 0.5f, 200.0f);
    EXPECT_EQ(motion::NextChangeIn(), 0.0);  // its pace is learnt from the next frame

    motion::BeginFrame(5.1);
    motion::TrackBar(100, 0.51f, 200.0f);  // 2 px in 0.1 s: the next pixel at 5.15
    motion::TrackBar(101, 0.0f, 200.0f);   // a new, empty bar asks for nothing
    EXPECT_NEAR(motion::NextChangeIn(), 0.05, 1e-4);
    // A frame drawn again at the same moment (a screenshot) reports the same.
    motion::BeginFrame(5.1);
    motion::TrackBar(100, 0.51f, 200.0f);
    EXPECT_NEAR(motion::NextChangeIn(), 0.05, 1e-4);
}

}  // namespace
}  // namespace ag::draw
