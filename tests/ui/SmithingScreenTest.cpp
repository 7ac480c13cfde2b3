// The smithing screen and "SmithingInfo" without a window, in the built canvas
// with the shipped design data: the first opening, the running recipe as the
// opening choice, the level locks of the rows, what a row click stops, the
// craft button, the detail panel's live numbers and the category panel; and
// the equipment's stat lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/persistence/DataInventory.h"
#include "core/persistence/DataSkill.h"
#include "core/persistence/DataSkillset.h"
#include "core/persistence/DataTask.h"
#include "data/DesignData.h"
#include "data/GameData.h"
#include "platform/Localization.h"
#include "skills/SkillManager.h"
#include "support/GameFixture.h"
#include "tasks/SmithingManager.h"
#include "tasks/TaskManager.h"
#include "ui/UIViewManager.h"
#include "ui/UiTestSupport.h"
#include "ui/screens/ScreenManager.h"
#include "ui/views/smithing/UIViewSmithing.h"
#include "ui/views/smithing/UIViewSmithingInfo.h"
#include "ui/widgets/ImageEXP.h"
#include "ui/widgets/SliderTask.h"
#include "ui/widgets/TextSkillMastery.h"
#include "ui/widgets/TextSmithingChance.h"
#include "util/LocalizeFormat.h"

namespace ag {
namespace {

// Tests the smithing screen inside the built canvas, together with the task manager and inventory
// behind it. The screen keeps its choice in two observables, selectedCategory and selectedItem;
// tests click buttons or set selectedItem directly, then read the fields that must follow. What is
// set before Open decides the opening choice, while levels and items changed afterwards must show
// at once. Running reads the task from the game data and not from the screen, so it proves that a
// click reached the task system. The stat line test at the end stands outside the fixture, with
// its own small table and its own resets.
class SmithingScreenTest : public test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        GameObject& canvas = BuiltCanvas();
        // The argument asks for inactive objects as well, because the screen is not shown until
        // Open.
        screen = canvas.GetComponentInChildren<UIViewSmithing>(true);
        ASSERT_NE(screen, nullptr);
    }
    // A fatal assertion in a helper only leaves the helper, so the tests wrap this call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void Open() {
        ScreenManager::SetScreen(SkillType::Smithing);
        ASSERT_TRUE(screen->gameObject()->activeInHierarchy());
    }
    // Away to another screen and back: the screen is initialized again.
    void Reopen() {
        ScreenManager::SetScreen(SkillType::Firemaking);
        Open();
    }
    // The 0.3 s stepped before the press also run the current action on, so clicking while a
    // recipe is smithed shortens its remaining time.
    static void Click(UIButton& button) {
        StepSeconds(0.3f);
        button.Click();
    }
    // Searches just the rows now shown: a recipe of another category gives null, so callers check
    // the result before using the row.
    UIItemSmithing* Row(const std::string& recipe) {
        for (UIItemSmithing* row : screen->ShownItems())
            if (row->_data->Name == recipe) return row;
        return nullptr;
    }
    void SetLevel(int32_t level) { Data().Skillset->GetSkill(SkillType::Smithing).SetLevel(level); }
    // The skill is compared first, because the task name alone could belong to another skill's
    // task. An empty string stands for both "no task" and "another skill is running".
    std::string Running() {
        if (Data().Task->CurrentSkillType.Value() != static_cast<int32_t>(SkillType::Smithing)) return "";
        return Data().Task->CurrentTaskInfo.Value().value_or("");
    }
    static std::vector<std::string> KeysOf(const std::vector<UIItemSmithing*>& rows) {
        std::vector<std::string> keys;
        for (const UIItemSmithing* row : rows) keys.push_back(row->_data->Name);
        return keys;
    }

    UIViewSmithing* screen = nullptr;
};

