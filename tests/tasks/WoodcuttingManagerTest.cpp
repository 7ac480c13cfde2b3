// Woodcutting: the cut countdown, the draws of one cut in their order, the
// multi-tree set, the inventory stop, the offline expected amounts, a live run
// against the offline result, and the offline catch-up of the shipped first
// tree after two hours.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "stats/StatusManager.h"
#include "core/ItemMessages.h"
#include "core/persistence/DataInventory.h"
#include "core/persistence/DataSkill.h"
#include "core/persistence/DataSkillset.h"
#include "core/persistence/DataTask.h"
#include "core/persistence/UserDataJson.h"
#include "core/persistence/UserDataManager.h"
#include "data/DesignData.h"
#include "data/EnumHelper.h"
#include "data/EnumParse.h"
#include "data/GameData.h"
#include "platform/Log.h"
#include "platform/MessageBroker.h"
#include "platform/Random.h"
#include "skills/SkillManager.h"
#include "support/LogLines.h"
#include "support/GameFixture.h"
#include "core/persistence/DataOfflineReward.h"
#include "tasks/TaskManager.h"
#include "tasks/TaskTestSupport.h"
#include "tasks/WoodcuttingManager.h"
#include "util/GameUtils.h"

namespace ag {
namespace {

// Three trees sharing one special item; tables large enough that no level is gained.
constexpr const char* kTrees = R"json({
  "Contents_Woodcutting": {
    "NormalTree": {"Level": 1, "Count": 1, "XP": 10, "CutTime": 3, "SpecialRewardCount": 1,
                   "SpecialRewardPercentage": 0.1, "MasteryX2Percentage": 0.05,
                   "Name": "NormalTree", "Reward": "NormalLogs", "SpecialReward": "BirdsNest"},
    "OakTree":    {"Level": 1, "Count": 2, "XP": 15, "CutTime": 5, "SpecialRewardCount": 2,
                   "SpecialRewardPercentage": 0.2, "MasteryX2Percentage": 0.0,
                   "Name": "OakTree", "Reward": "OakLogs", "SpecialReward": "BirdsNest"},
    "WillowTree": {"Level": 1, "Count": 1, "XP": 20, "CutTime": 4, "SpecialRewardCount": 1,
                   "SpecialRewardPercentage": 0.0, "MasteryX2Percentage": 0.0,
                   "Name": "WillowTree", "Reward": "WillowLogs", "SpecialReward": "BirdsNest"}
  },
  "Pool_Checkpoints": {
    "Woodcutting_0": {"Index": 0, "PoolXP": 100000000, "PoolPer": 1.0, "Skill": "Woodcutting", "Apply_Status": ""}
  },
  "SkillLevel": {
    "1": {"Level": 1, "Exp": 0}, "2": {"Level": 2, "Exp": 100000000}
  },
  "MasteryLevel": {
    "1": {"Level": 1, "Exp": 0}, "2": {"Level": 2, "Exp": 100000000}
  }
})json";

using test::Script;
using test::SetStatus;

UserDataContainer& Doc() { return *UserDataManager::GetData(); }
DataInventory& Inventory() { return *Doc().Inventory; }
DataTask& Task() { return *Doc().Task; }
WoodcuttingManager& Manager() { return WoodcuttingManager::Instance(); }
const Contents_Woodcutting& Tree(const char* name) { return *GameData::Get<Contents_Woodcutting>(name); }
int64_t Held(ItemType type) { return Inventory().GetItemCount(type); }
int32_t SkillExp() { return Doc().Skillset->GetSkill(SkillType::Woodcutting).Exp.Value(); }
void SetMastery(const char* tree, int32_t level) {
    Doc().Skillset->GetSkill(SkillType::Woodcutting).GetMastery(tree).SetLevel(level);
}
void StartTree(const char* name) { Manager().TrySetTask(Tree(name)); }
void AllowTrees(int count) {
    SetStatus(StatusType::WoodcuttingMultiTree, static_cast<float>(count - 1));
    Manager().UpdateMaxCuttingCount();
}
// Fills the inventory with item types the tests do not use until `freeSlotsLeft` slots are free.
void FillInventory(int freeSlotsLeft) {
    const std::vector<ItemType> used = {ItemType::Gold, ItemType::NormalLogs, ItemType::OakLogs, ItemType::WillowLogs, ItemType::BirdsNest};
    test::FillInventoryExcept(Inventory(), used, freeSlotsLeft);
}
// A fresh game on the small tree table with a new player.
void StartGame() { test::StartGameOn(kTrees); }

