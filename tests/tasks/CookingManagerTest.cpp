#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "stats/StatusManager.h"
#include "core/NoticeMessages.h"
#include "core/persistence/DataCooking.h"
#include "core/persistence/UserDataManager.h"
#include "data/DesignData.h"
#include "data/EnumHelper.h"
#include "data/GameData.h"
#include "platform/Localization.h"
#include "platform/MessageBroker.h"
#include "platform/Random.h"
#include "support/GameFixture.h"
#include "tasks/CookingManager.h"
#include "core/persistence/DataOfflineReward.h"
#include "tasks/TaskManager.h"
#include "tasks/TaskTestSupport.h"

namespace ag {
namespace {

using test::Script;
using test::SetStatus;

// Shrimp on the cooking fire (10 s, auto 20 s), bread in the furnace (3 s, auto 6 s), soup in
// the pot (2 potatoes and an onion, two dishes per cook, 4 s, auto 20 s).
constexpr const char* kCookingData = R"json({
  "SkillLevel": {
    "1": {"Level": 1, "Exp": 0}, "2": {"Level": 2, "Exp": 1000000}, "3": {"Level": 3, "Exp": 2000000}
  },
  "MasteryLevel": {
    "1": {"Level": 1, "Exp": 0}, "2": {"Level": 2, "Exp": 100000}
  },
  "Pool_Checkpoints": {
    "Cooking_0": {"Index": 0, "PoolXP": 1000, "PoolPer": 0.1, "Skill": "Cooking", "Apply_Status": "CookingMasteryPool10"}
  },
  "Item": {
    "Shrimp": {"Index": 60, "Price": 5, "FoodHP": 30, "Name": "Shrimp", "Type": "consumable"}
  },
  "Contents_Cooking": {
    "Shrimp": {"Level": 1, "Count": 1, "XP": 10, "FailureXP": 2, "CookTime": 10, "AutoCookTime": 20,
      "PerfectPercentage": 0.1, "SuccessPercentage": 0.8, "Name": "Shrimp", "Cookware": "CookingFire",
      "PerfectCookName": "Shrimp_Perfect", "IngredientsCount": [1], "Ingredients": ["RawShrimp"]},
    "Bread": {"Level": 1, "Count": 1, "XP": 5, "FailureXP": 1, "CookTime": 3, "AutoCookTime": 6,
      "PerfectPercentage": 0.1, "SuccessPercentage": 0.7, "Name": "Bread", "Cookware": "Furnance",
      "PerfectCookName": "Bread_Perfect", "IngredientsCount": [1], "Ingredients": ["BagofFlour"]},
    "BasicSoup": {"Level": 1, "Count": 2, "XP": 12, "FailureXP": 3, "CookTime": 4, "AutoCookTime": 20,
      "PerfectPercentage": 0.1, "SuccessPercentage": 0.8, "Name": "BasicSoup", "Cookware": "Pot",
      "PerfectCookName": "BasicSoup_Perfect", "IngredientsCount": [2, 1], "Ingredients": ["Potatoes", "Onions"]}
  }
})json";

class CookingManagerTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        test::LoadDesignData(kCookingData);
        test::CreateRootWithMemoryStore();
        data = UserDataManager::GetData();
        ASSERT_NE(data, nullptr);
        Localization::Instance().SetTable({{"Name_Cooking", "Cooking"},
                                           {"Announce_NoIngredients", "No ingredients for {0}"},
                                           {"Announce_ToCookingAutomatically", "Cook first: {0}"},
                                           {"Announce_EmptyDummy", "Empty the stack: {0}"}});
        MessageBroker::Default()
            .Receive<AnnounceMsg>()
            .Subscribe([this](const AnnounceMsg& m) { announces.push_back(m); })
            .AddTo(subscriptions);
    }
    void TearDown() override {
        subscriptions.Dispose();
        Localization::Instance().Reset();
        GameTest::TearDown();
    }

    DataInventory& Inventory() { return *data->Inventory; }
    int64_t Held(ItemType type) { return Inventory().GetItemCount(type); }
    void Give(ItemType type, int64_t count) { ASSERT_TRUE(Inventory().AddItem(type, count)); }
    const Contents_Cooking& Recipe(const std::string& key) {
        const Contents_Cooking* recipe = GameData::Get<Contents_Cooking>(key);
        EXPECT_NE(recipe, nullptr) << key;
        return *recipe;
    }
    DataCooking& Tab(CookingTabType tab) { return *Cooking().GetCookingData(tab); }
    static CookingManager& Cooking() { return CookingManager::Instance(); }
    // Selects the recipe on its tab and starts it as the task.
    void StartTask(CookingTabType tab, const std::string& key) {
        Tab(tab).SelectedRecipe.SetValue(key);
        Cooking().StartCooking(tab, false);
        ASSERT_EQ(TaskManager::Instance().TaskType(), SkillType::Cooking);
    }
    void FillInventory() {
        for (ItemType type : EnumHelper<ItemType>::AllValues()) {
            if (Inventory().Count.Value() >= Inventory().Capacity.Value()) return;
            if (static_cast<int32_t>(type) <= 1 || Held(type) > 0) continue;
            if (type == ItemType::Shrimp || type == ItemType::Shrimp_Perfect || type == ItemType::BasicSoup) continue;
            Inventory().AddItem(type, 1);
        }
    }
    int Announced(const std::string& text) {
        int n = 0;
        for (const AnnounceMsg& m : announces)
            if (m.msg == text && !m.isGreen && m.skillType == SkillType::Cooking) ++n;
        return n;
    }
    int32_t CookingExp() { return data->Skillset->GetSkill(SkillType::Cooking).Exp.Value(); }
    bool IsCookingTask() { return TaskManager::Instance().TaskType() == SkillType::Cooking; }

    static constexpr const char* kNoIngredients = "No ingredients for Cooking";

    UserDataContainer* data = nullptr;
    std::vector<AnnounceMsg> announces;
    CompositeDisposable subscriptions;
};

TEST_F(CookingManagerTest, ChancesTimesAndHealing) {
    const Contents_Cooking& shrimp = Recipe("Shrimp");
    EXPECT_FLOAT_EQ(Cooking().GetChance(CookingBonusType::SuccessChance, shrimp), 0.8f);
    EXPECT_FLOAT_EQ(Cooking().GetChance(CookingBonusType::DoubleChance, shrimp), 0.02f);
    EXPECT_FLOAT_EQ(Cooking().GetChance(CookingBonusType::NoUseChance, shrimp), 0.0f);
    EXPECT_FLOAT_EQ(Cooking().GetChance(CookingBonusType::SuccessChance, std::string("NoSuchDish")), 0.0f);
    EXPECT_FLOAT_EQ(Cooking().GetCookTime(shrimp), 10.0f);
    EXPECT_EQ(Cooking().GetHealingValue(shrimp), 30);

    SetStatus(StatusType::CookingSuccessPercentage, 0.4f);        // 1.2 -> 1
    SetStatus(StatusType::CookingPerfectCookPercentage, -0.5f);   // -0.4 -> 0
    SetStatus(StatusType::CookingX2Percentage, 0.1f);             // not clamped
    SetStatus(StatusType::CookingIngredientsSkip, 0.3f);
    SetStatus(StatusType::CookingIntervalPercentage, -0.25f);
    SetStatus(StatusType::CookingHealingPercentage, 0.55f);
    EXPECT_FLOAT_EQ(Cooking().GetChance(CookingBonusType::SuccessChance, shrimp), 1.0f);
    EXPECT_FLOAT_EQ(Cooking().GetChance(CookingBonusType::PerfectChance, shrimp), 0.0f);
    EXPECT_FLOAT_EQ(Cooking().GetChance(CookingBonusType::DoubleChance, shrimp), 0.12f);
    EXPECT_FLOAT_EQ(Cooking().GetChance(CookingBonusType::NoUseChance, shrimp), 0.3f);
    EXPECT_FLOAT_EQ(Cooking().GetCookTime(shrimp), 7.5f);
    EXPECT_FLOAT_EQ(Cooking().GetAutoCookTime(shrimp), 15.0f);
    EXPECT_EQ(Cooking().GetHealingValue(shrimp), 46);  // trunc(1.55 x 30 = 46.5)
}