TEST_F(SmithingScreenTest, TheFirstOpeningShowsTheBarsWithTheBronzeBarChosen) {
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(screen->selectedCategory.Value(), std::optional<std::string>("Bar"));
    EXPECT_EQ(screen->selectedItem.Value(), std::optional<std::string>("BronzeBar"));
    // The expected list is taken from the design data in its own order, so the test checks the
    // filter and the order without fixing the names of the bars.
    std::vector<std::string> bars;
    for (const Contents_Smithing* recipe : GameData::GetAll<Contents_Smithing>())
        if (recipe->Category == "Bar") bars.push_back(recipe->Name);
    EXPECT_EQ(KeysOf(screen->ShownItems()), bars);
    EXPECT_EQ(screen->_textCategory.text, LocalizeFormat("Name_Category_Bar"));

    UIItemSmithing* bronze = Row("BronzeBar");
    ASSERT_NE(bronze, nullptr);
    EXPECT_EQ(bronze->_btnSelf.id, "smithing.recipe.BronzeBar");
    EXPECT_TRUE(bronze->_goOn);
    EXPECT_FALSE(bronze->locked);
    EXPECT_EQ(bronze->_textName.text, LocalizeFormat("Name_BronzeBar"));
    EXPECT_FALSE(Row("IronBar")->_goOn);
}

TEST_F(SmithingScreenTest, OpeningWhileARecipeIsSmithedShowsItsCategoryAndRecipe) {
    SetLevel(99);
    Data().Inventory->AddItem(ItemType::BronzeBar, 5);
    // The level and the bars are given before the task is set, and the task before the screen
    // opens, since the opening choice is read from the running task.
    TaskManager::Instance().SetTask(SkillType::Smithing, "BronzeDagger");
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(screen->selectedCategory.Value(), std::optional<std::string>("Bronze"));
    EXPECT_EQ(screen->selectedItem.Value(), std::optional<std::string>("BronzeDagger"));
    ASSERT_NE(Row("BronzeDagger"), nullptr);
    EXPECT_TRUE(Row("BronzeDagger")->_goOn);
    // Chosen and crafting are separate marks on a row; here both are on, because the chosen recipe
    // is also the running one.
    EXPECT_TRUE(Row("BronzeDagger")->crafting);
    EXPECT_TRUE(screen->IsCraftingSelected());
    EXPECT_TRUE(screen->IsOwnTaskRunning());
    EXPECT_EQ(screen->_btnStop.id, "smithing.stop");
}

TEST_F(SmithingScreenTest, ALockedRowIgnoresClicksUntilTheLevelIsReached) {
    ASSERT_NO_FATAL_FAILURE(Open());
    UIItemSmithing* iron = Row("IronBar");
    ASSERT_NE(iron, nullptr);
    const int32_t level = iron->_data->Level;
    struct Case {
        int32_t smithingLevel;
        bool locked;
    };
    // The locked case must come first: a click at the required level chooses IronBar, and after
    // that the locked click could no longer be seen to leave BronzeBar chosen. The level itself
    // already unlocks, so the two cases sit on either side of the limit.
    for (const Case c : {Case{level - 1, true}, Case{level, false}}) {
        SCOPED_TRACE(c.smithingLevel);
        SetLevel(c.smithingLevel);
        EXPECT_EQ(iron->locked, c.locked);
        // While locked, the row shows the required level in place of the name.
        EXPECT_EQ(iron->_textName.text,
                  c.locked ? LocalizeFormat("Text_Level", level) : LocalizeFormat("Name_IronBar"));
        Click(iron->_btnSelf);
        EXPECT_EQ(screen->selectedItem.Value(), std::optional<std::string>(c.locked ? "BronzeBar" : "IronBar"));
    }
}

