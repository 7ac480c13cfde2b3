// Firemaking: burn times, the coal draw and the gold of a burn, the live burn
// with its bonfire bonus and the end of the logs, the bonfire button, offline
// burns, and a live run against the offline result.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "stats/StatusManager.h"
#include "core/persistence/DataInventory.h"
#include "core/persistence/DataSkill.h"
#include "core/persistence/DataSkillset.h"
#include "core/persistence/DataTask.h"
#include "core/persistence/UserDataManager.h"
#include "data/DesignData.h"
#include "data/GameData.h"
#include "platform/Log.h"
#include "platform/MessageBroker.h"
#include "platform/Random.h"
#include "support/GameFixture.h"
#include "core/persistence/DataOfflineReward.h"
#include "tasks/FiremakingManager.h"
#include "tasks/TaskManager.h"
#include "tasks/TaskTestSupport.h"
#include "util/GameUtils.h"
#include "util/LocalizeFormat.h"

namespace ag {
namespace {

constexpr const char* kLogs = R"json({
  "Contents_Firemaking": {
    "NormalLogs": {"Level": 1, "BurnTime": 10, "XP": 12, "BonfireTime": 600, "BonfireBonus": 0.5,
                   "CoalPercentage": 0.05, "MasteryBurningInterval": 0.0, "Name": "NormalLogs"},
    "OakLogs":    {"Level": 1, "BurnTime": 15, "XP": 20, "BonfireTime": 300, "BonfireBonus": 0.25,
                   "CoalPercentage": 0.1, "MasteryBurningInterval": -0.01, "Name": "OakLogs"},
    "WillowLogs": {"Level": 1, "BurnTime": 15, "XP": 25, "BonfireTime": 300, "BonfireBonus": 0.25,
                   "CoalPercentage": 0.1, "MasteryBurningInterval": 0.0, "Name": "WillowLogs"},
    "TeakLogs":   {"Level": 1, "BurnTime": 13, "XP": 30, "BonfireTime": 300, "BonfireBonus": 0.25,
                   "CoalPercentage": 0.1, "MasteryBurningInterval": 0.0, "Name": "TeakLogs"}
  },
  "Pool_Checkpoints": {
    "Firemaking_0": {"Index": 0, "PoolXP": 100000000, "PoolPer": 1.0, "Skill": "Firemaking", "Apply_Status": ""}
  },
  "SkillLevel": {"1": {"Level": 1, "Exp": 0}, "2": {"Level": 2, "Exp": 100000000}},
  "MasteryLevel": {"1": {"Level": 1, "Exp": 0}, "2": {"Level": 2, "Exp": 100000000}}
})json";

using test::Script;
using test::SetStatus;

UserDataContainer& Doc() { return *UserDataManager::GetData(); }
DataInventory& Inventory() { return *Doc().Inventory; }
DataTask& Task() { return *Doc().Task; }
FiremakingManager& Manager() { return FiremakingManager::Instance(); }
const Contents_Firemaking& Log(const char* name) { return *GameData::Get<Contents_Firemaking>(name); }
int64_t Held(ItemType type) { return Inventory().GetItemCount(type); }
int32_t SkillExp() { return Doc().Skillset->GetSkill(SkillType::Firemaking).Exp.Value(); }
void SetMastery(const char* log, int32_t level) {
    Doc().Skillset->GetSkill(SkillType::Firemaking).GetMastery(log).SetLevel(level);
}
void Burn(const char* log) { TaskManager::Instance().SetTask(SkillType::Firemaking, log); }
bool IsBurning() { return Task().CurrentSkillType.Value() == static_cast<int32_t>(SkillType::Firemaking); }

void StartGame() { test::StartGameOn(kLogs); }
std::string LackOf(const char* log) {
    return LocalizeFormat("Announce_LackItems", LocalizeFormat(std::string("Name_") + log));
}

