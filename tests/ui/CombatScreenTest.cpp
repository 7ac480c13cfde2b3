// The combat screen without a window: the area list and its fold-out panels,
// choosing and stopping fights with the pages following, the stat lines and
// their colours, the equipment tooltip, presets, styles, food, and the popups
// of the drop table, the equipment stats and the defeat.
#include <gtest/gtest.h>

#include <string>

#include "combat/BattleManager.h"
#include "core/CombatMessages.h"
#include "core/persistence/DataEquipment.h"
#include "core/persistence/DataTask.h"
#include "core/persistence/UserDataManager.h"
#include "data/DesignData.h"
#include "data/GameData.h"
#include "items/ItemManager.h"
#include "platform/Localization.h"
#include "platform/MessageBroker.h"
#include "stats/StatusManager.h"
#include "tasks/TaskManager.h"
#include "ui/UIViewManager.h"
#include "ui/ViewRegistration.h"
#include "ui/views/combat/UIViewCombat.h"
#include "ui/views/combat/UIViewCombatDefeat.h"
#include "ui/views/combat/UIViewEquipInfo.h"
#include "ui/views/combat/UIViewMonsterDrop.h"
#include "ui/views/combat/UIViewSelectFood.h"
#include "ui/widgets/SliderCombat.h"
#include "UiTestSupport.h"

namespace ag {
namespace {

// The combat screen under a holder, built as the canvas builds it.
UIViewCombat* BuildScreen(GameObject*& holder) {
    // The root goes back through the reference parameter so that the fixture can hold it next to
    // the screen it carries.
    holder = GameObject::CreateRoot("ScreenHolder");
    const ScreenRegistry::Factory* factory = ScreenRegistry::Find(SkillType::Attack);
    // Without a factory registered for Attack the result is null, which the ASSERT in SetUp
    // reports before a test body can use the pointer.
    if (!factory) return nullptr;
    // The cast gives null when the factory built some other class, so a wrong registration ends in
    // the same ASSERT as a missing one.
    auto* screen = dynamic_cast<UIViewCombat*>((*factory)(*holder));
    // The components are started before Initialize is called, and the holder is started even when
    // the cast failed. Keep this order when changing the setup, since the tests see the screen
    // only after both steps.
    holder->StartComponents();
    if (screen) screen->Initialize();
    return screen;
}

// Drives the screen through its public widgets on the full game data. The helpers look rows and
// lines up by name or type, so the tests do not depend on positions in the lists, and clicks go
// through Click so that they are not dropped as too quick.
class CombatScreenTest : public test::UiTest {
protected:
    // The base fixture and the bare canvas come first, because the screen is built into the game
    // they prepare. A failed ASSERT here makes the test framework skip the test body.
    void SetUp() override {
        UiTest::SetUp();
        BareCanvas();
        screen = BuildScreen(holder);
        ASSERT_NE(screen, nullptr);
    }

    // A click after the quiet period of the previous one.
    static void Click(UIButton& button) {
        // One long frame of 0.3 s is enough, since a button drops clicks that come within a
        // quarter second. It also moves the game on by 0.3 s, so a running fight advances with
        // each click.
        StepFrames(1, 0.3f);
        button.Click();
    }
    // Lets the pages and the fold-out panels finish moving.
    static void Settle() { StepFrames(30, 1.0f / 60.0f); }