TEST_F(CookingManagerTest, IngredientChecksAndAllOrNothingConsumption) {
    const Contents_Cooking& soup = Recipe("BasicSoup");
    Give(ItemType::Potatoes, 7);
    Give(ItemType::Onions, 5);
    EXPECT_TRUE(Cooking().CheckIngredients(soup, 3));
    EXPECT_FALSE(Cooking().CheckIngredients(soup, 4));
    EXPECT_EQ(Cooking().GetAvailableIngredients(soup, 100), 3);
    EXPECT_EQ(Cooking().GetAvailableIngredients(soup, 2), 2);

    DataOfflineReward reward(static_cast<int32_t>(SkillType::Cooking), 0);
    EXPECT_FALSE(Cooking().ConsumeIngredients(soup, 4, &reward));
    EXPECT_EQ(Held(ItemType::Potatoes), 7);
    EXPECT_TRUE(reward.consumeList.empty());
    EXPECT_TRUE(Cooking().ConsumeIngredients(soup, 3, &reward));
    EXPECT_EQ(Held(ItemType::Potatoes), 1);
    EXPECT_EQ(Held(ItemType::Onions), 2);
    EXPECT_EQ(reward.consumeList.Get(ItemType::Potatoes), 6);
    EXPECT_EQ(reward.consumeList.Get(ItemType::Onions), 3);

    // Double and perfect: 2 cooks x 2 x Count 2 of the perfect dish.
    EXPECT_TRUE(Cooking().GetReward(soup, 2, true, true, &reward));
    EXPECT_EQ(Held(ItemType::BasicSoup_Perfect), 8);
    EXPECT_EQ(reward.rewardList.Get(ItemType::BasicSoup_Perfect), 8);
}

TEST_F(CookingManagerTest, TabsGrowOnFirstUseAndCookwareUnlocksByPurchase) {
    EXPECT_EQ(data->Task->DataCookings.Count(), 0u);
    ASSERT_NE(Cooking().GetCookingData(CookingTabType::Pot), nullptr);
    EXPECT_EQ(data->Task->DataCookings.Count(), 3u);
    EXPECT_EQ(Cooking().GetCookingData(static_cast<CookingTabType>(0)), nullptr);

    EXPECT_TRUE(Cooking().IsTabUsable(CookingTabType::CookingFire));
    EXPECT_FALSE(Cooking().IsTabUsable(CookingTabType::Furnance));
    ObscuredIntReactiveProperty* furnace = Cooking().GetCookingTabIndex(CookingTabType::Furnance);
    ASSERT_NE(furnace, nullptr);
    EXPECT_EQ(furnace->Value(), -1);
    EXPECT_TRUE(data->ShopPurchased->ShopItems.ContainsKey("BasicFurnace"));
    furnace->SetValue(0);
    EXPECT_TRUE(Cooking().IsTabUsable(CookingTabType::Furnance));
    EXPECT_FALSE(Cooking().IsTabUsable(CookingTabType::Pot));
}

TEST_F(CookingManagerTest, StartingSwitchesAutoCookingAndChecksIngredients) {
    // No recipe selected: nothing happens.
    Cooking().StartCooking(CookingTabType::CookingFire, false);
    EXPECT_FALSE(IsCookingTask());

    // Without ingredients the task manager refuses with the cooking announcement.
    Tab(CookingTabType::CookingFire).SelectedRecipe.SetValue(std::string("Shrimp"));
    Cooking().StartCooking(CookingTabType::CookingFire, false);
    EXPECT_FALSE(IsCookingTask());
    EXPECT_EQ(Announced(kNoIngredients), 1);

    // The auto button needs cooking to be the current task.
    EXPECT_FALSE(Cooking().TryStartAutoCooking(CookingTabType::CookingFire));
    EXPECT_EQ(Announced("Cook first: Cooking"), 1);

    Give(ItemType::RawShrimp, 3);
    Cooking().StartCooking(CookingTabType::CookingFire, true);
    EXPECT_TRUE(Tab(CookingTabType::CookingFire).IsAutoCooking.Value());
    EXPECT_FALSE(IsCookingTask());
    Cooking().StartCooking(CookingTabType::CookingFire, false);
    EXPECT_FALSE(Tab(CookingTabType::CookingFire).IsAutoCooking.Value());
    EXPECT_TRUE(IsCookingTask());
    EXPECT_FLOAT_EQ(Cooking().MaxTaskTime.Value(), 10.0f);
    EXPECT_FLOAT_EQ(Cooking().TaskTime.Value(), 10.0f);

    // A stack of another dish on the tab blocks its auto-cooking.
    Tab(CookingTabType::Pot).SelectedRecipe.SetValue(std::string("BasicSoup"));
    Tab(CookingTabType::Pot).DummyItem.SetValue(std::string("Shrimp"));
    Tab(CookingTabType::Pot).DummyItemCount.SetValue(4);
    EXPECT_FALSE(Cooking().TryStartAutoCooking(CookingTabType::Pot));
    EXPECT_EQ(Announced("Empty the stack: Cooking"), 1);
    EXPECT_TRUE(Cooking().TryStartAutoCooking(CookingTabType::CookingFire));

    // Picking another recipe on the running recipe's tab stops the task first.
    Cooking().SelectRecipe(CookingTabType::Pot, "BasicSoup");
    EXPECT_TRUE(IsCookingTask());
    Cooking().SelectRecipe(CookingTabType::CookingFire, "Shrimp");
    EXPECT_FALSE(IsCookingTask());
}

