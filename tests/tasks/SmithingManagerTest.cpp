#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "stats/StatusManager.h"
#include "core/NoticeMessages.h"
#include "core/persistence/UserDataManager.h"
#include "data/DesignData.h"
#include "data/EnumHelper.h"
#include "data/GameData.h"
#include "platform/MessageBroker.h"
#include "platform/Random.h"
#include "support/GameFixture.h"
#include "core/persistence/DataOfflineReward.h"
#include "tasks/SmithingManager.h"
#include "tasks/TaskManager.h"
#include "tasks/TaskTestSupport.h"

namespace ag {
namespace {

using test::Script;
using test::SetStatus;

// Two recipes: a bar from two ores (one each, 2 s) and a plate from 4 bars (10 s).
// "Scrap" names no item type, so it is never a material.
constexpr const char* kSmithingData = R"json({
  "SkillLevel": {
    "1": {"Level": 1, "Exp": 0}, "2": {"Level": 2, "Exp": 100000}, "3": {"Level": 3, "Exp": 200000}
  },
  "MasteryLevel": {
    "1": {"Level": 1, "Exp": 0}, "2": {"Level": 2, "Exp": 100000}
  },
  "Pool_Checkpoints": {
    "Smithing_0": {"Index": 0, "PoolXP": 1000, "PoolPer": 0.1, "Skill": "Smithing", "Apply_Status": "SmithingMasteryPool10"}
  },
  "Contents_Smithing": {
    "BronzeBar": {"Level": 1, "Count": 1, "XP": 6, "Time": 2,
      "MasteryX2Percentage": 0.05, "MasteryLastX2Percentage": 0.1,
      "MasteryIngredientsSkipPercentage": 0.04, "MasteryIngredientsSkipPercentage_99": 0.2,
      "Name": "BronzeBar", "Type": "Bar", "Category": "Bars", "Reward": "BronzeBar",
      "IngredientsCount": [1, 1], "Ingredients": ["CopperOre", "TinOre"]},
    "BronzePlatebody": {"Level": 1, "Count": 1, "XP": 40, "Time": 10,
      "MasteryX2Percentage": 0.0, "MasteryLastX2Percentage": 0.0,
      "MasteryIngredientsSkipPercentage": 0.0, "MasteryIngredientsSkipPercentage_99": 0.0,
      "Name": "BronzePlatebody", "Type": "Armour", "Category": "Bronze", "Reward": "BronzePlatebody",
      "IngredientsCount": [4, 3], "Ingredients": ["BronzeBar", "Scrap"]}
  }
})json";

