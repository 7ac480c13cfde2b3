// The player's statistics counted from the game's messages and kept in the store.
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <memory>
#include <string>

#include "core/AppMessages.h"
#include "core/CombatMessages.h"
#include "core/ItemMessages.h"
#include "core/SkillMessages.h"
#include "core/persistence/DataOfflineReward.h"
#include "core/persistence/GameStatistics.h"
#include "platform/FrameScheduler.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/MessageBroker.h"
#include "support/GameFixture.h"

namespace ag {
namespace {

// Publishes game messages on the default broker and checks the one running record that
// GameStatistics builds from them between Start and Stop. Start takes up what the store holds, so
// stored values have to be set before it, and Stop leaves the record flushed for the next Start.
// The store belongs to the fixture and so survives a restart within a test. Other cases parse
// texts directly to pin how bad or oversized values are handled.
class GameStatisticsTest : public test::GameTest {
protected:
    // The statistics are global and would outlive the test, so they stop before the base class
    // takes the game down. Stop also runs after tests that never called Start.
    void TearDown() override {
        GameStatistics::Stop();
        GameTest::TearDown();
    }
    std::shared_ptr<MemoryKeyValueStore> store = std::make_shared<MemoryKeyValueStore>();
};

TEST_F(GameStatisticsTest, CountsTheMessagesAndKeepsThemAcrossARestart) {
    GameStatistics::Start(store);
    MessageBroker& bus = MessageBroker::Default();
    // Actions count messages, not experience: three messages of 10 make 3.
    for (int i = 0; i < 3; ++i) bus.Publish(SkillExpGained(SkillType::Woodcutting, 10));
    bus.Publish(SkillExpGained(SkillType::Fishing, 10));
    bus.Publish(AddItemMsg(ItemType::NormalLogs, 2));
    bus.Publish(AddItemMsg(ItemType::NormalLogs, 1));
    // Gold is kept apart from other items: it raises goldEarned and gets no entry in itemsGained.
    bus.Publish(AddItemMsg(ItemType::Gold, 250));
    bus.Publish(ItemConsumed(ItemType::Gold, 100));
    bus.Publish(ItemConsumed(ItemType::NormalLogs, 1));  // spending logs is not gold spent
    bus.Publish(MonsterKilled("Chicken", 4));
    bus.Publish(CombatDefeated("Head"));
    bus.Publish(SkillLevelUpdate(SkillType::Woodcutting, 5));
    bus.Publish(SkillLevelUpdate(SkillType::Fishing, 3));  // not higher: the record stays
    bus.Publish(OfflineRewardReady(std::make_shared<DataOfflineReward>(4, 120.0f)));
    // Played time is the sum of the ticks, 0.5 + 0.5 = 1.0 s; the reward's 120 s count as caught
    // up instead.
    FrameScheduler::Instance().Tick(0.5f);
    FrameScheduler::Instance().Tick(0.5f);

    const StatisticsRecord& r = GameStatistics::Current();
    EXPECT_EQ(r.actions, (std::map<std::string, int64_t>{{"Fishing", 1}, {"Woodcutting", 3}}));
    EXPECT_EQ(r.itemsGained, (std::map<std::string, int64_t>{{"NormalLogs", 3}}));
    EXPECT_EQ(r.goldEarned, 250);
    EXPECT_EQ(r.goldSpent, 100);
    EXPECT_EQ(r.monstersKilled, (std::map<std::string, int64_t>{{"Chicken", 4}}));
    EXPECT_EQ(r.deaths, 1);
    EXPECT_EQ(r.highestLevel, 5);
    EXPECT_EQ(r.highestSkill, "Woodcutting");
    // rfind from position 0 can match only at the start, so this compares the prefix and leaves
    // the rest of the timestamp open.
    EXPECT_EQ(r.highestReachedAt.rfind("2024-01-01T12:00:00", 0), 0u) << r.highestReachedAt;
    EXPECT_DOUBLE_EQ(r.secondsCaughtUp, 120.0);
    EXPECT_DOUBLE_EQ(r.secondsPlayed, 1.0);

    // A copy, since `r` refers to the live record, which the restart may refill.
    const StatisticsRecord kept = r;
    GameStatistics::Stop();
    bus.Publish(SkillExpGained(SkillType::Woodcutting, 10));  // not counted while stopped
    ASSERT_TRUE(store->Flushed("stats"));
    GameStatistics::Start(store);
    EXPECT_EQ(GameStatistics::Current(), kept);
}

TEST_F(GameStatisticsTest, AnUnreadableRecordStartsAgainWithALogLine) {
    PlatformLog::StartCapture();
    const struct {
        const char* text;
        StatisticsRecord expected;
    } cases[] = {
        {"not json", {}},
        {R"({"deaths":-3,"goldEarned":"lots","actions":[1]})", {}},
        {R"({"deaths":2,"actions":{"Mining":5,"Fishing":-1}})", [] {
             // Damage is confined to the bad entry: deaths and Mining survive beside the refused
             // Fishing.
             StatisticsRecord r;
             r.deaths = 2;
             r.actions = {{"Mining", 5}};
             return r;
         }()},
    };
    for (const auto& c : cases) EXPECT_EQ(StatisticsRecord::FromText(c.text), c.expected) << c.text;
    EXPECT_TRUE(PlatformLog::CapturedContains("unreadable"));
    PlatformLog::StopCapture();
}

TEST_F(GameStatisticsTest, StoredValuesBeyondTheirTypeSaturateAndNegativeOnesAreRefused) {
    PlatformLog::StartCapture();
    constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();
    constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();
    // A plain cast would turn 18446744073709551615 into -1, and 3e9 exceeds the int32_t limit of
    // 2147483647; both must end at their type's maximum. Fractions are cut, 12.9 to 12. A negative
    // field becomes 0, while a negative map entry is left out.
    const StatisticsRecord r = StatisticsRecord::FromText(
        R"({"goldEarned":1e300,"goldSpent":18446744073709551615,"highestLevel":3e9,"deaths":9223372036854775807,)"
        R"("secondsPlayed":-5,"actions":{"Mining":1e19,"Fishing":-2,"Cooking":12.9}})");
    EXPECT_EQ(r.goldEarned, kMax64);
    EXPECT_EQ(r.goldSpent, kMax64);
    EXPECT_EQ(r.highestLevel, kMax32);
    EXPECT_EQ(r.deaths, kMax64);
    EXPECT_EQ(r.secondsPlayed, 0);
    EXPECT_EQ(r.actions, (std::map<std::string, int64_t>{{"Mining", kMax64}, {"Cooking", 12}}));
    EXPECT_TRUE(PlatformLog::CapturedContains("\"secondsPlayed\" is negative"));
    EXPECT_TRUE(PlatformLog::CapturedContains("\"actions.Fishing\" is negative"));

    // Counters at the largest value stay there.
    store->Set(GameStatistics::StorageKey, R"({"deaths":9223372036854775807,"actions":{"Mining":9223372036854775807}})");
    // Both counters start at the limit, where adding one more would overflow a signed 64-bit
    // integer.
    GameStatistics::Start(store);
    MessageBroker::Default().Publish(CombatDefeated(""));
    MessageBroker::Default().Publish(SkillExpGained(SkillType::Mining, 1));
    EXPECT_EQ(GameStatistics::Current().deaths, kMax64);
    EXPECT_EQ(GameStatistics::Current().actions.at("Mining"), kMax64);
    PlatformLog::StopCapture();
}

}  // namespace
}  // namespace ag