class FiremakingTest : public test::TaskTest<StartGame> {
protected:
    DataOfflineReward Offline(float seconds) {
        DataOfflineReward reward(static_cast<int32_t>(SkillType::Firemaking), seconds);
        Manager().TryGetOfflineReward(seconds, reward);
        return reward;
    }
};

TEST_F(FiremakingTest, BurnTimeShrinksWithMasteryAndStatus) {
    EXPECT_FLOAT_EQ(Manager().GetBurnTime(Log("OakLogs")), (-0.01f * 1.0f + 0.0f + 1.0f) * 15.0f);
    SetMastery("OakLogs", 10);
    EXPECT_FLOAT_EQ(Manager().GetBurnTime(Log("OakLogs")), 13.5f);
    SetStatus(StatusType::FiremakingIntervalPercentage, -0.5f);
    EXPECT_FLOAT_EQ(Manager().GetBurnTime(Log("WillowLogs")), 7.5f);
    SetStatus(StatusType::FiremakingCoalPercentage, 0.02f);
    EXPECT_FLOAT_EQ(Manager().GetCoalChance(Log("OakLogs")), 0.12f);
}

TEST_F(FiremakingTest, TheGoldOfBurnsCarriesItsFractionOfACoin) {
    SetStatus(StatusType::FiremakingIntervalPercentage, -0.5f);
    SetStatus(StatusType::FiremakingGetPricePercentage, 1.0f);
    struct Case {
        const char* log;
        int32_t gold;
    };
    // 7.5 s pays 7 and keeps the half; 6.5 s and the half make 7.
    for (const Case c : {Case{"WillowLogs", 7}, Case{"TeakLogs", 7}}) {
        SCOPED_TRACE(c.log);
        Script({0.99});  // no coal
        DataOfflineReward reward(static_cast<int32_t>(SkillType::Firemaking), 0.0f);
        const int64_t before = Held(ItemType::Gold);
        Manager().GetReward(Log(c.log), 1, &reward);
        EXPECT_EQ(Held(ItemType::Gold) - before, c.gold);
        EXPECT_EQ(reward.rewardList.Get(ItemType::Gold), c.gold);
        EXPECT_FALSE(reward.rewardList.Contains(ItemType::CoalOre));
    }
    Script({0.1});  // coal at the chance 0.1
    DataOfflineReward reward(static_cast<int32_t>(SkillType::Firemaking), 0.0f);
    Manager().GetReward(Log("OakLogs"), 1, &reward);
    EXPECT_EQ(Held(ItemType::CoalOre), 1);
    EXPECT_EQ(reward.rewardList.Get(ItemType::CoalOre), 1);
}

TEST_F(FiremakingTest, EachBurnUsesALogAndTheTaskEndsWithTheLastLog) {
    Inventory().AddItem(ItemType::NormalLogs, 2);
    Burn("NormalLogs");
    ASSERT_TRUE(IsBurning());
    Script({0.99});
    TaskManager::Instance().Tick(9.5f);
    EXPECT_EQ(Held(ItemType::NormalLogs), 2);
    TaskManager::Instance().Tick(0.75f);
    EXPECT_EQ(Held(ItemType::NormalLogs), 1);
    EXPECT_EQ(SkillExp(), 12);
    EXPECT_FLOAT_EQ(Manager().TaskTime.Value(), 10.0f);  // the overshoot is dropped
    // Without the price status the gold is 0: nothing is gained, and that is no error.
    EXPECT_EQ(Held(ItemType::Gold), 0);
    EXPECT_TRUE(PlatformLog::CapturedContains("Item: nothing gained of Gold"));
    for (const LogLine& line : PlatformLog::Captured()) EXPECT_NE(line.level, LogLevel::Error) << line.text;

    Script({0.99});
    TaskManager::Instance().Tick(10.0f);
    EXPECT_EQ(Held(ItemType::NormalLogs), 0);
    EXPECT_EQ(SkillExp(), 24);
    EXPECT_FALSE(IsBurning());
}