TEST_F(SmithingScreenTest, ChoosingAnotherRecipeStopsTheRunningOneAndCraftKeepsARunningAction) {
    SetLevel(99);
    Data().Inventory->AddItem(ItemType::CopperOre, 10);
    Data().Inventory->AddItem(ItemType::TinOre, 10);
    ASSERT_NO_FATAL_FAILURE(Open());
    SmithingManager& smithing = SmithingManager::Instance();

    Click(screen->_btnCraft);
    ASSERT_EQ(Running(), "BronzeBar");
    EXPECT_EQ(screen->_textCraft, LocalizeFormat("Text_OngoingSmithing"));
    // Halfway through an action, craft again and the running row: the action
    // goes on (frames keep ticking it) instead of starting over.
    TaskManager::Instance().Tick(1.0f);
    // TaskTime counts down from MaxTaskTime. The two clicks below step 0.6 s more, so an action
    // that goes on ends below this value, while one started over would be back within 0.3 s of the
    // maximum and above it.
    const float left = smithing.TaskTime.Value();
    ASSERT_LT(left, smithing.MaxTaskTime.Value());
    Click(screen->_btnCraft);
    Click(Row("BronzeBar")->_btnSelf);
    EXPECT_EQ(Running(), "BronzeBar");
    EXPECT_LT(smithing.TaskTime.Value(), left);

    // Another recipe: the running one stops and shows the idle countdown.
    Click(Row("IronBar")->_btnSelf);
    EXPECT_EQ(Running(), "");
    // A stopped task leaves a fixed idle value in the countdown, not the time that was left.
    EXPECT_FLOAT_EQ(smithing.TaskTime.Value(), SmithingManager::EmptyTaskTime);
    EXPECT_EQ(screen->selectedItem.Value(), std::optional<std::string>("IronBar"));
    EXPECT_TRUE(Row("IronBar")->_goOn);
    EXPECT_FALSE(Row("BronzeBar")->_goOn);
    EXPECT_EQ(screen->_textCraft, LocalizeFormat("Text_Smithing_Craft"));
    Click(screen->_btnCraft);
    // Choosing a recipe only stops the old one; the new one starts with the craft button.
    EXPECT_EQ(Running(), "IronBar");
    Click(screen->_btnStop);
    EXPECT_EQ(Running(), "");
}

TEST_F(SmithingScreenTest, TheDetailPanelShowsOneActionWithLiveMaterialCounts) {
    SetLevel(99);
    ASSERT_NO_FATAL_FAILURE(Open());
    // Set directly instead of through a row, so it does not matter which category is listed.
    screen->selectedItem.SetValue(std::string("BronzeArrowtips"));
    const Contents_Smithing& tips = *GameData::Get<Contents_Smithing>("BronzeArrowtips");
    // One action can make several pieces, and the name carries that number in front.
    EXPECT_EQ(screen->_textName.text, std::to_string(tips.Count) + "x " + LocalizeFormat("Name_BronzeArrowtips"));
    EXPECT_EQ(screen->_textTime.text, LocalizeFormat("Text_Smithing_CraftSec", Format("{0:F2}", static_cast<float>(tips.Time))));
    EXPECT_EQ(screen->_textCount.text, LocalizeFormat("Text_Smithing_Held", "0"));
    EXPECT_EQ(screen->_uiExp->_textCount.text, std::to_string(tips.XP));
    EXPECT_FALSE(screen->_btnInfo.visible);  // arrowtips are no equipment

    ASSERT_FALSE(screen->_materialItems.empty());
    UIItemSmithingMaterial& bars = *screen->_materialItems.front();
    ASSERT_TRUE(bars.shown);
    EXPECT_EQ(bars.key, "BronzeBar");
    struct Case {
        int64_t held;
        const char* text;
        const char* colour;
    };
    // One bar is needed per action, so the colour changes between 0 and 1 held. The large count
    // shows that the number is written without a thousands separator.
    for (const Case c : {Case{0, "0/1", UIItemSmithingMaterial::_colorOff}, Case{1, "1/1", UIItemSmithingMaterial::_colorOn},
                         Case{1234, "1234/1", UIItemSmithingMaterial::_colorOn}}) {
        SCOPED_TRACE(c.held);
        // AddItem takes a difference, so the count already held is subtracted to reach the wanted
        // total: 0, then 1 - 0 = 1, then 1234 - 1 = 1233 added.
        Data().Inventory->AddItem(ItemType::BronzeBar, c.held - Data().Inventory->GetItemCount(ItemType::BronzeBar));
        EXPECT_EQ(bars._textCount.text, c.text);
        // The colours are C strings, so their text is compared and not their addresses.
        EXPECT_STREQ(bars.Colour(), c.colour);
    }
    // A recipe with fewer materials hides the surplus material rows.
    screen->selectedItem.SetValue(std::string("BronzeBar"));
    // Guards the index below. The bronze bar uses two materials and the dagger one; the second row
    // stays in the list and is only hidden, so the list size does not tell how many materials a
    // recipe has.
    ASSERT_GE(screen->_materialItems.size(), 2u);
    EXPECT_TRUE(screen->_materialItems[1]->shown);
    screen->selectedItem.SetValue(std::string("BronzeDagger"));
    EXPECT_FALSE(screen->_materialItems[1]->shown);
    EXPECT_TRUE(screen->_btnInfo.visible);

    // Products held follow the bank; the chances follow the mastery level.
    Data().Inventory->AddItem(ItemType::BronzeDagger, 3);
    EXPECT_EQ(screen->_textCount.text, LocalizeFormat("Text_Smithing_Held", "3"));
    EXPECT_EQ(screen->_textDoubleChance->_text.text, "0%");
    Data().Skillset->GetSkill(SkillType::Smithing).GetMastery("BronzeDagger").SetLevel(29);
    // The expected text comes from the manager's own chance, so the test checks the link and the
    // percent format and not the formula. The next check makes sure that the raised mastery really
    // moved it off 0%.
    EXPECT_EQ(screen->_textDoubleChance->_text.text,
              Format("{0:P0}", SmithingManager::Instance().GetDoubleChance(*GameData::Get<Contents_Smithing>("BronzeDagger"))));
    EXPECT_NE(screen->_textDoubleChance->_text.text, "0%");
    EXPECT_EQ(screen->_sliderTask->_targetKey, "BronzeDagger");

    // No valid choice: an empty panel with no time and no craft button.
    screen->selectedItem.SetValue(std::string("NoSuchRecipe"));
    EXPECT_EQ(screen->selected, nullptr);
    EXPECT_EQ(screen->_textTime.text, LocalizeFormat("Text_Smithing_CraftSec", "0"));
    EXPECT_TRUE(screen->_textName.text.empty());
    EXPECT_EQ(screen->_textEmpty.text, LocalizeFormat("Text_Smithing_SelectRecipe"));
    EXPECT_FALSE(screen->_btnCraft.visible);
    EXPECT_FALSE(screen->_btnInfo.visible);
    EXPECT_FALSE(screen->_materialItems.front()->shown);
    EXPECT_FALSE(screen->_goDetails->activeSelf());
}