// Gives each test a fresh game on the two recipes and collects the announcements. The user data
// must be fetched after the root is created, because the helpers below work through that pointer.
class SmithingManagerTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        test::LoadDesignData(kSmithingData);
        test::CreateRootWithMemoryStore();
        data = UserDataManager::GetData();
        ASSERT_NE(data, nullptr);
        MessageBroker::Default()
            .Receive<AnnounceMsg>()
            .Subscribe([this](const AnnounceMsg& m) { announces.push_back(m); })
            .AddTo(subscriptions);
    }
    // The subscription's callback writes into this fixture, so it is cut before the base class
    // takes the game down.
    void TearDown() override {
        subscriptions.Dispose();
        GameTest::TearDown();
    }

    DataInventory& Inventory() { return *data->Inventory; }
    int64_t Held(ItemType type) { return Inventory().GetItemCount(type); }
    // A negative count removes items. A failed ASSERT here leaves just this helper, not the
    // calling test, which goes on with the stock it has.
    void Give(ItemType type, int64_t count) { ASSERT_TRUE(Inventory().AddItem(type, count)); }
    // Writes the level directly instead of earning experience, so a test can use level 99 although
    // the MasteryLevel table ends at 2.
    void SetMastery(const std::string& key, int32_t level) {
        data->Skillset->GetSkill(SkillType::Smithing).GetMastery(key).Level.SetValue(level);
    }
    const Contents_Smithing& Recipe(const std::string& key) {
        const Contents_Smithing* recipe = GameData::Get<Contents_Smithing>(key);
        EXPECT_NE(recipe, nullptr) << key;
        return *recipe;
    }
    // Confirms that the task was accepted. Materials are no condition for that: one test below
    // starts the plate with 3 bars, fewer than one action needs.
    void StartTask(const std::string& key) {
        TaskManager::Instance().SetTask(SkillType::Smithing, key);
        ASSERT_EQ(TaskManager::Instance().TaskType(), SkillType::Smithing);
    }
    // Occupies every free slot with other items.
    void FillInventory() {
        // Adds one item of each unused type until Count reaches Capacity. Types already held are
        // passed over because another unit would join the existing stack and take no slot. The bar
        // and the plate are left out so that a product not yet held still needs a free slot of its
        // own.
        for (ItemType type : EnumHelper<ItemType>::AllValues()) {
            if (Inventory().Count.Value() >= Inventory().Capacity.Value()) return;
            if (static_cast<int32_t>(type) <= 1 || Held(type) > 0) continue;
            if (type == ItemType::BronzeBar || type == ItemType::BronzePlatebody) continue;
            Inventory().AddItem(type, 1);
        }
    }
    // Looks through the messages since SetUp or the last clear, so a test with several stages must
    // clear the list between them. The colour flag has to match too: a green message does not
    // satisfy the default.
    bool Announced(const std::string& term, bool isGreen = false) {
        for (const AnnounceMsg& m : announces)
            if (m.msg == term && m.isGreen == isGreen && m.skillType == SkillType::Smithing) return true;
        return false;
    }
    int32_t SmithingExp() { return data->Skillset->GetSkill(SkillType::Smithing).Exp.Value(); }

    // Not owned: it points at the container held by UserDataManager.
    UserDataContainer* data = nullptr;
    std::vector<AnnounceMsg> announces;
    CompositeDisposable subscriptions;
};

SmithingManager& Smithing() { return SmithingManager::Instance(); }

// The steps come from integer division, so the cases sit on both sides of each edge. For doubles,
// level 28 gives 19 / 20 = 0 and level 29 gives 20 / 20 = 1. Level 1 gives -8 / 20, which
// truncates to 0 and not to a negative chance.
TEST_F(SmithingManagerTest, MasteryFactorsStepEveryTwentyLevels) {
    struct Case {
        int32_t mastery;
        float doubleChance;
        float skipChance;
    };
    // Double: 0.05 x ((m - 9) / 20) (+0.1 at 99); skip: 0.04 x (m / 20) (+0.2 at 99).
    const Case cases[] = {
        {1, 0.0f, 0.0f},           {19, 0.0f, 0.0f},
        {20, 0.0f, 0.04f},         {28, 0.0f, 0.04f},
        {29, 0.05f, 0.04f},        {49, 0.1f, 0.08f},
        {98, 0.2f, 0.16f},         {99, 0.2f + 0.1f, 0.16f + 0.2f},
    };
    for (const Case& c : cases) {
        SetMastery("BronzeBar", c.mastery);
        EXPECT_FLOAT_EQ(Smithing().GetDoubleChance(Recipe("BronzeBar")), c.doubleChance) << c.mastery;
        EXPECT_FLOAT_EQ(Smithing().GetIngredientsSkipChance(Recipe("BronzeBar")), c.skipChance) << c.mastery;
    }
    // Status values add to the mastery part and do not multiply it: 0.05 + 0.5 = 0.55 and 0.04 +
    // 0.25 = 0.29.
    SetMastery("BronzeBar", 29);
    SetStatus(StatusType::SmithingX2Percentage, 0.5f);
    SetStatus(StatusType::SmithingIngredientsSkipPercentage, 0.25f);
    EXPECT_FLOAT_EQ(Smithing().GetDoubleChance(Recipe("BronzeBar")), 0.55f);
    EXPECT_FLOAT_EQ(Smithing().GetIngredientsSkipChance(Recipe("BronzeBar")), 0.29f);
}

