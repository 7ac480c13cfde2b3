#include "app/FramePacer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ag {
namespace {

// Frames drawn over `seconds` of 60 Hz ticks with the same demand.
int DrawnOver(FramePacer& pacer, const FrameDemand& demand, double seconds, double start = 0) {
    int drawn = 0;
    for (double t = start; t < start + seconds - 1e-9; t += 1.0 / 60.0) drawn += pacer.ShouldDraw(demand, t) ? 1 : 0;
    return drawn;
}

TEST(FramePacer, EachDemandDrawsAtItsRate) {
    struct Case {
        const char* name;
        FrameDemand demand;
        int low, high;  // frames drawn in 10 s at 60 ticks a second
    };
    const Case cases[] = {
        {"static", {}, 39, 41},
        {"moving bar", {false, false, false, true}, 299, 301},
        {"tween", {false, false, true, false}, 299, 301},
        {"automation", {false, true, false, false}, 600, 600},
    };
    for (const Case& c : cases) {
        FramePacer pacer;
        const int drawn = DrawnOver(pacer, c.demand, 10.0);
        EXPECT_GE(drawn, c.low) << c.name;
        EXPECT_LE(drawn, c.high) << c.name;
    }
}

TEST(FramePacer, InputDrawsAtOnceAndAtFullRateForHalfASecond) {
    FramePacer pacer;
    EXPECT_TRUE(pacer.ShouldDraw({}, 0.0));
    EXPECT_FALSE(pacer.ShouldDraw({}, 0.1));
    EXPECT_TRUE(pacer.ShouldDraw({true, false, false, false}, 0.11));  // answered in the same frame
    EXPECT_EQ(DrawnOver(pacer, {}, 0.45, 0.12), 27);                    // every frame after it
    EXPECT_FALSE(pacer.ShouldDraw({}, 0.70));                           // then back to the static rate
    EXPECT_GT(pacer.DueIn({}, 0.70), 0.0);
    EXPECT_LT(pacer.DueIn({}, 0.70), 0.25);
}

TEST(FramePacer, APictureThatChangesByItselfIsDrawnWhenItChangesAtMostAtTheMovingRate) {
    struct Case {
        const char* name;
        double changeAfter;  // seconds after each drawn frame
        int low, high;       // frames drawn in 10 s at 60 ticks a second
    };
    const Case cases[] = {
        {"a pixel every 0.1 s", 0.1, 99, 101},
        {"faster than the moving rate", 0.001, 299, 301},
        {"slower than the static rate", 2.0, 39, 41},
    };
    for (const Case& c : cases) {
        FramePacer pacer;
        FrameDemand demand;
        int drawn = 0;
        for (int tick = 0; tick < 600; ++tick) {
            const double t = tick / 60.0;
            if (!pacer.ShouldDraw(demand, t)) continue;
            ++drawn;
            demand.changeAt = t + c.changeAfter;
        }
        EXPECT_GE(drawn, c.low) << c.name;
        EXPECT_LE(drawn, c.high) << c.name;
    }
}

// A display's frames jitter around their times (a browser's animation
// frames by a few milliseconds): the moving rate stays 30 a second on a 60 Hz
// and a 144 Hz display, with no gap of three 60 Hz frames.
TEST(FramePacer, JitteringDisplayFramesKeepTheMovingRate) {
    struct Case {
        const char* name;
        double hz;
        double jitter;  // each frame early or late by up to this, seconds
    };
    const Case cases[] = {
        {"60 Hz, steady", 60, 0},
        {"60 Hz, 2 ms early or late", 60, 0.002},
        {"60 Hz, a hair early", 60, -0.0002},
        {"144 Hz, 1 ms early or late", 144, 0.001},
    };
    const FrameDemand moving{false, false, false, true};
    for (const Case& c : cases) {
        FramePacer pacer;
        int drawn = 0;
        double last = 0, longest = 0;
        for (int tick = 0; tick < c.hz * 10; ++tick) {
            // A fixed pattern of early and late frames (a hair early: all early).
            const double offset = c.jitter < 0 ? c.jitter : c.jitter * ((tick * 7919) % 5 - 2) / 2.0;
            const double t = tick / c.hz + offset;
            if (!pacer.ShouldDraw(moving, t)) continue;
            if (drawn++ > 0) longest = std::max(longest, t - last);
            last = t;
        }
        EXPECT_GE(drawn, 299) << c.name;
        EXPECT_LE(drawn, 301) << c.name;
        EXPECT_LT(longest, 2.5 / 60) << c.name;
    }
}

TEST(FramePacer, InvalidateDrawsTheNextFrame) {
    FramePacer pacer;
    EXPECT_TRUE(pacer.ShouldDraw({}, 0.0));
    pacer.Invalidate();
    EXPECT_TRUE(pacer.ShouldDraw({}, 0.01));
    EXPECT_DOUBLE_EQ(pacer.DueIn({}, 0.01), 0.25);
}

}  // namespace
}  // namespace ag
