/*
 * Exercises a date and time value built on ticks of 100 ns: conversion between calendar fields and
 * ticks, JSON text in both directions, exact arithmetic, and conversion through the local zone.
 * Tests whose result depends on the zone first put a ZoneScope on the stack, because TZ is state
 * of the whole process. The zone strings carry their own offsets and daylight saving rules, so the
 * expected texts hold on every machine.
 */
#include "platform/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace ag {
namespace {

// Runs each test in a fixed POSIX time zone (no zone database needed) and
// restores the machine's zone afterwards.
class ZoneScope {
public:
    explicit ZoneScope(const char* tz) {
        // setenv may invalidate the pointer that getenv returned, so the old value is copied
        // before TZ is overwritten.
        if (const char* old = std::getenv("TZ")) saved_ = old;
        hadTz_ = std::getenv("TZ") != nullptr;
        setenv("TZ", tz, 1);
        // The C library keeps the zone it last read; without tzset the new TZ might not take
        // effect.
        tzset();
    }
    ~ZoneScope() {
        // An unset TZ and an empty one mean different things, so a variable that was absent is
        // removed again instead of being set to empty text.
        if (hadTz_) setenv("TZ", saved_.c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    std::string saved_;
    bool hadTz_ = false;
};

// POSIX gives the offset as what is added to local time to reach UTC, so the minus sign means nine
// hours ahead of UTC.
constexpr const char* kSeoul = "KST-9";
// Five hours behind UTC in winter; daylight saving time runs from the second Sunday of March to
// the first Sunday of November.
constexpr const char* kNewYork = "EST5EDT,M3.2.0,M11.1.0";

TEST(DateTimeTest, CalendarFieldsRoundTripThroughTicks) {
    const DateTime leap(2024, 2, 29, 23, 59, 58, DateTimeKind::Unspecified, 123);
    EXPECT_EQ(leap.Year(), 2024);
    EXPECT_EQ(leap.Month(), 2);
    EXPECT_EQ(leap.Day(), 29);
    EXPECT_EQ(leap.Hour(), 23);
    EXPECT_EQ(leap.Minute(), 59);
    EXPECT_EQ(leap.Second(), 58);
    EXPECT_EQ(leap.Millisecond(), 123);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    // A second has 10,000,000 ticks, so 9,999,999 more reach the last tick before the year 10000.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59).Ticks() + 9'999'999, DateTime::MaxTicks);
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    // 1900 divides by 100 but not by 400, so it is no leap year.
    EXPECT_THROW(DateTime(1900, 2, 29), std::out_of_range);
}

TEST(DateTimeTest, JsonTextOfUnspecifiedAndUtcValues) {
    struct Case {
        std::int64_t extraTicks;
        DateTimeKind kind;
        const char* text;
    };
    const DateTime base(2024, 3, 5, 7, 8, 9);
    // The fraction loses its trailing zeros and vanishes at zero: 1,230,000 ticks are 0.1230000 s,
    // written as .123.
    const Case cases[] = {
        {0, DateTimeKind::Unspecified, "2024-03-05T07:08:09"},
        {1, DateTimeKind::Unspecified, "2024-03-05T07:08:09.0000001"},
        {1'230'000, DateTimeKind::Unspecified, "2024-03-05T07:08:09.123"},
        {5'000'000, DateTimeKind::Utc, "2024-03-05T07:08:09.5Z"},
        {9'999'999, DateTimeKind::Utc, "2024-03-05T07:08:09.9999999Z"},
    };
    for (const Case& c : cases) {
        const DateTime value = DateTime(base.Ticks() + c.extraTicks, c.kind);
        EXPECT_EQ(value.ToJsonText(), c.text);
        const auto parsed = DateTime::ParseJsonText(c.text);
        ASSERT_TRUE(parsed) << c.text;
        // Comparing the two values directly would miss a wrong kind, since equality ignores it;
        // ticks and kind are therefore checked apart.
        EXPECT_EQ(parsed->Ticks(), value.Ticks()) << c.text;
        EXPECT_EQ(parsed->Kind(), c.kind) << c.text;
    }
    EXPECT_EQ(DateTime::MinValue().ToJsonText(), "0001-01-01T00:00:00");
    EXPECT_EQ(DateTime::ParseJsonText("0001-01-01T00:00:00"), DateTime::MinValue());
}

TEST(DateTimeTest, LocalTimesCarryTheirDaylightSavingOffset) {
    ZoneScope zone(kNewYork);
    EXPECT_EQ(DateTime(2024, 1, 15, 10, 0, 0, DateTimeKind::Local).ToJsonText(), "2024-01-15T10:00:00-05:00");
    EXPECT_EQ(DateTime(2024, 7, 15, 10, 0, 0, DateTimeKind::Local).ToJsonText(), "2024-07-15T10:00:00-04:00");
    const auto summer = DateTime::ParseJsonText("2024-07-15T10:00:00.25-04:00");
    ASSERT_TRUE(summer);
    EXPECT_EQ(summer->Kind(), DateTimeKind::Local);
    EXPECT_EQ(summer->ToJsonText(), "2024-07-15T10:00:00.25-04:00");
}

TEST(DateTimeTest, ForeignOffsetIsConvertedIntoTheLocalZone) {
    ZoneScope zone(kSeoul);
    // 00:30 at -05:00 is 05:30 UTC, which is 14:30 on the same day in Seoul.
    const auto parsed = DateTime::ParseJsonText("2024-05-01T00:30:00-05:00");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->Kind(), DateTimeKind::Local);
    EXPECT_EQ(parsed->ToJsonText(), "2024-05-01T14:30:00+09:00");
    // Compact offset forms are read too.
    EXPECT_EQ(DateTime::ParseJsonText("2024-05-01T14:30:00+0900"), *parsed);
    EXPECT_EQ(DateTime::ParseJsonText("2024-05-01T14:30:00+09"), *parsed);
}

TEST(DateTimeTest, MalformedTextIsRejected) {
    for (const char* text : {"", "2024-05-01", "2024-05-01 10:00:00", "2024-13-01T00:00:00",
                             "2023-02-29T00:00:00", "2024-05-01T24:00:00", "2024-05-01T10:00:00.",
                             "2024-05-01T10:00:00.12345678", "2024-05-01T10:00:00Zx", "2024-05-01T10:00:00+9:00",
                             "0000-01-01T00:00:00", "2024-05-01T10:00:00+09:00 ", "x2024-05-01T10:00:00"}) {
        EXPECT_FALSE(DateTime::ParseJsonText(text)) << text;
    }
}

TEST(DateTimeTest, ArithmeticUsesExactTicks) {
    const DateTime start(2024, 1, 1, 0, 0, 0, DateTimeKind::Local);
    // 1.23456789 s is 12,345,678.9 ticks; the expected 12,345,679 shows that the amount is
    // rounded, not cut off.
    const DateTime later = start.AddSeconds(1.23456789);
    EXPECT_EQ(later.Ticks() - start.Ticks(), 12'345'679);
    EXPECT_EQ(later.Kind(), DateTimeKind::Local);
    EXPECT_DOUBLE_EQ((later - start).TotalSeconds(), 1.2345679);
    EXPECT_DOUBLE_EQ((start - later).TotalSeconds(), -1.2345679);
    EXPECT_LT(start, later);
    // Equality ignores the kind.
    EXPECT_EQ(start, start.WithKind(DateTimeKind::Unspecified));
    EXPECT_THROW(DateTime::MinValue().AddSeconds(-1), std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), std::out_of_range);
}

TEST(DateTimeTest, UnixSecondsGoThroughTheLocalZone) {
    ZoneScope zone(kSeoul);
    const DateTime local = DateTime::FromUnixSeconds(0);
    EXPECT_EQ(local.ToJsonText(), "1970-01-01T09:00:00+09:00");
    EXPECT_DOUBLE_EQ(local.ToUnixSeconds(), 0.0);
    EXPECT_EQ(DateTime::FromUnixSeconds(0, DateTimeKind::Utc).ToJsonText(), "1970-01-01T00:00:00Z");
}

// One instant, asked again and again (as the game clock does at every
// frame), follows the zone it is asked in: a zone changed within the second
// gives its own offset.
TEST(DateTimeTest, TheSameInstantFollowsAChangeOfZone) {
    const DateTime instant = DateTime::FromUnixSeconds(1720000000.25, DateTimeKind::Utc);
    // The second round comes back to Seoul after New York, so an offset remembered from the
    // previous zone would show in either direction.
    for (int round = 0; round < 2; ++round) {
        {
            ZoneScope zone(kSeoul);
            EXPECT_EQ(instant.ToLocalTime().ToJsonText(), "2024-07-03T18:46:40.25+09:00");
            EXPECT_EQ(instant.ToLocalTime().ToJsonText(), "2024-07-03T18:46:40.25+09:00");
        }
        ZoneScope zone(kNewYork);
        EXPECT_EQ(instant.ToLocalTime().ToJsonText(), "2024-07-03T05:46:40.25-04:00");
    }
}

}  // namespace
}  // namespace ag