TEST_F(SmithingManagerTest, CheckMaterialCountsReducedAmounts) {
    Give(ItemType::BronzeBar, 10);
    // No skip: 10 bars / 4 per action; the non-item "Scrap" sets no limit.
    EXPECT_EQ(Smithing().CheckMaterial(Recipe("BronzePlatebody"), 100), 2);
    // The requested number caps the result even though the bars would allow 2.
    EXPECT_EQ(Smithing().CheckMaterial(Recipe("BronzePlatebody"), 1), 1);
    // Skip 0.3: 4 - ceil(1.2) = 2 per action -> 5 actions.
    SetStatus(StatusType::SmithingIngredientsSkipPercentage, 0.3f);
    EXPECT_EQ(Smithing().CheckMaterial(Recipe("BronzePlatebody"), 100), 5);
    // An amount of 1 reduces to 0 under any skip chance and sets no limit, even with nothing held.
    EXPECT_EQ(Smithing().CheckMaterial(Recipe("BronzeBar"), 7), 7);
    // Without a skip chance the full amount of 1 counts again, so empty stock allows no action.
    SetStatus(StatusType::SmithingIngredientsSkipPercentage, 0.0f);
    EXPECT_EQ(Smithing().CheckMaterial(Recipe("BronzeBar"), 7), 0);
    Give(ItemType::CopperOre, 3);
    Give(ItemType::TinOre, 5);
    // The scarcest material decides: 3 copper and 5 tin allow 3 actions of the 7 requested.
    EXPECT_EQ(Smithing().CheckMaterial(Recipe("BronzeBar"), 7), 3);
}

// A draw below the chance succeeds. With both chances at 0.5, swapping 0.6 and 0.4 between the two
// actions shows which draw comes first, because the wrong order would change both the ore and the
// bar counts.
TEST_F(SmithingManagerTest, ActionRunsOnItsTimerAndDrawsSkipThenDouble) {
    Give(ItemType::CopperOre, 5);
    Give(ItemType::TinOre, 5);
    SetStatus(StatusType::SmithingIngredientsSkipPercentage, 0.5f);
    SetStatus(StatusType::SmithingX2Percentage, 0.5f);
    StartTask("BronzeBar");
    EXPECT_FLOAT_EQ(Smithing().MaxTaskTime.Value(), 2.0f);
    EXPECT_FLOAT_EQ(Smithing().TaskTime.Value(), 2.0f);

    Script({0.6, 0.4});  // skip fails, double succeeds
    Smithing().OnTaskUpdate(1.5f);
    EXPECT_EQ(Held(ItemType::BronzeBar), 0);
    Smithing().OnTaskUpdate(0.75f);  // overshoot of 0.25 s is dropped
    // 1.5 + 0.75 = 2.25 s completes one action, and the timer is back at the full 2 s, not at
    // 1.75.
    EXPECT_FLOAT_EQ(Smithing().TaskTime.Value(), 2.0f);
    EXPECT_EQ(Held(ItemType::CopperOre), 4);
    EXPECT_EQ(Held(ItemType::TinOre), 4);
    EXPECT_EQ(Held(ItemType::BronzeBar), 2);
    // Experience is paid per action: the doubled product still earns 6.
    EXPECT_EQ(SmithingExp(), 6);

    Script({0.4, 0.6});  // skip succeeds, double fails
    Smithing().OnTaskUpdate(2.0f);
    EXPECT_TRUE(Announced("Announce_SkipUseMaterial", true));
    // A successful skip saves the whole set of ingredients for this action, so the ore stays at 4
    // while one more bar is made.
    EXPECT_EQ(Held(ItemType::CopperOre), 4);
    EXPECT_EQ(Held(ItemType::BronzeBar), 3);
    EXPECT_EQ(SmithingExp(), 12);
    EXPECT_EQ(TaskManager::Instance().TaskType(), SkillType::Smithing);
}