TEST_F(FiremakingTest, ABurningBonfireRaisesTheSkillExperienceOfBurns) {
    Inventory().AddItem(ItemType::NormalLogs, 10);
    Task().SetSelectedWood("NormalLogs");
    Manager().TryStartBonfire();
    EXPECT_EQ(Manager().GetBonfire(), "NormalLogs");
    EXPECT_EQ(Task().BonfireEndTime.Value(), GameUtils::GetGameTime().AddSeconds(600.0));
    EXPECT_EQ(Held(ItemType::NormalLogs), 10);  // a requirement only

    Burn("NormalLogs");
    Script({0.99});
    TaskManager::Instance().Tick(10.0f);  // the start count of 5 runs out and the end time is read
    EXPECT_FLOAT_EQ(Manager().BonfireTime.Value(), 600.0f);
    EXPECT_FLOAT_EQ(Manager().MaxBonfireTime.Value(), 600.0f);
    EXPECT_EQ(SkillExp(), static_cast<int32_t>(12 * (1.0f + 0.5f)));
}

TEST_F(FiremakingTest, OfflineBurnsWhileTheBonfireLastsGetItsBonus) {
    Inventory().AddItem(ItemType::NormalLogs, 20);
    Task().SetSelectedWood("NormalLogs");
    Manager().TryStartBonfire();
    Burn("NormalLogs");
    Manager().BonfireTime.SetValue(25.0f);  // two of the 10-s burns fall within it
    Script({0.99}, ScriptedRandom::WhenExhausted::RepeatLast);
    const DataOfflineReward reward = Offline(100.0f);
    EXPECT_EQ(reward.skillList.at(0).exp, 2 * 18 + 8 * 12);
}

TEST_F(FiremakingTest, WithoutABonfireTheCountStaysAtZero) {
    Inventory().AddItem(ItemType::NormalLogs, 10);
    Burn("NormalLogs");
    Script({0.99, 0.99});
    TaskManager::Instance().Tick(10.0f);
    TaskManager::Instance().Tick(10.0f);
    EXPECT_FLOAT_EQ(Manager().BonfireTime.Value(), 0.0f);
    EXPECT_EQ(SkillExp(), 24);
}

TEST_F(FiremakingTest, TheBonfireButtonNeedsAChosenLogTenHeldAndNoBonfireBurning) {
    Manager().TryStartBonfire();  // nothing chosen
    ASSERT_EQ(announcements.size(), 1u);
    EXPECT_EQ(announcements[0].msg, "Announce_ChooseALog");
    EXPECT_EQ(announcements[0].skillType, SkillType::Firemaking);

    Task().SetSelectedWood("NormalLogs");
    Inventory().AddItem(ItemType::NormalLogs, 9);
    Manager().TryStartBonfire();  // too few: refused with the log's name
    ASSERT_EQ(announcements.size(), 2u);
    EXPECT_EQ(announcements[1].msg, LackOf("NormalLogs"));
    EXPECT_EQ(announcements[1].itemType, ItemType::NormalLogs);
    EXPECT_EQ(Manager().GetBonfire(), "");

    Inventory().AddItem(ItemType::NormalLogs, 1);
    Manager().TryStartBonfire();
    EXPECT_EQ(Manager().GetBonfire(), "NormalLogs");
    Manager().TryStartBonfire();  // still burning
    EXPECT_EQ(announcements.size(), 3u);
    EXPECT_EQ(announcements[2].msg, "Announce_ChooseALog");
}

