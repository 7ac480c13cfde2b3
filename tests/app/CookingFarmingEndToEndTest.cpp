// Cooking and farming in the real frame loop, drawn offscreen and clicked
// through the UI automation: cooking opens from the bottom menu, a recipe is
// chosen in its popup, raw food is cooked into dishes until the Stop button
// ends the task; farming opens from the bottom menu, a plot is bought, planted,
// composted and started, the game clock moves past its growth time and the
// harvest brings the crop. Screenshots go to <build>/screenshots/.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EndToEndFixture.h"
#include "core/persistence/DataFarming.h"
#include "core/persistence/DataFarmingArea.h"
#include "core/persistence/DataInventory.h"
#include "core/persistence/DataTask.h"
#include "core/persistence/UserDataManager.h"
#include "items/ItemManager.h"
#include "skills/SkillManager.h"
#include "tasks/TaskManager.h"
#include "ui/UICanvas.h"
#include "ui/draw/UiAutomation.h"
#include "ui/screens/NavigationButtons.h"

namespace ag {
namespace {

class CookingFarmingEndToEnd : public test::EndToEndSessionTest {
protected:
    void Click(const std::string& id) {
        ASSERT_TRUE(WaitVisible(id)) << id << " is not drawn";
        ASSERT_NO_FATAL_FAILURE(ClickWidget(id));
    }
    // The bottom menu's button of `skill`, as the menu names it.
    static std::string MenuId(SkillType skill) {
        std::vector<ButtonTask*> buttons;
        if (GameObject* canvas = UICanvas::Get()) canvas->GetComponentsInChildren(buttons, true);
        for (const ButtonTask* button : buttons)
            if (button->_skillType == skill) return button->button.id;
        return std::string();
    }
    void Open(SkillType skill) {
        ASSERT_TRUE(session.Boot(Options()));
        // The title holds the lobby and its menu back for a few seconds.
        ASSERT_TRUE(StepUntil([skill] { return !MenuId(skill).empty() && Visible(MenuId(skill)); }, 5.0));
        const std::string menuId = MenuId(skill);
        ASSERT_NO_FATAL_FAILURE(Click(menuId));
        // The menu slides down out of the way.
        StepFor(1.0);
    }
    // The same screen in a wider and in a taller window (the canvas keeps its
    // aspect and is centred) still draws `id` in view; then back to the
    // default size. (The offscreen drawable keeps its first size, so these
    // frames are checked through the widgets, not through pictures.)
    void CheckResized(const std::string& id) {
        AtWindowSizes({{720, 960}, {540, 1200}, {540, 960}},
                      [&id](int w, int h) { EXPECT_TRUE(Visible(id)) << id << " at " << w << "x" << h; });
    }
    // A finger drags the plots' list up, a little at a time, until `id` shows whole.
    void ScrollPlotsTo(const std::string& id) {
        const auto whole = [&id] {
            const auto rect = draw::UiAutomation::Instance().RectOf(id);
            return rect && !rect->cut;
        };
        for (int drag = 0; drag < 12 && !whole(); ++drag) {
            ASSERT_TRUE(draw::UiAutomation::Instance().DragBy("farming.list", ImVec2(0.0f, -60.0f)));
            ASSERT_TRUE(StepUntil([] { return !draw::UiAutomation::Instance().Busy(); }, 1.0));
            StepFor(0.3);
        }
        ASSERT_TRUE(whole()) << id << " did not scroll into view";
    }
    static int64_t Held(ItemType item) { return UserDataManager::GetData()->Inventory->GetItemCount(item); }
};

TEST_F(CookingFarmingEndToEnd, CookingShrimpFromTheMenuUntilStopped) {
    ASSERT_NO_FATAL_FAILURE(Open(SkillType::Cooking));
    ASSERT_TRUE(WaitVisible("cooking.tab.CookingFire"));
    // The furnace and pot are not bought: their tabs say what they need.
    EXPECT_TRUE(Visible("cooking.tab.Furnance"));
    EXPECT_FALSE(Visible("cooking.CookingFire.cook") && TaskManager::Instance().TaskType() == SkillType::Cooking);

    ItemManager::Instance().AddItem(ItemType::RawShrimp, 40);
    // The notice of the stocking fades before the picture below.
    StepFor(2.5, 30);
    ASSERT_NO_FATAL_FAILURE(Click("cooking.CookingFire.recipe"));
    ASSERT_TRUE(WaitVisible("SelectCookingRecipe.recipe.Shrimp"));
    Shot("cooking_recipes.png");
    ASSERT_NO_FATAL_FAILURE(Click("SelectCookingRecipe.recipe.Shrimp"));
    EXPECT_TRUE(StepUntil([] { return !Visible("SelectCookingRecipe.recipe.Shrimp"); }, 1.0)) << "popup stayed open";

    ASSERT_NO_FATAL_FAILURE(Click("cooking.CookingFire.cook"));
    EXPECT_EQ(TaskManager::Instance().TaskType(), SkillType::Cooking);
    // Halfway through the first cook.
    StepFor(1.0, 10);
    Shot("cooking.png");
    ASSERT_NO_FATAL_FAILURE(CheckResized("cooking.CookingFire.cook"));
    // Two seconds a cook at a success chance of 0.8: a few cooks bring dishes.
    ASSERT_TRUE(StepUntil([] { return Held(ItemType::Shrimp) >= 2; }, 30.0, 10)) << "no dishes arrived";
    EXPECT_LT(Held(ItemType::RawShrimp), 40);
    EXPECT_TRUE(Visible("cooking.stop"));

    ASSERT_NO_FATAL_FAILURE(Click("cooking.stop"));
    EXPECT_NE(TaskManager::Instance().TaskType(), SkillType::Cooking);
    const int64_t raw = Held(ItemType::RawShrimp);
    StepFor(5.0, 30);
    EXPECT_EQ(Held(ItemType::RawShrimp), raw) << "cooking went on after Stop";
    EXPECT_FALSE(Visible("cooking.stop"));

    // The furnace tab shows what to buy in place of its page.
    ASSERT_NO_FATAL_FAILURE(Click("cooking.tab.Furnance"));
    StepFor(0.5);
    EXPECT_FALSE(Visible("cooking.Furnance.cook"));
    EXPECT_FALSE(Visible("cooking.CookingFire.cook"));
    session.Shutdown();
}

TEST_F(CookingFarmingEndToEnd, FarmingBuysAPlotPlantsGrowsAndHarvests) {
    ASSERT_NO_FATAL_FAILURE(Open(SkillType::Farming));
    ASSERT_TRUE(WaitVisible("farming.plot.Allotments_1.seed"));
    // The third allotment needs Farming level 5 and 500 gold.
    SkillManager::Instance().AddExp(SkillType::Farming, 100000);
    ItemManager::Instance().AddItem(ItemType::Gold, 600);
    ItemManager::Instance().AddItem(ItemType::PotatoSeeds, 9);
    ItemManager::Instance().AddItem(ItemType::WeirdGloop, 1);
    // The level-up banner and the notices go before the pictures below.
    StepFor(4.0, 30);
    // The third plot's card is below the first two: a finger scrolls to it.
    ASSERT_NO_FATAL_FAILURE(ScrollPlotsTo("farming.plot.Allotments_3.unlock"));
    ASSERT_NO_FATAL_FAILURE(Click("farming.plot.Allotments_3.unlock"));
    DataFarming& farming = *UserDataManager::GetData()->Task->DataFarming;
    ASSERT_NE(farming.TryGetFarmingArea("Allotments_3"), nullptr) << "the plot was not bought";
    EXPECT_EQ(Held(ItemType::Gold), 100);

    ASSERT_NO_FATAL_FAILURE(Click("farming.plot.Allotments_3.seed"));
    ASSERT_TRUE(WaitVisible("SelectSeed.seed.Potatoes"));
    Shot("farming_seeds.png");
    ASSERT_NO_FATAL_FAILURE(Click("SelectSeed.seed.Potatoes"));
    ASSERT_NO_FATAL_FAILURE(ScrollPlotsTo("farming.plot.Allotments_3.gloop"));
    // Weird gloop fills the compost: the crop survives for sure.
    ASSERT_NO_FATAL_FAILURE(Click("farming.plot.Allotments_3.gloop"));
    ASSERT_NO_FATAL_FAILURE(Click("farming.plot.Allotments_3.start"));
    DataFarmingArea& plot = *farming.TryGetFarmingArea("Allotments_3");
    EXPECT_EQ(plot.CurrentFarm.Value().value_or(""), "Potatoes");
    EXPECT_EQ(plot.CompostCount.Value(), 5);
    EXPECT_TRUE(plot.IsFarming());
    EXPECT_TRUE(WaitVisible("farming.plot.Allotments_3.destroy"));
    Shot("farming.png");
    ASSERT_NO_FATAL_FAILURE(CheckResized("farming.plot.Allotments_3.destroy"));

    // Ten minutes of growth pass on the game clock; the page filled again
    // shows the plot ready.
    clock->Advance(11 * 60.0);
    StepFor(1.5, 10);
    ASSERT_NO_FATAL_FAILURE(Click("farming.tabs.1"));
    ASSERT_NO_FATAL_FAILURE(Click("farming.tabs.0"));
    ASSERT_NO_FATAL_FAILURE(Click("farming.plot.Allotments_3.harvest"));
    EXPECT_GT(Held(ItemType::Potatoes), 0) << "no crop arrived";
    EXPECT_TRUE(plot.IsEmpty());
    EXPECT_TRUE(WaitVisible("farming.plot.Allotments_3.seed"));
    session.Shutdown();
}

}  // namespace
}  // namespace ag