    // Compares the data name, not the translated text on the row: the village is found as
    // "GolbinVillage" although the field shows "Golbin Village". Rows without data are passed
    // over.
    UIItemCombatArea& Area(const std::string& name) {
        for (UIItemCombatArea* area : screen->areaList->items)
            if (area->_data && area->_data->Name == name) return *area;
        // ADD_FAILURE does not end the test, and the function has to return a reference, so the
        // first row stands in. Later failures in the same test may then just follow from this one.
        ADD_FAILURE() << "no area " << name;
        return *screen->areaList->items.front();
    }
    // Gives the row of a monster inside an area, unfolding the area when needed. The result refers
    // to the live row, so clicking its buttons acts on the screen itself.
    UIItemCombatAreaMonster& MonsterRow(const std::string& area, const std::string& monster) {
        UIItemCombatArea& row = Area(area);
        // The area button toggles, so it is clicked only while folded; a second click would close
        // the panel. The click must come before the search, because the monster rows are first
        // made when the area unfolds.
        if (!row._isExpanded) Click(row._btnSelf);
        for (UIItemCombatAreaMonster* item : row.items)
            if (item->_data && item->_data->Name == monster) return *item;
        ADD_FAILURE() << "no monster " << monster;
        return *row.items.front();
    }
    // Starts a fight the way a player does, through the monster's row, and then waits half a
    // second in 30 small frames so that the page scroll has ended before a test reads CurrentPage.
    // It looks in GolbinVillage alone, so a monster from elsewhere needs its own call to
    // MonsterRow.
    void Fight(const std::string& monster) {
        Click(MonsterRow("GolbinVillage", monster)._btnCombat);
        Settle();
    }
    // No current task reads as an empty string, so tests can compare against a plain monster key.
    std::string TaskKey() { return Data().Task->CurrentTaskInfo.Value().value_or(""); }
    // The skill is stored as an int; 0 is what it reads when no fight runs, as after the stop
    // button.
    int TaskSkill() { return Data().Task->CurrentSkillType.Value(); }
    Status& Player() { return StatusManager::Instance().PlayerStatus(); }
    // Returns a reference to the panel's own line. Its text and colour change as the panel
    // refreshes, so read them after the frame that is meant to update them.
    const UIItemCombatStatus& Line(UICombatStatus& panel, StatusType type) {
        for (const UIItemCombatStatus& line : panel._items)
            if (line._type == type) return line;
        ADD_FAILURE() << "no line " << static_cast<int>(type);
        return panel._items.front();
    }