// Also records every item grant.
class WoodcuttingTest : public test::TaskTest<StartGame> {
protected:
    void SetUp() override {
        TaskTest::SetUp();
        itemSubscription_ = MessageBroker::Default().Receive<AddItemMsg>().Subscribe(
            [this](const AddItemMsg& m) { itemMessages.push_back(m); });
    }
    void TearDown() override {
        itemSubscription_.Dispose();
        TaskTest::TearDown();
    }

    std::vector<AddItemMsg> itemMessages;

private:
    Subscription itemSubscription_;
};

TEST_F(WoodcuttingTest, CutTimeFollowsTheIntervalStatus) {
    EXPECT_FLOAT_EQ(Manager().GetCutTime(Tree("NormalTree")), 3.0f);
    SetStatus(StatusType::WoodcuttingIntervalPercentage, -0.1f);
    EXPECT_EQ(Manager().GetCutTime(Tree("NormalTree")), (1.0f + -0.1f) * 3.0f);
    EXPECT_NEAR(Manager().GetCutTime(Tree("NormalTree")), 2.7f, 1e-6);
}

TEST_F(WoodcuttingTest, AFrameThatPassesZeroCompletesOneCutAndRestartsAtFullTime) {
    StartTree("NormalTree");
    ASSERT_EQ(Task().CurrentSkillType.Value(), static_cast<int32_t>(SkillType::Woodcutting));
    EXPECT_FLOAT_EQ(Manager().MaxTaskTime.Value(), 3.0f);

    Script({0.99, 0.99});  // no double, no special
    Manager().TaskTime.SetValue(0.2f);
    TaskManager::Instance().Tick(0.5f);

    EXPECT_FLOAT_EQ(Manager().TaskTime.Value(), 3.0f);  // not 3 - 0.3
    EXPECT_EQ(Held(ItemType::NormalLogs), 1);
    EXPECT_EQ(Held(ItemType::BirdsNest), 0);
    EXPECT_EQ(SkillExp(), 10);
    ASSERT_EQ(itemMessages.size(), 1u);
    EXPECT_EQ(itemMessages[0].itemType, ItemType::NormalLogs);

    TaskManager::Instance().Tick(2.9f);  // still running: no draw (the script is empty)
    EXPECT_EQ(Held(ItemType::NormalLogs), 1);
}

TEST_F(WoodcuttingTest, OneCutDrawsDoubleThenSpecialAndAddsTheBirdsNestStatus) {
    SetStatus(StatusType::WoodcuttingBirdsNestFlat, 2.0f);
    StartTree("NormalTree");
    Script({0.0, 0.1});  // double (chance 0 still succeeds on an exact 0), special at its chance
    Manager().OnTaskUpdate(3.0f);
    EXPECT_EQ(Held(ItemType::NormalLogs), 2);
    EXPECT_EQ(Held(ItemType::BirdsNest), 1 + 2);
}

TEST_F(WoodcuttingTest, DoubleChanceGrowsPerTenMasteryLevels) {
    struct Case {
        int32_t masteryLevel;
        double draw;
        int64_t logs;
    };
    // 0.05 per 10 levels: level 9 gives no share, level 10 one, level 20 two.
    const Case cases[] = {{9, 0.04, 1}, {10, 0.04, 2}, {10, 0.06, 1}, {20, 0.06, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.masteryLevel);
        Inventory().AddItem(ItemType::NormalLogs, -Held(ItemType::NormalLogs));
        SetMastery("NormalTree", c.masteryLevel);
        StartTree("NormalTree");
        Script({c.draw, 0.99});
        Manager().OnTaskUpdate(3.0f);
        EXPECT_EQ(Held(ItemType::NormalLogs), c.logs);
    }
}

