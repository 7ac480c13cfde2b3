// Item, combat and content widgets: counts that follow the inventory, the
// fighters' bars with and without a monster, the bonfire, the cooking recipe,
// the smithing chances and the owner-set pictures.
#include <gtest/gtest.h>

#include <string>

#include "combat/BattleManager.h"
#include "stats/StatusManager.h"
#include "core/persistence/DataCooking.h"
#include "core/persistence/DataInventory.h"
#include "core/persistence/DataTask.h"
#include "data/DesignData.h"
#include "data/EnumHelper.h"
#include "data/GameData.h"
#include "data/NameManager.h"
#include "platform/FrameScheduler.h"
#include "tasks/CookingManager.h"
#include "tasks/FiremakingManager.h"
#include "tasks/SmithingManager.h"
#include "ui/WidgetTestSupport.h"
#include "ui/widgets/ImageCookingBonus.h"
#include "ui/widgets/ImageEXP.h"
#include "ui/widgets/ImageItem.h"
#include "ui/widgets/ImageSecond.h"
#include "ui/widgets/SliderCombat.h"
#include "ui/widgets/TextFiremakingCampfire.h"
#include "ui/widgets/TextInventory.h"
#include "ui/widgets/TextSelectCookingRecipe.h"
#include "ui/widgets/TextSmithingChance.h"
#include "util/Format.h"
#include "util/GameUtils.h"

