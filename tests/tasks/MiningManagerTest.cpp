// Mining: rock hit points and parallel respawns, the swing timer, the draws of
// one swing, the inventory stop, the swing-by-swing offline loop with only the
// items that arrived in the record, and a live run against the offline result.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "stats/StatusManager.h"
#include "core/persistence/DataInventory.h"
#include "core/persistence/DataSkill.h"
#include "core/persistence/DataSkillset.h"
#include "core/persistence/DataTask.h"
#include "core/persistence/UserDataManager.h"
#include "data/DesignData.h"
#include "data/EnumHelper.h"
#include "data/GameData.h"
#include "platform/Log.h"
#include "platform/MessageBroker.h"
#include "platform/Random.h"
#include "support/GameFixture.h"
#include "core/persistence/DataOfflineReward.h"
#include "tasks/MiningManager.h"
#include "tasks/TaskManager.h"
#include "tasks/TaskTestSupport.h"

namespace ag {
namespace {

constexpr const char* kRocks = R"json({
  "Contents_Mining": {
    "CopperOre": {"Level": 1, "XP": 7, "HP": 10, "Interval": 4, "RespawnTime": 30, "MasteryHPFlat": 1,
                  "ChanceSpecial": 0.1, "MasteryX2Percentage": 0.05, "MasteryLastX2Percentage": 0.1,
                  "Name": "CopperOre", "Reward": "CopperOre",
                  "SpecialObjectPercentage": [3, 1], "SpecialReward": ["Sapphire", "Ruby"]},
    "TinOre":    {"Level": 1, "XP": 8, "HP": 5, "Interval": 4, "RespawnTime": 30, "MasteryHPFlat": 0,
                  "ChanceSpecial": 0.1, "MasteryX2Percentage": 0.2, "MasteryLastX2Percentage": 0.0,
                  "Name": "TinOre", "Reward": "TinOre",
                  "SpecialObjectPercentage": [1], "SpecialReward": ["Emerald"]},
    "CoalOre":   {"Level": 1, "XP": 9, "HP": 100, "Interval": 5, "RespawnTime": 10, "MasteryHPFlat": 0,
                  "ChanceSpecial": 0.0, "MasteryX2Percentage": 0.0, "MasteryLastX2Percentage": 0.0,
                  "Name": "CoalOre", "Reward": "CoalOre",
                  "SpecialObjectPercentage": [1], "SpecialReward": ["Diamond"]}
  },
  "Pool_Checkpoints": {
    "Mining_0": {"Index": 0, "PoolXP": 100000000, "PoolPer": 1.0, "Skill": "Mining", "Apply_Status": ""}
  },
  "SkillLevel": {"1": {"Level": 1, "Exp": 0}, "2": {"Level": 2, "Exp": 100000000}},
  "MasteryLevel": {"1": {"Level": 1, "Exp": 0}, "2": {"Level": 2, "Exp": 100000000}}
})json";

using test::Script;
using test::SetStatus;

UserDataContainer& Doc() { return *UserDataManager::GetData(); }
DataInventory& Inventory() { return *Doc().Inventory; }
DataTask& Task() { return *Doc().Task; }
MiningManager& Manager() { return MiningManager::Instance(); }
int64_t Held(ItemType type) { return Inventory().GetItemCount(type); }
int32_t SkillExp() { return Doc().Skillset->GetSkill(SkillType::Mining).Exp.Value(); }
// No double and no special on any swing.
void NoLuck() {
    RandomSource::Set(std::make_shared<ScriptedRandom>(std::vector<double>{0.99}, ScriptedRandom::WhenExhausted::RepeatLast));
}
void SetMastery(const char* rock, int32_t level) {
    Doc().Skillset->GetSkill(SkillType::Mining).GetMastery(rock).SetLevel(level);
}
void StartRock(const char* name) { TaskManager::Instance().SetTask(SkillType::Mining, name); }
bool IsMining() { return Task().CurrentSkillType.Value() == static_cast<int32_t>(SkillType::Mining); }
// Fills the inventory with item types the tests do not use until `freeSlotsLeft` slots are free.
void FillInventory(int freeSlotsLeft) {
    const std::vector<ItemType> used = {ItemType::Gold,     ItemType::CopperOre, ItemType::TinOre, ItemType::CoalOre,
                                        ItemType::Sapphire, ItemType::Ruby,      ItemType::Emerald, ItemType::Diamond};
    test::FillInventoryExcept(Inventory(), used, freeSlotsLeft);
}

void StartGame() { test::StartGameOn(kRocks); }

