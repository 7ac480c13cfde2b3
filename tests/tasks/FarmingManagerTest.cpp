/*
 * Checks the plot rules of farming: buying, planting, starting growth, composting, harvesting and
 * destroying, for one plot or a whole category. Each test builds a fresh player from small design
 * data, gives items, calls the manager and then reads back the plot, inventory, experience and
 * announcements. A crop passes through planting, starting and harvesting in that order, with the
 * fixture's clock deciding when growth is over. Random draws are scripted in the order the harvest
 * takes them, so the expected numbers are exact.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/NoticeMessages.h"
#include "core/persistence/DataFarming.h"
#include "core/persistence/DataFarmingArea.h"
#include "core/persistence/UserDataManager.h"
#include "data/DesignData.h"
#include "data/EnumHelper.h"
#include "data/GameData.h"
#include "platform/Localization.h"
#include "platform/MessageBroker.h"
#include "platform/Random.h"
#include "support/GameFixture.h"
#include "tasks/FarmingManager.h"
#include "tasks/TaskTestSupport.h"

namespace ag {
namespace {

using test::Script;

// Three allotments (two open from the start, one for sale at level 5), one herb plot; potatoes
// grow in 90 s from 3 seeds.
constexpr const char* kFarmingData = R"json({
  "SkillLevel": {
    "1": {"Level": 1, "Exp": 0}, "2": {"Level": 2, "Exp": 1000000}, "3": {"Level": 3, "Exp": 2000000}
  },
  "MasteryLevel": {
    "1": {"Level": 1, "Exp": 0}, "2": {"Level": 2, "Exp": 100000}
  },
  "Contents_Farming_Area": {
    "Allotments_1": {"FirstOpen": true, "Level": 1, "Price": 0, "Name": "Allotments_1", "Category": "Allotments"},
    "Allotments_2": {"FirstOpen": true, "Level": 1, "Price": 0, "Name": "Allotments_2", "Category": "Allotments"},
    "Herbs_1": {"FirstOpen": true, "Level": 1, "Price": 0, "Name": "Herbs_1", "Category": "Herbs"},
    "Allotments_3": {"FirstOpen": false, "Level": 5, "Price": 1000, "Name": "Allotments_3", "Category": "Allotments"}
  },
  "Contents_Farming": {
    "Potatoes": {"Level": 1, "IngredientsCount": 3, "XP": 10, "Time": 90,
      "HarvestQuantity_beta": 2, "HarvestQuantity_alpha": 0.5, "HarvestQuantity_lambda": 1.5,
      "MasteryReceiveSeeds": 3, "MasteryLastReceiveSeeds": 2, "MasteryFailureSkip": 1,
      "SurvivalProbability": 0.5, "SurvivalProbabilityPercentage": 0.1,
      "AdditionalProductionPercentage": 0.2, "MasteryHarvestPercentage": 0.5, "MasteryHarvestInterval": -0.5,
      "Name": "Potatoes", "Category": "Allotments", "Reward": "Potatoes", "Ingredients": "PotatoSeeds"}
  }
})json";

// Holds the player data and the recorded announcements that the tests share. The accessors go
// through the data pointer, so they work only once SetUp has filled it.
class FarmingManagerTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The design data goes in before the player is created, because the player's starting
        // plots follow its FirstOpen flags.
        test::LoadDesignData(kFarmingData);
        test::CreateRootWithMemoryStore();
        data = UserDataManager::GetData();
        // A fatal failure here makes GoogleTest skip the test body, so no test dereferences a null
        // pointer.
        ASSERT_NE(data, nullptr);
        // The texts are short so that tests can compare whole messages. {0} takes the localized
        // name, which turns Announce_LackItems for compost into "Need Compost".
        Localization::Instance().SetTable({{"Name_Gold", "Gold"},
                                           {"Name_Compost", "Compost"},
                                           {"Name_WeirdGloop", "Weird Gloop"},
                                           {"Name_PotatoSeeds", "Potato Seeds"},
                                           {"Name_Farming", "Farming"},
                                           {"Announce_LackItems", "Need {0}"},
                                           {"Announce_LackSkillLevels", "Level up {0}"},
                                           {"Announce_CantAddFarm", "No more {0}"}});
        // Records the announcements in the order they arrive, so announces.back() is the latest
        // one. The callback captures this, so the subscription must not outlive the fixture.
        MessageBroker::Default()
            .Receive<AnnounceMsg>()
            .Subscribe([this](const AnnounceMsg& m) { announces.push_back(m); })
            .AddTo(subscriptions);
    }
    void TearDown() override {
        // Ends the subscription first, while the fixture it writes into is still whole and before
        // the shared services are reset.
        subscriptions.Dispose();
        Localization::Instance().Reset();
        GameTest::TearDown();
    }

    static FarmingManager& Farming() { return FarmingManager::Instance(); }
    DataInventory& Inventory() { return *data->Inventory; }
    int64_t Held(ItemType type) { return Inventory().GetItemCount(type); }
    // ASSERT_TRUE returns only from this helper. A failed add marks the test as failed, but the
    // calling test carries on.
    void Give(ItemType type, int64_t count) { ASSERT_TRUE(Inventory().AddItem(type, count)); }
    // Returns null for a plot the player does not own, so tests dereference the result directly
    // only for owned plots.
    DataFarmingArea* Area(const std::string& key) { return data->Task->DataFarming->TryGetFarmingArea(key); }
    // Writes the level directly instead of earning it, so a test can jump to either side of a
    // mastery threshold.
    void SetMastery(int32_t level) {
        data->Skillset->GetSkill(SkillType::Farming).GetMastery("Potatoes").Level.SetValue(level);
    }
    int32_t FarmingExp() { return data->Skillset->GetSkill(SkillType::Farming).Exp.Value(); }
    const Contents_Farming& Potatoes() { return *GameData::Get<Contents_Farming>("Potatoes"); }
    // Plants potatoes on the plot and starts their growth, then lets it finish.
    void GrowReady(const std::string& area) {
        // Supplies exactly the three seeds that planting uses, leaving the held count as it was.
        // The clock is not moved: the crop is still growing on return, and the caller advances the
        // time before harvesting.
        Give(ItemType::PotatoSeeds, 3);
        ASSERT_TRUE(Farming().TrySelectSeed(area, "Potatoes"));
        ASSERT_TRUE(Farming().TryStartFarm(area));
    }
    // Takes up free slots with one each of item types not yet held, stopping as soon as the
    // inventory reaches its capacity.
    void FillInventory() {
        for (ItemType type : EnumHelper<ItemType>::AllValues()) {
            if (Inventory().Count.Value() >= Inventory().Capacity.Value()) return;
            // Potatoes are left out because a stack already held could take the harvest without a
            // new slot, and the inventory would then not count as lacking room.
            if (static_cast<int32_t>(type) <= 1 || Held(type) > 0 || type == ItemType::Potatoes) continue;
            Inventory().AddItem(type, 1);
        }
    }
    // Counts exact matches among the announcements that are not green, so a green message with the
    // same text does not count.
    int Announced(const std::string& text) {
        int n = 0;
        for (const AnnounceMsg& m : announces)
            if (m.msg == text && !m.isGreen) ++n;
        return n;
    }

    UserDataContainer* data = nullptr;
    std::vector<AnnounceMsg> announces;
    CompositeDisposable subscriptions;
};

TEST_F(FarmingManagerTest, NewPlayerOwnsTheFirstOpenPlots) {
    EXPECT_NE(Area("Allotments_1"), nullptr);
    EXPECT_NE(Area("Herbs_1"), nullptr);
    EXPECT_EQ(Area("Allotments_3"), nullptr);
    std::vector<std::string> allotments;
    // The list also contains the plot still for sale, although Area() returns null for it, and it
    // leaves out the herb plot.
    for (const Contents_Farming_Area* area : Farming().GetAreaList(FarmingTabType::Allotments))
        allotments.push_back(area->Name);
    EXPECT_EQ(allotments, (std::vector<std::string>{"Allotments_1", "Allotments_2", "Allotments_3"}));
}

TEST_F(FarmingManagerTest, HarvestCountGrowthTimeAndSeedsFollowMastery) {
    struct Case {
        int32_t mastery;
        int32_t harvest;          // without gloop
        int32_t harvestGloop;     // with gloop
        float minutes;
        int32_t maxSeeds;
    };
    // The base is trunc(2 + 0.5 x mastery), scaled by 1.5 and truncated again: mastery 15 gives 9,
    // then 13, and gloop makes it trunc(15.6) = 15. At 99 the bonuses add up, 1 + 0.5 + 0.2 = 1.7,
    // rather than multiply. Seeds grow by 3 with each started block of 15 levels, so the rows sit
    // on both sides of 15/16, 30/31 and 90/91.
    const Case cases[] = {
        {1, 3, 3, 1, 3},          // trunc(1.5 x trunc(2.5)) = 3; trunc(1.2 x 3) = 3
        {10, 10, 12, 1, 3},       // base trunc(7.0) = 7, scaled trunc(10.5) = 10
        {15, 13, 15, 1, 3},
        {16, 15, 18, 1, 6},
        {30, 25, 30, 1, 6},
        {31, 25, 30, 1, 9},
        {90, 70, 84, 1, 18},
        {91, 70, 84, 1, 21},
        {99, 114, 129, 0, 21},    // scaled 76; x 1.5 = 114, x 1.7 = 129; 45 s -> 0 min
    };
    Give(ItemType::PotatoSeeds, 3);
    ASSERT_TRUE(Farming().TrySelectSeed("Allotments_1", "Potatoes"));
    for (const Case& c : cases) {
        SetMastery(c.mastery);
        // The previous case left the gloop count at 1, so it is cleared before the plain harvest
        // is measured.
        Area("Allotments_1")->GloopCount.SetValue(0);
        EXPECT_EQ(Farming().GetHarvestCount("Allotments_1"), c.harvest) << c.mastery;
        Area("Allotments_1")->GloopCount.SetValue(1);
        EXPECT_EQ(Farming().GetHarvestCount("Allotments_1"), c.harvestGloop) << c.mastery;
        EXPECT_FLOAT_EQ(Farming().GetFarmMin(Potatoes()), c.minutes) << c.mastery;
        EXPECT_EQ(Farming().GetMaxSeedCount(Potatoes()), c.maxSeeds) << c.mastery;
    }
    EXPECT_EQ(Farming().GetHarvestCount("Allotments_2"), 0);  // no crop
    EXPECT_EQ(Farming().GetHarvestCount("Allotments_3"), 0);  // locked
}

TEST_F(FarmingManagerTest, SurvivalChanceFromCompostAndMastery) {
    DataFarmingArea& plot = *Area("Allotments_1");
    plot.CompostCount.SetValue(3);
    EXPECT_FLOAT_EQ(Farming().GetSurvivalProbability("Allotments_1"), 0.8f);  // empty plot: 0.5 + 0.3
    plot.CompostCount.SetValue(0);
    Give(ItemType::PotatoSeeds, 3);
    ASSERT_TRUE(Farming().TrySelectSeed("Allotments_1", "Potatoes"));
    plot.CompostCount.SetValue(3);
    EXPECT_FLOAT_EQ(Farming().GetSurvivalProbability("Allotments_1"), 0.8f);
    // Levels 49 and 50 enclose the threshold: the same three compost give 0.8 below it and certain
    // survival from 50 on.
    SetMastery(49);
    EXPECT_FLOAT_EQ(Farming().GetSurvivalProbability("Allotments_1"), 0.8f);
    SetMastery(50);
    EXPECT_FLOAT_EQ(Farming().GetSurvivalProbability("Allotments_1"), 1.0f);
    // A plot that is not owned reports 0, not the crop's base chance of 0.5.
    EXPECT_FLOAT_EQ(Farming().GetSurvivalProbability("Allotments_3"), 0.0f);
}

TEST_F(FarmingManagerTest, PlotGoesFromPlantedToGrowingToReadyOnTheGameClock) {
    // Planting needs the seeds and an empty plot.
    Give(ItemType::PotatoSeeds, 5);
    EXPECT_FALSE(Farming().TrySelectSeed("Allotments_3", "Potatoes"));  // locked
    ASSERT_TRUE(Farming().TrySelectSeed("Allotments_1", "Potatoes"));
    EXPECT_EQ(Held(ItemType::PotatoSeeds), 2);
    EXPECT_FALSE(Farming().TrySelectSeed("Allotments_1", "Potatoes"));  // not empty
    EXPECT_FALSE(Farming().TrySelectSeed("Allotments_2", "Potatoes"));  // 2 seeds held
    // One message after three refusals: only the missing seeds are announced this way, not the
    // locked or the occupied plot.
    EXPECT_EQ(Announced("Need Potato Seeds"), 1);
    EXPECT_EQ(announces.back().itemType, ItemType::PotatoSeeds);

    // Planted but not started: not ready, however long it waits.
    DataFarmingArea& plot = *Area("Allotments_1");
    clock->Advance(3600);
    EXPECT_FALSE(plot.IsFarming());
    EXPECT_FALSE(plot.IsAbleToHarvest());
    EXPECT_FALSE(Farming().TryHarvest("Allotments_1"));
    EXPECT_FALSE(Farming().TryHarvestAll(FarmingTabType::Allotments));

    ASSERT_TRUE(Farming().TryStartFarm("Allotments_1"));
    EXPECT_EQ(plot.EndTime.Value(), clock->Now().AddSeconds(60));  // 90 s is 1 whole minute
    // The end time itself still counts as growing. The crop is ready only once the clock is past
    // it, which is why the harvest tests advance 61 seconds.
    clock->Advance(60);
    EXPECT_TRUE(plot.IsFarming());
    EXPECT_FALSE(Farming().TryHarvest("Allotments_1"));
    clock->Advance(1);
    EXPECT_FALSE(plot.IsFarming());
    EXPECT_TRUE(plot.IsAbleToHarvest());

    // Destroying the crop loses the seeds and the compost.
    plot.CompostCount.SetValue(2);
    EXPECT_TRUE(Farming().TryDestroySeed("Allotments_1"));
    EXPECT_TRUE(plot.IsEmpty());
    EXPECT_EQ(plot.CompostCount.Value(), 0);
    // MinValue is the end time of a plot with nothing growing, so destroying the crop also clears
    // its timer.
    EXPECT_EQ(plot.EndTime.Value(), DateTime::MinValue());
    EXPECT_FALSE(Farming().TryDestroySeed("Allotments_1"));
    EXPECT_FALSE(Farming().TryStartFarm("Allotments_1"));
}

TEST_F(FarmingManagerTest, HarvestDrawsSurvivalThenSeeds) {
    SetMastery(16);  // 15 potatoes, 0 to 6 seeds
    GrowReady("Allotments_1");
    clock->Advance(61);
    Script({0.4, 0.3});  // survives (<= 0.5); seeds trunc(0.3 x 7) = 2
    EXPECT_TRUE(Farming().TryHarvest("Allotments_1"));
    EXPECT_EQ(Held(ItemType::Potatoes), 15);
    EXPECT_EQ(Held(ItemType::PotatoSeeds), 2);
    // The base experience of 10 is paid once, plus 10 for each of the 15 potatoes.
    EXPECT_EQ(FarmingExp(), 10 + 15 * 10);
    EXPECT_TRUE(Area("Allotments_1")->IsEmpty());

    // A crop that dies gives only the base experience and draws no seeds.
    GrowReady("Allotments_1");
    clock->Advance(61);
    Script({0.6});
    EXPECT_FALSE(Farming().TryHarvest("Allotments_1"));
    EXPECT_EQ(Held(ItemType::Potatoes), 15);
    // 160 from the first harvest plus the base 10. The false result means the crop died, yet the
    // plot was still emptied.
    EXPECT_EQ(FarmingExp(), 170);
    EXPECT_TRUE(Area("Allotments_1")->IsEmpty());
}

TEST_F(FarmingManagerTest, EveryMasteryReturnsSeedsUpToItsShareInclusive) {
    struct Case {
        int32_t mastery;
        double seedDraw;
        int64_t seeds;
    };
    // The draw is multiplied by the maximum plus one and truncated, which makes the maximum
    // reachable: trunc(0.99 x 4) = 3. At 99 the draw gives trunc(0.99 x 22) = 21, and the two
    // extra seeds come on top, so the total passes the 21 that GetMaxSeedCount reports.
    const Case cases[] = {
        {1, 0.0, 0},    // the lowest draw returns none
        {1, 0.99, 3},   // one share of 3 from mastery 1, its top included
        {15, 0.5, 2},   // trunc(0.5 x 4)
        {16, 0.99, 6},  // a second share
        {91, 0.99, 21},
        {99, 0.99, 23},  // plus the two seeds of the last mastery level
    };
    for (const Case& c : cases) {
        SetMastery(c.mastery);
        GrowReady("Allotments_1");
        // An hour is longer than the growth time at any mastery in the table, so each crop is
        // ready.
        clock->Advance(60 * 60);
        // The first draw, 0.0, always passes the survival check, leaving the second to decide the
        // seeds.
        Script({0.0, c.seedDraw});
        ASSERT_TRUE(Farming().TryHarvest("Allotments_1")) << c.mastery;
        EXPECT_EQ(Held(ItemType::PotatoSeeds), c.seeds) << c.mastery;
        // Removes the returned seeds so the next case starts from none and its held count shows
        // one harvest only.
        Inventory().AddItem(ItemType::PotatoSeeds, -c.seeds);
    }
}

TEST_F(FarmingManagerTest, HarvestAllSumsThePlotsOfTheCategory) {
    SetMastery(16);
    GrowReady("Allotments_1");
    GrowReady("Allotments_2");
    Give(ItemType::Gold, 1000);
    SetMastery(16);
    clock->Advance(61);
    // Allotments_1: survives, 1 seed; Allotments_2: survives, 2 seeds.
    Script({0.1, 0.2, 0.2, 0.3});
    EXPECT_TRUE(Farming().TryHarvestAll(FarmingTabType::Allotments));
    EXPECT_EQ(Held(ItemType::Potatoes), 30);
    // Each plot takes its own survival draw and then its seed draw: trunc(0.2 x 7) = 1 and
    // trunc(0.3 x 7) = 2.
    EXPECT_EQ(Held(ItemType::PotatoSeeds), 3);
    EXPECT_EQ(FarmingExp(), 2 * (10 + 150));
    EXPECT_TRUE(Area("Allotments_1")->IsEmpty());
    EXPECT_TRUE(Area("Allotments_2")->IsEmpty());
    EXPECT_FALSE(Farming().TryHarvestAll(FarmingTabType::Allotments));
}

TEST_F(FarmingManagerTest, HarvestWithoutRoomIsRefusedAndTheCropWaits) {
    GrowReady("Allotments_1");
    clock->Advance(61);
    FillInventory();
    // No draws are scripted, because the lack of room is expected to stop the harvest before
    // survival is decided.
    Script({});
    EXPECT_FALSE(Farming().TryHarvest("Allotments_1"));
    EXPECT_FALSE(Farming().TryHarvestAll(FarmingTabType::Allotments));
    // One message from each call. The text table has no entry for this key, so the key itself
    // appears as the message.
    EXPECT_EQ(Announced("Announce_InventoryLack"), 2);
    EXPECT_TRUE(Area("Allotments_1")->IsAbleToHarvest());
    // Not even the base experience is paid, unlike for a crop that dies.
    EXPECT_EQ(FarmingExp(), 0);
}

TEST_F(FarmingManagerTest, BuyingAPlotNeedsTheLevelAndThePrice) {
    Give(ItemType::Gold, 1500);
    // The gold would cover the price of 1000, so the level alone causes this refusal.
    EXPECT_FALSE(Farming().TryAddArea("Allotments_3"));
    EXPECT_EQ(Announced("Level up Farming"), 1);
    EXPECT_EQ(announces.back().skillType, SkillType::Farming);

    data->Skillset->GetSkill(SkillType::Farming).Level.SetValue(5);
    EXPECT_TRUE(Farming().TryAddArea("Allotments_3"));
    EXPECT_EQ(Held(ItemType::Gold), 500);
    ASSERT_NE(Area("Allotments_3"), nullptr);
    EXPECT_FALSE(Farming().TryAddArea("Allotments_3"));  // owned already: not sold twice
    EXPECT_EQ(Held(ItemType::Gold), 500);

    // Takes the plot away again so that it can be bought once more, now with the level met but
    // only 500 gold left.
    data->Task->DataFarming->FarmingAreas.Remove("Allotments_3");
    EXPECT_FALSE(Farming().TryAddArea("Allotments_3"));
    EXPECT_EQ(Announced("Need Gold"), 1);
    EXPECT_EQ(announces.back().itemType, ItemType::Gold);
}

TEST_F(FarmingManagerTest, CompostAndGloopFillUpToFive) {
    DataFarmingArea& plot = *Area("Allotments_1");
    EXPECT_FALSE(Farming().TryAddCompost("Allotments_1", 1));
    EXPECT_EQ(Announced("Need Compost"), 1);

    Give(ItemType::Compost, 10);
    plot.CompostCount.SetValue(4);
    // 4 + 2 would pass the limit of 5. The whole request is refused rather than cut down to the
    // one that fits, and no compost is used.
    EXPECT_FALSE(Farming().TryAddCompost("Allotments_1", 2));
    EXPECT_EQ(Announced("No more Compost"), 1);
    EXPECT_EQ(announces.back().skillType, SkillType::Farming);
    EXPECT_TRUE(Farming().TryAddCompost("Allotments_1", 1));
    EXPECT_EQ(plot.CompostCount.Value(), 5);
    EXPECT_EQ(Held(ItemType::Compost), 9);

    // Weird gloop fills the compost of a plot that is not growing.
    EXPECT_FALSE(Farming().TryAddGloop("Allotments_2"));
    EXPECT_EQ(Announced("Need Weird Gloop"), 1);
    Give(ItemType::WeirdGloop, 2);
    EXPECT_FALSE(Farming().TryAddGloop("Allotments_1"));
    EXPECT_EQ(Announced("No more Weird Gloop"), 1);
    EXPECT_TRUE(Farming().TryAddGloop("Allotments_2"));
    EXPECT_EQ(Area("Allotments_2")->CompostCount.Value(), 5);
    // The gloop went into the compost, 0 to 5 for a single item, and did not count as gloop on the
    // plot.
    EXPECT_EQ(Area("Allotments_2")->GloopCount.Value(), 0);
    EXPECT_EQ(Held(ItemType::WeirdGloop), 1);
    GrowReady("Allotments_2");
    // Empties the compost so that a full plot cannot be the reason for the next refusal.
    Area("Allotments_2")->CompostCount.SetValue(0);
    EXPECT_FALSE(Farming().TryAddGloop("Allotments_2"));  // growing
    EXPECT_EQ(Held(ItemType::WeirdGloop), 1);
}

TEST_F(FarmingManagerTest, WholeCategoryCompostAndGloop) {
    Area("Allotments_1")->CompostCount.SetValue(2);  // needs 3
    Area("Allotments_2")->CompostCount.SetValue(0);  // needs 5
    Give(ItemType::Compost, 4);
    // The first plot takes 3 of the 4 compost. The one left cannot fill the second plot, which
    // gets nothing instead of a part, but one filled plot is enough for success.
    EXPECT_TRUE(Farming().TryAddCompostAll(FarmingTabType::Allotments));
    EXPECT_EQ(Area("Allotments_1")->CompostCount.Value(), 5);
    EXPECT_EQ(Area("Allotments_2")->CompostCount.Value(), 0);
    EXPECT_EQ(Held(ItemType::Compost), 1);
    EXPECT_EQ(Announced("Need Compost"), 1);
    EXPECT_EQ(Area("Herbs_1")->CompostCount.Value(), 0);

    Give(ItemType::WeirdGloop, 1);
    // Drops the earlier messages so the size check below covers this call alone.
    announces.clear();
    EXPECT_TRUE(Farming().TryAddGloopAll(FarmingTabType::Allotments));  // Allotments_1 is full
    EXPECT_EQ(Area("Allotments_2")->CompostCount.Value(), 5);
    EXPECT_EQ(Held(ItemType::WeirdGloop), 0);
    // Only the full plot is reported. It does not stop the pass from reaching Allotments_2, and
    // the unowned third plot adds no message.
    ASSERT_EQ(announces.size(), 1u);
    EXPECT_EQ(announces[0].msg, "No more Weird Gloop");
    EXPECT_FALSE(Farming().TryAddGloopAll(FarmingTabType::Herbs));
    EXPECT_EQ(Announced("Need Weird Gloop"), 1);
}

TEST_F(FarmingManagerTest, PlantAllPlantsEveryEmptyPlotItsSeedsAllow) {
    Give(ItemType::PotatoSeeds, 4);
    // Three of the four seeds go into the first plot, and the second is refused with one left.
    // Planting a single plot already counts as success.
    EXPECT_TRUE(Farming().TrySelectSeedAll(FarmingTabType::Allotments, "Potatoes"));
    EXPECT_FALSE(Area("Allotments_1")->IsEmpty());
    EXPECT_TRUE(Area("Allotments_2")->IsEmpty());
    EXPECT_EQ(Held(ItemType::PotatoSeeds), 1);
    EXPECT_EQ(Announced("Need Potato Seeds"), 1);
    EXPECT_FALSE(Farming().TrySelectSeedAll(FarmingTabType::Allotments, "Potatoes"));
    // Exactly one more message: the occupied first plot is passed over silently, and only the
    // empty second one lacks seeds.
    EXPECT_EQ(Announced("Need Potato Seeds"), 2);
}

TEST_F(FarmingManagerTest, WholeCategoryButtonsChargeTheirFeeOnlyWhenTheyAct) {
    GrowReady("Allotments_1");
    clock->Advance(61);
    EXPECT_FALSE(Farming().TrySimpleFarm(SimpleFarmType::HarvestingAll, FarmingTabType::Allotments));
    EXPECT_EQ(Announced("Need Gold"), 1);
    // Without the fee nothing is harvested, so the ready crop is still there.
    EXPECT_TRUE(Area("Allotments_1")->IsAbleToHarvest());

    Give(ItemType::Gold, 9000);
    EXPECT_FALSE(Farming().TrySimpleFarm(SimpleFarmType::UseWeirdGloop, FarmingTabType::Herbs));
    // No gloop is held, so the action fails and its fee is not taken.
    EXPECT_EQ(Held(ItemType::Gold), 9000);
    Script({0.9});  // the crop dies, but the plot was harvested
    EXPECT_TRUE(Farming().TrySimpleFarm(SimpleFarmType::HarvestingAll, FarmingTabType::Allotments));
    // The fee for harvesting all is 5000. It is due even though the crop died, because here the
    // result tells that a plot was harvested, whereas TryHarvest returns false for a dead crop.
    EXPECT_EQ(Held(ItemType::Gold), 4000);
    Give(ItemType::PotatoSeeds, 6);
    EXPECT_TRUE(Farming().TrySimpleFarm(SimpleFarmType::PlantAll, FarmingTabType::Allotments, "Potatoes"));
    // Planting all costs 2000, and the six seeds are enough for both owned allotments.
    EXPECT_EQ(Held(ItemType::Gold), 2000);
    EXPECT_FALSE(Area("Allotments_2")->IsEmpty());
}

}  // namespace
}  // namespace ag