namespace ag {
namespace {

// Builds one widget at a time with Make, changes the inventory, combat or task data behind it, and
// compares its texts, bar value and flags. Settings that a widget reads when it binds are passed
// as a function to Make, so they are in place before its first refresh. Some widgets follow a
// change at once, while the inventory and recipe texts wait for the next frame, so their tests
// must tick the clock before they check. The expected texts are either fixed English strings or
// are computed from the loaded design data.
class WidgetItemTest : public test::WidgetTest {
protected:
    DataInventory& Inventory() { return *Data().Inventory; }
};

TEST_F(WidgetItemTest, UseCountTurnsGreenWhenTheInventoryGainsEnough) {
    Inventory().AddItem(ItemType::NormalLogs, 4);
    auto& item = Make<ImageItem>();
    // The amount is the number needed, shown after the slash; the number before it is what the
    // inventory holds.
    item.SetView(ItemType::NormalLogs, ImageItemViewType::InventoryUseCount, 5);
    EXPECT_TRUE(item._image.has_value());
    EXPECT_EQ(item._textCount.text, "4/5");
    EXPECT_EQ(item.countColour, std::optional<std::string>("#FF8579"));

    // SetView is not called again: the widget's own subscription updates both the text and the
    // colour. Holding exactly the needed number, 5 of 5, already counts as enough.
    Inventory().AddItem(ItemType::NormalLogs, 1);
    EXPECT_EQ(item._textCount.text, "5/5");
    EXPECT_EQ(item.countColour, std::optional<std::string>("#39EC70"));
}

TEST_F(WidgetItemTest, ItemCountByViewType) {
    Inventory().AddItem(ItemType::NormalLogs, 1234);
    struct Case {
        ImageItemViewType viewType;
        int64_t amount;
        bool visible;
        const char* expected;
    };
    // InventoryCount ignores the amount passed (0) and shows the 1,234 held, while Count shows the
    // amount and ignores the inventory. None hides the text and leaves it empty. None of the three
    // sets a colour, which belongs to the use count.
    const Case cases[] = {
        {ImageItemViewType::None, 0, false, ""},
        {ImageItemViewType::InventoryCount, 0, true, "1,234"},
        {ImageItemViewType::Count, 25000, true, "25,000"},
    };
    for (const Case& c : cases) {
        auto& item = Make<ImageItem>();
        item.SetView(ItemType::NormalLogs, c.viewType, c.amount);
        EXPECT_EQ(item.countVisible, c.visible);
        EXPECT_EQ(item._textCount.text, c.expected);
        EXPECT_FALSE(item.countColour.has_value());
    }
}

TEST_F(WidgetItemTest, ANewViewReplacesTheCountSubscription) {
    auto& item = Make<ImageItem>([](ImageItem& w) { w._showName = true; });
    item.SetView(ItemType::NormalLogs, ImageItemViewType::InventoryCount);
    item.SetView(ItemType::OakLogs, ImageItemViewType::InventoryCount);
    EXPECT_EQ(item._textName.text, "Oak Logs");
    // Had the first subscription survived, this gain of the old item would put 3 into the text.
    Inventory().AddItem(ItemType::NormalLogs, 3);
    EXPECT_EQ(item._textCount.text, "0");
    Inventory().AddItem(ItemType::OakLogs, 2);
    EXPECT_EQ(item._textCount.text, "2");
}

TEST_F(WidgetItemTest, InventoryTextRefreshesOncePerFrame) {
    auto& text = Make<TextInventory>();
    EXPECT_EQ(text._text.text, "0/10");
    Inventory().AddItem(ItemType::NormalLogs, 1);
    Inventory().AddItem(ItemType::OakLogs, 1);
    // Still the old text: both gains are gathered into one refresh on the next tick.
    EXPECT_EQ(text._text.text, "0/10");
    FrameScheduler::Instance().Tick(0.016f);
    EXPECT_EQ(text._text.text, "2/10");
}

TEST_F(WidgetItemTest, MonsterBarsWithoutAMonsterAreFull) {
    struct Case {
        bool hp;
        bool simple;
        const char* expected;
    };
    // The attack bar has no monster to take a delay from and shows 1.00s, while the hit points
    // read zero of zero.
    const Case cases[] = {
        {true, true, "0/0"},
        {true, false, "HP 0/0"},
        {false, true, "1.00s"},
        {false, false, "Attacks every 1.00s"},
    };
    for (const Case& c : cases) {
        SliderCombatBase* bar = nullptr;
        auto configure = [&](SliderCombatBase& w) { w._isSimple = c.simple; };
        if (c.hp)
            bar = &Make<SliderHP>(configure);
        else
            bar = &Make<SliderAttackDelay>(configure);
        // A full bar is a fixed choice for this state; it cannot come from the 0/0 in the text,
        // which has no defined share.
        EXPECT_EQ(bar->value(), 1.0f);
        EXPECT_EQ(bar->_text.text, c.expected);
    }
}

TEST_F(WidgetItemTest, MonsterBarMovesToEachMonsterOfTheStream) {
    const std::vector<const ag::Monster*>& records = GameData::GetAll<ag::Monster>();
    // Two different monsters are needed to tell whether the bar has really moved from one to the
    // other.
    ASSERT_GE(records.size(), 2u);
    ASSERT_NE(GameData::Get<ag::Monster>(records[0]->Name), nullptr);
    BattleManager::Monster first(records[0]->Name);
    BattleManager::Monster second(records[1]->Name);
    auto& bar = Make<SliderHP>([](SliderHP& w) { w._isSimple = true; });

    // The stream passes a bare pointer to a local object, so the monster must outlive the bar's
    // interest in it.
    BattleManager::Instance().MonsterObservable.OnNext(&first);
    const float firstMax = first.Status.Get(StatusType::FinalMaxHp);
    first.Status.HP.SetValue(firstMax / 2.0f);
    EXPECT_FLOAT_EQ(bar.value(), 0.5f);

    BattleManager::Instance().MonsterObservable.OnNext(&second);
    // The second monster has taken no damage, so the bar jumps back from a half to full.
    EXPECT_FLOAT_EQ(bar.value(), 1.0f);
    // If the bar still listened to the first monster, it would drop to a quarter here.
    first.Status.HP.SetValue(firstMax / 4.0f);
    EXPECT_FLOAT_EQ(bar.value(), 1.0f);

    // A null monster means that the fight is over; it also moves the bar off the second monster
    // while that object still exists.
    BattleManager::Instance().MonsterObservable.OnNext(nullptr);
    EXPECT_EQ(bar._text.text, "0/0");
}

TEST_F(WidgetItemTest, PlayerBarFollowsThePlayersHitPoints) {
    Status& player = StatusManager::Instance().PlayerStatus();
    auto& bar = Make<SliderHP>([](SliderHP& w) {
        w._isPlayer = true;
        w._isSimple = true;
    });
    const float max = player.Get(StatusType::FinalMaxHp);
    // The bar's share is a division by this maximum, so zero would make the checks below
    // meaningless.
    ASSERT_GT(max, 0.0f);
    player.HP.SetValue(max / 4.0f);
    EXPECT_FLOAT_EQ(bar.value(), 0.25f);
    EXPECT_EQ(bar._text.text, Format("{0}/{1}", max / 4.0f, max));
    EXPECT_EQ(bar._text.fontTerm, "Font_Normal");
}

TEST_F(WidgetItemTest, CampfireReadsTheStoredEndTimeBeforeTheCountdownRuns) {
    const Contents_Firemaking* log = GameData::GetAll<Contents_Firemaking>().front();
    FiremakingManager& firemaking = FiremakingManager::Instance();
    // With the countdown at zero and no bonfire stored, the first widget has to start in the off
    // state.
    firemaking.BonfireTime.SetValue(0.0f);

    auto& off = Make<TextFiremakingCampfire>();
    EXPECT_FALSE(off.isOn);
    EXPECT_EQ(off._textCampfire.text, "No bonfire");
    EXPECT_FALSE(off.effectVisible);

    Data().Task->CurrentBonfireInfo.SetValue(log->Name);
    // BonfireTime is still zero here, so the widget made next can only know of the fire from the
    // stored end time, 30 seconds ahead.
    Data().Task->BonfireEndTime.SetValue(GameUtils::GetGameTime().AddSeconds(30));
    auto& on = Make<TextFiremakingCampfire>();
    EXPECT_TRUE(on.isOn);
    EXPECT_EQ(on._textCampfire.text, "Bonfire burning");
    EXPECT_TRUE(on.effectVisible);
    // The bonus is stored as a fraction, so a value of 0.05 would be shown as 5%.
    EXPECT_EQ(on._textCampfireEffect.text, Format("{0:N0}% experience", log->BonfireBonus * 100.0f));

    firemaking.BonfireTime.SetValue(12.0f);
    // Once the countdown has run, its reaching zero turns the fire off, although the stored end
    // time has not yet been reached.
    firemaking.BonfireTime.SetValue(0.0f);
    EXPECT_FALSE(on.isOn);
    EXPECT_FALSE(on.effectVisible);
}

TEST_F(WidgetItemTest, CookingRecipeTextFollowsTheTabsChoice) {
    const Contents_Cooking* recipe = GameData::GetAll<Contents_Cooking>().front();
    CookingTabType tabType{};
    // The tab is derived from the recipe's cookware, so the recipe chosen below belongs to the tab
    // that the widget watches.
    ASSERT_TRUE(EnumHelper<CookingTabType>::TryParseName(recipe->Cookware, tabType));
    auto& text = Make<TextSelectCookingRecipe>([&](TextSelectCookingRecipe& w) { w._cookingTabType = tabType; });
    EXPECT_EQ(text._textCurrent.text, "Select a recipe to cook");

    DataCooking* tab = CookingManager::Instance().GetCookingData(text._cookingTabType);
    ASSERT_NE(tab, nullptr);
    tab->SelectedRecipe.SetValue(recipe->Name);
    // The text is refreshed on the frame after the choice, not inside SetValue.
    FrameScheduler::Instance().Tick(0.016f);
    EXPECT_EQ(text._textCurrent.text, NameManager::GetLocalizedName(*recipe));

    // A stored name with no matching recipe is treated like no choice at all, so the prompt
    // returns and the previous recipe's name does not linger.
    tab->SelectedRecipe.SetValue(std::string("NoSuchRecipe"));
    FrameScheduler::Instance().Tick(0.016f);
    EXPECT_EQ(text._textCurrent.text, "Select a recipe to cook");
}

TEST_F(WidgetItemTest, SmithingChanceOfAnUnknownKeyLeavesTheTextAlone) {
    const Contents_Smithing* recipe = GameData::GetAll<Contents_Smithing>().front();
    auto& chance = Make<TextSmithingDoubleChance>();
    // A marker that the widget would never write itself, so any refresh for the unknown key would
    // show.
    chance._text.text = "unchanged";
    chance.SetTargetKey("NoSuchBar");
    EXPECT_EQ(chance._text.text, "unchanged");

    chance.SetTargetKey(recipe->Name);
    EXPECT_EQ(chance._text.text, Format("{0:P0}", SmithingManager::Instance().GetDoubleChance(*recipe)));
    EXPECT_EQ(chance._text.fontTerm, "Font_Normal");
    // The chance is written as finished text, with no localisation term that could replace it;
    // only the font comes from a term.
    EXPECT_FALSE(chance._text.term.has_value());
}

TEST_F(WidgetItemTest, OwnerSetPictures) {
    auto& exp = Make<ImageEXP>();
    exp.SetView(SkillType::Woodcutting, 1500);
    EXPECT_TRUE(exp._goSkill);
    EXPECT_TRUE(exp._image.has_value());
    // No thousands separator here, unlike the item count.
    EXPECT_EQ(exp._textCount.text, "1500");
    exp.SetView(SkillExpType::SkillMastery, 3);
    // The flags exclude each other, so a second SetView on the same widget must clear what the
    // first one set, the picture included.
    EXPECT_FALSE(exp._goSkill);
    EXPECT_TRUE(exp._goSkillMastery);
    EXPECT_FALSE(exp._goSkillExp || exp._goSkillProficiency);
    EXPECT_FALSE(exp._image.has_value());

    auto& second = Make<ImageSecond>();
    second.SetView(1.5f);
    EXPECT_EQ(second._textCount.text, "1.5s");

    const Contents_Cooking* recipe = GameData::GetAll<Contents_Cooking>().front();
    auto& bonus = Make<ImageCookingBonus>();
    bonus.SetView(CookingBonusType::PerfectChance, recipe->Name);
    EXPECT_TRUE(bonus._goPerfect);
    // Exactly one of the four bonus marks is on.
    EXPECT_FALSE(bonus._goSuccess || bonus._goMultiple || bonus._goNoUse);
    EXPECT_EQ(bonus._textChance.text,
              Format("{0:N0}%", CookingManager::Instance().GetChance(CookingBonusType::PerfectChance, *recipe) * 100.0f));
}

}  // namespace
}  // namespace ag