TEST_F(FiremakingTest, TheBurnButtonStartsTheChosenLogOnlyWhenOneIsHeld) {
    Manager().TryStartBurning();
    ASSERT_EQ(announcements.size(), 1u);
    EXPECT_EQ(announcements[0].msg, "Announce_ChooseALog");

    // Chosen but none held: refused, nothing burns and nothing is paid.
    SetStatus(StatusType::FiremakingGetPricePercentage, 1.0f);
    Task().SetSelectedWood("OakLogs");
    Manager().TryStartBurning();
    ASSERT_EQ(announcements.size(), 2u);
    EXPECT_EQ(announcements[1].msg, LackOf("OakLogs"));
    EXPECT_EQ(announcements[1].itemType, ItemType::OakLogs);
    EXPECT_FALSE(IsBurning());

    Inventory().AddItem(ItemType::OakLogs, 1);
    Manager().TryStartBurning();
    EXPECT_TRUE(IsBurning());
    EXPECT_EQ(Task().CurrentTaskInfo.Value(), std::string("OakLogs"));

    // The last log burnt: the log stays chosen, and burning it again is refused.
    Script({0.99});
    TaskManager::Instance().Tick(15.0f);
    ASSERT_FALSE(IsBurning());
    EXPECT_EQ(Task().SelectedWood.Value(), std::string("OakLogs"));
    const int32_t exp = SkillExp();
    const int64_t gold = Held(ItemType::Gold);
    Manager().TryStartBurning();
    EXPECT_FALSE(IsBurning());
    EXPECT_EQ(announcements.back().msg, LackOf("OakLogs"));
    TaskManager::Instance().Tick(30.0f);
    EXPECT_EQ(SkillExp(), exp);
    EXPECT_EQ(Held(ItemType::Gold), gold);
}

TEST_F(FiremakingTest, ABurnWhoseLogIsGoneEndsTheTaskUnpaid) {
    SetStatus(StatusType::FiremakingGetPricePercentage, 1.0f);
    Inventory().AddItem(ItemType::NormalLogs, 1);
    Burn("NormalLogs");
    ASSERT_TRUE(IsBurning());
    Inventory().AddItem(ItemType::NormalLogs, -1);  // used up elsewhere while it burns
    Script({0.0});                                   // a coal draw would succeed
    TaskManager::Instance().Tick(10.0f);
    EXPECT_FALSE(IsBurning());
    EXPECT_EQ(SkillExp(), 0);
    EXPECT_EQ(Held(ItemType::Gold), 0);
    EXPECT_EQ(Held(ItemType::CoalOre), 0);
}

TEST_F(FiremakingTest, OfflineCountsFinishedBurnsWhileLogsLast) {
    struct Case {
        int64_t held;
        int32_t burns;
        bool stillBurning;
    };
    // 25 s of 10-second burns: two finished, the third half done; the task ends with the last log.
    for (const Case c : {Case{10, 2, true}, Case{2, 2, false}, Case{1, 1, false}}) {
        SCOPED_TRACE(c.held);
        StartGame();
        Inventory().AddItem(ItemType::NormalLogs, c.held);
        Burn("NormalLogs");
        Script({0.99});  // no coal
        const DataOfflineReward reward = Offline(25.0f);
        EXPECT_EQ(Held(ItemType::NormalLogs), c.held - c.burns);
        EXPECT_EQ(reward.consumeList.Get(ItemType::NormalLogs), c.burns);
        EXPECT_EQ(reward.skillList.at(0).exp, c.burns * 12);
        EXPECT_EQ(IsBurning(), c.stillBurning);
        // The mastery went to the burned log, also when the task ended.
        EXPECT_GT(Doc().Skillset->GetSkill(SkillType::Firemaking).GetMastery("NormalLogs").Exp.Value(), 0);
    }
}

TEST_F(FiremakingTest, ReturnsShorterThanABurnKeepItsProgress) {
    Inventory().AddItem(ItemType::NormalLogs, 10);
    Burn("NormalLogs");
    Script({0.99, 0.99});
    // Four returns of 4 s: a burn finishes in the third, and 6 s of the next are done.
    int32_t burns = 0;
    for (int away = 0; away < 4; ++away) burns += Offline(4.0f).consumeList.Get(ItemType::NormalLogs);
    EXPECT_EQ(burns, 1);
    EXPECT_EQ(Held(ItemType::NormalLogs), 9);
    EXPECT_FLOAT_EQ(FiremakingManager::Instance().TaskTime.Value(), 4.0f);
}

