/*
 * Checks a one-second counter that its subscribers share. Subscribing delivers 0 at once, after
 * which each subscriber follows the common count until it is disposed. Time moves only when the
 * scheduler is ticked by hand. Both the counter and the scheduler are global, so they are reset
 * before and after each test.
 */
#include "util/TimeUtil.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/FrameScheduler.h"

namespace ag {
namespace {

class TimeUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        FrameScheduler::Instance().Reset();
        TimeUtil::Reset();
    }
    void TearDown() override {
        TimeUtil::Reset();
        FrameScheduler::Instance().Reset();
    }
    static void Run(double seconds) {
        // Adding 0.5 rounds to the nearest number of 0.1-second frames, so a product just under a
        // whole number does not lose a frame.
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) FrameScheduler::Instance().Tick(0.1f);
    }
};

TEST_F(TimeUtilTest, EachSubscriberTicksAtOnceThenSharesOneSecondTicks) {
    std::vector<std::int64_t> first, second;
    Subscription a = TimeUtil::IntervalRemainTime().Subscribe([&](const std::int64_t& n) { first.push_back(n); });
    EXPECT_EQ(first, (std::vector<std::int64_t>{0}));
    Run(1.5);
    // The second subscriber joins at 1.5 seconds and gets its own 0; the next shared tick, at 2.0,
    // is number 2, so it never sees 1.
    Subscription b = TimeUtil::IntervalRemainTime().Subscribe([&](const std::int64_t& n) { second.push_back(n); });
    Run(1.0);
    // The second subscriber follows the shared timer, not one of its own.
    EXPECT_EQ(first, (std::vector<std::int64_t>{0, 1, 2}));
    EXPECT_EQ(second, (std::vector<std::int64_t>{0, 2}));
    a.Dispose();
    Run(1.0);
    EXPECT_EQ(first.size(), 3u);
    EXPECT_EQ(second, (std::vector<std::int64_t>{0, 2, 3}));
    b.Dispose();
    // Disposing twice must be harmless.
    b.Dispose();
}

TEST_F(TimeUtilTest, TimerStopsWithTheLastSubscriberAndRestartsLater) {
    std::vector<std::int64_t> ticks;
    Subscription a = TimeUtil::IntervalRemainTime().Subscribe([&](const std::int64_t& n) { ticks.push_back(n); });
    a.Dispose();
    Run(2.0);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{0}));
    Subscription b = TimeUtil::IntervalRemainTime().Subscribe([&](const std::int64_t& n) { ticks.push_back(n); });
    // The count begins again at 0 and 1, which shows that the two idle seconds were not counted.
    Run(1.0);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{0, 0, 1}));
    b.Dispose();
}

}  // namespace
}  // namespace ag