TEST_F(CookingManagerTest, CookDrawsSuccessDoubleThenPerfect) {
    Give(ItemType::RawShrimp, 3);
    SetStatus(StatusType::CookingSkillXPPercentage, 0.5f);
    StartTask(CookingTabType::CookingFire, "Shrimp");

    Script({0.5, 0.01, 0.05});  // success, double (<= 0.02), perfect (<= 0.1)
    Cooking().OnTaskUpdate(9.0f);
    EXPECT_EQ(Held(ItemType::RawShrimp), 3);
    Cooking().OnTaskUpdate(1.5f);
    EXPECT_FLOAT_EQ(Cooking().TaskTime.Value(), 10.0f);  // overshoot dropped
    EXPECT_EQ(Held(ItemType::RawShrimp), 2);
    EXPECT_EQ(Held(ItemType::Shrimp_Perfect), 2);
    EXPECT_EQ(Held(ItemType::Shrimp), 0);
    EXPECT_EQ(CookingExp(), 15);  // trunc(1.5 x 10)

    Script({0.5, 0.5, 0.5});  // success, no double, no perfect
    Cooking().OnTaskUpdate(10.0f);
    EXPECT_EQ(Held(ItemType::Shrimp), 1);
    EXPECT_EQ(CookingExp(), 30);

    // The last shrimp burns: consumed, no dish, the failure experience; one draw only.
    Script({0.9});
    Cooking().OnTaskUpdate(10.0f);
    EXPECT_EQ(Held(ItemType::RawShrimp), 0);
    EXPECT_EQ(Held(ItemType::Shrimp), 1);
    EXPECT_EQ(CookingExp(), 33);  // + trunc(1.5 x 2)
    EXPECT_TRUE(IsCookingTask());

    // The next completion finds nothing to cook and ends the task.
    Script({});
    Cooking().OnTaskUpdate(10.0f);
    EXPECT_EQ(Announced(kNoIngredients), 1);
    EXPECT_FALSE(IsCookingTask());
}

TEST_F(CookingManagerTest, CookWithoutRoomForTheDishKeepsItsIngredients) {
    Give(ItemType::RawShrimp, 3);
    StartTask(CookingTabType::CookingFire, "Shrimp");
    FillInventory();
    Script({0.5, 0.5, 0.05});  // a perfect dish, which the full inventory cannot take
    Cooking().OnTaskUpdate(10.0f);
    EXPECT_EQ(Held(ItemType::RawShrimp), 3);
    EXPECT_EQ(CookingExp(), 0);
    EXPECT_EQ(Announced("Announce_InventoryLack"), 1);
    EXPECT_FALSE(IsCookingTask());
}

