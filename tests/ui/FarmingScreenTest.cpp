// The farming screen without a window: the countdown texts, plot cards in
// every state (and a growing plot that reaches its end), the unlock
// conditions, the seed popup for one plot and for plant-all with its fee,
// the whole-category buttons, the shop shortcuts and the pages emptied and
// filled as the carousel moves.
#include <gtest/gtest.h>

#include <string>

#include "core/NoticeMessages.h"
#include "core/persistence/DataFarming.h"
#include "core/persistence/DataFarmingArea.h"
#include "core/persistence/DataInventory.h"
#include "core/persistence/DataTask.h"
#include "data/DesignData.h"
#include "items/ItemManager.h"
#include "platform/Clock.h"
#include "skills/SkillManager.h"
#include "support/MessageRecorder.h"
#include "tasks/FarmingManager.h"
#include "ui/UIViewManager.h"
#include "ui/ViewRegistration.h"
#include "ui/screens/MagneticScrollTab.h"
#include "ui/views/farming/UIViewFarming.h"
#include "ui/widgets/SkillGoal.h"
#include "ui/views/farming/UIViewSelectSeed.h"
#include "ui/views/shop/PurchaseItemArgs.h"
#include "ui/views/shop/UIItemSimpleShop.h"
#include "util/GamePools.h"
#include "util/GameUtils.h"
#include "UiTestSupport.h"

namespace ag {
namespace {

using State = UIItemFarming::State;

// Calls the text function directly with chosen seconds. From 60 up it shows whole minutes, rounded
// down: 90 gives 1 and 7259 gives 120. Below that it shows whole seconds plus one: 59.9 gives 60,
// 30.4 gives 31, and 1.0 gives 2. Under one second, and for negative values, it shows 0 and is no
// longer running.
TEST(FarmingCountdownTest, MinutesWhileOneIsLeftThenSecondsPlusOneThenZero) {
    // This is a plain TEST without the fixture, so it resets the game itself, here and again at
    // the end for the tests that follow.
    test::ResetGame();
    struct Case {
        double secondsLeft;
        // Built with the same GameUtils functions the screen uses. The cases thus check which
        // function and which number are chosen, not how a duration is spelled.
        std::string text;
        bool running;
    };
    const Case cases[] = {
        {90.0, GameUtils::GetTwoDuration_Min(1.0f), true},
        {60.0, GameUtils::GetTwoDuration_Min(1.0f), true},
        {3600.0 * 2 + 59.0, GameUtils::GetTwoDuration_Min(120.0f), true},
        {59.9, GameUtils::GetDuration_Sec(60.0f), true},
        {30.4, GameUtils::GetDuration_Sec(31.0f), true},
        {1.0, GameUtils::GetDuration_Sec(2.0f), true},
        {0.5, GameUtils::GetDuration_Sec(0.0f), false},
        {0.0, GameUtils::GetDuration_Sec(0.0f), false},
        {-40.0, GameUtils::GetDuration_Sec(0.0f), false},
    };
    for (const Case& c : cases) {
        const FarmingCountdown countdown = FarmingCountdownText(c.secondsLeft);
        EXPECT_EQ(countdown.text, c.text) << c.secondsLeft;
        EXPECT_EQ(countdown.running, c.running) << c.secondsLeft;
    }
    test::ResetGame();
}

// Makes the farming screen through its registered factory, starts it and initializes it, so the
// tests begin on the first page with the plots of a new player. They act through clicks or the
// managers and then read the cards.
class FarmingScreenTest : public test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = &BareCanvas();
        holder = GameObject::Create("ScreenHolder", canvas);
        const ScreenRegistry::Factory* factory = ScreenRegistry::Find(SkillType::Farming);
        ASSERT_NE(factory, nullptr);
        screen = dynamic_cast<UIViewFarming*>((*factory)(*holder));
        ASSERT_NE(screen, nullptr);
        holder->StartComponents();
        screen->Initialize();
        // Drops the view requests left by the set-up, since tests count the requests or expect
        // none before their own clicks.
        UIViewManager::ClearRequests();
    }
    void TearDown() override {
        GameObject::Destroy(canvas);
        UiTest::TearDown();
    }