TEST_F(WoodcuttingTest, SeveralTreesFinishOnTheSlowestAndOnlyTheMainTreeEarnsExperience) {
    AllowTrees(2);
    StartTree("NormalTree");
    StartTree("OakTree");
    ASSERT_EQ(Task().CurrentWoodcutting.Count(), 1);
    EXPECT_FLOAT_EQ(Manager().MaxTaskTime.Value(), 5.0f);

    Manager().OnTaskUpdate(3.0f);
    EXPECT_EQ(Held(ItemType::NormalLogs), 0);

    // Draw order: main double, main special, extra double, extra special.
    Script({0.99, 0.0, 0.0, 0.99});
    Manager().OnTaskUpdate(2.0f);
    EXPECT_EQ(Held(ItemType::NormalLogs), 1);
    EXPECT_EQ(Held(ItemType::BirdsNest), 1);
    EXPECT_EQ(Held(ItemType::OakLogs), 4);
    EXPECT_EQ(SkillExp(), 10);
    EXPECT_EQ(Doc().Skillset->GetSkill(SkillType::Woodcutting).GetMastery("OakTree").Exp.Value(), 0);
}

TEST_F(WoodcuttingTest, ChoosingTreesAgainChangesTheSetOfTrees) {
    AllowTrees(3);
    StartTree("NormalTree");
    StartTree("OakTree");
    StartTree("WillowTree");
    ASSERT_EQ(Task().CurrentWoodcutting.Count(), 2);

    // The main tree again: the first extra becomes the main tree, the second stops too.
    StartTree("NormalTree");
    EXPECT_EQ(Task().CurrentTaskInfo.Value(), std::string("OakTree"));
    EXPECT_EQ(Task().CurrentWoodcutting.Count(), 0);
    EXPECT_FLOAT_EQ(Manager().MaxTaskTime.Value(), 5.0f);

    // An extra tree again: it is removed and the countdown restarts with the new slowest time.
    StartTree("WillowTree");
    EXPECT_FLOAT_EQ(Manager().MaxTaskTime.Value(), 5.0f);
    StartTree("WillowTree");
    EXPECT_EQ(Task().CurrentWoodcutting.Count(), 0);
    EXPECT_FLOAT_EQ(Manager().TaskTime.Value(), 5.0f);

    // The only tree again: the task stops.
    StartTree("OakTree");
    EXPECT_EQ(Task().CurrentSkillType.Value(), 0);
}

TEST_F(WoodcuttingTest, AnExtraTreeBeyondTheAllowanceIsRefusedWithALogFileLine) {
    AllowTrees(2);
    StartTree("NormalTree");
    StartTree("OakTree");
    StartTree("WillowTree");
    EXPECT_EQ(test::CapturedLevel("추가 벌목 못함!"), LogLevel::Debug);
    ASSERT_EQ(Task().CurrentWoodcutting.Count(), 1);
    EXPECT_EQ(Task().CurrentWoodcutting[0], "OakTree");
}

TEST_F(WoodcuttingTest, WithOneTreeAllowedChoosingTheCurrentTreeRestartsItsCut) {
    StartTree("NormalTree");
    Manager().OnTaskUpdate(1.0f);
    StartTree("NormalTree");
    EXPECT_EQ(Task().CurrentSkillType.Value(), static_cast<int32_t>(SkillType::Woodcutting));
    EXPECT_FLOAT_EQ(Manager().TaskTime.Value(), 3.0f);
    // Another tree replaces it.
    StartTree("OakTree");
    EXPECT_EQ(Task().CurrentTaskInfo.Value(), std::string("OakTree"));
    EXPECT_EQ(Task().CurrentWoodcutting.Count(), 0);
}

TEST_F(WoodcuttingTest, ATreeWhoseItemsCannotBeStoredIsNotStarted) {
    FillInventory(0);
    StartTree("NormalTree");
    EXPECT_EQ(Task().CurrentSkillType.Value(), 0);
    EXPECT_EQ(test::CapturedLevel("인벤토리 부족!"), LogLevel::Debug);
    ASSERT_EQ(announcements.size(), 1u);
    EXPECT_EQ(announcements[0].msg, "Announce_InventoryLack");
    EXPECT_EQ(announcements[0].skillType, SkillType::Woodcutting);
    EXPECT_FALSE(announcements[0].isGreen);
}

