/*
 * Pins down the exact text, log entries and values the shared helpers give at their edges: cost
 * and duration strings, localised text, the switchable game log, the clock, colour parsing and the
 * container helpers. The fixture installs a small term table and captures the log, so a case can
 * check both the returned text and what was reported on the way. The term table, the captured log,
 * the IsLog flag and the clock are process-wide, so whatever a case changes has to be put back
 * before the next one runs. The container cases need none of this and stand outside the fixture.
 */
#include "util/GameUtils.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <stdexcept>

#include "platform/Clock.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/ReactiveCollection.h"
#include "platform/ReactiveDictionary.h"
#include "util/GameStaticUtils.h"
#include "util/LocalizeFormat.h"

namespace ag {
namespace {

class GameUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Capturing starts anew for each test because several cases compare the exact number of
        // entries.
        PlatformLog::SetStandardErrorEnabled(false);
        PlatformLog::StartCapture();
        Localization::Instance().SetTable({
            {"DurationInfo_Days", "{0}d"},
            {"DurationInfo_Hours", "{0}h"},
            {"DurationInfo_Minutes", "{0}m"},
            {"DurationInfo_Seconds", "{0}s"},
            {"Text_Gold", "{0:N0} gold"},
            {"Text_Two", "{0} of {1}"},
            {"Text_Empty", ""},
        });
    }
    void TearDown() override {
        // Two tests end or pass through a state with IsLog off. Restoring it here, not in the test
        // body, also covers a body that an ASSERT leaves early.
        GameUtils::IsLog = true;
        PlatformLog::StopCapture();
        PlatformLog::SetStandardErrorEnabled(true);
        Localization::Instance().Reset();
    }
};

// Below 100,000 the number is grouped in full. Above that it is scaled and cut, not rounded, to
// one decimal: 123456 gives 123.4k, and 100099 gives 100k because a zero decimal is dropped.
// Millions start at 100,000,000, which is why 99999900 still reads 99999.9k. The largest 64-bit
// value shows that only about seven digits survive the float.
TEST_F(GameUtilsTest, CostStringAbbreviatesWithFloatArithmetic) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"},
        {-1234, "-1,234"},
        {99999, "99,999"},
        {100000, "100k"},
        {100099, "100k"},
        {123456, "123.4k"},
        {99999900, "99999.9k"},
        // 99,999,999 has no 32-bit float; it rounds up to 100,000,000.
        {99999999, "100m"},
        {100000000, "100m"},
        {150000000, "150m"},
        {2147483647, "2147.4m"},
        {99999999999, "100b"},
        {250000000000, "250b"},
        {9223372036854775807, "9223372000b"},
    };
    for (const auto& [n, expected] : cases) {
        EXPECT_EQ(GameStaticUtils::ToCostString(n), expected) << n;
        // The 32-bit overload must agree with the 64-bit one wherever the value fits. The range
        // check keeps the cast from changing the larger cases, such as 99999999999.
        if (n >= INT32_MIN && n <= INT32_MAX) {
            EXPECT_EQ(GameStaticUtils::ToCostString(static_cast<std::int32_t>(n)), expected) << n;
        }
    }
}

TEST_F(GameUtilsTest, LocalizeFormatFormatsTheTermText) {
    EXPECT_EQ(LocalizeFormat("Text_Gold", 12345), "12,345 gold");
    EXPECT_EQ(LocalizeFormat("Text_Two", 1, 2), "1 of 2");
    EXPECT_TRUE(HasLocalizedTerm("Text_Gold"));
    EXPECT_FALSE(HasLocalizedTerm("Text_Empty"));
    // Neither formatting a known term nor asking whether a term exists may write to the log.
    EXPECT_TRUE(PlatformLog::Captured().empty());
}

TEST_F(GameUtilsTest, MissingTermShowsTheKeyInRedAndWarnsEvenWithLogOff) {
    GameUtils::IsLog = false;
    EXPECT_EQ(LocalizeFormat("Text_Missing", 1), "<color=red>Text_Missing</color>");
    EXPECT_EQ(LocalizeFormat("Text_Empty"), "<color=red>Text_Empty</color>");
    // Two failed lookups leave one entry each although IsLog is off, so this warning must not
    // depend on that switch.
    ASSERT_EQ(PlatformLog::Captured().size(), 2u);
    EXPECT_EQ(PlatformLog::Captured()[0].level, LogLevel::Warning);
    EXPECT_TRUE(PlatformLog::CapturedContains("Text_Missing"));
}