    GameObject* holder = nullptr;
    UIViewCombat* screen = nullptr;
};

TEST_F(CombatScreenTest, ChoosingAMonsterFightsItAndScrollsToTheFieldAlsoDuringAnotherFight) {
    EXPECT_EQ(screen->CurrentPage(), 0);
    // btnCombat is read as a flag here: false before the first fight, true while one runs.
    EXPECT_FALSE(screen->btnCombat);
    Fight("Golbin");
    EXPECT_EQ(TaskSkill(), static_cast<int>(SkillType::Attack));
    EXPECT_EQ(TaskKey(), "Golbin");
    EXPECT_TRUE(screen->btnCombat);
    EXPECT_EQ(screen->CurrentPage(), 1);
    EXPECT_EQ(screen->field->_textMonsterName.text, "Golbin");
    // The key is "GolbinVillage" without a space, so this text can match only if the name went
    // through the translation.
    EXPECT_EQ(screen->field->_textAreaName.text, "Golbin Village");
    ASSERT_TRUE(screen->field->_imageMonsterIcon.has_value());
    EXPECT_EQ(screen->field->_imageMonsterIcon->resourcePath, "Images/Monster/Golbin");
    // The hit points are still full after the half second of Settle. If that wait is made longer,
    // a hit may land and change this text.
    EXPECT_EQ(screen->field->monsterHp->_text.text, "10/10");

    // Back on the areas, another monster replaces the running fight.
    screen->ScrollTo(0, false);
    // The page has to be back at 0 before the second fight; otherwise the later check for page 1
    // would pass without any scrolling.
    Settle();
    EXPECT_EQ(screen->CurrentPage(), 0);
    Fight("GolbinScout");
    EXPECT_EQ(TaskKey(), "GolbinScout");
    EXPECT_EQ(screen->CurrentPage(), 1);
    EXPECT_EQ(screen->field->_textMonsterName.text, LocalizeFormat("Name_Monster_GolbinScout"));
    // The bar takes both numbers from the new monster: 15 of 15, with nothing left of the earlier
    // 10.
    EXPECT_EQ(screen->field->monsterHp->_text.text, "15/15");
}

TEST_F(CombatScreenTest, StoppingEmptiesTheFieldAndShowsTheAreas) {
    Fight("Golbin");
    // An ASSERT, because the check for page 0 at the end proves a scroll only if the field page
    // was showing before the stop.
    ASSERT_EQ(screen->CurrentPage(), 1);
    Click(screen->_btnStop);
    Settle();
    EXPECT_EQ(TaskSkill(), 0);
    EXPECT_FALSE(screen->btnCombat);
    // The field drops its monster as well as the texts. The reward button clicked further down
    // depends on this, since it has nothing to show drops for.
    EXPECT_EQ(screen->field->shownMonster, nullptr);
    EXPECT_EQ(screen->field->_textMonsterName.text, "");
    EXPECT_EQ(screen->field->_textAreaName.text, "");
    // The pictures are optionals that become empty, so no icon of the last fight stays behind. The
    // hit points, by contrast, are still drawn, as 0/0.
    EXPECT_FALSE(screen->field->_imageMonsterIcon.has_value());
    EXPECT_FALSE(screen->field->_imageAreaIcon.has_value());
    EXPECT_EQ(screen->field->monsterHp->_text.text, "0/0");
    EXPECT_EQ(screen->CurrentPage(), 0);
    // The field's drop button opens nothing without a monster.
    Click(screen->field->_btnReward);
    EXPECT_EQ(UIViewManager::CheckView<UIViewMonsterDrop>("MonsterDrop"), nullptr);
}

// Publishes the defeat message directly instead of letting the player lose, so each case decides
// which item was lost and no random draw is involved.
TEST_F(CombatScreenTest, ADefeatScrollsBackAndNamesTheLostItemOrNone) {
    struct Case {
        const char* lost;
        bool item;
        const char* name;
        const char* descTerm;
    };
    // Both cases run on the same screen, so the second also shows that a new fight can start after
    // a defeat and that the popup clears the item of the first. An empty key means that nothing
    // was lost.
    for (const Case& c : {Case{"BronzeDagger", true, "Bronze Dagger", "Text_CombatDefeat_Desc_1"},
                          Case{"", false, "", "Text_CombatDefeat_Desc_0"}}) {
        SCOPED_TRACE(c.lost);
        Fight("Golbin");
        ASSERT_EQ(screen->CurrentPage(), 1);
        // The message carries the item key, "BronzeDagger", while the popup is expected to show
        // the translated name, "Bronze Dagger".
        MessageBroker::Default().Publish(CombatDefeated{c.lost});
        Settle();
        EXPECT_EQ(screen->CurrentPage(), 0);
        // CheckView looks a view up and gives null if it was not opened, so the ASSERT proves that
        // the message itself brought the popup up.
        auto* view = UIViewManager::CheckView<UIViewCombatDefeat>("CombatDefeat");
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->IsShown());
        EXPECT_EQ(view->_goItem, c.item);
        EXPECT_EQ(view->_textName.text, c.name);
        EXPECT_EQ(view->_textDesc.text, LocalizeFormat(c.descTerm));
        EXPECT_EQ(view->_imageIcon.has_value(), c.item);
        // The popup has to be closed before the next round; if it stayed open, IsShown would be
        // true there without the second message having done anything.
        Click(view->_btnClose2);
        EXPECT_FALSE(view->IsShown());
    }
}

TEST_F(CombatScreenTest, StatLinesCompareTheSheetsAndAreColouredBySign) {
    // Both panels are held by reference through the whole test, so the lines read before and
    // during the fight belong to the same widgets.
    UICombatStatus& player = *screen->field->playerStatus;
    UICombatStatus& monster = *screen->field->monsterStatus;
    // Without a monster the hit chance is 1, formatted by its record, and the
    // monster's lines are empty values.
    EXPECT_EQ(Line(player, StatusType::RelativeMeleeAccuracy)._text.text, "100%");
    EXPECT_EQ(Line(player, StatusType::RelativeMeleeDamageMax)._text.text, "23");
    EXPECT_EQ(Line(monster, StatusType::FinalMeleeDamageMax)._text.text, "0");
    EXPECT_EQ(Line(monster, StatusType::FinalDamageReduction)._text.text, "0%");

    Fight("Golbin");
    // 640 accuracy against the golbin's evasion of 430.
    EXPECT_EQ(Line(player, StatusType::RelativeMeleeAccuracy)._text.text, "74%");
    // The monster's lines now hold its own figures where they showed 0 before the fight.
    EXPECT_EQ(Line(monster, StatusType::FinalMeleeDamageMax)._text.text, "2");
    EXPECT_EQ(Line(monster, StatusType::FinalAtkDelay)._text.text, "10.00");

    struct Case {
        float reduction;
        const char* text;
        Color colour;
    };
    // The neutral colour is taken from the line itself, so the test does not fix its value.
    const Color origin = Line(player, StatusType::FinalDamageReduction)._colorOrigin;
    // Zero comes last on purpose of the order: the line has been coloured for plus and then for
    // minus, so the check shows that it returns to its original colour, not merely that it was
    // never changed.
    for (const Case& c : {Case{0.05f, "5%", UIItemCombatStatus::kColorPlus},
                          Case{-0.1f, "-10%", UIItemCombatStatus::kColorMinus}, Case{0.0f, "0%", origin}}) {
        SCOPED_TRACE(c.text);
        // The test sets DamageReduction but reads the line of FinalDamageReduction, so the value
        // passes through the stat calculation first. A fraction of 0.05 is shown as 5%.
        Player().Set(StatusType::DamageReduction, c.reduction);
        StepFrames(1);  // the monster stream refreshes the lines every frame of a fight
        const UIItemCombatStatus& line = Line(player, StatusType::FinalDamageReduction);
        EXPECT_EQ(line._text.text, c.text);
        EXPECT_EQ(line.colour, c.colour);
    }
}

TEST_F(CombatScreenTest, TheSlotTooltipListsTheItemsStatsAndUnequips) {
    ItemManager& items = ItemManager::Instance();
    // The dagger is first put among the items and then worn. The ASSERT on Equip stops the test
    // early, because the checks below all need a filled weapon slot.
    items.AddItem(ItemType::BronzeDagger, 1);
    ASSERT_TRUE(items.Equip(ItemType::BronzeDagger, 1));
    UICombatEquipment& panel = *screen->equipmentPage->equipment;
    // The slot is searched by type, which keeps the test independent of the order of the eleven
    // slots.
    UIItemCombatEquipment* weapon = nullptr;
    for (auto& slot : panel._items)
        if (slot->_type == EquipmentSlotType::Weapon) weapon = slot.get();
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(panel._items.size(), 11u);
    EXPECT_TRUE(weapon->_goEquip);
    EXPECT_FALSE(weapon->_goAmount);
    // The id ends in the name of the slot type, not in that of the item worn there.
    EXPECT_EQ(weapon->_btnSelf.id, "combat.slot.Weapon");

    Click(weapon->_btnSelf);
    // One tooltip belongs to the whole panel and is shared by its slots. Which slot it stands for
    // is kept in _slot, and the unequip button acts on that slot.
    UITooltipEquipment& tooltip = panel._tooltip;
    ASSERT_TRUE(tooltip.shown);
    EXPECT_EQ(tooltip._textName.text, "Bronze Dagger");
    // The dagger's non-zero fields in Equipment order: stab, slash, strength, attack delay.
    ASSERT_EQ(tooltip.ShownLineCount(), 4);
    // Texts carry the sign in front of the number. The indexes follow the order of the non-zero
    // fields, so 0 is stab and 2 is strength; zero fields take up no line.
    EXPECT_EQ(tooltip._textStatusItems[0].text, "Stab Attack +12");
    EXPECT_EQ(tooltip._textStatusItems[2].text, "Strength +3");
    EXPECT_EQ(tooltip._colors[0], UIItemCombatStatus::kColorPlus);
    // Only the number is looked for, so the wording around it may change; the whole text is
    // printed if the search fails.
    EXPECT_NE(tooltip._textStatusItems[3].text.find("+2.40"), std::string::npos) << tooltip._textStatusItems[3].text;

    // An empty slot opens nothing; unequipping returns the dagger.
    for (auto& slot : panel._items)
        if (slot->_type == EquipmentSlotType::Head) Click(slot->_btnSelf);
    // The click on the empty head slot left the tooltip on the weapon, and so the unequip that
    // follows takes off the dagger.
    EXPECT_EQ(tooltip._slot, EquipmentSlotType::Weapon);
    Click(tooltip._btnUnequip);
    EXPECT_FALSE(tooltip.shown);
    EXPECT_FALSE(weapon->_goEquip);
    // The count is 1 again because the worn piece went back among the items; the Equip below needs
    // it there.
    EXPECT_EQ(items.GetItemCount(ItemType::BronzeDagger), 1);

    // "EquipInfo" sums the worn equipment only.
    ASSERT_TRUE(items.Equip(ItemType::BronzeDagger, 1));
    Click(panel._btnEquipInfo);
    auto* info = UIViewManager::CheckView<UIViewEquipInfo>("EquipInfo");
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->IsShown());
    // The lines are picked by type. Stab attack is the dagger's 12, without the plus sign the
    // tooltip adds, and defence is 0 because the dagger gives none.
    for (const UIItemCombatStatus& line : info->_items) {
        if (line._type == StatusType::StabAttack) {
            EXPECT_EQ(line._text.text, "12");
        }
        if (line._type == StatusType::Defence) {
            EXPECT_EQ(line._text.text, "0");
        }
    }
}