class MiningTest : public test::TaskTest<StartGame> {
protected:
    // Runs frames of `frame` seconds for `seconds` seconds; returns the completed swings.
    static int Mine(float seconds, float frame = 1.0f) {
        int swings = 0;
        for (int i = 0; i < static_cast<int>(seconds / frame); ++i) swings += Manager().UpdateSwing(frame) ? 1 : 0;
        return swings;
    }
    DataOfflineReward Offline(float seconds) {
        DataOfflineReward reward(static_cast<int32_t>(SkillType::Mining), seconds);
        Manager().TryGetOfflineReward(seconds, reward);
        return reward;
    }
};

TEST_F(MiningTest, HitPointsGrowWithMasteryAndStatus) {
    EXPECT_EQ(Manager().GetMaxHP("CopperOre"), 10 + 1 * 1);
    SetMastery("CopperOre", 5);
    SetStatus(StatusType::MiningHPFlat, 2.7f);
    EXPECT_EQ(Manager().GetMaxHP("CopperOre"), 10 + 5 + 2);
    EXPECT_EQ(Manager().GetMaxHP("NoSuchRock"), 0);

    SetStatus(StatusType::MiningIntervalFlat, 1.0f);
    SetStatus(StatusType::MiningIntervalPercentage, -0.2f);
    SetStatus(StatusType::MiningRespawnPercentage, -0.5f);
    const Contents_Mining& copper = *GameData::Get<Contents_Mining>("CopperOre");
    EXPECT_FLOAT_EQ(Manager().GetMaxTime(copper), (4.0f + 1.0f) * 0.8f);
    EXPECT_FLOAT_EQ(Manager().GetRespawnTime(copper), 15.0f);
}

TEST_F(MiningTest, AnEmptiedRockHoldsTheSwingUntilItRespawnsFull) {
    SetStatus(StatusType::MiningRespawnPercentage, -0.5f);  // 15 s
    StartRock("CopperOre");
    NoLuck();
    EXPECT_EQ(Manager().GetTaskHP("CopperOre").Value(), 11);

    EXPECT_EQ(Mine(44.0f), 11);
    EXPECT_EQ(Manager().GetTaskHP("CopperOre").Value(), 0);
    EXPECT_FLOAT_EQ(Manager().GetTaskRespawnTime("CopperOre").Value(), 15.0f);
    EXPECT_EQ(Held(ItemType::CopperOre), 11);

    EXPECT_EQ(Mine(14.0f), 0);  // waiting; the swing timer stays full
    EXPECT_FLOAT_EQ(Manager().TaskTime.Value(), 4.0f);
    SetMastery("CopperOre", 3);  // applies at the respawn
    EXPECT_EQ(Mine(1.0f), 0);
    EXPECT_EQ(Manager().GetTaskHP("CopperOre").Value(), 13);
    EXPECT_EQ(Manager().GetTaskMaxHP("CopperOre").Value(), 13);
    EXPECT_EQ(Mine(3.0f), 1);  // the respawn frame already counted toward the swing
    EXPECT_EQ(SkillExp(), 12 * 7);
}

TEST_F(MiningTest, DepletedRocksRespawnInParallelWhileAnotherIsMined) {
    StartRock("CoalOre");
    NoLuck();
    Manager().GetTaskHP("CopperOre").SetValue(0);
    Manager().GetTaskRespawnTime("CopperOre").SetValue(10.0f);
    Manager().GetTaskHP("TinOre").SetValue(0);
    Manager().GetTaskRespawnTime("TinOre").SetValue(20.0f);

    EXPECT_EQ(Mine(10.0f), 2);
    EXPECT_EQ(Manager().GetTaskHP("CopperOre").Value(), 11);
    EXPECT_EQ(Manager().GetTaskHP("TinOre").Value(), 0);
    Mine(10.0f);
    EXPECT_EQ(Manager().GetTaskHP("TinOre").Value(), 5);
    EXPECT_EQ(Manager().GetTaskHP("CoalOre").Value(), 100 - 4);
}

TEST_F(MiningTest, OneSwingDrawsDoubleThenSpecialAndItsItem) {
    StartRock("CopperOre");
    Script({0.0, 0.05, 0.8});  // double, special, weighted pick 3 of 4 -> Ruby
    EXPECT_TRUE(Manager().UpdateSwing(4.0f));
    EXPECT_EQ(Held(ItemType::CopperOre), 2);
    EXPECT_EQ(Held(ItemType::Ruby), 1);
    EXPECT_EQ(Held(ItemType::Sapphire), 0);
    EXPECT_EQ(Manager().GetTaskHP("CopperOre").Value(), 10);
}

