// The player's settings in the store and the count style they choose.
#include <gtest/gtest.h>

#include <string>

#include "core/persistence/GameSettings.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/Tween.h"
#include "support/GameFixture.h"
#include "util/NumberText.h"

namespace ag {
namespace {

// The settings are process-wide, so the tear-down puts the defaults back and applies them;
// otherwise a short number style or instant tweens chosen here would carry over into later tests.
// Log capture starts after the base set-up and stops before the base tear-down.
class GameSettingsTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        PlatformLog::StartCapture();
    }
    void TearDown() override {
        PlatformLog::StopCapture();
        GameSettings::Current() = {};
        GameSettings::Apply();
        GameTest::TearDown();
    }
    static int Warnings() {
        int n = 0;
        for (const LogLine& line : PlatformLog::Captured()) n += line.level == LogLevel::Warning;
        return n;
    }
};

TEST_F(GameSettingsTest, ChangedSettingsSurviveTheStoreAndTakeEffect) {
    MemoryKeyValueStore store;
    GameSettings::Load(store);
    EXPECT_EQ(GameSettings::Current(), GameSettings{});
    EXPECT_TRUE(PlatformLog::CapturedContains("none stored"));

    GameSettings::Current() = {NumberStyle::Short, 130, false, true};
    // Saving also applies: no Apply call stands between this line and the checks of the number
    // style and the tweens.
    GameSettings::Save(store);
    EXPECT_EQ(CurrentNumberStyle(), NumberStyle::Short);
    EXPECT_TRUE(Tweens::Instant());
    EXPECT_EQ(store.Flushed("settings"),
              R"({"keepPlayingInBackground":false,"numberStyle":"short","reducedMotion":true,"textSize":130})");

    // Back to defaults, in memory and in effect, so that the values checked below can have come
    // only from the store.
    GameSettings::Current() = {};
    GameSettings::Apply();
    GameSettings::Load(store);
    EXPECT_EQ(GameSettings::Current(), (GameSettings{NumberStyle::Short, 130, false, true}));
    EXPECT_EQ(Warnings(), 0);
}

TEST_F(GameSettingsTest, EachBadOrMissingValueFallsBackWithOneLine) {
    // Text that is not a JSON object costs one warning as a whole, while an empty object costs one
    // for each of its four missing values. Otherwise a bad value falls back alone: size 89 becomes
    // 100 and keeps the short style beside it, and 120.5 with "yes" gives two warnings.
    const struct {
        const char* text;
        int warnings;
        GameSettings expected;
    } cases[] = {
        {"not json", 1, {}},
        {"[]", 1, {}},
        {"{}", 4, {}},
        {R"({"numberStyle":"tiny","textSize":100,"keepPlayingInBackground":true,"reducedMotion":false})", 1, {}},
        {R"({"numberStyle":"short","textSize":89,"keepPlayingInBackground":true,"reducedMotion":false})", 1,
         {NumberStyle::Short, 100, true, false}},
        {R"({"numberStyle":"grouped","textSize":150,"keepPlayingInBackground":1,"reducedMotion":true})", 1,
         {NumberStyle::Grouped, 150, true, true}},
        {R"({"numberStyle":"grouped","textSize":120.5,"keepPlayingInBackground":false,"reducedMotion":"yes"})", 2,
         {NumberStyle::Grouped, 100, false, false}},
    };
    for (const auto& c : cases) {
        // Starting the capture again drops the lines of the previous case, so each count stands
        // for one text.
        PlatformLog::StartCapture();
        EXPECT_EQ(GameSettings::FromText(c.text), c.expected) << c.text;
        EXPECT_EQ(Warnings(), c.warnings) << c.text;
    }
}

// Short text begins at 10,000 and cuts instead of rounding: 999,999 is 999.9k, not 1m, and
// 1,250,000,000 is 1.2b. A zero tenth is left out, as in 10k. Above the largest unit, t, the
// number itself is grouped. INT64_MIN is included because its positive counterpart does not fit in
// 64 bits.
TEST(CountText, GroupedOrShort) {
    const struct {
        int64_t n;
        const char* grouped;
        const char* shortText;
    } cases[] = {
        {0, "0", "0"},
        {9'999, "9,999", "9,999"},
        {10'000, "10,000", "10k"},
        {12'345, "12,345", "12.3k"},
        {999'999, "999,999", "999.9k"},
        {1'000'000, "1,000,000", "1m"},
        {1'250'000'000, "1,250,000,000", "1.2b"},
        {5'000'000'000'000'000, "5,000,000,000,000,000", "5,000t"},
        {-12'345, "-12,345", "-12.3k"},
        {INT64_MIN, "-9,223,372,036,854,775,808", "-9,223,372t"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CountText(c.n, NumberStyle::Grouped), c.grouped) << c.n;
        EXPECT_EQ(CountText(c.n, NumberStyle::Short), c.shortText) << c.n;
    }
}

}  // namespace
}  // namespace ag