// A full inventory that holds the logs stacks them: cutting starts and goes
// on; a bird's nest with no room is dropped. A full one without the logs stops.
TEST_F(WoodcuttingTest, AFullInventoryHoldingTheLogsCutsOnAndStopsOnlyWithoutRoomForThem) {
    FillInventory(1);
    Inventory().AddItem(ItemType::NormalLogs, 1);  // the last slot: every slot is used
    StartTree("NormalTree");
    ASSERT_EQ(Task().CurrentSkillType.Value(), static_cast<int32_t>(SkillType::Woodcutting));
    Script({0.99, 0.99, 0.0, 0.0});
    Manager().OnTaskUpdate(3.0f);
    EXPECT_EQ(Held(ItemType::NormalLogs), 2);
    Manager().OnTaskUpdate(3.0f);  // a bird's nest is found: no slot for it
    EXPECT_EQ(Held(ItemType::BirdsNest), 0);
    EXPECT_EQ(Task().CurrentSkillType.Value(), static_cast<int32_t>(SkillType::Woodcutting));
    EXPECT_TRUE(announcements.empty());

    // The logs sold, the slot they held is taken by something else: no room is left.
    Inventory().AddItem(ItemType::NormalLogs, -Held(ItemType::NormalLogs));
    Inventory().AddItem(ItemType::OakLogs, 1);
    Script({0.99, 0.99});
    Manager().OnTaskUpdate(3.0f);
    EXPECT_EQ(Task().CurrentSkillType.Value(), 0);
    EXPECT_EQ(test::CapturedLevel("인벤토리 가득 참!"), LogLevel::Debug);
    ASSERT_EQ(announcements.size(), 1u);
    EXPECT_EQ(announcements[0].msg, "Announce_InventoryLack");
}

TEST_F(WoodcuttingTest, OfflineGrantsExpectedAmountsOfWholeCuts) {
    SetStatus(StatusType::WoodcuttingIntervalPercentage, -0.1f);
    SetStatus(StatusType::WoodcuttingX2Percentage, 0.15f);
    SetStatus(StatusType::WoodcuttingBirdsNestFlat, 1.0f);
    SetMastery("NormalTree", 10);
    StartTree("NormalTree");
    Manager().TaskTime.SetValue(1.25f);
    Script({0.99, 0.99});  // the fractions of the doubles and of the nests are not paid

    DataOfflineReward reward(static_cast<int32_t>(SkillType::Woodcutting), 3600.0f);
    Manager().TryGetOfflineReward(3600.0f, reward);

    // The cut under way ends after 1.25 s, then 1332 cuts of 2.7 s; 2.35 s of the next are done.
    const int32_t n = 1333;
    const int32_t logs = n + 266;   // doubles 0.2 x 1333 = 266.6
    const int32_t nests = 266;      // 0.1 x 1333 x (1 nest + 1 from the status) = 266.6
    EXPECT_EQ(reward.rewardList.Get(ItemType::NormalLogs), logs);
    EXPECT_EQ(reward.rewardList.Get(ItemType::BirdsNest), nests);
    EXPECT_EQ(Held(ItemType::NormalLogs), logs);
    EXPECT_EQ(Held(ItemType::BirdsNest), nests);
    ASSERT_EQ(reward.skillList.size(), 1u);
    EXPECT_EQ(reward.skillList[0].exp, n * 10);
    EXPECT_EQ(SkillExp(), n * 10);
    EXPECT_NEAR(Manager().TaskTime.Value(), 0.35f, 1e-3f);  // the cut under way goes on
    EXPECT_TRUE(itemMessages.empty());                   // added directly, without notices
}