    // Resolves the page anew on each call, so after a scroll it refers to another page than
    // before.
    UIViewFarmingScroller& Page() { return *screen->ShownPage(); }
    // Finds the card by its plot's key on the page now shown. A plot of another category is not
    // found there, so scroll to its page first.
    UIItemFarming& Card(const std::string& area) {
        UIItemFarming* card = Page().Card(area);
        EXPECT_NE(card, nullptr) << area;
        return *card;
    }
    static void Click(UIButton& button) {
        StepFrames(1, 0.3f);
        button.Click();
    }
    static void Give(ItemType item, int64_t count) { ItemManager::Instance().AddItem(item, count); }
    static int64_t Held(ItemType item) { return ItemManager::Instance().GetItemCount(item); }
    // Dereferences the lookup without a check, so the plot must already be in the player's data.
    // "Allotments_1" and "Allotments_2" are owned from the start.
    static DataFarmingArea& Plot(const std::string& area) {
        return *UserDataManager::GetData()->Task->DataFarming->TryGetFarmingArea(area);
    }
    // Gives enough experience for level 48. Tests rely on both sides of that: it is above the 5
    // and 40 some things need and below the 50 of the snape grass.
    static void ReachFarmingLevel() { SkillManager::Instance().AddExp(SkillType::Farming, 100000); }

    GameObject* canvas = nullptr;
    GameObject* holder = nullptr;
    UIViewFarming* screen = nullptr;
};