TEST_F(SmithingScreenTest, TheCategoryPanelListsEachCategoryOnceAndEitherCloseButtonClosesIt) {
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_FALSE(screen->categoryPanelShown);
    Click(screen->_btnCategory);
    ASSERT_TRUE(screen->categoryPanelShown);
    std::vector<std::string> categories;
    // A linear search keeps the categories in order of first appearance, which is the order the
    // panel must show; a sorted set would lose it.
    for (const Contents_Smithing* recipe : GameData::GetAll<Contents_Smithing>())
        if (std::find(categories.begin(), categories.end(), recipe->Category) == categories.end())
            categories.push_back(recipe->Category);
    std::vector<std::string> shown;
    for (const auto& item : screen->_categoryItems) shown.push_back(item->category);
    EXPECT_EQ(shown, categories);
    EXPECT_EQ(screen->_categoryItems[1]->_btnSelf.id, "smithing.category." + categories[1]);
    EXPECT_EQ(screen->_categoryItems[1]->_textName.text, LocalizeFormat("Name_Category_" + categories[1]));

    // Each round closes the panel with one button and opens it again, so the size check would
    // catch items added a second time. The loop ends with the panel open, as the category click
    // below needs.
    for (UIButton* close : {&screen->_btnCloseCategory1, &screen->_btnCloseCategory2}) {
        Click(*close);
        EXPECT_FALSE(screen->categoryPanelShown);
        Click(screen->_btnCategory);
        EXPECT_EQ(screen->_categoryItems.size(), categories.size());  // built once
    }
    Click(screen->_categoryItems[1]->_btnSelf);
    EXPECT_FALSE(screen->categoryPanelShown);
    EXPECT_EQ(screen->selectedCategory.Value(), std::optional<std::string>(categories[1]));
    // The rows change with the category at once, although the chosen recipe may then have no row
    // on show.
    for (const UIItemSmithing* row : screen->ShownItems()) EXPECT_EQ(row->_data->Category, categories[1]);
    // The choice of recipe is kept until a row is clicked.
    EXPECT_EQ(screen->selectedItem.Value(), std::optional<std::string>("BronzeBar"));
}