TEST_F(GameUtilsTest, FormatErrorReturnsTheRawTextAndLogsTheError) {
    // {1} has no argument here. The caller gets the whole unformatted text back, not a half-filled
    // one such as "1 of", and no exception escapes.
    EXPECT_EQ(LocalizeFormat("Text_Two", 1), "{0} of {1}");
    // One failure makes two entries: first an error that quotes the template, then the exception,
    // with its type name on a line of its own.
    ASSERT_EQ(PlatformLog::Captured().size(), 2u);
    EXPECT_EQ(PlatformLog::Captured()[0].level, LogLevel::Error);
    EXPECT_NE(PlatformLog::Captured()[0].text.find("{0} of {1}"), std::string::npos);
    EXPECT_NE(PlatformLog::Captured()[1].text.find("ag::FormatError\n"), std::string::npos);
}

// One element passes through three states, so each step also proves that what the step before left
// behind is replaced.
TEST_F(GameUtilsTest, TextElementsBindToTermsAndTheNormalFont) {
    TextElement element;
    LocalizeFormat(element, "Text_Gold", 5);
    EXPECT_EQ(element.text, "5 gold");
    EXPECT_EQ(element.term, "Text_Gold");
    EXPECT_EQ(element.fontTerm, "Font_Normal");

    LocalizeFormat(element, "Text_Missing");
    EXPECT_EQ(element.text, "<color=red>Text_Missing</color>");
    // The term from the first call must be cleared, or the element would stay bound to Text_Gold
    // while showing the red key.
    EXPECT_FALSE(element.term);
    EXPECT_TRUE(PlatformLog::CapturedContains("Text_Missing"));

    // Plain text is not a template, so the braces survive untouched.
    SetPlainText(element, "{0} stays");
    EXPECT_EQ(element.text, "{0} stays");
    EXPECT_FALSE(element.term);
    // A null element has to be accepted; the test passes simply by getting past this call.
    SetPlainText(nullptr, "ignored");
}

TEST_F(GameUtilsTest, GameLogFollowsIsLog) {
    GameUtils::Log("info line");
    GameUtils::Warning("warning line");
    GameUtils::Error("error line");
    ASSERT_EQ(PlatformLog::Captured().size(), 3u);
    EXPECT_EQ(PlatformLog::Captured()[1].level, LogLevel::Warning);
    // The next four calls must add nothing, so the count stays at the three entries made while the
    // flag was on.
    GameUtils::IsLog = false;
    GameUtils::Log("a");
    GameUtils::Warning("b");
    GameUtils::Error("c");
    GameUtils::LogException(std::runtime_error("d"));
    EXPECT_EQ(PlatformLog::Captured().size(), 3u);
    GameUtils::IsLog = true;
    GameUtils::LogException(std::invalid_argument("bad name"));
    // An exception entry is the type name, the message and then a blank line, each ended by a
    // newline.
    EXPECT_EQ(PlatformLog::Captured().back().text, "std::invalid_argument\nbad name\n\n");
}

TEST_F(GameUtilsTest, DurationTexts) {
    // The largest unit is shown with the one directly below it, and a zero second unit is left
    // out. 1500 minutes are 1440 + 60, so "1d 1h". 2939 minutes are two days, no full hour and 59
    // minutes; the minutes are dropped, giving "2d". Fractions are cut, so 59.9 is 59m.
    const std::pair<float, const char*> cases[] = {
        {1500, "1d 1h"}, {1440, "1d"}, {2880 + 59, "2d"}, {125, "2h 5m"},
        {60, "1h"},      {59.9f, "59m"}, {0.5f, "0m"},    {0, "0m"},
    };
    for (const auto& [minutes, expected] : cases) {
        EXPECT_EQ(GameUtils::GetTwoDuration_Min(minutes), expected) << minutes;
    }
    // Only the seconds within the current minute are shown: 75.9 is cut to 75, and 75 - 60 leaves
    // 15.
    EXPECT_EQ(GameUtils::GetDuration_Sec(75.9f), "15s");
    EXPECT_EQ(GameUtils::GetDuration_Sec(0), "0s");
    // Out-of-range amounts saturate instead of overflowing.
    EXPECT_EQ(GameUtils::GetTwoDuration_Min(1e30f).substr(0, 12), "2147483647d ");
    EXPECT_EQ(GameUtils::GetTwoDuration_Min(std::numeric_limits<float>::quiet_NaN()), "0m");
}

