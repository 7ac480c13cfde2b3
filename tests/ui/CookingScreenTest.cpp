// The cooking screen without a window: the page it opens on, the cookware
// tabs and pages before and after the cookware is bought, the recipe popup
// (table order, level lock, stopping the running recipe), the start buttons'
// captions and rules, the chance badges, the dish stack and the perfect-cook
// switch.
#include <gtest/gtest.h>

#include <string>

#include "core/NoticeMessages.h"
#include "core/persistence/DataCooking.h"
#include "core/persistence/DataTask.h"
#include "data/DesignData.h"
#include "data/GameData.h"
#include "items/ItemManager.h"
#include "skills/SkillManager.h"
#include "support/MessageRecorder.h"
#include "tasks/CookingManager.h"
#include "tasks/TaskManager.h"
#include "ui/UIViewManager.h"
#include "ui/ViewRegistration.h"
#include "ui/views/cooking/UIViewCooking.h"
#include "ui/views/cooking/UIViewSelectCookingRecipe.h"
#include "ui/widgets/ImageCookingBonus.h"
#include "ui/widgets/ImageEXP.h"
#include "ui/widgets/ImageItem.h"
#include "ui/widgets/TextSelectCookingRecipe.h"
#include "UiTestSupport.h"

namespace ag {
namespace {

CookingManager& Cooking() { return CookingManager::Instance(); }

// Builds the screen through the factory registered for the cooking skill, so a missing
// registration or a wrong screen type fails in SetUp. SetUp stops short of Initialize: the tests
// call it themselves, because it picks the page to open from the state of the game at that moment.
class CookingScreenTest : public test::UiTest {
protected:
    // The base set-up runs before the canvas is made. A failed ASSERT only returns from this
    // function, but gtest then skips the test body, so the tests can use `screen` without a null
    // check.
    void SetUp() override {
        UiTest::SetUp();
        canvas = &BareCanvas();
        holder = GameObject::Create("ScreenHolder", canvas);
        const ScreenRegistry::Factory* factory = ScreenRegistry::Find(SkillType::Cooking);
        ASSERT_NE(factory, nullptr);
        screen = dynamic_cast<UIViewCooking*>((*factory)(*holder));
        ASSERT_NE(screen, nullptr);
        holder->StartComponents();
    }
    // The canvas goes before the base tears down, the reverse of SetUp. The holder was created
    // under the canvas, so `holder` and `screen` must not be used after this.
    void TearDown() override {
        GameObject::Destroy(canvas);
        UiTest::TearDown();
    }

    // Tab values count from 1 and the screen's arrays from 0, hence the minus 1. A value of 0
    // would wrap to a huge unsigned index, so pass real tabs only.
    UIItemCooking& Page(CookingTabType tab) { return *screen->_uiItemCooking[static_cast<std::size_t>(tab) - 1]; }
    TabCooking& Tab(CookingTabType tab) { return *screen->_tabCookings[static_cast<std::size_t>(tab) - 1]; }
    // A click after the quiet period of the previous one.
    static void Click(UIButton& button) {
        StepFrames(1, 0.3f);
        button.Click();
    }
    // Marks the cookware as bought by writing its index directly, without a purchase or a price.
    // Index 0 is the first entry of the series, such as "Basic Pot"; 1 is the next one.
    static void Buy(CookingTabType tab) { Cooking().GetCookingTabIndex(tab)->SetValue(0); }
    // Chooses `recipe` on its tab through the popup.
    UIViewSelectCookingRecipe& OpenRecipes(CookingTabType tab) {
        // Only opens the popup. Clicking a row, and so choosing a recipe, is left to the caller.
        Click(Page(tab)._buttonSelectRecipe);
        auto* popup = UIViewManager::CheckView<UIViewSelectCookingRecipe>("SelectCookingRecipe");
        // ASSERT_NE cannot stand here, since it expands to a plain return and this function
        // returns a reference.
        EXPECT_NE(popup, nullptr);
        return *popup;
    }
    // Searches the rows now shown and skips those without data. Null means that the recipe is not
    // listed, which one test relies on to prove that "Shrimp" is absent from the pot's list.
    UIItemSelectCookingRecipe* Row(UIViewSelectCookingRecipe& popup, const std::string& key) {
        for (UIItemSelectCookingRecipe* row : popup.ShownRows())
            if (row->_data && row->_data->Name == key) return row;
        return nullptr;
    }
    static DataTask& Task() { return *UserDataManager::GetData()->Task; }
    static bool IsCooking() { return TaskManager::Instance().TaskType() == SkillType::Cooking; }