TEST_F(CombatScreenTest, StyleButtonsSwitchTheTrainedStyleOrKeepItForTheNextFight) {
    // The three styles sit in a fixed order: attack, strength, defence.
    ButtonCombatSkill& attack = *screen->field->styles[0];
    ButtonCombatSkill& strength = *screen->field->styles[1];
    ButtonCombatSkill& defence = *screen->field->styles[2];
    EXPECT_EQ(defence._btnSelf.id, "combat.style.Defence");
    // Outside a fight the choice is kept and marked.
    EXPECT_TRUE(attack._goOn);
    Click(defence._btnSelf);
    // Choosing a style does not start a fight by itself; the skill stays at 0 and the choice goes
    // into LatestBattleType.
    EXPECT_EQ(TaskSkill(), 0);
    EXPECT_EQ(Data().Task->LatestBattleType, static_cast<int>(SkillType::Defence));
    EXPECT_TRUE(defence._goOn);
    EXPECT_FALSE(attack._goOn);

    Fight("Golbin");
    // The fight was started without naming a style, so Defence can only come from the choice
    // stored earlier.
    EXPECT_EQ(TaskSkill(), static_cast<int>(SkillType::Defence));
    Click(strength._btnSelf);
    // During a fight the click changes the trained skill at once, while the task key stays the
    // same, so the monster is kept. The mark moves along and leaves the old button.
    EXPECT_EQ(TaskSkill(), static_cast<int>(SkillType::Strength));
    EXPECT_EQ(TaskKey(), "Golbin");
    EXPECT_TRUE(strength._goOn);
    EXPECT_FALSE(defence._goOn);
}