TEST_F(SmithingManagerTest, TaskEndsWhenMaterialsRunOutOrProductHasNoRoom) {
    // Materials for exactly one action: it is made, then the task ends.
    Give(ItemType::CopperOre, 1);
    Give(ItemType::TinOre, 1);
    StartTask("BronzeBar");
    Script({0.9, 0.9});
    Smithing().OnTaskUpdate(2.0f);
    EXPECT_EQ(Held(ItemType::BronzeBar), 1);
    // The shortage is found right after the last possible action, not when a further 2 s have run.
    EXPECT_TRUE(Announced("Announce_MaterialLack"));
    // SkillType 0 stands for no running task.
    EXPECT_EQ(TaskManager::Instance().TaskType(), static_cast<SkillType>(0));

    // Materials taken away during the action: nothing is used, nothing made.
    announces.clear();
    Give(ItemType::CopperOre, 2);
    Give(ItemType::TinOre, 2);
    StartTask("BronzeBar");
    // Taken after the start, so the shortage appears when the timer completes. The copper must
    // stay at 2: a partly covered recipe may not use up the ingredient that is there.
    ASSERT_TRUE(Inventory().AddItem(ItemType::TinOre, -2));
    Script({0.9});
    Smithing().OnTaskUpdate(2.0f);
    EXPECT_EQ(Held(ItemType::CopperOre), 2);
    EXPECT_EQ(Held(ItemType::BronzeBar), 1);
    EXPECT_TRUE(Announced("Announce_MaterialLack"));
    EXPECT_EQ(TaskManager::Instance().TaskType(), static_cast<SkillType>(0));

    // A product without room ends the task before any draw or material use.
    announces.clear();
    // One bar is left from the first stage, so the stock is 9, enough for two plates. The full
    // inventory is therefore the sole reason to stop.
    Give(ItemType::BronzeBar, 8);
    StartTask("BronzePlatebody");
    FillInventory();
    Script({});
    Smithing().OnTaskUpdate(10.0f);
    EXPECT_EQ(Held(ItemType::BronzeBar), 9);
    EXPECT_EQ(Held(ItemType::BronzePlatebody), 0);
    EXPECT_TRUE(Announced("Announce_InventoryLack"));
    EXPECT_EQ(TaskManager::Instance().TaskType(), static_cast<SkillType>(0));
}

// No task is started here. The 2 s shown are the Time of BronzeBar, not the 10 s of the plate.
TEST_F(SmithingManagerTest, ResetForTheIdleDisplay) {
    Smithing().ResetTask(true);
    EXPECT_FLOAT_EQ(Smithing().MaxTaskTime.Value(), 2.0f);
    EXPECT_FLOAT_EQ(Smithing().TaskTime.Value(), 2.0f);
}

TEST_F(SmithingManagerTest, OfflineUsesExpectedSavingsAndDoubles) {
    // 35 s of a 10 s recipe, 4 bars per action, skip 0.25, double 0.1, bars for 10 actions.
    Give(ItemType::BronzeBar, 40);
    StartTask("BronzePlatebody");
    SetStatus(StatusType::SmithingIngredientsSkipPercentage, 0.25f);
    SetStatus(StatusType::SmithingX2Percentage, 0.1f);
    Script({0.99});  // the doubles' fraction 0.3 is not paid; the saving 3 has none
    DataOfflineReward reward(static_cast<int32_t>(SkillType::Smithing), 35.0f);
    Smithing().TryGetOfflineReward(35.0f, reward);

    EXPECT_EQ(Held(ItemType::BronzeBar), 40 - 9);            // 12 - 3
    EXPECT_EQ(Held(ItemType::BronzePlatebody), 3);           // 3 + 0
    EXPECT_EQ(reward.consumeList.Get(ItemType::BronzeBar), 9);
    EXPECT_EQ(reward.rewardList.Get(ItemType::BronzePlatebody), 3);
    ASSERT_EQ(reward.skillList.size(), 1u);
    EXPECT_EQ(reward.skillList[0].exp, 3 * 40);
    EXPECT_EQ(SmithingExp(), 120);
}