TEST_F(CookingManagerTest, AutoCookingRunsBesideTheTaskInTabOrder) {
    Give(ItemType::RawShrimp, 10);
    Give(ItemType::Potatoes, 4);
    Give(ItemType::Onions, 2);
    StartTask(CookingTabType::CookingFire, "Shrimp");
    Tab(CookingTabType::Pot).SelectedRecipe.SetValue(std::string("BasicSoup"));
    Tab(CookingTabType::Pot).IsAutoCooking.SetValue(true);
    Tab(CookingTabType::Furnance).SelectedRecipe.SetValue(std::string("Bread"));
    Tab(CookingTabType::Furnance).IsAutoCooking.SetValue(true);

    // No flour: the furnace announces the lack on every frame and keeps no timer.
    Cooking().OnTaskUpdate(1.0f);
    Cooking().OnTaskUpdate(1.0f);
    EXPECT_EQ(Announced(kNoIngredients), 2);
    EXPECT_EQ(Cooking().AutoTaskTime.count(CookingTabType::Furnance), 0u);
    EXPECT_FLOAT_EQ(Cooking().AutoTaskTime.at(CookingTabType::Pot), 18.0f);

    // Flour arrives: the furnace's timer starts at 6 s (t = 3) and completes at t = 8; the
    // shrimp task completes at t = 10 and 20; the pot completes at t = 20, before the task.
    Give(ItemType::BagofFlour, 1);
    Script({0.9,              // t = 8, furnace: bread fails (flour used, nothing granted)
            0.1, 0.9, 0.9,    // t = 10, shrimp: success, no double, not perfect
            0.1,              // t = 20, pot: soup succeeds (auto cooks draw success only)
            0.9});            // t = 20, shrimp: fails
    for (int second = 2; second < 20; ++second) Cooking().OnTaskUpdate(1.0f);
    EXPECT_EQ(Held(ItemType::BagofFlour), 0);
    EXPECT_EQ(Held(ItemType::Bread), 0);
    EXPECT_EQ(Held(ItemType::BasicSoup), 2);
    EXPECT_EQ(Held(ItemType::Potatoes), 2);
    EXPECT_EQ(Held(ItemType::Shrimp), 1);
    EXPECT_EQ(Held(ItemType::RawShrimp), 8);
    // Shrimp 10 + soup 12 + burnt shrimp 2; a failed auto cook grants nothing.
    EXPECT_EQ(CookingExp(), 24);
}

TEST_F(CookingManagerTest, AutoCooksCompletingInOneFrameDrawInTabOrder) {
    Give(ItemType::RawShrimp, 10);
    Give(ItemType::Potatoes, 4);
    Give(ItemType::Onions, 2);
    Give(ItemType::BagofFlour, 2);
    StartTask(CookingTabType::CookingFire, "Shrimp");
    Tab(CookingTabType::Pot).SelectedRecipe.SetValue(std::string("BasicSoup"));
    Tab(CookingTabType::Pot).IsAutoCooking.SetValue(true);
    Tab(CookingTabType::Furnance).SelectedRecipe.SetValue(std::string("Bread"));
    Tab(CookingTabType::Furnance).IsAutoCooking.SetValue(true);
    Cooking().AutoTaskTime[CookingTabType::Pot] = 1.0f;
    Cooking().AutoTaskTime[CookingTabType::Furnance] = 1.0f;
    Script({0.1, 0.9});  // the pot draws first and succeeds; the furnace fails
    Cooking().OnTaskUpdate(1.0f);
    EXPECT_EQ(Held(ItemType::BasicSoup), 2);
    EXPECT_EQ(Held(ItemType::Bread), 0);
    EXPECT_EQ(Held(ItemType::BagofFlour), 1);
}

TEST_F(CookingManagerTest, OfflineCooksWhatTheIngredientsAllowThenAutoCooksInThatTime) {
    // 100 s of 10 s cooks with shrimp for 4: 4 cooks cover 40 s, in which the pot's 20 s
    // auto cook runs at most twice.
    Give(ItemType::RawShrimp, 4);
    Give(ItemType::Potatoes, 20);
    Give(ItemType::Onions, 20);
    StartTask(CookingTabType::CookingFire, "Shrimp");
    Tab(CookingTabType::Pot).SelectedRecipe.SetValue(std::string("BasicSoup"));
    Tab(CookingTabType::Pot).IsAutoCooking.SetValue(true);
    // A main cook draws success, then for a success double and perfect (here neither).
    Script({0.1, 0.99, 0.99, 0.95, 0.1, 0.99, 0.99, 0.1, 0.99, 0.99,  // main: three successes
            0.1, 0.95});                                              // pot: one success
    DataOfflineReward reward(static_cast<int32_t>(SkillType::Cooking), 100.0f);
    Cooking().TryGetOfflineReward(100.0f, reward);

    EXPECT_EQ(Held(ItemType::RawShrimp), 0);
    EXPECT_EQ(Held(ItemType::Shrimp), 3);
    EXPECT_EQ(Held(ItemType::Potatoes), 16);
    EXPECT_EQ(Held(ItemType::BasicSoup), 2);
    EXPECT_EQ(reward.consumeList.Get(ItemType::RawShrimp), 4);
    EXPECT_FALSE(reward.consumeList.Contains(ItemType::Potatoes));  // auto cooks are not entered
    EXPECT_EQ(reward.rewardList.Get(ItemType::Shrimp), 3);
    EXPECT_EQ(reward.rewardList.Get(ItemType::BasicSoup), 2);
    ASSERT_EQ(reward.skillList.size(), 2u);
    EXPECT_EQ(reward.skillList[0].exp, 32);  // successes x XP and the failure's XP, as live
    EXPECT_EQ(reward.skillList[1].exp, 12);
    EXPECT_EQ(CookingExp(), 44);
}