TEST_F(MiningTest, DoubleChanceCountsStartedTenMasteryLevels) {
    struct Case {
        int32_t masteryLevel;
        double draw;
        int64_t ores;
    };
    // 0.05 per started 10 levels; 0.1 more at level 99.
    const Case cases[] = {{10, 0.06, 1}, {11, 0.06, 2}, {11, 0.11, 1}, {98, 0.55, 1}, {99, 0.55, 2}};
    StartRock("CopperOre");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.masteryLevel);
        const int64_t before = Held(ItemType::CopperOre);
        SetMastery("CopperOre", c.masteryLevel);
        Script({c.draw, 0.99});
        ASSERT_TRUE(Manager().UpdateSwing(4.0f));
        EXPECT_EQ(Held(ItemType::CopperOre) - before, c.ores);
    }
}

TEST_F(MiningTest, ASwingWithoutRoomForTheOreGrantsNothingAndStopsTheTask) {
    StartRock("CopperOre");
    FillInventory(0);
    EXPECT_FALSE(Manager().UpdateSwing(4.0f));
    EXPECT_FLOAT_EQ(Manager().TaskTime.Value(), 4.0f);
    EXPECT_EQ(Manager().GetTaskHP("CopperOre").Value(), 11);
    EXPECT_EQ(SkillExp(), 0);
    EXPECT_FALSE(IsMining());
    ASSERT_EQ(announcements.size(), 1u);
    EXPECT_EQ(announcements[0].msg, "Announce_InventoryLack");
    EXPECT_EQ(announcements[0].skillType, SkillType::Mining);
}

TEST_F(MiningTest, OfflineSwingsThroughRespawnsAndLeavesTheRockAsItIs) {
    StartRock("TinOre");
    Manager().TaskTime.SetValue(1.5f);
    // 100 s, 5 hit points, 4-second swings, the first 1.5 s from its end, 30-second respawn:
    // 5 swings, a wait, 5 swings, a wait to 97.5 s, and 2.5 s into the next swing.
    Script({0.99, 0.99, 0.1});  // doubles 10 x 0.2 and specials 10 x 0.1 pay no fraction; Emerald
    const DataOfflineReward reward = Offline(100.0f);

    const int32_t n = 10;
    EXPECT_EQ(reward.rewardList.Get(ItemType::TinOre), n + 2);
    EXPECT_EQ(reward.rewardList.Get(ItemType::Emerald), 1);
    EXPECT_EQ(Held(ItemType::TinOre), n + 2);
    ASSERT_EQ(reward.skillList.size(), 1u);
    EXPECT_EQ(reward.skillList[0].exp, n * 8);
    // The live rock respawned and the swing under way has 1.5 s to go.
    EXPECT_EQ(Manager().GetTaskHP("TinOre").Value(), 5);
    EXPECT_FLOAT_EQ(Manager().TaskTime.Value(), 1.5f);
}

TEST_F(MiningTest, ShortReturnsSwingAsLiveAndDrawTheRockDown) {
    StartRock("TinOre");
    NoLuck();
    // Returns of 10 s for 200 s: the rock empties and waits as live, 5 swings in each 50 s.
    for (int away = 0; away < 20; ++away) Offline(10.0f);
    EXPECT_EQ(SkillExp(), 20 * 8);
    EXPECT_EQ(Held(ItemType::TinOre), 20);
    EXPECT_EQ(Held(ItemType::Emerald), 0);
}

TEST_F(MiningTest, OfflineStartsFromTheLiveRockState) {
    StartRock("TinOre");
    Manager().GetTaskHP("TinOre").SetValue(0);
    Manager().GetTaskRespawnTime("TinOre").SetValue(25.0f);
    Script(std::vector<double>(10, 0.5));
    // 25 s wait, then 5 swings (20 s); 5 s remain, less than the next wait.
    EXPECT_EQ(Offline(50.0f).skillList.at(0).exp, 5 * 8);
    // A wait not shorter than the absence gives nothing at all.
    const DataOfflineReward none = Offline(25.0f);
    EXPECT_TRUE(none.IsEmpty());
}

// Statuses that drive the respawn time below zero or the swing to almost nothing must not
// keep the catch-up loop running: a negative respawn is over at once (no time is given back),
// and a swing that no longer shrinks the remaining time in float steps ends the loop.
TEST_F(MiningTest, OfflineLoopEndsForNegativeRespawnsAndVanishingSwings) {
    struct Case {
        const char* name;
        StatusType status;
        float value;
        float seconds;
        int32_t swings;
    };
    const Case cases[] = {
        // 5 hit points, 4-second swings, respawn (1 - 2) x 30 = -30 s: 25 swings in 100 s.
        {"negative respawn", StatusType::MiningRespawnPercentage, -2.0f, 100.0f, 25},
        // (4 - 3.999) s swings: 5 of them and a 30-s wait begin each of 1334 cycles.
        {"tiny swing", StatusType::MiningIntervalFlat, -3.999f, 40000.0f, 6670},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartGame();
        SetStatus(c.status, c.value);
        StartRock("TinOre");
        NoLuck();
        const DataOfflineReward reward = Offline(c.seconds);
        EXPECT_NEAR(SkillExp() / 8, c.swings, 5);
        EXPECT_FALSE(reward.IsEmpty());
    }
}