TEST_F(CombatScreenTest, TheFoodButtonEatsOrOpensTheChoiceWhichEquipsAWholeStack) {
    ButtonFood& food = *screen->field->food;
    // No food is equipped at the start, which is why the first click opens the choice instead of
    // eating.
    EXPECT_TRUE(food._goEmpty);
    ItemManager& items = ItemManager::Instance();
    // The logs are added so that the list has something to leave out; with shrimp alone, a list of
    // all items would look the same.
    items.AddItem(ItemType::NormalLogs, 3);
    items.AddItem(ItemType::Shrimp, 5);
    Click(food._btnSelf);
    auto* select = UIViewManager::CheckView<UIViewSelectFood>("SelectFood");
    ASSERT_NE(select, nullptr);
    ASSERT_TRUE(select->IsShown());
    ASSERT_EQ(select->shownCount, 1u);  // the logs are no food
    EXPECT_EQ(select->_items[0]->_btnSelf.id, "SelectFood.item.Shrimp");
    EXPECT_EQ(select->_items[0]->_textCount.text, "5");
    // This 5 is the healing of one shrimp and just happens to equal the stack size in the line
    // above.
    EXPECT_EQ(select->_items[0]->_textHp.text, LocalizeFormat("Text_FoodHp", 5));

    Click(select->_items[0]->_btnSelf);
    EXPECT_FALSE(select->IsShown());
    // All five pieces move from the items to the button: the count falls from 5 to 0 and the
    // button shows 5.
    EXPECT_EQ(items.GetItemCount(ItemType::Shrimp), 0);
    EXPECT_TRUE(food._goFood);
    EXPECT_EQ(food._textCount.text, "5");
    EXPECT_EQ(food._textHp.text, LocalizeFormat("Text_FoodHp", 5));

    // At full hit points nothing is eaten; below them one piece is.
    Click(food._btnSelf);
    EXPECT_EQ(food._textCount.text, "5");
    // Below the maximum one piece is eaten: 50 + 5 gives 55 hit points, and the stack goes from 5
    // to 4.
    Player().HP.SetValue(50.0f);
    Click(food._btnSelf);
    EXPECT_EQ(food._textCount.text, "4");
    EXPECT_FLOAT_EQ(Player().HP.Value(), 55.0f);
    EXPECT_FALSE(select->IsShown());
    // The find button always opens the choice.
    Click(food._btnFind);
    EXPECT_TRUE(select->IsShown());
    // The list is empty because the remaining shrimp are in the food slot and the logs do not
    // count.
    EXPECT_EQ(select->shownCount, 0u);
}