TEST_F(SmithingScreenTest, TheInfoButtonOpensTheProductsStatLines) {
    SetLevel(99);
    ASSERT_NO_FATAL_FAILURE(Open());
    screen->selectedItem.SetValue(std::string("BronzeDagger"));
    Click(screen->_btnInfo);
    auto* info = UIViewManager::CheckView<UIViewSmithingInfo>(UIViewSmithingInfo::kViewName);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->IsShown());
    EXPECT_EQ(info->rewardKey, "BronzeDagger");
    EXPECT_EQ(info->_textName.text, LocalizeFormat("Name_BronzeDagger"));
    EXPECT_EQ(info->_textSlot.text, LocalizeFormat("Text_SmithingInfo_Slot", LocalizeFormat("Text_Weapon")));
    std::vector<std::string> lines;
    for (const auto& line : info->_lines) lines.push_back(line.text.text);
    const Equipment& dagger = *GameData::Get<Equipment>("BronzeDagger");
    // Four lines in field order: stats that are zero give no line, so this list also tells which
    // stats of the dagger are set. The attack delay has two decimals, the other stats none.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         LocalizeFormat("Name_StabAttack") + " +" + Format("{0:N0}", dagger.StabAttack),
                         LocalizeFormat("Name_SlashAttack") + " +" + Format("{0:N0}", dagger.SlashAttack),
                         LocalizeFormat("Name_Strength") + " +" + Format("{0:N0}", dagger.Strength),
                         LocalizeFormat("Name_AtkDelay") + " +" + Format("{0:N2}", dagger.AtkDelay),
                     }));
}

// Stat lines from a small table: field order, zeros left out, the stat's own
// format, and a loss without a plus sign.
TEST(SmithingInfoLines, FollowTheEquipmentFieldsInTheirFormats) {
    // Without the fixture nothing is set up beforehand, so the test clears the game state itself
    // before loading its table.
    test::ResetGame();
    // Three stats of the blade are not zero, and each has a Status record that gives its number
    // format. The remaining stats are zero and need no record, as they give no line.
    test::LoadDesignData(R"json({
      "Equipment": {
        "QuickBlade": {"IsTwoHanded": false, "SkillRequiredAttack": 1, "SkillRequiredDefence": 1,
                       "SkillRequiredRange": 1, "SkillRequiredMagic": 1, "StabAttack": 0, "SlashAttack": 7,
                       "Block": 0, "RangeAttack": 0, "MagicAttack": 0, "Strength": 0, "RangeStrength": 0,
                       "Defence": 0, "RangeDefence": 0, "MagicDefence": 0, "DamageReduction": 0.025,
                       "MagicDamageMaxPercentage": 0, "AtkDelay": -0.25, "Name": "QuickBlade", "Type": "Weapon",
                       "Status": ""}
      },
      "Status": {
        "SlashAttack": {"Index": 18, "Category": 0, "Name": "SlashAttack", "Format": "N0"},
        "DamageReduction": {"Index": 22, "Category": 0, "Name": "DamageReduction", "Format": "P1"},
        "AtkDelay": {"Index": 32, "Category": 0, "Name": "AtkDelay", "Format": "N2"}
      }
    })json");
    test::CreateRootWithMemoryStore();
    // Fixed names make the whole line predictable, so the texts can be compared in full.
    Localization::Instance().SetTable(
        {{"Name_SlashAttack", "Slash"}, {"Name_DamageReduction", "Reduction"}, {"Name_AtkDelay", "Interval"}});
    const std::vector<UIViewSmithingInfo::StatLine> lines = UIViewSmithingInfo::BuildLines("QuickBlade");
    struct Expected {
        const char* text;
        bool positive;
    };
    // 7 with N0 gives "+7", and 0.025 with P1 gives "+2.5%". For -0.25 with N2 the minus comes
    // from the number itself, no plus is added and the line counts as not positive.
    const Expected expected[] = {{"Slash +7", true}, {"Reduction +2.5%", true}, {"Interval -0.25", false}};
    // Fatal, because the loop uses the same index for both lists and would read past the expected
    // ones if there were more lines.
    ASSERT_EQ(lines.size(), std::size(expected));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].text.text, expected[i].text);
        EXPECT_EQ(lines[i].positive, expected[i].positive);
    }
    // An item without an equipment record gives an empty list, so callers need no check of their
    // own before asking.
    EXPECT_TRUE(UIViewSmithingInfo::BuildLines("NoSuchItem").empty());
    // The localization table and the game state are shared by the whole process, so both are put
    // back for the tests that run after this one.
    Localization::Instance().Reset();
    test::ResetGame();
}

}  // namespace
}  // namespace ag