    GameObject* canvas = nullptr;
    GameObject* holder = nullptr;
    UIViewCooking* screen = nullptr;
};

TEST_F(CookingScreenTest, OpensOnThePageOfTheRecipeBeingCookedElseOnTheFire) {
    screen->Initialize();
    EXPECT_EQ(screen->CurrentTab.Value(), static_cast<int32_t>(CookingTabType::CookingFire));
    EXPECT_EQ(screen->carousel.SelectedIndex(), 0);

    // A pot recipe being cooked opens the pot page.
    Buy(CookingTabType::Pot);
    ItemManager::Instance().AddItem(ItemType::Potatoes, 10);
    ItemManager::Instance().AddItem(ItemType::Onions, 10);
    Cooking().SelectRecipe(CookingTabType::Pot, "BasicSoup");
    Cooking().StartCooking(CookingTabType::Pot, false);
    // An ASSERT, because the checks below say nothing about the running recipe if cooking did not
    // start.
    ASSERT_TRUE(IsCooking());
    // Initialize runs a second time on the same screen, so the page has to be chosen again from
    // the running task and not kept from the first call.
    screen->Initialize();
    EXPECT_EQ(screen->CurrentTab.Value(), static_cast<int32_t>(CookingTabType::Pot));
    // The carousel counts pages from 0: fire 0, furnace 1, pot 2.
    EXPECT_EQ(screen->carousel.SelectedIndex(), 2);
    EXPECT_TRUE(Tab(CookingTabType::Pot)._goOn);
    EXPECT_FALSE(Tab(CookingTabType::CookingFire)._goOn);
    EXPECT_TRUE(Page(CookingTabType::Pot)._goCurrentCooking);
}

// Runs the same steps for the three tabs. The fire is the odd case: its null `pageBefore` says
// that its page can be used before any cookware is bought, while the other two first show a
// description and no ingredients.
TEST_F(CookingScreenTest, TabsAndPagesFollowTheCookwareBought) {
    screen->Initialize();
    struct Case {
        CookingTabType tab;
        const char* before;
        const char* pageBefore;  // null: the page is usable from the start
        const char* after;       // the name of the first entry of the series
    };
    const Case cases[] = {
        {CookingTabType::CookingFire, "Cooking Fire", nullptr, "Normal Cooking Fire"},
        {CookingTabType::Furnance, "Furnace needed", "Text_PurchaseFurnace", "Basic Furnace"},
        {CookingTabType::Pot, "Pot needed", "Text_PurchasePot", "Basic Pot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        TabCooking& tab = Tab(c.tab);
        UIItemCooking& page = Page(c.tab);
        // Binds the page by hand, so it can be checked without moving the carousel to it.
        page.SetView(c.tab);
        EXPECT_EQ(tab._textName.text, c.before);
        EXPECT_EQ(tab._button.id, "cooking.tab." + CookingTabId(c.tab));
        EXPECT_EQ(page._goCooking, c.pageBefore == nullptr);
        if (c.pageBefore) {
            EXPECT_TRUE(page._goDesc);
            EXPECT_EQ(page._textDesc.text, LocalizeFormat(c.pageBefore));
            EXPECT_TRUE(page._goNoIngredients);
            EXPECT_TRUE(page.ShownIngredients().empty());
        }
        // Buying changes the tab's name and the page at once.
        Buy(c.tab);
        // No frame is stepped after the purchase, so the name and the page must react to the
        // change of the index itself. A refresh left to the next frame would fail here.
        EXPECT_EQ(tab._textName.text, c.after);
        EXPECT_TRUE(page._goCooking);
        EXPECT_FALSE(page._goDesc);
    }
    // A later tier names that tier.
    Cooking().GetCookingTabIndex(CookingTabType::CookingFire)->SetValue(1);
    // Index 0 gave "Normal Cooking Fire" above; index 1 has to give the second name of the series.
    EXPECT_EQ(Tab(CookingTabType::CookingFire)._textName.text, "Oak Cooking Fire");
}

TEST_F(CookingScreenTest, APageWithoutARecipeShowsTheEmptyStateAndAChosenRecipeFillsIt) {
    screen->Initialize();
    UIItemCooking& page = Page(CookingTabType::CookingFire);
    EXPECT_EQ(page.recipe, nullptr);
    EXPECT_TRUE(page._selectedRecipeEmpty);
    EXPECT_TRUE(page._goNoIngredients);
    EXPECT_FALSE(page.chancesShown);
    ASSERT_NE(page._textRecipeName, nullptr);
    EXPECT_EQ(page._textRecipeName->_textCurrent.text, LocalizeFormat("Text_SelectRecipetoCook"));
    // Without a recipe the three experience markers must read "0" and not stay blank or keep an
    // older number.
    for (const ImageEXP* marker : {page._uiExp, page._uiMasteryExp, page._uiProficiencyExp})
        EXPECT_EQ(marker->_textCount.text, "0");
    EXPECT_EQ(page._buttonStartCook->_textButton.text, LocalizeFormat("Text_ActiveCook", "0s"));

    // A recipe of two ingredients (flour 1, beef 2) on the furnace.
    Buy(CookingTabType::Furnance);
    UIItemCooking& furnace = Page(CookingTabType::Furnance);
    furnace.SetView(CookingTabType::Furnance);
    // Only the flour is given, so one ingredient is covered and the other is not: 5 held of 1
    // needed reads "5/1", and no beef of 2 needed reads "0/2". The recipe can be chosen all the
    // same.
    ItemManager::Instance().AddItem(ItemType::BagofFlour, 5);
    Cooking().SelectRecipe(CookingTabType::Furnance, "BeefPie");
    // Gives the page a frame to take up the recipe chosen through the manager.
    StepFrames(1);
    ASSERT_NE(furnace.recipe, nullptr);
    EXPECT_EQ(furnace.recipe->Name, "BeefPie");
    EXPECT_FALSE(furnace._selectedRecipeEmpty);
    EXPECT_EQ(furnace._textRecipeName->_textCurrent.text, "1x Beef Pie");
    const std::vector<ImageItem*> ingredients = furnace.ShownIngredients();
    ASSERT_EQ(ingredients.size(), 2u);
    EXPECT_EQ(ingredients[0]->itemType, ItemType::BagofFlour);
    EXPECT_EQ(ingredients[0]->_textCount.text, "5/1");
    EXPECT_EQ(ingredients[1]->itemType, ItemType::Beef);
    EXPECT_EQ(ingredients[1]->_textCount.text, "0/2");
    EXPECT_FALSE(furnace._goNoIngredients);
    // The experience and the healing are compared with the record and the manager, so new design
    // values do not break these lines. The name, the ingredient counts and the times "4s" and "8s"
    // are literals and have to be changed along with the data.
    EXPECT_EQ(furnace._uiExp->_textCount.text, std::to_string(furnace.recipe->XP));
    EXPECT_EQ(furnace._uiHP.text, LocalizeFormat("Text_FoodHp", Cooking().GetHealingValue(*furnace.recipe)));
    // The captions carry the cook and auto-cook times.
    EXPECT_EQ(furnace._buttonStartCook->_textButton.text, LocalizeFormat("Text_ActiveCook", "4s"));
    EXPECT_EQ(furnace._buttonStartAutoCook->_textButton.text, LocalizeFormat("Text_PassiveCook", "8s"));
    // The badges: success and perfect from the record, double 2 % before statuses.
    EXPECT_TRUE(furnace.chancesShown);
    EXPECT_EQ(furnace.imageCookingMultiple->_textChance.text, "2%");
    EXPECT_TRUE(furnace.imageCookingSuccess->_goSuccess);
    EXPECT_TRUE(furnace.imageCookingNoUse->_goNoUse);
}

TEST_F(CookingScreenTest, TheRecipePopupListsTheTabInTableOrderWithLevelLocks) {
    screen->Initialize();
    UIViewSelectCookingRecipe& popup = OpenRecipes(CookingTabType::CookingFire);
    ASSERT_TRUE(popup.IsShown());
    EXPECT_EQ(popup.tab, CookingTabType::CookingFire);
    // The expected list is taken from the table in the order GameData returns it. The comparison
    // therefore checks the order as well as the content, and goes on working when recipes are
    // added.
    std::vector<std::string> expected;
    for (const Contents_Cooking* record : GameData::GetAll<Contents_Cooking>())
        if (record->Cookware == "CookingFire") expected.push_back(record->Name);
    std::vector<std::string> shown;
    for (UIItemSelectCookingRecipe* row : popup.ShownRows()) shown.push_back(row->_data->Name);
    EXPECT_EQ(shown, expected);

    // Sardine needs level 5: locked at 1, open once the level is reached, while shown.
    UIItemSelectCookingRecipe* sardine = Row(popup, "Sardine");
    ASSERT_NE(sardine, nullptr);
    EXPECT_TRUE(sardine->_goLocked);
    EXPECT_EQ(sardine->_textLocked.text, LocalizeFormat("Text_LevelLocked", 5));
    Click(sardine->_btnSelect);
    EXPECT_TRUE(popup.IsShown()) << "a locked row chose its recipe";
    EXPECT_TRUE(Cooking().GetCurrentRecipe(CookingTabType::CookingFire).empty());
    // The popup stays open and the row is not looked up again, so the lock has to lift on the same
    // row as the level rises well past 5.
    SkillManager::Instance().AddExp(SkillType::Cooking, 100000);
    EXPECT_FALSE(sardine->_goLocked);

    // Reopened for the pot, the same popup lists the pot's recipes only.
    popup.Hide(true);
    // The view object is reused, which is why `popup` may still be read after this second opening.
    UIViewManager::ShowView("SelectCookingRecipe", SelectCookingRecipeArgs(CookingTabType::Pot));
    for (UIItemSelectCookingRecipe* row : popup.ShownRows()) EXPECT_EQ(row->_data->Cookware, "Pot");
    // "Shrimp" belongs to the fire, so finding it here would mean that rows of the first opening
    // were left behind.
    EXPECT_EQ(Row(popup, "Shrimp"), nullptr);
}

TEST_F(CookingScreenTest, ChoosingAnotherRecipeOnTheTabBeingCookedStopsTheTask) {
    screen->Initialize();
    ItemManager::Instance().AddItem(ItemType::RawShrimp, 10);
    UIViewSelectCookingRecipe& popup = OpenRecipes(CookingTabType::CookingFire);
    Click(Row(popup, "Shrimp")->_btnSelect);
    EXPECT_FALSE(popup.IsShown());
    EXPECT_EQ(Cooking().GetCurrentRecipe(CookingTabType::CookingFire), "Shrimp");
    Click(Page(CookingTabType::CookingFire)._buttonStartCook->_button);
    ASSERT_TRUE(IsCooking());
    // CurrentTaskInfo is optional; value_or turns a missing value into an empty string, so the
    // check fails with a readable text instead of throwing.
    EXPECT_EQ(Task().CurrentTaskInfo.Value().value_or(""), "Shrimp");
    EXPECT_TRUE(Page(CookingTabType::CookingFire)._goCurrentCooking);

    // The returned reference is dropped because `popup` already refers to the same view.
    OpenRecipes(CookingTabType::CookingFire);
    // No raw chicken is held: choosing a recipe does not ask for its ingredients, and the choice
    // alone is enough to stop the shrimp task.
    Click(Row(popup, "Chicken")->_btnSelect);
    EXPECT_FALSE(IsCooking());
    EXPECT_EQ(Cooking().GetCurrentRecipe(CookingTabType::CookingFire), "Chicken");
    // The manager's state is checked at once, but the page's marker only after a frame.
    StepFrames(1);
    EXPECT_FALSE(Page(CookingTabType::CookingFire)._goCurrentCooking);
}

TEST_F(CookingScreenTest, TheAutoButtonShowsOnlyWhileCookingAndItsRefusalIsAnnounced) {
    screen->Initialize();
    UIItemCooking& page = Page(CookingTabType::CookingFire);
    ItemManager::Instance().AddItem(ItemType::RawShrimp, 10);
    ItemManager::Instance().AddItem(ItemType::RawChicken, 10);
    Cooking().SelectRecipe(CookingTabType::CookingFire, "Shrimp");
    StepFrames(1);
    EXPECT_FALSE(page._buttonStartAutoCookShown);
    test::MessageRecorder<AnnounceMsg> announcements;
    // The button is clicked although the page does not show it. The refusal must therefore come
    // from the rule behind the click: one announcement that is not green, and auto-cooking stays
    // off.
    Click(page._buttonStartAutoCook->_button);
    ASSERT_EQ(announcements.messages.size(), 1u);
    EXPECT_FALSE(announcements.messages[0].isGreen);
    EXPECT_FALSE(Cooking().GetCookingData(CookingTabType::CookingFire)->IsAutoCooking.Value());

    Click(page._buttonStartCook->_button);
    ASSERT_TRUE(IsCooking());
    EXPECT_TRUE(page._buttonStartAutoCookShown);
    EXPECT_TRUE(page._defaultTask);
    Click(page._buttonStartAutoCook->_button);
    EXPECT_TRUE(Cooking().GetCookingData(CookingTabType::CookingFire)->IsAutoCooking.Value());
    StepFrames(1);
    EXPECT_TRUE(page._autoTask);
    // The two markers exclude each other: switching to auto moves the mark from `_defaultTask` to
    // `_autoTask`.
    EXPECT_FALSE(page._defaultTask);
    // The manual start switches the tab's auto-cooking off again.
    Click(page._buttonStartCook->_button);
    StepFrames(1);
    EXPECT_FALSE(page._autoTask);

    // Stopping the task hides the auto button again.
    TaskManager::Instance().SetTaskNone();
    // Read without stepping a frame, so the button has to follow the task directly.
    EXPECT_FALSE(page._buttonStartAutoCookShown);
}

TEST_F(CookingScreenTest, TheDishStackShowsWhileSetAndMovesIntoTheInventory) {
    screen->Initialize();
    UIItemCookingStack& stack = *Page(CookingTabType::CookingFire)._uiItemCookingStack;
    EXPECT_FALSE(stack.shown);
    DataCooking& data = *Cooking().GetCookingData(CookingTabType::CookingFire);
    // The dish and its count are separate values and are set one after the other. The state in
    // between, a dish with no count, must not flash up an empty stack.
    data.DummyItem.SetValue(std::string("Shrimp"));
    EXPECT_FALSE(stack.shown) << "a dish without a count is no stack";
    data.DummyItemCount.SetValue(7);
    EXPECT_TRUE(stack.shown);
    EXPECT_EQ(stack._textCount.text, "7");
    Click(stack._button);
    // The inventory held no cooked shrimp before, so exactly the 7 of the stack must arrive; the
    // emptied stack then hides itself.
    EXPECT_EQ(ItemManager::Instance().GetItemCount(ItemType::Shrimp), 7);
    EXPECT_FALSE(stack.shown);
}

TEST_F(CookingScreenTest, ThePerfectSwitchTogglesBetweenOneAndZero) {
    screen->Initialize();
    ButtonPerfectCook& perfect = *screen->_buttonPerfectCook;
    // The setting is a number and not a bool, and new player data starts with it on. Two clicks
    // walk it 1, 0, 1, with the on and off markers swapping along.
    EXPECT_EQ(Task().PerfectCooking.Value(), 1);
    EXPECT_TRUE(perfect._goOn);
    Click(perfect._button);
    EXPECT_EQ(Task().PerfectCooking.Value(), 0);
    EXPECT_TRUE(perfect._goOff);
    EXPECT_FALSE(perfect._goOn);
    Click(perfect._button);
    EXPECT_EQ(Task().PerfectCooking.Value(), 1);
}

TEST_F(CookingScreenTest, TabClicksAndSwipesShowTheirPage) {
    screen->Initialize();
    Click(Tab(CookingTabType::Pot)._button);
    EXPECT_EQ(screen->CurrentTab.Value(), static_cast<int32_t>(CookingTabType::Pot));
    // The tab value changes with the click, but the carousel needs time to move, so its index is
    // read half a second later.
    StepSeconds(0.5f);
    EXPECT_EQ(screen->carousel.SelectedIndex(), 2);
    // A swipe back by one page lands on the furnace page.
    screen->carousel.Drag(-0.8f);
    screen->carousel.Release(0.0f);
    // The swipe starts from the pot at index 2, so it depends on the wait above having brought the
    // carousel there. This time the change runs the other way: the carousel moves first and sets
    // the current tab, without a further frame.
    EXPECT_EQ(screen->CurrentTab.Value(), static_cast<int32_t>(CookingTabType::Furnance));
    EXPECT_TRUE(Tab(CookingTabType::Furnance)._goOn);
    EXPECT_FALSE(Tab(CookingTabType::Pot)._goOn);
}

}  // namespace
}  // namespace ag