TEST_F(FiremakingTest, OfflineWithoutLogsPaysNothingAndEndsTheTask) {
    Inventory().AddItem(ItemType::NormalLogs, 1);
    Burn("NormalLogs");
    Inventory().AddItem(ItemType::NormalLogs, -1);
    const DataOfflineReward reward = Offline(600.0f);
    EXPECT_TRUE(reward.IsEmpty());
    EXPECT_EQ(SkillExp(), 0);
    EXPECT_FALSE(IsBurning());
}

TEST_F(FiremakingTest, SeveralOfflineBurnsPayExpectedCoalAndGold) {
    SetStatus(StatusType::FiremakingGetPricePercentage, 0.25f);
    SetStatus(StatusType::FiremakingCoalPercentage, 0.5f);
    Inventory().AddItem(ItemType::NormalLogs, 100);
    Burn("NormalLogs");
    Script({0.99});                                     // the coal's fraction not paid
    const DataOfflineReward reward = Offline(300.0f);  // 30 burns
    EXPECT_EQ(reward.rewardList.Get(ItemType::CoalOre), 16);  // (0.05 + 0.5) x 30 = 16.5
    EXPECT_EQ(reward.rewardList.Get(ItemType::Gold), 75);    // 10 s x 0.25 x 30
    EXPECT_EQ(Held(ItemType::CoalOre), 16);
    EXPECT_EQ(Held(ItemType::Gold), 75);
    EXPECT_EQ(reward.consumeList.Get(ItemType::NormalLogs), 30);
}

// Burns, logs used and experience agree exactly (the 0.5-s frame divides the 10-s
// burn, so no burn lasts a frame longer live). Deliberate differences of the rules:
// offline has no bonfire bonus (no bonfire here), and offline gold is rounded once
// for all burns, live per burn (the price 0.3 makes both 3 per burn). Live coal lies
// within four standard deviations of its binomial count around the offline 0.05 x burns.
TEST(FiremakingAgreementTest, LiveBurningAgreesWithTheOfflineExpectation) {
    constexpr float kSeconds = 10000.0f;
    constexpr float kFrame = 0.5f;
    constexpr int kBurns = 1000;
    const auto start = [] {
        StartGame();
        SetStatus(StatusType::FiremakingGetPricePercentage, 0.3f);
        Inventory().AddItem(ItemType::NormalLogs, 2000);
        Burn("NormalLogs");
    };

    start();
    RandomSource::Seed(5);
    for (int frame = 0; frame < static_cast<int>(kSeconds / kFrame); ++frame) TaskManager::Instance().Tick(kFrame);
    EXPECT_EQ(Held(ItemType::NormalLogs), 2000 - kBurns);
    EXPECT_EQ(SkillExp(), kBurns * 12);
    EXPECT_EQ(Held(ItemType::Gold), kBurns * 3);
    const double liveCoal = static_cast<double>(Held(ItemType::CoalOre));

    start();
    DataOfflineReward reward(static_cast<int32_t>(SkillType::Firemaking), kSeconds);
    FiremakingManager::Instance().TryGetOfflineReward(kSeconds, reward);
    EXPECT_EQ(Held(ItemType::NormalLogs), 2000 - kBurns);
    EXPECT_EQ(SkillExp(), kBurns * 12);
    EXPECT_EQ(Held(ItemType::Gold), kBurns * 3);
    EXPECT_EQ(Held(ItemType::CoalOre), 50);

    EXPECT_NEAR(liveCoal, 50.0, 4 * std::sqrt(kBurns * 0.05 * 0.95));
    test::ResetGame();
}

}  // namespace
}  // namespace ag
