/*
 * Checks that the shared clock follows the system's local time by default, and that a manual one
 * takes its place until Reset.
 */
#include "platform/Clock.h"

#include <gtest/gtest.h>

namespace ag {
namespace {

TEST(ClockTest, DefaultClockIsLocalAndCloseToTheSystemTime) {
    Clock::Reset();
    const DateTime now = Clock::Now();
    EXPECT_EQ(now.Kind(), DateTimeKind::Local);
    EXPECT_LT(std::abs((now - DateTime::SystemNow()).TotalSeconds()), 5.0);
    EXPECT_LE(now, Clock::Now());
}

TEST(ClockTest, ManualClockReplacesTheClockUntilReset) {
    auto manual = std::make_shared<ManualClock>(DateTime(2024, 6, 1, 8, 0, 0));
    Clock::Set(manual);
    EXPECT_EQ(Clock::Now().ToJsonText().substr(0, 19), "2024-06-01T08:00:00");
    EXPECT_EQ(Clock::Now().Kind(), DateTimeKind::Local);
    manual->Advance(90.5);
    // 08:00:00 plus 90.5 s gives 08:01:30 and 500 ms, so fractions of a second survive.
    EXPECT_EQ(Clock::Now(), DateTime(2024, 6, 1, 8, 1, 30, DateTimeKind::Local, 500));
    Clock::Reset();
    EXPECT_NE(Clock::Current(), manual);
}

}  // namespace
}  // namespace ag