TEST_F(SmithingManagerTest, OfflineDoesNothingWithoutAWholeActionOrMaterials) {
    Give(ItemType::BronzeBar, 3);
    StartTask("BronzePlatebody");
    struct Case {
        float seconds;
        int64_t bars;
    };
    // The first case has bars enough but is 0.1 s short of an action; the second has time for 10
    // actions but one bar too few.
    for (const Case c : {Case{9.9f, 40}, Case{100.0f, 3}}) {
        // Adds the difference to reach the wanted stock: +37 in the first case, -37 in the second.
        Inventory().AddItem(ItemType::BronzeBar, c.bars - Held(ItemType::BronzeBar));
        DataOfflineReward reward(static_cast<int32_t>(SkillType::Smithing), c.seconds);
        Smithing().TryGetOfflineReward(c.seconds, reward);
        EXPECT_TRUE(reward.IsEmpty()) << c.seconds;
        EXPECT_EQ(Held(ItemType::BronzeBar), c.bars);
    }
}

TEST_F(SmithingManagerTest, OfflineNeverUsesMoreThanHeld) {
    // Skip 0.6 reduces 4 bars to 4 - ceil(2.4) = 1 per action in the live check, so 5 bars pass
    // it for 5 actions; but the catch-up saves the whole part of the expected saving for sure
    // and its fraction at random: 4 actions may use 16 - 9 = 7 bars, 3 actions 12 - 7 = 5.
    // Those 3 are made, the saving's fraction 0.2 not paid.
    Give(ItemType::BronzeBar, 5);
    StartTask("BronzePlatebody");
    SetStatus(StatusType::SmithingIngredientsSkipPercentage, 0.6f);
    Script({0.99}, ScriptedRandom::WhenExhausted::RepeatLast);
    EXPECT_EQ(Smithing().CheckMaterial(Recipe("BronzePlatebody"), 100), 5);
    DataOfflineReward reward(static_cast<int32_t>(SkillType::Smithing), 1000.0f);
    Smithing().TryGetOfflineReward(1000.0f, reward);
    EXPECT_EQ(reward.consumeList.Get(ItemType::BronzeBar), 5);
    EXPECT_EQ(Held(ItemType::BronzeBar), 0);
    EXPECT_EQ(Held(ItemType::BronzePlatebody), 3);
    EXPECT_EQ(reward.rewardList.Get(ItemType::BronzePlatebody), 3);
}

// Time and bars both suffice for 10 actions, so the missing slot alone must stop the batch. Room
// has to be checked before bars are taken or experience is paid, since nothing is expected to
// change except that the task ends.
TEST_F(SmithingManagerTest, OfflineWithoutRoomForTheProductUsesNothing) {
    Give(ItemType::BronzeBar, 40);
    StartTask("BronzePlatebody");
    FillInventory();
    DataOfflineReward reward(static_cast<int32_t>(SkillType::Smithing), 100.0f);
    Smithing().TryGetOfflineReward(100.0f, reward);
    EXPECT_TRUE(reward.IsEmpty());
    EXPECT_EQ(Held(ItemType::BronzeBar), 40);
    EXPECT_EQ(SmithingExp(), 0);
    EXPECT_TRUE(Announced("Announce_InventoryLack"));
    EXPECT_EQ(TaskManager::Instance().TaskType(), static_cast<SkillType>(0));
}