TEST_F(WoodcuttingTest, OfflineWithSeveralTreesAddsUpTheSharedSpecialItem) {
    AllowTrees(2);
    StartTree("NormalTree");
    StartTree("OakTree");
    Script({0.99}, ScriptedRandom::WhenExhausted::RepeatLast);
    DataOfflineReward reward(static_cast<int32_t>(SkillType::Woodcutting), 100.0f);
    Manager().TryGetOfflineReward(100.0f, reward);  // 20 cuts on the slowest time of 5 s

    EXPECT_EQ(reward.rewardList.Get(ItemType::NormalLogs), 20);
    EXPECT_EQ(reward.rewardList.Get(ItemType::OakLogs), 40);
    const int32_t nests = 2 + 8;  // 0.1 x 20 x 1 nest and 0.2 x 20 x 2 nests
    EXPECT_EQ(reward.rewardList.Get(ItemType::BirdsNest), nests);
    EXPECT_EQ(Held(ItemType::BirdsNest), nests);
    ASSERT_EQ(reward.skillList.size(), 1u);
    EXPECT_EQ(reward.skillList[0].exp, 20 * 10);
}

TEST_F(WoodcuttingTest, AnAbsenceShorterThanOneCutKeepsItsProgress) {
    StartTree("NormalTree");
    Script({0.99, 0.05});  // for the one cut: double draw, then a special success
    DataOfflineReward reward(static_cast<int32_t>(SkillType::Woodcutting), 2.0f);
    Manager().TryGetOfflineReward(2.0f, reward);
    EXPECT_TRUE(reward.rewardList.empty());
    EXPECT_EQ(SkillExp(), 0);
    EXPECT_FLOAT_EQ(Manager().TaskTime.Value(), 1.0f);

    DataOfflineReward next(static_cast<int32_t>(SkillType::Woodcutting), 1.0f);
    Manager().TryGetOfflineReward(1.0f, next);
    EXPECT_EQ(next.rewardList.Get(ItemType::NormalLogs), 1);
    EXPECT_EQ(Held(ItemType::BirdsNest), 1);
    EXPECT_EQ(SkillExp(), 10);
}

TEST_F(WoodcuttingTest, OfflineWithoutRoomGrantsNothingAndStopsTheTask) {
    StartTree("NormalTree");
    FillInventory(0);
    DataOfflineReward reward(static_cast<int32_t>(SkillType::Woodcutting), 600.0f);
    Manager().TryGetOfflineReward(600.0f, reward);
    EXPECT_TRUE(reward.IsEmpty());
    EXPECT_EQ(SkillExp(), 0);
    EXPECT_EQ(Task().CurrentSkillType.Value(), 0);
    ASSERT_EQ(announcements.size(), 1u);
    EXPECT_EQ(announcements[0].msg, "Announce_InventoryLack");
}

// Offline amounts are the expectation of the live draws. The frame length 0.25 s
// divides the 5-second cut exactly, so the live run completes exactly as many cuts
// as the offline count (the live countdown drops the part of a frame past zero, so
// with other frame lengths a live cut lasts up to one frame longer). Experience is
// therefore exact; the drawn amounts lie within four standard deviations of their
// binomial counts.
TEST(WoodcuttingAgreementTest, LiveCuttingAgreesWithTheOfflineExpectation) {
    constexpr float kSeconds = 3600.0f;
    constexpr float kFrame = 0.25f;
    constexpr int kCuts = 720;  // 3600 s / 5 s
    const auto startOak = [] {
        StartGame();
        SetStatus(StatusType::WoodcuttingX2Percentage, 0.25f);
        StartTree("OakTree");
    };

    startOak();
    RandomSource::Seed(2024);
    for (int frame = 0; frame < static_cast<int>(kSeconds / kFrame); ++frame) TaskManager::Instance().Tick(kFrame);
    const double liveLogs = static_cast<double>(Held(ItemType::OakLogs));
    const double liveNests = static_cast<double>(Held(ItemType::BirdsNest));
    EXPECT_EQ(SkillExp(), kCuts * 15);

    startOak();
    DataOfflineReward reward(static_cast<int32_t>(SkillType::Woodcutting), kSeconds);
    Manager().TryGetOfflineReward(kSeconds, reward);
    EXPECT_EQ(SkillExp(), kCuts * 15);
    EXPECT_EQ(Held(ItemType::OakLogs), 1440 + 360);
    EXPECT_NEAR(static_cast<double>(Held(ItemType::BirdsNest)), 288.0, 1.0);  // 720 x 0.2 x 2

    const double logSd = 2.0 * std::sqrt(kCuts * 0.25 * 0.75);  // a double adds 2 logs
    const double nestSd = 2.0 * std::sqrt(kCuts * 0.2 * 0.8);   // a success yields 2 nests live
    EXPECT_NEAR(liveLogs, 1800.0, 4 * logSd);
    EXPECT_NEAR(liveNests, 288.0, 4 * nestSd);
    test::ResetGame();
}