// The running recipe's own tab may auto-cook it too: the record lists every dish that arrived,
// the main cooks' and the auto cooks' together.
TEST_F(CookingManagerTest, OfflineRecordAddsUpMainAndAutoCooksOfTheSameDish) {
    Give(ItemType::RawShrimp, 12);
    StartTask(CookingTabType::CookingFire, "Shrimp");
    ASSERT_TRUE(Cooking().TryStartAutoCooking(CookingTabType::CookingFire));
    // 100 s: ten 10 s cooks use ten shrimp; the 20 s auto cooks then have shrimp for two.
    std::vector<double> draws;
    for (int cook = 0; cook < 9; ++cook) draws.insert(draws.end(), {0.1, 0.99, 0.99});  // main: nine successes
    draws.insert(draws.end(), {0.95, 0.1, 0.1});  // a failure; auto: two successes
    Script(draws);
    DataOfflineReward reward(static_cast<int32_t>(SkillType::Cooking), 100.0f);
    Cooking().TryGetOfflineReward(100.0f, reward);

    EXPECT_EQ(Held(ItemType::RawShrimp), 0);
    EXPECT_EQ(Held(ItemType::Shrimp), 11);
    EXPECT_EQ(reward.rewardList.Get(ItemType::Shrimp), 11);
    EXPECT_EQ(reward.consumeList.Get(ItemType::RawShrimp), 10);  // auto cooks are not entered
    ASSERT_EQ(reward.skillList.size(), 2u);
    EXPECT_EQ(reward.skillList[0].exp, 92);
    EXPECT_EQ(reward.skillList[1].exp, 20);
}

TEST_F(CookingManagerTest, OfflineWithoutIngredientsOrWholeCookDoesNothing) {
    Give(ItemType::RawShrimp, 1);
    StartTask(CookingTabType::CookingFire, "Shrimp");
    ASSERT_TRUE(Inventory().AddItem(ItemType::RawShrimp, -1));
    Script({});
    DataOfflineReward reward(static_cast<int32_t>(SkillType::Cooking), 1000.0f);
    Cooking().TryGetOfflineReward(1000.0f, reward);
    EXPECT_TRUE(reward.IsEmpty());
    EXPECT_TRUE(announces.empty());

    Give(ItemType::RawShrimp, 1);
    Cooking().TryGetOfflineReward(9.5f, reward);
    EXPECT_TRUE(reward.IsEmpty());
    EXPECT_EQ(Held(ItemType::RawShrimp), 1);
}

TEST_F(CookingManagerTest, OfflineRecordsOnlyDishesThatArrived) {
    // All cooks fail: the ingredients are used, no dish is entered, the failures pay their XP.
    Give(ItemType::RawShrimp, 2);
    StartTask(CookingTabType::CookingFire, "Shrimp");
    Script({0.9, 0.9});
    DataOfflineReward failed(static_cast<int32_t>(SkillType::Cooking), 100.0f);
    Cooking().TryGetOfflineReward(100.0f, failed);
    EXPECT_EQ(failed.consumeList.Get(ItemType::RawShrimp), 2);
    EXPECT_FALSE(failed.rewardList.Contains(ItemType::Shrimp));
    ASSERT_EQ(failed.skillList.size(), 1u);
    EXPECT_EQ(failed.skillList[0].exp, 4);

    // A full inventory cannot take the dish: nothing is used, the task stops.
    Give(ItemType::RawShrimp, 5);
    FillInventory();
    Script({0.1, 0.99, 0.99, 0.1, 0.99, 0.99, 0.1, 0.99, 0.99, 0.1, 0.99, 0.99, 0.1, 0.99, 0.99});
    DataOfflineReward full(static_cast<int32_t>(SkillType::Cooking), 100.0f);
    Cooking().TryGetOfflineReward(100.0f, full);
    EXPECT_TRUE(full.IsEmpty());
    EXPECT_EQ(Held(ItemType::RawShrimp), 5);
    EXPECT_EQ(Held(ItemType::Shrimp), 0);
    EXPECT_EQ(Announced("Announce_InventoryLack"), 1);
    EXPECT_FALSE(IsCookingTask());
}

