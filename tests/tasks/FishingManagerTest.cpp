// Fishing: random cast lengths, the three kinds of catch with their draws in
// order, the pre-drawn next catch and the stop before a catch that does not
// fit, the change of spot, the offline expected amounts, and a live run
// against the offline result.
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
#include "data/EnumHelper.h"
#include "data/GameData.h"
#include "platform/Log.h"
#include "platform/MessageBroker.h"
#include "platform/Random.h"
#include "support/LogLines.h"
#include "support/GameFixture.h"
#include "core/persistence/DataOfflineReward.h"
#include "tasks/FishingManager.h"
#include "tasks/TaskManager.h"
#include "tasks/TaskTestSupport.h"

namespace ag {
namespace {

// RawShrimp: two junk items and two specials; RawSardine: one of each, for the
// live-against-offline run (a single weight of 1 makes the offline amounts expectations).
constexpr const char* kSpots = R"json({
  "Contents_Fishing": {
    "RawShrimp": {"Level": 1, "Count": 1, "XP": 10, "RewardStrength": 0, "MinTime": 4, "MaxTime": 8,
                  "MasteryAddRewardCount": 2, "ChanceFish": 0.7, "ChanceJunk": 0.2, "ChanceSpecial": 0.1,
                  "MasteryX2Percentage": 0.01, "MasterySpecialChancePercentage": 0.05,
                  "Name": "RawShrimp", "Reward": "RawShrimp",
                  "JunkObjectPercentage": [3, 1], "JunkReward": ["OldBoot", "Seaweed"],
                  "SpecialObjectPercentage": [1, 1], "SpecialReward": ["Sapphire", "Ruby"]},
    "RawSardine": {"Level": 1, "Count": 2, "XP": 12, "RewardStrength": 0, "MinTime": 4, "MaxTime": 8,
                   "MasteryAddRewardCount": 0, "ChanceFish": 0.6, "ChanceJunk": 0.3, "ChanceSpecial": 0.1,
                   "MasteryX2Percentage": 0.0, "MasterySpecialChancePercentage": 0.0,
                   "Name": "RawSardine", "Reward": "RawSardine",
                   "JunkObjectPercentage": [1], "JunkReward": ["Seaweed"],
                   "SpecialObjectPercentage": [1], "SpecialReward": ["Emerald"]}
  },
  "Pool_Checkpoints": {
    "Fishing_0": {"Index": 0, "PoolXP": 100000000, "PoolPer": 1.0, "Skill": "Fishing", "Apply_Status": ""}
  },
  "SkillLevel": {"1": {"Level": 1, "Exp": 0}, "2": {"Level": 2, "Exp": 100000000}},
  "MasteryLevel": {"1": {"Level": 1, "Exp": 0}, "2": {"Level": 2, "Exp": 100000000}}
})json";

using test::Script;
using test::SetStatus;

UserDataContainer& Doc() { return *UserDataManager::GetData(); }
DataInventory& Inventory() { return *Doc().Inventory; }
DataTask& Task() { return *Doc().Task; }
FishingManager& Manager() { return FishingManager::Instance(); }
const Contents_Fishing& Spot(const char* name) { return *GameData::Get<Contents_Fishing>(name); }
int64_t Held(ItemType type) { return Inventory().GetItemCount(type); }
int32_t SkillExp() { return Doc().Skillset->GetSkill(SkillType::Fishing).Exp.Value(); }
void SetMastery(const char* spot, int32_t level) {
    Doc().Skillset->GetSkill(SkillType::Fishing).GetMastery(spot).SetLevel(level);
}
void StartSpot(const char* name) { TaskManager::Instance().SetTask(SkillType::Fishing, name); }
bool IsFishing() { return Task().CurrentSkillType.Value() == static_cast<int32_t>(SkillType::Fishing); }
// Fills the inventory with item types the tests do not use until `freeSlotsLeft` slots are free.
void FillInventory(int freeSlotsLeft) {
    const std::vector<ItemType> used = {ItemType::Gold,    ItemType::RawShrimp, ItemType::RawSardine, ItemType::OldBoot,
                                        ItemType::Seaweed, ItemType::Sapphire,  ItemType::Ruby,       ItemType::Emerald};
    test::FillInventoryExcept(Inventory(), used, freeSlotsLeft);
}