TEST_F(FarmingScreenTest, TheFirstPageListsTheAllotmentsTwoToARowWithTheCategoryButtons) {
    ASSERT_EQ(screen->_index, 0);
    EXPECT_EQ(Page().category, FarmingTabType::Allotments);
    const auto plots = FarmingManager::Instance().GetAreaList(FarmingTabType::Allotments);
    const std::vector<UIItemFarming*> cards = Page().Cards();
    // An ASSERT, because the loop below indexes `plots` by the number of cards.
    ASSERT_EQ(cards.size(), plots.size());
    for (std::size_t i = 0; i < cards.size(); ++i) EXPECT_EQ(cards[i]->areaKey, plots[i]->Name);
    for (UIItemFarmingRow* row : Page().rows) {
        // The page's row list can hold inactive rows; they are not on show and do not count for
        // the layout.
        if (!row->gameObject()->activeSelf()) continue;
        EXPECT_LE(row->cards.size(), 2u);
    }
    EXPECT_EQ(cards[0]->_textTitle.text, LocalizeFormat("AreaName_Allotments"));
    // Farming is never a task: its header says where the experience comes from.
    screen->_skillGoal->Refresh();
    EXPECT_EQ(screen->_skillGoal->textRate, LocalizeFormat("Goal_NoPaceFarming"));

    // The tabs carry their categories; the buttons their names and fees.
    ASSERT_EQ(screen->_uiItemFarmingTabs.size(), 3u);
    // The static_cast is not checked at run time; it relies on the farming screen filling this
    // list with its own tab type.
    EXPECT_EQ(static_cast<UIItemMagneticScrollFarmingTab*>(screen->_uiItemFarmingTabs[1])->tabType,
              FarmingTabType::Herbs);
    struct Case {
        ButtonSimpleFarm* button;
        const char* id;
        const char* name;
        const char* fee;
    };
    const Case cases[] = {
        {Page()._btnPlantAll, "farming.Allotments.PlantAll", "Desc_PlantAll", "2,000"},
        {Page()._btnUseCompost, "farming.Allotments.UseCompost", "Desc_UseCompost", "2,000"},
        {Page()._btnUseWeirdGloop, "farming.Allotments.UseWeirdGloop", "Desc_UseWeirdGloop", "2,000"},
        {Page()._btnHarvestingAll, "farming.Allotments.HarvestingAll", "Desc_HarvestingAll", "5,000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.button->_button.id, c.id);
        EXPECT_EQ(c.button->_textName.text, LocalizeFormat(c.name));
        EXPECT_EQ(c.button->_textFee.text, c.fee);
    }
}

TEST_F(FarmingScreenTest, ALockedPlotShowsItsTwoConditionsAndUnlocksWithTheGold) {
    UIItemFarming& card = Card("Allotments_3");  // level 5, 500 gold
    EXPECT_EQ(card.state, State::Locked);
    EXPECT_EQ(card._textLevelCondition.text, LocalizeFormat("Text_LevelLocked", 5));
    EXPECT_EQ(card._textGoldCondition.text, "500");
    EXPECT_FALSE(card.levelMet);
    EXPECT_FALSE(card.goldMet);
    // The marker stands while either condition is unmet. It must stay when the level alone is
    // reached, and go once the gold is there too.
    EXPECT_TRUE(card._goCantUnlock);
    EXPECT_EQ(card.ShownButtons(), std::vector<UIButton*>{&card._btnUnlock});

    // The conditions follow the level and the gold while shown.
    ReachFarmingLevel();
    EXPECT_TRUE(card.levelMet);
    EXPECT_TRUE(card._goCantUnlock);
    test::MessageRecorder<AnnounceMsg> announcements;
    Click(card._btnUnlock);
    EXPECT_EQ(announcements.messages.size(), 1u) << "the lack of gold is announced";
    // 800 is more than the price of 500, so the purchase can be told from a wiped purse: 300 must
    // remain.
    Give(ItemType::Gold, 800);
    EXPECT_TRUE(card.goldMet);
    EXPECT_FALSE(card._goCantUnlock);

    Click(card._btnUnlock);
    EXPECT_EQ(Held(ItemType::Gold), 300);
    // The card is looked up again after the purchase instead of relying on the old reference still
    // standing for this plot.
    UIItemFarming& bought = Card("Allotments_3");
    EXPECT_EQ(bought.state, State::Empty);
    EXPECT_EQ(bought._textSurvival.text, LocalizeFormat("Text_GrowthProbability", "50%"));
}

TEST_F(FarmingScreenTest, APlotGoesThroughItsStatesWithItsButtons) {
    UIItemFarming& card = Card("Allotments_1");
    EXPECT_EQ(card.state, State::Empty);
    // The vectors are compared element by element, so the order of the buttons counts as well as
    // which ones are shown.
    EXPECT_EQ(card.ShownButtons(), (std::vector<UIButton*>{&card._btnSeed, &card._btnCompost, &card._btnGloop}));

    // The seed button asks for the seed popup of this plot.
    Give(ItemType::PotatoSeeds, 3);
    Click(card._btnSeed);
    ASSERT_FALSE(UIViewManager::Requests().empty());
    // The reference points into the list of requests, so it is read before further clicks can add
    // to that list or clear it.
    const auto& request = UIViewManager::Requests().back();
    EXPECT_EQ(request.viewName, "SelectSeed");
    // The request carries its arguments as a base type. The cast gives null if the button sent
    // arguments meant for another view.
    const auto* args = dynamic_cast<const SelectSeedArgs*>(request.args.get());
    ASSERT_NE(args, nullptr);
    EXPECT_EQ(args->category, FarmingTabType::Allotments);
    EXPECT_EQ(args->areaKey, "Allotments_1");
    auto* seeds = UIViewManager::CheckView<UIViewSelectSeed>("SelectSeed");
    ASSERT_NE(seeds, nullptr);
    ASSERT_NE(seeds->Find("Potatoes"), nullptr);
    Click(seeds->Find("Potatoes")->button);
    EXPECT_FALSE(seeds->IsShown());

    // Planted: the crop, the growth time in whole minutes, the start button.
    EXPECT_EQ(card.state, State::Planted);
    EXPECT_EQ(card._textState.text, LocalizeFormat("Text_Farming_Planted")) << "a plot not started is not growing";
    EXPECT_NE(card._textState.text, LocalizeFormat("Text_Cultivating"));
    EXPECT_EQ(card._textSeedName.text, LocalizeFormat("Name_Potatoes"));
    EXPECT_EQ(card._textTime.text, LocalizeFormat("Text_Farming_GrowthTime", GameUtils::GetTwoDuration_Min(10.0f)));
    EXPECT_EQ(card.ShownButtons(), (std::vector<UIButton*>{&card._btnStart, &card._btnCompost, &card._btnGloop}));
    Give(ItemType::Compost, 1);
    Click(card._btnCompost);
    EXPECT_EQ(card._textCompost.text, "1/5");
    // A bare plot starts at 50%, as the unlock test shows, and the one compost used here adds 10
    // points.
    EXPECT_EQ(card._textSurvival.text, LocalizeFormat("Text_GrowthProbability", "60%"));

    // Growing: the countdown and the destroy button.
    Click(card._btnStart);
    EXPECT_EQ(card.state, State::Growing);
    EXPECT_EQ(card._textState.text, LocalizeFormat("Text_Cultivating"));
    EXPECT_EQ(card._textTime.text, GameUtils::GetTwoDuration_Min(10.0f));
    // Once the crop grows, compost and gloop can no longer be applied from the card; destroying is
    // the one action left.
    EXPECT_EQ(card.ShownButtons(), std::vector<UIButton*>{&card._btnDestroy});
    Click(card._btnDestroy);
    EXPECT_EQ(card.state, State::Empty);
    // Destroying clears the crop but not the ownership: the card goes back to Empty and not to
    // Locked.
    EXPECT_TRUE(Plot("Allotments_1").IsEmpty());
}

TEST_F(FarmingScreenTest, AGrowingPlotCountsDownOnTheSharedTickAndTurnsReadyWhenTheCropIsDone) {
    Give(ItemType::PotatoSeeds, 3);
    // Plants and starts through the manager, without the popup, because only the countdown matters
    // here.
    ASSERT_TRUE(FarmingManager::Instance().TrySelectSeed("Allotments_1", "Potatoes"));
    ASSERT_TRUE(FarmingManager::Instance().TryStartFarm("Allotments_1"));
    UIItemFarming& card = Card("Allotments_1");
    ASSERT_EQ(card.state, State::Growing);

    // 90 seconds left: one minute; 30.4 seconds left: 31 seconds.
    clock->Advance(510.0);
    // A little over a second, so that the shared tick comes round and the card reads the clock
    // again.
    StepSeconds(1.05f);
    EXPECT_EQ(card._textTime.text, GameUtils::GetTwoDuration_Min(1.0f));
    clock->Advance(59.6);
    StepSeconds(1.05f);
    EXPECT_EQ(card._textTime.text, GameUtils::GetDuration_Sec(31.0f));
    EXPECT_TRUE(card.countdownRunning);

    // 0.4 seconds left: the text reads 0 seconds, but the crop is not done yet.
    clock->Advance(30.0);
    StepSeconds(1.05f);
    EXPECT_EQ(card._textTime.text, GameUtils::GetDuration_Sec(0.0f));
    EXPECT_EQ(card.state, State::Growing);
    EXPECT_EQ(card.ShownButtons(), std::vector<UIButton*>{&card._btnDestroy});
    // FarmingCountdownText already reports `running` as false below one second. The card must keep
    // its own flag set until the crop is done; if it stopped here, no later tick would turn it to
    // Ready.
    EXPECT_TRUE(card.countdownRunning);

    // Past the end: the same card, without being filled again, offers the harvest
    // instead of digging up the finished crop.
    clock->Advance(0.5);
    StepSeconds(1.05f);
    EXPECT_EQ(card.state, State::Ready);
    EXPECT_EQ(card._textState.text, LocalizeFormat("Text_CultivationCompleted"));
    EXPECT_EQ(card._textTime.text, GameUtils::GetDuration_Sec(0.0f));
    EXPECT_FALSE(card.countdownRunning);
    EXPECT_EQ(card.ShownButtons(), std::vector<UIButton*>{&card._btnHarvest});
    EXPECT_EQ(&Card("Allotments_1"), &card);
    // Clicked directly, since this button had no earlier click whose quiet period would have to
    // pass.
    card._btnHarvest.Click();
    EXPECT_EQ(card.state, State::Empty);
}

TEST_F(FarmingScreenTest, TheSeedPopupOffersOnlyCropsOfTheLevelAndHeldSeeds) {
    ReachFarmingLevel();  // level 48
    Give(ItemType::PotatoSeeds, 3);      // needs 3: offered
    Give(ItemType::OnionSeeds, 2);       // needs 3: not offered
    Give(ItemType::WatermelonSeeds, 3);  // level 40: offered
    Give(ItemType::SnapeGrassSeeds, 3);  // level 50: not offered
    Give(ItemType::GarumSeeds, 5);       // a herb: not on the allotments
    UIViewManager::ShowView("SelectSeed", SelectSeedArgs(FarmingTabType::Allotments, "Allotments_1"));
    auto* seeds = UIViewManager::CheckView<UIViewSelectSeed>("SelectSeed");
    ASSERT_NE(seeds, nullptr);
    std::vector<std::string> offered;
    for (const auto& choice : seeds->choices) offered.push_back(choice->crop->Name);
    // Each seed given above tests one rule: enough seeds, too few seeds, level reached, level not
    // reached, wrong category. Two crops remain, so a broken rule shows up as an extra or a
    // missing name.
    EXPECT_EQ(offered, (std::vector<std::string>{"Potatoes", "Watermelons"}));
    EXPECT_EQ(seeds->Find("Potatoes")->button.id, "SelectSeed.seed.Potatoes");
}

TEST_F(FarmingScreenTest, PlantAllNeedsItsFeeFirstThenPlantsEveryEmptyPlotAndTakesIt) {
    // Three seeds go into a plot, so 9 would do for three plots. Only two are owned, which makes 6
    // used and 3 left.
    Give(ItemType::PotatoSeeds, 9);
    test::MessageRecorder<AnnounceMsg> announcements;
    Click(Page()._btnPlantAll->_button);
    EXPECT_TRUE(UIViewManager::Requests().empty()) << "the seed popup opened without the fee";
    EXPECT_EQ(announcements.messages.size(), 1u);

    Give(ItemType::Gold, 2500);
    Click(Page()._btnPlantAll->_button);
    // Exactly one request: the refused click before it must not have left one behind.
    ASSERT_EQ(UIViewManager::Requests().size(), 1u);
    const auto* args = dynamic_cast<const SelectSeedArgs*>(UIViewManager::Requests()[0].args.get());
    ASSERT_NE(args, nullptr);
    // An empty plot key is how the popup is told to plant all empty plots of the category instead
    // of a single one.
    EXPECT_TRUE(args->areaKey.empty());
    auto* seeds = UIViewManager::CheckView<UIViewSelectSeed>("SelectSeed");
    Click(seeds->Find("Potatoes")->button);
    // The two plots owned from the start are planted; the fee is taken once.
    EXPECT_EQ(Plot("Allotments_1").CurrentFarm.Value().value_or(""), "Potatoes");
    EXPECT_EQ(Plot("Allotments_2").CurrentFarm.Value().value_or(""), "Potatoes");
    EXPECT_EQ(Held(ItemType::PotatoSeeds), 3);
    // 2500 less one fee of 2000. A fee taken per plot could not be paid from this sum.
    EXPECT_EQ(Held(ItemType::Gold), 500);
    EXPECT_EQ(Card("Allotments_2").state, State::Planted);
}

TEST_F(FarmingScreenTest, TheCategoryButtonsRunTheirRulesAndTakeTheirFees) {
    Give(ItemType::Gold, 10000);
    Give(ItemType::Compost, 10);
    Click(Page()._btnUseCompost->_button);
    // The 10 composts are just enough to fill both owned plots to their limit of 5.
    EXPECT_EQ(Plot("Allotments_1").CompostCount.Value(), 5);
    EXPECT_EQ(Plot("Allotments_2").CompostCount.Value(), 5);
    EXPECT_EQ(Held(ItemType::Gold), 8000);
    EXPECT_EQ(Card("Allotments_1")._textCompost.text, "5/5");
    // Nothing to harvest: no fee.
    Click(Page()._btnHarvestingAll->_button);
    // Both plots are without a crop, so the harvest does nothing and the 5,000 stay with the
    // player, although the 8,000 held would cover them.
    EXPECT_EQ(Held(ItemType::Gold), 8000);
}

TEST_F(FarmingScreenTest, TheShortcutsShowTheHeldCountAndAskForThePurchasePopup) {
    ASSERT_EQ(screen->_uiItemSimpleShops.size(), 2u);
    UIItemSimpleShop& compost = *screen->_uiItemSimpleShops[0];
    UIItemSimpleShop& gloop = *screen->_uiItemSimpleShops[1];
    EXPECT_EQ(compost.shopKey, "Compost");
    EXPECT_EQ(gloop.shopKey, "WeirdGloop");
    EXPECT_EQ(compost._btnPurchase.id, "farming.shop.Compost");
    EXPECT_TRUE(compost.currencyShown);
    ASSERT_TRUE(compost.countShown);
    EXPECT_EQ(compost._textCount.text, "0");
    Give(ItemType::Compost, 1500);
    // The count follows the inventory without a frame or a new set-up, and is written with a
    // thousands separator.
    EXPECT_EQ(compost._textCount.text, "1,500");

    for (UIItemSimpleShop* shop : {&compost, &gloop}) {
        // Cleared for each shortcut, so the count of one and the index 0 below refer to this click
        // and not to the one before.
        UIViewManager::ClearRequests();
        Click(shop->_btnPurchase);
        ASSERT_EQ(UIViewManager::Requests().size(), 1u);
        EXPECT_EQ(UIViewManager::Requests()[0].viewName, "PurchaseItem");
        const auto* args = dynamic_cast<const PurchaseItemArgs*>(UIViewManager::Requests()[0].args.get());
        ASSERT_NE(args, nullptr);
        EXPECT_EQ(args->shopKey, shop->shopKey);
    }
}

TEST_F(FarmingScreenTest, CardsCatchUpWithChangesMadeWhileTheScreenWasAway) {
    UIItemFarming& card = Card("Allotments_1");
    ASSERT_EQ(card.state, State::Empty);
    screen->SetActive(false);
    Give(ItemType::PotatoSeeds, 3);
    ASSERT_TRUE(FarmingManager::Instance().TrySelectSeed("Allotments_1", "Potatoes"));
    // The plot has changed in the data, but the card must not have reacted while its screen was
    // inactive.
    EXPECT_EQ(card.state, State::Empty) << "a hidden card follows nothing";

    // Shown again on the same page: the card is set up from the plot as it is now.
    screen->SetActive(true);
    screen->Initialize();
    EXPECT_EQ(Card("Allotments_1").state, State::Planted);
    // After the return the card has to follow changes live again: starting the crop updates it
    // without another Initialize.
    ASSERT_TRUE(FarmingManager::Instance().TryStartFarm("Allotments_1"));
    EXPECT_EQ(Card("Allotments_1").state, State::Growing);
}

TEST_F(FarmingScreenTest, PagesFillWhenShownAndTheLeftPageReturnsItsCardsToThePool) {
    const std::size_t allotments = Page().Cards().size();
    screen->ScrollTo(1, false);
    EXPECT_EQ(screen->_index, 1);
    EXPECT_EQ(screen->carousel.SelectedIndex(), 1);
    EXPECT_EQ(Page().category, FarmingTabType::Herbs);
    const std::size_t herbs = Page().Cards().size();
    EXPECT_EQ(herbs, FarmingManager::Instance().GetAreaList(FarmingTabType::Herbs).size());
    // The first page keeps its cards.
    EXPECT_EQ(screen->_uiViewFarmingScrollerList[0]->Cards().size(), allotments);

    // Going on empties the herbs page: its cards go back to the pool, and
    // come out of it again when the herbs are shown once more.
    screen->ScrollTo(2, false);
    EXPECT_TRUE(screen->_uiViewFarmingScrollerList[1]->Cards().empty());
    const std::size_t trees = FarmingManager::Instance().GetAreaList(FarmingTabType::Trees).size();
    EXPECT_EQ(Page().Cards().size(), trees);
    // The whole number of herb cards lies in the pool, so the trees page took none of them. This
    // holds only if the new page is filled before the one being left is emptied.
    EXPECT_EQ(GamePools::Instance().ReleasedCount(UIItemFarming::kPoolName), static_cast<int>(herbs));
    screen->ScrollTo(1, false);
    EXPECT_EQ(Page().Cards().size(), herbs);
    // On the way back the herbs use pooled cards and the trees hand theirs in, so the pool now
    // holds as many cards as the trees page had.
    EXPECT_EQ(GamePools::Instance().ReleasedCount(UIItemFarming::kPoolName), static_cast<int>(trees));
    // A card from the pool must show its new plot's state and nothing of the plot it showed
    // before. The first herb plot is not owned at the start, so it reads Locked.
    EXPECT_EQ(Page().Card("Herbs_1")->state, State::Locked);
    screen->ScrollTo(2, false);

    // A swipe past the last page stays on it.
    screen->ScrollTo(7, true);
    // There are three pages, so index 7 is held at the last one, 2.
    EXPECT_EQ(screen->_index, 2);
}

}  // namespace
}  // namespace ag