TEST_F(CombatScreenTest, PresetsShowWhileUnlockedAndSwitchThePreset) {
    // The three preset buttons exist from the start, and locked ones are merely not shown, so they
    // can be indexed before anything is unlocked.
    auto& presets = screen->equipmentPage->presets;
    ASSERT_EQ(presets.size(), 3u);
    EXPECT_TRUE(presets[0]->shown);
    EXPECT_TRUE(presets[0]->_goOn);
    EXPECT_FALSE(presets[1]->shown);
    // The value is the highest unlocked index, not a count: 1 shows the buttons 0 and 1 and keeps
    // 2 hidden. The buttons follow the change directly, without a frame in between.
    Data().Equipment->UnlockedPreset.SetValue(1);
    EXPECT_TRUE(presets[1]->shown);
    EXPECT_FALSE(presets[2]->shown);
    Click(presets[1]->_btnSelf);
    // The click writes the preset into the saved equipment data, and the mark moves from the first
    // button to the second.
    EXPECT_EQ(Data().Equipment->CurrentPreset.Value(), 1);
    EXPECT_TRUE(presets[1]->_goOn);
    EXPECT_FALSE(presets[0]->_goOn);
}

TEST_F(CombatScreenTest, TheDropTableListsDropsByWeightAndPlacesTheListByTheBones) {
    // The drops open from the area list, so no fight is needed to look at them.
    Click(MonsterRow("GolbinVillage", "Golbin")._btnReward);
    auto* view = UIViewManager::CheckView<UIViewMonsterDrop>("MonsterDrop");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsShown());
    EXPECT_EQ(view->_textName.text, "Golbin");
    EXPECT_TRUE(view->_goAlwayseLoot);
    EXPECT_EQ(view->_textItemName.text, "Bones");
    // With the bones block above it the list starts at 750; the monster without bones below gets
    // 650.
    EXPECT_FLOAT_EQ(view->_layoutTop, 750.0f);
    ASSERT_EQ(view->shownCount, 6u);
    // Weights 30, 30, 20, 10, 6, 4; equal weights keep the table's order.
    const char* order[] = {"CopperOre", "TinOre", "PotatoSeeds", "BronzeDagger", "BronzeHelmet", "BronzeArrows"};
    // The ASSERT on the count guards this indexing. The index is printed on failure, so a wrong
    // order shows where it begins.
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(view->_items[i].itemKey, order[i]) << i;
    // Amounts are drawn up to but excluding the table's maximum: arrows 5..15, ore 1..2.
    EXPECT_EQ(view->_items[5]._textCount.text, LocalizeFormat("Text_Maximum", 15));
    // The rows are already sorted by weight, so index 5 is the arrows and index 0 the copper ore.
    // The text names the largest amount that can drop, one less than the table's maximum.
    EXPECT_EQ(view->_items[0]._textCount.text, LocalizeFormat("Text_Maximum", 2));
    Click(view->_btnClose2);

    // A monster without bones hides the block; the rows shrink to its drops.
    view->Show(false, std::make_shared<MonsterDropArgs>("Scarecrow").get());
    // The arguments object is gone once the Show statement ends, so these checks read what the
    // view took from it during the call.
    EXPECT_FALSE(view->_goAlwayseLoot);
    EXPECT_FLOAT_EQ(view->_layoutTop, 650.0f);
    // The expected count comes from the game data, so adding drops to this monster does not break
    // the test.
    EXPECT_EQ(view->shownCount, GameData::Get<Monster>("Scarecrow")->DropItems.size());
    // A null monster is allowed and clears the list to no rows.
    view->SetView(nullptr);
    EXPECT_EQ(view->shownCount, 0u);
}