TEST_F(SmithingManagerTest, TaskManagerDispatchesFramesToSmithing) {
    Give(ItemType::CopperOre, 5);
    Give(ItemType::TinOre, 5);
    StartTask("BronzeBar");
    RandomSource::Seed(7);
    // 180 frames make 3 s: the first bar is done after about 2 s and a second would need about 4.
    // Small rounding errors in the frame sum cannot change the count.
    for (int frame = 0; frame < 60 * 3; ++frame) TaskManager::Instance().Tick(1.0f / 60.0f);
    EXPECT_EQ(Held(ItemType::BronzeBar), 1);
}

// The offline routine means the expected result of the live rules: over the same time, live
// frames (seeded) and one offline call agree on actions, materials and products.
TEST_F(SmithingManagerTest, OfflineAgreesWithLiveFrames) {
    constexpr float kSeconds = 1200.0f;
    constexpr float kFrame = 1.0f / 60.0f;
    constexpr float kSkip = 0.25f;
    constexpr float kDouble = 0.1f;
    // Far more than the 600 ores of each kind that 600 actions can use, so materials never limit
    // either run.
    constexpr int64_t kOre = 100000;

    // Live: 2 s actions for 1200 s of frames.
    Give(ItemType::CopperOre, kOre);
    Give(ItemType::TinOre, kOre);
    SetStatus(StatusType::SmithingIngredientsSkipPercentage, kSkip);
    SetStatus(StatusType::SmithingX2Percentage, kDouble);
    StartTask("BronzeBar");
    RandomSource::Seed(2024);
    const int32_t expBefore = SmithingExp();
    for (int frame = 0; frame < static_cast<int>(kSeconds / kFrame); ++frame) Smithing().OnTaskUpdate(kFrame);
    // Experience counts actions whatever the draws were, as each action pays 6 with or without a
    // skip or a double.
    const int64_t liveActions = (SmithingExp() - expBefore) / 6;
    const int64_t liveUsed = kOre - Held(ItemType::CopperOre);
    const int64_t liveBars = Held(ItemType::BronzeBar);

    // Offline: the same stock again, one call.
    Inventory().AddItem(ItemType::CopperOre, liveUsed);
    // Restores the starting stock and removes the live bars. The experience stays, which does no
    // harm because the offline figures are read from the reward record.
    Inventory().AddItem(ItemType::TinOre, kOre - Held(ItemType::TinOre));
    Inventory().AddItem(ItemType::BronzeBar, -liveBars);
    DataOfflineReward reward(static_cast<int32_t>(SkillType::Smithing), kSeconds);
    Smithing().TryGetOfflineReward(kSeconds, reward);
    const int64_t offlineActions = reward.skillList.at(0).exp / 6;
    const int64_t offlineUsed = reward.consumeList.Get(ItemType::CopperOre);
    const int64_t offlineBars = reward.rewardList.Get(ItemType::BronzeBar);

    // Live actions lose at most one frame each to the dropped overshoot.
    EXPECT_EQ(offlineActions, 600);
    EXPECT_LE(liveActions, offlineActions);
    // With one extra frame per action the live run still makes 1200 / 2.0167, or 595 whole
    // actions, so it lies between 595 and 600.
    EXPECT_GE(liveActions, static_cast<int64_t>(kSeconds / (2.0f + kFrame)));
    // Skips and doubles are binomial over the live actions: allow four standard deviations
    // plus the effect of the actions lost to frames.
    const double lost = static_cast<double>(offlineActions - liveActions);
    const double sdSkip = std::sqrt(offlineActions * kSkip * (1 - kSkip));
    const double sdDouble = std::sqrt(offlineActions * kDouble * (1 - kDouble));
    // An action lost to frames changes the ore used by at most 1 but the bars by up to 2, hence
    // the different weights. The final 1 covers the rounding up in the offline result. Four
    // deviations are about 42 ores and 29 bars.
    EXPECT_NEAR(static_cast<double>(liveUsed), static_cast<double>(offlineUsed), 4 * sdSkip + lost + 1);
    EXPECT_NEAR(static_cast<double>(liveBars), static_cast<double>(offlineBars), 4 * sdDouble + 2 * lost + 1);
}

}  // namespace
}  // namespace ag