TEST_F(CookingManagerTest, DishStackMovesIntoTheInventoryWhenThereIsRoom) {
    DataCooking& pot = Tab(CookingTabType::Pot);
    pot.DummyItem.SetValue(std::string("BasicSoup"));
    pot.DummyItemCount.SetValue(6);
    FillInventory();
    EXPECT_FALSE(Cooking().TakeDummyItem(CookingTabType::Pot));
    EXPECT_EQ(Announced("Announce_InventoryLack"), 1);
    EXPECT_EQ(pot.DummyItemCount.Value(), 6);

    for (const auto& [type, item] : Inventory().Items)  // free a slot
        if (type != ItemType::Gold && item->Count.Value() > 0) {
            ASSERT_TRUE(Inventory().AddItem(type, -item->Count.Value()));
            break;
        }
    EXPECT_TRUE(Cooking().TakeDummyItem(CookingTabType::Pot));
    EXPECT_EQ(Held(ItemType::BasicSoup), 6);
    EXPECT_EQ(pot.DummyItem.Value().value_or("?"), "");
    EXPECT_EQ(pot.DummyItemCount.Value(), 0);
}

// Offline cooking is the expected result of the live main cook over the same time, with
// deliberate differences: live cooks also double, come out perfect and grant FailureXP,
// offline cooks do none of these. So the test compares the cooks made (ingredients used)
// and the successful cooks, which both forms share.
TEST_F(CookingManagerTest, OfflineAgreesWithLiveFrames) {
    constexpr float kSeconds = 3000.0f;
    constexpr float kFrame = 1.0f / 60.0f;
    constexpr int64_t kFlour = 100000;
    const float success = Cooking().GetChance(CookingBonusType::SuccessChance, Recipe("Bread"));

    Give(ItemType::BagofFlour, kFlour);
    StartTask(CookingTabType::Furnance, "Bread");
    RandomSource::Seed(99);
    for (int frame = 0; frame < static_cast<int>(kSeconds / kFrame); ++frame) Cooking().OnTaskUpdate(kFrame);
    const int64_t liveCooks = kFlour - Held(ItemType::BagofFlour);
    // Every live success gives 1, 2 (double) of Bread or of Bread_Perfect; count cooks by experience:
    // 5 per success, 1 per failure.
    const int64_t liveSuccesses = (CookingExp() - liveCooks) / 4;

    Inventory().AddItem(ItemType::BagofFlour, liveCooks);
    DataOfflineReward reward(static_cast<int32_t>(SkillType::Cooking), kSeconds);
    Cooking().TryGetOfflineReward(kSeconds, reward);
    const int64_t offlineCooks = reward.consumeList.Get(ItemType::BagofFlour);
    const int64_t offlineSuccesses = reward.rewardList.Get(ItemType::Bread);

    EXPECT_EQ(offlineCooks, 1000);
    // A live cook loses at most one frame to the dropped overshoot.
    EXPECT_LE(liveCooks, offlineCooks);
    EXPECT_GE(liveCooks, static_cast<int64_t>(kSeconds / (3.0f + kFrame)));
    // Successes are binomial on both sides: four standard deviations of their difference,
    // plus the cooks lost to frames.
    const double sd = std::sqrt(2.0 * offlineCooks * success * (1 - success));
    EXPECT_NEAR(static_cast<double>(liveSuccesses), static_cast<double>(offlineSuccesses),
                4 * sd + static_cast<double>(offlineCooks - liveCooks));
}

}  // namespace
}  // namespace ag