// ---------------------------------------------------------------- the area list on a small table

class CombatAreaListTest : public test::GameTest {
protected:
    // The order matters: the small tables and the texts must be in place before the screen is
    // built, because the area list makes its rows from them. The root uses a store in memory, so
    // no saved file takes part.
    void SetUp() override {
        GameTest::SetUp();
        test::LoadDesignData(kAreas);
        test::CreateRootWithMemoryStore();
        Localization::Instance().SetTable({{"Name_Meadow", "Meadow"},
                                           {"Name_Swamp", "Swamp"},
                                           {"Text_VeryEasy", "Very easy"},
                                           {"Text_Hard", "Hard"},
                                           {"Text_CombatLevel", "Level {0}"}});
        screen = BuildScreen(holder);
        ASSERT_NE(screen, nullptr);
    }
    void TearDown() override {
        // The text table belongs to a single shared instance. Without the reset, the five texts
        // set here would remain for the tests that run afterwards.
        Localization::Instance().Reset();
        GameTest::TearDown();
    }

    // Makes one monster entry in which name, area, level and hit points vary and the rest is
    // fixed. It returns no comma at the end, so the caller joins the entries. The strings are
    // inserted as they are, without escaping, so they must not contain quotes.
    static std::string MonsterJson(const std::string& name, const std::string& area, int level, int hp) {
        return "\"" + name + R"(": {"CombatLevel": )" + std::to_string(level) + R"(, "AttackType": 0, "FinalMaxHp": )" +
               std::to_string(hp) +
               R"(, "DamageMax": 2, "Accuracy": 100, "FinalMeleeEvasion": 100, "FinalRangeEvasion": 100,
                "FinalMagicEvasion": 100, "MinCoins": 1, "MaxCoins": 2, "DifficultyIndex": 1, "FinalAtkDelay": 3.0,
                "FinalDamageReduction": 0.0, "DropProbability": 0.0, "Name": ")" +
               name + R"(", "BonesName": "", "Locations": ")" + area +
               R"(", "DropPropCountMin": [], "DropPropCountMax": [], "DropWeights": [], "DropItems": []})";
    }
    // Each entry serves a check. "Empty" has no monster and must not be listed, and "Murky" is no
    // known difficulty. Swampling stands between Rat and Crow, so collecting the monsters of
    // Meadow has to skip it and still keep the order Rat, Crow, Fox.
    static inline const std::string kAreas =
        R"({"Combat_Area": {
          "Meadow": {"Index": 0, "Name": "Meadow", "Type": "Combat", "MinDifficulty": "VeryEasy", "MaxDifficulty": "Hard"},
          "Empty":  {"Index": 1, "Name": "Empty", "Type": "Combat", "MinDifficulty": "Easy", "MaxDifficulty": "Easy"},
          "Swamp":  {"Index": 2, "Name": "Swamp", "Type": "Combat", "MinDifficulty": "Murky", "MaxDifficulty": "Hard"}},
          "Monster": {)" +
        MonsterJson("Rat", "Meadow", 2, 12) + "," + MonsterJson("Swampling", "Swamp", 9, 40) + "," +
        MonsterJson("Crow", "Meadow", 3, 20) + "," + MonsterJson("Fox", "Meadow", 5, 30) + "}}";

    GameObject* holder = nullptr;
    UIViewCombat* screen = nullptr;
};