TEST_F(MiningTest, OfflineCoalGetsTheFinishingBonus) {
    SetStatus(StatusType::MiningFinishAddFlat, 2.0f);
    StartRock("CoalOre");
    const DataOfflineReward reward = Offline(52.0f);  // 10 swings of 5 s
    EXPECT_EQ(reward.rewardList.Get(ItemType::CoalOre), 10 + 10 * 2);
    EXPECT_EQ(reward.skillList.at(0).exp, 10 * 9);
}

TEST_F(MiningTest, OfflineWithoutRoomForTheOreGrantsNothingAndStopsTheTask) {
    StartRock("CopperOre");
    FillInventory(0);
    const DataOfflineReward reward = Offline(600.0f);
    EXPECT_TRUE(reward.IsEmpty());
    EXPECT_EQ(Held(ItemType::CopperOre), 0);
    EXPECT_EQ(SkillExp(), 0);
    EXPECT_FALSE(IsMining());
    ASSERT_EQ(announcements.size(), 1u);
    EXPECT_EQ(announcements[0].msg, "Announce_InventoryLack");
}

TEST_F(MiningTest, OfflineRecordsOnlyTheSpecialItemsThatArrived) {
    SetMastery("CopperOre", 10);  // so that a swing earns mastery experience
    StartRock("CopperOre");
    FillInventory(1);  // the ore takes the last slot; no new special fits
    // 19 swings: a double of 19 x 0.05 and specials 19 x 0.1 with their fractions paid: Sapphire, Ruby.
    Script({0.0, 0.0, 0.0, 0.9});
    const DataOfflineReward reward = Offline(79.0f);  // 19 swings, 20 ores

    EXPECT_EQ(Held(ItemType::CopperOre), 20);
    EXPECT_EQ(reward.rewardList.Get(ItemType::CopperOre), 20);
    EXPECT_EQ(Held(ItemType::Sapphire), 0);
    EXPECT_EQ(Held(ItemType::Ruby), 0);
    EXPECT_FALSE(reward.rewardList.Contains(ItemType::Sapphire));
    EXPECT_FALSE(reward.rewardList.Contains(ItemType::Ruby));
    EXPECT_EQ(reward.skillList.at(0).exp, 19 * 7);
    EXPECT_GT(Doc().Skillset->GetSkill(SkillType::Mining).GetMastery("CopperOre").Exp.Value(), 0);
    EXPECT_FALSE(IsMining());
    ASSERT_EQ(announcements.size(), 1u);
    EXPECT_EQ(announcements[0].msg, "Announce_InventoryLack");
}

// The offline loop follows the live swing and respawn timing, with one difference
// of the frame clock: in the live frame in which a rock respawns the swing timer
// already advances, so a live respawn cycle (5 swings of 4 s and a 30-s wait) lasts
// 199 frames of 0.25 s, not 200. The live swing count is therefore the offline count
// scaled by 50 / 49.75, give or take the swings of one cycle at the end. Ores and
// specials: drawn per swing live, their expectation 0.2 x n and 0.1 x n offline; the
// live counts lie within four standard deviations.
TEST(MiningAgreementTest, LiveMiningAgreesWithTheOfflineLoop) {
    constexpr float kSeconds = 36000.0f;
    constexpr float kFrame = 0.25f;

    StartGame();
    RandomSource::Seed(99);
    StartRock("TinOre");
    for (int frame = 0; frame < static_cast<int>(kSeconds / kFrame); ++frame) TaskManager::Instance().Tick(kFrame);
    const double liveSwings = SkillExp() / 8.0;
    const double liveOres = static_cast<double>(Held(ItemType::TinOre));
    const double liveSpecials = static_cast<double>(Held(ItemType::Emerald));

    StartGame();
    StartRock("TinOre");
    DataOfflineReward reward(static_cast<int32_t>(SkillType::Mining), kSeconds);
    Manager().TryGetOfflineReward(kSeconds, reward);
    const double n = SkillExp() / 8.0;
    EXPECT_NEAR(n, kSeconds / 50.0 * 5.0, 5.0);
    EXPECT_NEAR(static_cast<double>(Held(ItemType::TinOre)), n * 1.2, 1.0);

    EXPECT_NEAR(liveSwings, n * 50.0 / 49.75, 5.0);
    EXPECT_NEAR(liveOres, liveSwings * 1.2, 4 * std::sqrt(liveSwings * 0.2 * 0.8));
    EXPECT_NEAR(liveSpecials, liveSwings * 0.1, 4 * std::sqrt(liveSwings * 0.1 * 0.9));
    test::ResetGame();
}

}  // namespace
}  // namespace ag
