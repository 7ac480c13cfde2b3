#include "app/FramePacer.h"

#include <gtest/gtest.h>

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

TEST(FramePacer, InvalidateDrawsTheNextFrame) {
    FramePacer pacer;
    EXPECT_TRUE(pacer.ShouldDraw({}, 0.0));
    pacer.Invalidate();
    EXPECT_TRUE(pacer.ShouldDraw({}, 0.01));
    EXPECT_DOUBLE_EQ(pacer.DueIn({}, 0.01), 0.25);
}

}  // namespace
}  // namespace ag