TEST_F(CombatAreaListTest, AreasWithoutMonstersAreLeftOutAndAnAreaFoldsOutToItsRows) {
    // Three areas are in the table but two rows are expected. The ASSERT protects the two index
    // accesses after it.
    auto& rows = screen->areaList->items;
    ASSERT_EQ(rows.size(), 2u);
    UIItemCombatArea& meadow = *rows[0];
    UIItemCombatArea& swamp = *rows[1];
    EXPECT_EQ(meadow._data->Name, "Meadow");
    EXPECT_EQ(swamp._data->Name, "Swamp");
    EXPECT_EQ(meadow._btnSelf.id, "combat.area.Meadow");
    EXPECT_EQ(meadow._textName.text, "Meadow");
    EXPECT_EQ(meadow._textDifficulty_0.text, "Very easy");
    EXPECT_EQ(meadow._textDifficulty_1.text, "Hard");
    // Each difficulty picture takes its difficulty's colour; an unknown name keeps the colour.
    EXPECT_EQ(meadow._imageDifficulty_0, meadow._colorVeryEasy);
    EXPECT_EQ(meadow._imageDifficulty_1, meadow._colorHard);
    EXPECT_EQ(swamp._imageDifficulty_0, UIItemCombatArea::kNeutral);
    EXPECT_EQ(swamp._imageDifficulty_1, swamp._colorHard);
    // No monster rows exist before the first unfolding, and the closed panel has no height.
    EXPECT_FLOAT_EQ(meadow.panelHeight, 0.0f);
    EXPECT_TRUE(meadow.items.empty());

    // Three monsters fold out to 3 x 200 + 125 over 0.3 s, in table order.
    FrameScheduler::Instance().Tick(0.3f);
    // Clicks and ticks are given by hand here, because the test has to look at the panel in the
    // middle of its movement, which Settle would skip.
    meadow._btnSelf.Click();
    EXPECT_TRUE(meadow._isExpanded);
    // The target is set by the click itself, while the height changes only as frames pass.
    EXPECT_FLOAT_EQ(meadow.panelTarget, 725.0f);
    FrameScheduler::Instance().Tick(0.15f);
    // Half of the 0.3 s has passed, so the height lies strictly between the ends. The test leaves
    // open which curve it follows.
    EXPECT_GT(meadow.panelHeight, 0.0f);
    EXPECT_LT(meadow.panelHeight, 725.0f);
    FrameScheduler::Instance().Tick(0.2f);
    // 0.15 + 0.2 gives 0.35 s, past the end of the movement, and the height stops exactly at the
    // target instead of running beyond it.
    EXPECT_FLOAT_EQ(meadow.panelHeight, 725.0f);
    ASSERT_EQ(meadow.items.size(), 3u);
    EXPECT_EQ(meadow.items[0]->_data->Name, "Rat");
    EXPECT_EQ(meadow.items[1]->_data->Name, "Crow");
    // Index 2 is Fox. The level 5 is put into the pattern "Level {0}" from the small text table.
    EXPECT_EQ(meadow.items[2]->_textLevel.text, "Level 5");
    EXPECT_EQ(meadow.items[2]->_textHp.text, "30");
    EXPECT_EQ(meadow.items[2]->_btnCombat.id, "combat.monster.Fox");
    EXPECT_EQ(meadow.items[2]->_btnReward.id, "combat.monster.Fox.drops");

    // Folding in goes back to 0 and keeps the rows for the next time.
    FrameScheduler::Instance().Tick(0.3f);
    meadow._btnSelf.Click();
    FrameScheduler::Instance().Tick(0.31f);
    EXPECT_FLOAT_EQ(meadow.panelHeight, 0.0f);
    // The address of the first row is remembered while the panel is closed, to compare it after
    // the next unfolding.
    UIItemCombatAreaMonster* first = meadow.items[0];
    FrameScheduler::Instance().Tick(0.3f);
    meadow._btnSelf.Click();
    // Still three rows and not six, and the first has the same address: the second unfolding
    // reuses the rows instead of building or appending new ones.
    EXPECT_EQ(meadow.items.size(), 3u);
    EXPECT_EQ(meadow.items[0], first);
}

}  // namespace
}  // namespace ag