void StartGame() { test::StartGameOn(kSpots); }

class FishingTest : public test::TaskTest<StartGame> {
protected:
    // Ends the running cast in one frame.
    void FinishCast() { Manager().OnTaskUpdate(Manager().TaskTime.Value()); }
};

TEST_F(FishingTest, CastsLastBetweenTheScaledMinimumAndMaximum) {
    const Contents_Fishing& shrimp = Spot("RawShrimp");
    EXPECT_FLOAT_EQ(Manager().GetAverageTime(shrimp), 6.0f);
    Script({0.0, 0.5, 0.999999});
    EXPECT_FLOAT_EQ(Manager().GetRandomTime(&shrimp), 4.0f);
    EXPECT_FLOAT_EQ(Manager().GetRandomTime(&shrimp), 6.0f);
    EXPECT_LT(Manager().GetRandomTime(&shrimp), 8.0f);
    EXPECT_FLOAT_EQ(Manager().GetRandomTime(nullptr), 5.0f);

    SetStatus(StatusType::FishingIntervalPercentage, -0.25f);
    EXPECT_FLOAT_EQ(Manager().GetMinTime(shrimp), 3.0f);
    EXPECT_FLOAT_EQ(Manager().GetMaxTime(shrimp), 6.0f);
}

TEST_F(FishingTest, ChancesMoveWithMasteryAndTheJunkSkipStatus) {
    struct Case {
        int32_t masteryLevel;
        float junkSkip;
        std::vector<float> chances;
    };
    const Case cases[] = {
        {1, 0.0f, {0.7f, 0.2f, 0.1f}},
        {51, 0.0f, {0.7f - 0.05f, 0.2f, 0.1f + 0.05f}},
        {64, 0.0f, {0.7f - 0.05f, 0.2f, 0.1f + 0.05f}},
        {65, 0.0f, {0.7f + 0.2f - 0.05f, 0.0f, 0.1f + 0.05f}},
        {1, 1.0f, {0.7f + 0.2f, 0.0f, 0.1f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mastery " << c.masteryLevel << ", junk skip " << c.junkSkip);
        SetMastery("RawShrimp", c.masteryLevel);
        SetStatus(StatusType::FishingJunkSkip, c.junkSkip);
        const std::vector<float> chances = Manager().GetChances(Spot("RawShrimp"));
        ASSERT_EQ(chances.size(), 3u);
        for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(chances[i], c.chances[i]) << "kind " << i;
    }
}

TEST_F(FishingTest, CatchesDrawBonusThenKindThenItem) {
    const Contents_Fishing& shrimp = Spot("RawShrimp");
    struct Case {
        std::vector<double> draws;
        std::string name;
        int64_t count;
        std::string additional;
    };
    SetStatus(StatusType::FishingSpecialMorePercentage, 0.5f);
    // Kind weights 0.7 / 0.2 / 0.1 over [0, 1); junk weights 3 : 1; specials 1 : 1.
    const Case cases[] = {
        {{0.5, 0.1}, "RawShrimp", 1, ""},
        {{0.0, 0.1}, "RawShrimp", 2, ""},                // bonus item
        {{0.0, 0.8, 0.9}, "Seaweed", 2, ""},              // junk with the bonus: 2 junk items
        {{0.5, 0.8, 0.1}, "OldBoot", 1, ""},
        {{0.0, 0.95, 0.7, 0.9}, "Ruby", 1, ""},           // special: no bonus, the second draw fails
        {{0.5, 0.95, 0.2, 0.3, 0.8}, "Sapphire", 1, "Ruby"},  // one more special
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto source = Script(c.draws);
        const FishingManager::Catch result = Manager().GetRandomReward(shrimp);
        EXPECT_EQ(result.name, c.name);
        EXPECT_EQ(result.count, c.count);
        EXPECT_EQ(Manager().NextAdditionalItem().name, c.additional);
        EXPECT_EQ(source->Remaining(), 0u);
    }

    SetMastery("RawShrimp", 99);  // the top-mastery extra comes on top of the bonus item
    Script({0.999, 0.1});
    EXPECT_EQ(Manager().GetRandomReward(shrimp).count, 1 + 2);
}

TEST_F(FishingTest, EachCastGrantsTheStoredCatchAndDrawsTheNext) {
    Script({0.5});  // the first cast's length
    StartSpot("RawShrimp");
    ASSERT_FLOAT_EQ(Manager().MaxTaskTime.Value(), 6.0f);

    // Next cast length, the first catch (drawn now: none stored yet), then the next catch.
    Script({0.25, 0.99, 0.1, 0.0, 0.8, 0.1});
    FinishCast();
    EXPECT_FLOAT_EQ(Manager().MaxTaskTime.Value(), 5.0f);
    EXPECT_EQ(Held(ItemType::RawShrimp), 1);
    EXPECT_EQ(SkillExp(), 10);
    EXPECT_EQ(Manager().NextItem().name, "OldBoot");
    EXPECT_EQ(Manager().NextItem().count, 2);

    Script({0.5, 0.99, 0.1});
    FinishCast();
    EXPECT_EQ(Held(ItemType::OldBoot), 2);
    EXPECT_EQ(Manager().NextItem().name, "RawShrimp");
}

TEST_F(FishingTest, TheAdditionalSpecialItemComesWithItsCatch) {
    SetStatus(StatusType::FishingSpecialMorePercentage, 1.0f);
    Script({0.5});
    StartSpot("RawShrimp");
    Script({0.5, /*first catch*/ 0.99, 0.95, 0.2, 0.0, 0.8, /*next*/ 0.99, 0.1});
    FinishCast();
    EXPECT_EQ(Held(ItemType::Sapphire), 1);
    EXPECT_EQ(Held(ItemType::Ruby), 1);
    EXPECT_EQ(Manager().NextAdditionalItem().name, "");
}

TEST_F(FishingTest, TheTaskStopsBeforeAFindThatDoesNotFitButThrowsJunkBack) {
    Script({0.5});
    StartSpot("RawShrimp");
    FillInventory(1);
    // The catch of this cast (the fish) takes the last slot; the next one is a Sapphire.
    Script({0.5, 0.99, 0.1, 0.99, 0.95, 0.1, 0.9});
    FinishCast();
    EXPECT_EQ(Held(ItemType::RawShrimp), 1);
    EXPECT_EQ(SkillExp(), 10);
    EXPECT_FALSE(IsFishing());
    EXPECT_EQ(test::CapturedLevel("인벤토리 가득 참!"), LogLevel::Debug);
    ASSERT_EQ(announcements.size(), 1u);
    EXPECT_EQ(announcements[0].msg, "Announce_InventoryLack");
    EXPECT_EQ(announcements[0].skillType, SkillType::Fishing);
}

TEST_F(FishingTest, JunkWithoutRoomIsThrownBackAndFishingGoesOn) {
    Script({0.5});
    StartSpot("RawShrimp");
    FillInventory(1);
    // The fish takes the last slot; the next catch is an old boot, then fish again.
    Script({0.5, 0.99, 0.1, 0.99, 0.8, 0.1, 0.5, 0.99, 0.1}, ScriptedRandom::WhenExhausted::RepeatLast);
    FinishCast();
    EXPECT_TRUE(IsFishing());
    FinishCast();  // the boot finds no room and goes back
    EXPECT_TRUE(IsFishing());
    EXPECT_EQ(Held(ItemType::OldBoot), 0);
    EXPECT_EQ(SkillExp(), 20);
    EXPECT_TRUE(announcements.empty());
}

TEST_F(FishingTest, AChangeOfSpotDropsTheCatchDrawnAtTheOldSpot) {
    Script({0.5});
    StartSpot("RawShrimp");
    Script({0.5, 0.99, 0.1, 0.99, 0.1});
    FinishCast();
    ASSERT_EQ(Manager().NextItem().name, "RawShrimp");

    Script({0.5});
    StartSpot("RawSardine");
    EXPECT_TRUE(Manager().NextItem().IsEmpty());
    // The first catch at the new spot is drawn when its cast ends, from the new spot.
    Script({0.5, 0.99, 0.1, 0.99, 0.1});
    FinishCast();
    EXPECT_EQ(Held(ItemType::RawShrimp), 1);
    EXPECT_EQ(Held(ItemType::RawSardine), 2);
}

TEST_F(FishingTest, OfflineGrantsExpectedAmountsOfAverageCasts) {
    SetStatus(StatusType::FishingSpecialMorePercentage, 0.5f);
    Script({0.5});
    StartSpot("RawShrimp");
    Script(std::vector<double>(5, 0.999));  // no fraction is paid
    DataOfflineReward reward(static_cast<int32_t>(SkillType::Fishing), 3600.0f);
    Manager().TryGetOfflineReward(3600.0f, reward);

    // n = 600 casts of 6 s; each kind by its chance, each item by its weight within its list,
    // fish and junk with the bonus item's chance of 0.01 at mastery 1, specials with 50 % more.
    EXPECT_EQ(reward.rewardList.Get(ItemType::RawShrimp), 424);  // 600 x 0.7 x 1.01
    EXPECT_EQ(reward.rewardList.Get(ItemType::OldBoot), 90);     // 600 x 0.2 x 3/4 x 1.01
    EXPECT_EQ(reward.rewardList.Get(ItemType::Seaweed), 30);     // 600 x 0.2 x 1/4 x 1.01
    EXPECT_EQ(reward.rewardList.Get(ItemType::Sapphire), 45);    // 600 x 0.1 x 1/2 x 1.5
    EXPECT_EQ(reward.rewardList.Get(ItemType::Ruby), 45);
    EXPECT_EQ(Held(ItemType::Ruby), 45);
    ASSERT_EQ(reward.skillList.size(), 1u);
    EXPECT_EQ(reward.skillList[0].exp, 600 * 10);
    EXPECT_TRUE(IsFishing());
}

TEST_F(FishingTest, OfflineFractionsArePaidAtRandomInTableOrder) {
    Script({0.5});
    StartSpot("RawShrimp");
    // 150 s: 25 casts. Fish 17.675, OldBoot 3.79, Seaweed 1.26, Sapphire 1.25, Ruby 1.25:
    // a draw below the fraction pays one more.
    Script({0.0, 0.99, 0.0, 0.99, 0.0});
    DataOfflineReward reward(static_cast<int32_t>(SkillType::Fishing), 150.0f);
    Manager().TryGetOfflineReward(150.0f, reward);
    EXPECT_EQ(reward.rewardList.Get(ItemType::RawShrimp), 18);
    EXPECT_EQ(reward.rewardList.Get(ItemType::OldBoot), 3);
    EXPECT_EQ(reward.rewardList.Get(ItemType::Seaweed), 2);
    EXPECT_EQ(reward.rewardList.Get(ItemType::Sapphire), 1);
    EXPECT_EQ(reward.rewardList.Get(ItemType::Ruby), 2);
}

TEST_F(FishingTest, AnAbsenceShorterThanOneCastRecordsOnlyAnEmptyExperienceEntry) {
    Script({0.5});
    StartSpot("RawShrimp");
    Script(std::vector<double>(6, 0.99));
    DataOfflineReward reward(static_cast<int32_t>(SkillType::Fishing), 5.0f);
    Manager().TryGetOfflineReward(5.0f, reward);
    EXPECT_TRUE(reward.rewardList.empty());
    ASSERT_EQ(reward.skillList.size(), 1u);
    EXPECT_EQ(reward.skillList[0].exp, 0);
    EXPECT_TRUE(IsFishing());
    // The 5 s went into the 6-s cast under way; the next 1 s finishes it.
    EXPECT_FLOAT_EQ(Manager().TaskTime.Value(), 1.0f);
    DataOfflineReward next(static_cast<int32_t>(SkillType::Fishing), 1.0f);
    Manager().TryGetOfflineReward(1.0f, next);
    EXPECT_EQ(next.skillList.at(0).exp, 10);
}

TEST_F(FishingTest, OfflineGrantsInOrderUntilAnEntryDoesNotFitAndStillGrantsAllExperience) {
    SetMastery("RawShrimp", 10);  // so that a cast earns mastery experience
    Script({0.5});
    StartSpot("RawShrimp");
    FillInventory(2);  // room for the fish and the first junk item only
    Script(std::vector<double>(5, 0.99));
    DataOfflineReward reward(static_cast<int32_t>(SkillType::Fishing), 600.0f);
    Manager().TryGetOfflineReward(600.0f, reward);

    EXPECT_GT(Held(ItemType::RawShrimp), 0);
    EXPECT_GT(Held(ItemType::OldBoot), 0);
    EXPECT_EQ(Held(ItemType::Seaweed), 0);
    EXPECT_EQ(Held(ItemType::Sapphire), 0);  // later entries are not granted even if they would fit
    EXPECT_FALSE(reward.rewardList.Contains(ItemType::Seaweed));
    EXPECT_EQ(reward.skillList.at(0).exp, 100 * 10);
    // The mastery went to the spot, not to the emptied task key.
    EXPECT_GT(Doc().Skillset->GetSkill(SkillType::Fishing).GetMastery("RawShrimp").Exp.Value(), 0);
    EXPECT_FALSE(IsFishing());
    ASSERT_EQ(announcements.size(), 1u);
    EXPECT_EQ(announcements[0].msg, "Announce_InventoryLack");
}

// The offline amounts are expectations (RawSardine: one junk item, one special, a
// bonus-item chance of 0). A live cast lasts its drawn length rounded up to whole
// frames (the overshoot of the last frame is dropped), on average half a frame
// longer than offline; the tolerance is that bias plus four standard deviations
// of the live count (cast lengths uniform over [4, 8), kinds drawn per cast).
TEST(FishingAgreementTest, LiveFishingAgreesWithTheOfflineExpectation) {
    constexpr float kSeconds = 36000.0f;
    constexpr float kFrame = 0.05f;
    constexpr double kAverage = 6.0, kLengthVariance = 16.0 / 12.0;

    StartGame();
    RandomSource::Seed(77);
    StartSpot("RawSardine");
    for (int frame = 0; frame < static_cast<int>(kSeconds / kFrame); ++frame) TaskManager::Instance().Tick(kFrame);
    const double liveCasts = SkillExp() / 12.0;
    const double live[] = {static_cast<double>(Held(ItemType::RawSardine)), static_cast<double>(Held(ItemType::Seaweed)),
                           static_cast<double>(Held(ItemType::Emerald))};

    StartGame();
    StartSpot("RawSardine");
    DataOfflineReward reward(static_cast<int32_t>(SkillType::Fishing), kSeconds);
    Manager().TryGetOfflineReward(kSeconds, reward);
    const double n = 6000.0;
    EXPECT_EQ(SkillExp(), 6000 * 12);
    const double offline[] = {static_cast<double>(Held(ItemType::RawSardine)),
                              static_cast<double>(Held(ItemType::Seaweed)),
                              static_cast<double>(Held(ItemType::Emerald))};
    EXPECT_EQ(offline[0], static_cast<int32_t>(0.6f * 12000.0f));
    EXPECT_EQ(offline[1], 1800.0);
    EXPECT_EQ(offline[2], 600.0);

    const double bias = n * (kFrame / 2) / kAverage;                                    // fewer live casts
    const double countSd = std::sqrt(kSeconds * kLengthVariance / (kAverage * kAverage * kAverage));
    EXPECT_NEAR(liveCasts, n - bias, 4 * countSd);
    const double chances[] = {0.6, 0.3, 0.1};
    const double perCatch[] = {2.0, 1.0, 1.0};
    for (int kind = 0; kind < 3; ++kind) {
        SCOPED_TRACE(kind);
        const double p = chances[kind], k = perCatch[kind];
        const double sd = k * std::sqrt(n * p * (1 - p) + p * p * countSd * countSd);
        EXPECT_NEAR(live[kind], offline[kind] * (1 - bias / n), 4 * sd);
    }
    test::ResetGame();
}

}  // namespace
}  // namespace ag