TEST_F(GameUtilsTest, GameTimeIsTheClockInLocalTime) {
    auto clock = std::make_shared<ManualClock>(DateTime(2024, 2, 3, 4, 5, 6));
    Clock::Set(clock);
    EXPECT_EQ(GameUtils::GetGameTime(), DateTime(2024, 2, 3, 4, 5, 6));
    EXPECT_EQ(GameUtils::GetGameTime().Kind(), DateTimeKind::Local);
    // A failed EXPECT does not leave the test, so the manual clock is removed even when a check
    // above fails.
    Clock::Reset();
}

TEST_F(GameUtilsTest, HtmlColours) {
    // Each pair of hex digits is a byte divided by 255, and without a fourth pair alpha is 1. In
    // the short form each digit is doubled, so #f00 equals #FF0000. Names ignore case.
    const auto c = GameUtils::GetColorFromHtmlString("#39EC70");
    EXPECT_FLOAT_EQ(c.r, 0x39 / 255.0f);
    EXPECT_FLOAT_EQ(c.g, 0xEC / 255.0f);
    EXPECT_FLOAT_EQ(c.b, 0x70 / 255.0f);
    EXPECT_FLOAT_EQ(c.a, 1.0f);
    EXPECT_FLOAT_EQ(GameUtils::GetColorFromHtmlString("#FF475780").a, 0x80 / 255.0f);
    EXPECT_EQ(GameUtils::GetColorFromHtmlString("#f00"), (Color{1, 0, 0, 1}));
    EXPECT_EQ(GameUtils::GetColorFromHtmlString("white"), (Color{1, 1, 1, 1}));
    EXPECT_EQ(GameUtils::GetColorFromHtmlString("Red"), (Color{1, 0, 0, 1}));
    // Wrong digit counts, non-hex digits, a missing #, unknown names and trailing spaces all give
    // a default Color instead of an error.
    for (const char* bad : {"", "#", "#12345", "#GG0000", "39EC70", "purpleish", "#39EC70 "}) {
        EXPECT_EQ(GameUtils::GetColorFromHtmlString(bad), Color{}) << bad;
    }
}

TEST(CollectionHelpersTest, TryAddOverwritesWithoutSumming) {
    std::map<std::string, std::int32_t> plain;
    EXPECT_TRUE(GameStaticUtils::TryAdd(plain, std::string("Log"), 5));
    // False means the key was already there, not that nothing was written: 3 replaces 5, and the
    // result is neither 5 nor 8.
    EXPECT_FALSE(GameStaticUtils::TryAdd(plain, std::string("Log"), 3));
    EXPECT_EQ(plain["Log"], 3);

    ReactiveDictionary<std::string, std::int32_t> reactive;
    GameStaticUtils::TryAdd(reactive, std::string("Log"), 5);
    GameStaticUtils::TryAdd(reactive, std::string("Log"), 3);
    EXPECT_EQ(reactive.Count(), 1);
    EXPECT_EQ(*reactive.Find("Log"), 3);
}

TEST(CollectionHelpersTest, FindReturnsTheFirstMatchInOrder) {
    ReactiveCollection<int> values;
    for (int v : {1, 4, 6, 8}) values.Add(v);
    int* even = GameStaticUtils::Find(values, [](int v) { return v % 2 == 0; });
    // ASSERT is needed here because the next line dereferences the pointer, and a failed search
    // yields null.
    ASSERT_NE(even, nullptr);
    EXPECT_EQ(*even, 4);
    EXPECT_EQ(GameStaticUtils::Find(values, [](int v) { return v > 10; }), nullptr);
}

}  // namespace
}  // namespace ag