// The shipped first tree, a document whose focus time lies two hours back: the
// catch-up at start grants what the rules compute for 7200 seconds.
TEST(WoodcuttingShippedDataTest, TwoHoursAwayOnTheFirstTreeGrantTheComputedLogsAndExperience) {
    auto clock = test::ResetGame();
    test::LoadShippedDesignData();
    const auto& trees = GameData::GetAll<Contents_Woodcutting>();
    ASSERT_FALSE(trees.empty());
    const Contents_Woodcutting& first = *trees.front();

    // A saved document: woodcutting on the first tree since two hours before now.
    test::CreateRootWithMemoryStore();
    UserDataContainer& before = *UserDataManager::GetData();
    before.Task->CurrentSkillType.SetValue(static_cast<int32_t>(SkillType::Woodcutting));
    before.Task->CurrentTaskInfo.SetValue(first.Name);
    before.Task->LatestFocusTime.SetValue(GameUtils::GetGameTime().AddSeconds(-7200.0));
    const std::string stored = UserDataJson::Write(before);
    const DateTime now = GameUtils::GetGameTime();

    test::ResetGame();
    clock = std::make_shared<ManualClock>(now);
    Clock::Set(clock);
    test::LoadShippedDesignData();
    test::CreateRootWithMemoryStore(stored);
    UserDataContainer& doc = *UserDataManager::GetData();
    ItemType logType{}, specialType{};
    ASSERT_TRUE(GameStaticUtils::TryParseEnum(first.Reward, logType));
    ASSERT_TRUE(GameStaticUtils::TryParseEnum(first.SpecialReward, specialType));
    const int64_t logsBefore = doc.Inventory->GetItemCount(logType);
    const int64_t specialsBefore = doc.Inventory->GetItemCount(specialType);

    // 7200 s of whole cuts; the mastery rises on the way (the catch-up runs in steps), so the
    // doubles lie between none and the chance of the mastery reached at the end.
    const float second = (1.0f + StatusManager::Get(StatusType::WoodcuttingIntervalPercentage)) *
                         static_cast<float>(first.CutTime);
    const int32_t n = static_cast<int32_t>(7200.0f / second);
    ASSERT_GE(n, 2);  // the expected-value form

    TaskManager::Instance();  // creating it catches up on the time away

    const int32_t masteryLevel = doc.Skillset->GetSkill(SkillType::Woodcutting).GetMastery(first.Name).Level.Value();
    const double topChance = first.MasteryX2Percentage * static_cast<float>(masteryLevel / 10) +
                             StatusManager::Get(StatusType::WoodcuttingX2Percentage);
    const int64_t logs = doc.Inventory->GetItemCount(logType) - logsBefore;
    EXPECT_GE(logs, int64_t{n} * first.Count);
    EXPECT_LE(logs, static_cast<int64_t>(int64_t{n} * first.Count * (1.0 + topChance)) + 12);
    EXPECT_LE(doc.Inventory->GetItemCount(specialType) - specialsBefore, n);
    EXPECT_EQ(doc.Skillset->GetSkill(SkillType::Woodcutting).Exp.Value(), n * first.XP);
    EXPECT_EQ(doc.Task->LatestFocusTime.Value(), now);
    EXPECT_EQ(doc.Task->CurrentSkillType.Value(), static_cast<int32_t>(SkillType::Woodcutting));
    test::ResetGame();
}

}  // namespace
}  // namespace ag
