// The woodcutting screen without a window: cards follow the level lock and the
// trees being cut, clicks choose trees through the woodcutting manager, and the
// panel shows every tree being cut with the slowest time and the main tree's
// experience.
#include <gtest/gtest.h>

#include <string>

#include "stats/StatusManager.h"
#include "core/persistence/DataSkill.h"
#include "core/persistence/DataSkillset.h"
#include "core/persistence/DataTask.h"
#include "core/persistence/UserDataManager.h"
#include "data/DesignData.h"
#include "data/GameData.h"
#include "platform/FrameScheduler.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "skills/SkillManager.h"
#include "support/GameFixture.h"
#include "tasks/TaskManager.h"
#include "tasks/WoodcuttingManager.h"
#include "ui/ViewRegistration.h"
#include "ui/UICanvas.h"
#include "ui/screens/ScreenManager.h"
#include "ui/views/woodcutting/UIViewWoodcutting.h"
#include "ui/widgets/ImageEXP.h"
#include "ui/widgets/ImageItem.h"
#include "ui/widgets/ImageSecond.h"
#include "ui/widgets/SliderSkillMastery.h"
#include "ui/widgets/TextSkillMastery.h"

namespace ag {
namespace {

// Oak needs level 10; the level table reaches 10 at 900 experience.
constexpr const char* kTrees = R"json({
  "Contents_Woodcutting": {
    "NormalTree": {"Level": 1, "Count": 1, "XP": 10, "CutTime": 3, "SpecialRewardCount": 1,
                   "SpecialRewardPercentage": 0.0, "MasteryX2Percentage": 0.0,
                   "Name": "NormalTree", "Reward": "NormalLogs", "SpecialReward": "BirdsNest"},
    "OakTree":    {"Level": 10, "Count": 2, "XP": 15, "CutTime": 5, "SpecialRewardCount": 1,
                   "SpecialRewardPercentage": 0.0, "MasteryX2Percentage": 0.0,
                   "Name": "OakTree", "Reward": "OakLogs", "SpecialReward": "BirdsNest"},
    "WillowTree": {"Level": 1, "Count": 3, "XP": 20, "CutTime": 4, "SpecialRewardCount": 1,
                   "SpecialRewardPercentage": 0.0, "MasteryX2Percentage": 0.0,
                   "Name": "WillowTree", "Reward": "WillowLogs", "SpecialReward": "BirdsNest"}
  },
  "Pool_Checkpoints": {
    "Woodcutting_0": {"Index": 0, "PoolXP": 1000, "PoolPer": 0.1, "Skill": "Woodcutting", "Apply_Status": ""},
    "Woodcutting_1": {"Index": 1, "PoolXP": 100000, "PoolPer": 1.0, "Skill": "Woodcutting", "Apply_Status": ""}
  },
  "SkillLevel": {
    "1": {"Level": 1, "Exp": 0}, "2": {"Level": 2, "Exp": 100}, "3": {"Level": 3, "Exp": 200},
    "4": {"Level": 4, "Exp": 300}, "5": {"Level": 5, "Exp": 400}, "6": {"Level": 6, "Exp": 500},
    "7": {"Level": 7, "Exp": 600}, "8": {"Level": 8, "Exp": 700}, "9": {"Level": 9, "Exp": 800},
    "10": {"Level": 10, "Exp": 900}, "11": {"Level": 11, "Exp": 100000000}
  },
  "MasteryLevel": {
    "1": {"Level": 1, "Exp": 0}, "2": {"Level": 2, "Exp": 100}, "3": {"Level": 3, "Exp": 100000000}
  }
})json";

// Each call looks the task data up afresh, so tests read whatever user data is current. The
// pointers are dereferenced unchecked: call this only once SetUp has run.
DataTask& Task() { return *UserDataManager::GetData()->Task; }
// The lookup result is dereferenced without a check, so `name` must be a key of the loaded tree
// table.
const Contents_Woodcutting& Tree(const char* name) { return *GameData::Get<Contents_Woodcutting>(name); }
WoodcuttingManager& Manager() { return WoodcuttingManager::Instance(); }

// Builds the screen through its registered factory, without a canvas, for each test. Tests act
// through Click(), the managers or the task data, then read the cards and the panel directly.
class WoodcuttingScreenTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The table goes in before the screen exists, because the cards and the level lock are
        // derived from it.
        test::LoadDesignData(kTrees);
        test::CreateRootWithMemoryStore();
        // Only the keys these tests read are given. The placeholder takes the number: NormalTree's
        // XP of 10 becomes "10 XP", and OakTree's level becomes "Level 10".
        Localization::Instance().SetTable({{"Text_Level", "Level {0}"},
                                           {"Text_XP", "{0} XP"},
                                           {"Name_NormalTree", "Normal Tree"},
                                           {"Name_OakTree", "Oak Tree"},
                                           {"Name_WillowTree", "Willow Tree"}});
        holder = GameObject::CreateRoot("ScreenHolder");
        // A fatal assertion here skips the test body but not TearDown, which is why `holder` is
        // set before the first assertion.
        const ScreenRegistry::Factory* factory = ScreenRegistry::Find(SkillType::Woodcutting);
        ASSERT_NE(factory, nullptr);
        screen = dynamic_cast<UIViewWoodcutting*>((*factory)(*holder));
        ASSERT_NE(screen, nullptr);
        // Every test thus begins with started widgets and a filled screen. Card() relies on this,
        // since it needs at least one entry in `items`.
        holder->StartComponents();
        screen->Initialize();
    }
    void TearDown() override {
        // The screen goes first, with its holder, while the texts and game state it was built on
        // still exist.
        GameObject::Destroy(holder);
        Localization::Instance().Reset();
        GameTest::TearDown();
    }

    // Finds a card by its table name, not its localized one, skipping cards without data. For an
    // unknown name it records a failure and returns the first card, so the caller still gets a
    // valid reference; that needs a non-empty `items`.
    UIItemWoodcutting& Card(const std::string& name) {
        for (UIItemWoodcutting* card : screen->items)
            if (card->_data && card->_data->Name == name) return *card;
        ADD_FAILURE() << "no card for " << name;
        return *screen->items.front();
    }
    // A click after the quiet period of the previous one.
    void Click(const std::string& name) {
        // Passing 0.3 seconds gets beyond the quiet period that would swallow the click. It also
        // finishes a frame, so work deferred to the end of the frame runs before the click.
        FrameScheduler::Instance().Tick(0.3f);
        Card(name)._btnClicked.Click();
    }
    // `count` includes the main tree, while the stat holds only the additional ones: 3 trees are
    // stored as 2.0, and 1 tree as 0. The manager must then be told to work out its limit again.
    void AllowTrees(int count) {
        StatusManager::Instance().PlayerStatus().Set(StatusType::WoodcuttingMultiTree, static_cast<float>(count - 1));
        Manager().UpdateMaxCuttingCount();
    }
    UIItemCurrentWoodcutting& Panel() { return *screen->_currentWoodcutting; }
    // Compares the skill alone, so it is true whichever tree is being cut. Tests that care which
    // one read CurrentTaskInfo or ask the card.
    bool IsCutting() { return Task().CurrentSkillType.Value() == static_cast<int32_t>(SkillType::Woodcutting); }

    // The holder owns the screen; `screen` is a borrowed pointer that is dead once the holder is
    // destroyed.
    GameObject* holder = nullptr;
    UIViewWoodcutting* screen = nullptr;
};

TEST_F(WoodcuttingScreenTest, OneCardPerTreeInTableOrderWithItsTexts) {
    // A 10% shorter interval turns NormalTree's 3 seconds into 3 * 0.9 = 2.7. The stat changes
    // after SetUp has filled the cards, so Refresh() is called to bring the new time into the
    // text.
    StatusManager::Instance().PlayerStatus().Set(StatusType::WoodcuttingIntervalPercentage, -0.1f);
    screen->Refresh();
    ASSERT_EQ(screen->items.size(), 3u);
    EXPECT_EQ(screen->items[0]->_data->Name, "NormalTree");
    EXPECT_EQ(screen->items[2]->_data->Name, "WillowTree");

    UIItemWoodcutting& normal = Card("NormalTree");
    EXPECT_EQ(normal._textSecond.text, "2.7s");
    EXPECT_EQ(normal._textName.text, "Normal Tree");
    EXPECT_EQ(normal._textEXP.text, "10 XP");
    EXPECT_EQ(normal._btnClicked.id, "woodcutting.tree.NormalTree");
    EXPECT_EQ(normal._textSkillMastery->_targetKey.Value(), std::string("NormalTree"));
    EXPECT_EQ(normal._sliderSkillMastery->_targetKey.Value(), std::string("NormalTree"));
    ASSERT_TRUE(normal._imageWood.has_value());
    EXPECT_EQ(normal._imageWood->resourcePath, "Images/item/NormalTree");

    // Refreshing reuses the cards.
    UIItemWoodcutting* first = screen->items[0];
    screen->Initialize();
    EXPECT_EQ(screen->items.size(), 3u);
    EXPECT_EQ(screen->items[0], first);
}

TEST_F(WoodcuttingScreenTest, ALockedTreeIgnoresClicksUntilTheLevelIsReached) {
    // The same card reference is kept to the end, which shows that unlocking updates the existing
    // card instead of needing a new one.
    UIItemWoodcutting& oak = Card("OakTree");
    EXPECT_TRUE(oak.IsLocked());
    EXPECT_FALSE(Card("NormalTree").IsLocked());
    EXPECT_EQ(oak._textLockedLevel.text, "Level 10");

    // The click comes after the quiet period, so only the lock can be what stops it.
    Click("OakTree");
    EXPECT_FALSE(IsCutting());
    EXPECT_FALSE(oak.IsCutting());

    // Level 9 still locks it; level 10 removes the veil without reopening the screen.
    SkillManager::Instance().AddExp(SkillType::Woodcutting, 800);
    EXPECT_TRUE(oak.IsLocked());
    // 800 + 100 = 900 is exactly the threshold of level 10, so reaching the required level is
    // enough; it need not be passed.
    SkillManager::Instance().AddExp(SkillType::Woodcutting, 100);
    ASSERT_EQ(SkillManager::Instance().GetSkillLevel(SkillType::Woodcutting), 10);
    EXPECT_FALSE(oak.IsLocked());

    Click("OakTree");
    EXPECT_TRUE(IsCutting());
    EXPECT_EQ(Task().CurrentTaskInfo.Value(), std::string("OakTree"));
    EXPECT_TRUE(oak.IsCutting());
}

// What a second click means depends on the limit. With one tree allowed it starts the same tree
// over; with two or more it takes the tree out, and as it was the only one, cutting ends.
TEST_F(WoodcuttingScreenTest, ClickingTheCutTreeAgainRestartsItAloneAndStopsItWithTheMultiTreeBonus) {
    struct Case {
        int allowedTrees;
        bool cuttingAfterSecondClick;
    };
    // Both cases run on one fixture, so each has to leave nothing being cut for the next.
    for (const Case c : {Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.allowedTrees);
        AllowTrees(c.allowedTrees);
        Click("NormalTree");
        ASSERT_TRUE(IsCutting());
        EXPECT_TRUE(Card("NormalTree").IsCutting());
        EXPECT_TRUE(Panel().IsCutting());

        // Moves the remaining time away from the full 3 seconds; otherwise a restart could not be
        // told from a click that did nothing.
        Manager().TaskTime.SetValue(1.0f);
        Click("NormalTree");
        EXPECT_EQ(IsCutting(), c.cuttingAfterSecondClick);
        EXPECT_EQ(Card("NormalTree").IsCutting(), c.cuttingAfterSecondClick);
        EXPECT_EQ(Panel().IsCutting(), c.cuttingAfterSecondClick);
        if (c.cuttingAfterSecondClick) {
            // NormalTree's full CutTime again, as no interval bonus is set here. Without a restart
            // it would still read 1.
            EXPECT_FLOAT_EQ(Manager().TaskTime.Value(), 3.0f);
        }
        // Clears the tree left running by the first case, so that the next case's first click
        // starts it rather than counting as a second click.
        TaskManager::Instance().SetTaskNone();
    }
}

TEST_F(WoodcuttingScreenTest, AQuickSecondClickIsIgnored) {
    // Two trees must be allowed for this to prove anything: with a limit of one, an accepted
    // second click would restart the tree and IsCutting() would be true either way.
    AllowTrees(2);
    Click("NormalTree");
    Card("NormalTree")._btnClicked.Click();  // within the quiet period: would stop the tree
    EXPECT_TRUE(IsCutting());
    Click("NormalTree");
    EXPECT_FALSE(IsCutting());
}

TEST_F(WoodcuttingScreenTest, ThePanelShowsEveryTreeBeingCutWithTheSlowestTimeAndTheMainTreesExperience) {
    // A high mastery level of the main tree makes the two trees' expected mastery differ.
    UserDataManager::GetData()->Skillset->GetSkill(SkillType::Woodcutting).GetMastery("NormalTree").SetLevel(20);
    // With nothing being cut the panel shows zeros and hides its progress object, rather than
    // keeping empty texts.
    EXPECT_FALSE(Panel().IsCutting());
    EXPECT_EQ(Panel()._uiSecond->second, 0.0f);
    EXPECT_EQ(Panel()._uiExp->_textCount.text, "0");
    EXPECT_FALSE(Panel()._goProgress[0]->activeSelf());
    EXPECT_FALSE(Panel().IsCutting());

    AllowTrees(3);
    Click("NormalTree");
    Click("WillowTree");
    // CurrentWoodcutting lists only the trees beside the main one. NormalTree, clicked first, is
    // the main tree, so two trees give a count of 1 but two slots.
    ASSERT_EQ(Task().CurrentWoodcutting.Count(), 1);

    UIItemCurrentWoodcutting& panel = Panel();
    EXPECT_TRUE(panel._goProgress[0]->activeSelf());
    EXPECT_TRUE(panel.IsCutting());
    // The main tree takes slot 0 and the others follow in the order they were added. Each slot
    // shows its own tree's Reward and Count: 1 log for NormalTree, 3 for WillowTree.
    ASSERT_EQ(panel.VisibleSlotCount(), 2);
    EXPECT_EQ(panel._uiItems[0]->itemType, ItemType::NormalLogs);
    EXPECT_EQ(panel._uiItems[0]->_textCount.text, "1");
    EXPECT_EQ(panel._uiItems[1]->itemType, ItemType::WillowLogs);
    EXPECT_EQ(panel._uiItems[1]->_textCount.text, "3");
    EXPECT_TRUE(panel._uiMasteryExps[1]->gameObject()->activeSelf());

    // Each slot's mastery uses its own tree and cut time; only the main tree's proficiency is shown.
    SkillManager& skills = SkillManager::Instance();
    const int32_t normalMastery = skills.GetMateryEXP(SkillType::Woodcutting, "NormalTree", 3.0f);
    const int32_t willowMastery = skills.GetMateryEXP(SkillType::Woodcutting, "WillowTree", 4.0f);
    // If both values were equal, a panel that used one tree's mastery for both slots would pass
    // unnoticed.
    ASSERT_NE(normalMastery, willowMastery);
    EXPECT_EQ(panel._uiMasteryExps[0]->kind, SkillExpType::SkillMastery);
    EXPECT_EQ(panel._uiMasteryExps[0]->_textCount.text, std::to_string(normalMastery));
    EXPECT_EQ(panel._uiMasteryExps[1]->_textCount.text, std::to_string(willowMastery));
    // The slowest tree sets the time: the larger of 3 and 4 seconds.
    EXPECT_EQ(panel._uiSecond->second, 4.0f);
    EXPECT_EQ(panel._uiExp->kind, SkillExpType::SkillExp);
    // NormalTree's 10 alone, not 10 + 20 with WillowTree's share.
    EXPECT_EQ(panel._uiExp->_textCount.text, "10");
    EXPECT_EQ(panel._uiProficiencyExps->kind, SkillExpType::SkillProficiency);
    // Proficiency is derived from the main tree's mastery experience, so it takes `normalMastery`
    // and not the sum of both slots.
    EXPECT_EQ(panel._uiProficiencyExps->_textCount.text,
              std::to_string(skills.GetProficiencyEXP(SkillType::Woodcutting, normalMastery)));

    // A third tree needs a third slot.
    Click("OakTree");  // locked: nothing changes
    EXPECT_EQ(panel.VisibleSlotCount(), 2);
    // 900 experience from zero gives level 10 at once, which unlocks OakTree; the same click then
    // works.
    SkillManager::Instance().AddExp(SkillType::Woodcutting, 900);
    Click("OakTree");
    EXPECT_EQ(panel.VisibleSlotCount(), 3);
    EXPECT_EQ(panel._uiItems[2]->itemType, ItemType::OakLogs);
    // OakTree's 5 seconds are now the longest of 3, 4 and 5.
    EXPECT_EQ(panel._uiSecond->second, 5.0f);
}

// Nothing is clicked, ticked or refreshed by hand here: each change is checked right after it is
// made, so cards and panel must react to the task data within the same call.
TEST_F(WoodcuttingScreenTest, TheScreenFollowsTaskChangesMadeElsewhere) {
    AllowTrees(3);
    Manager().TrySetTask(Tree("NormalTree"));
    EXPECT_TRUE(Card("NormalTree").IsCutting());
    EXPECT_TRUE(Panel().IsCutting());

    // Written straight into the task data, past the manager, to show that the screen listens to
    // the list itself and not to the manager's calls.
    Task().CurrentWoodcutting.Add("WillowTree");
    EXPECT_TRUE(Card("WillowTree").IsCutting());
    EXPECT_EQ(Panel().VisibleSlotCount(), 2);

    Task().CurrentWoodcutting.Remove("WillowTree");
    EXPECT_FALSE(Card("WillowTree").IsCutting());
    EXPECT_EQ(Panel().VisibleSlotCount(), 1);

    // Ending the main task empties the panel too, down to zero visible slots.
    TaskManager::Instance().SetTaskNone();
    EXPECT_FALSE(Card("NormalTree").IsCutting());
    EXPECT_FALSE(Panel().IsCutting());
    EXPECT_EQ(Panel().VisibleSlotCount(), 0);
}

TEST_F(WoodcuttingScreenTest, AMasteryLevelOfTheMainTreeRefreshesThePanelOnceAtTheEndOfTheFrameWhileShown) {
    Click("NormalTree");
    SkillManager& skills = SkillManager::Instance();
    auto& mastery = UserDataManager::GetData()->Skillset->GetSkill(SkillType::Woodcutting).GetMastery("NormalTree");
    // A copy of the text at the starting mastery level, kept to compare with after the level has
    // gone up and come back.
    const std::string before = Panel()._uiMasteryExps[0]->_textCount.text;

    mastery.SetLevel(20);
    EXPECT_EQ(Panel()._uiMasteryExps[0]->_textCount.text, before);  // not before the frame ends
    // A tick of zero seconds ends the frame, and with it runs the deferred refresh, without moving
    // the cutting time on.
    FrameScheduler::Instance().Tick(0.0f);
    EXPECT_EQ(Panel()._uiMasteryExps[0]->_textCount.text,
              std::to_string(skills.GetMateryEXP(SkillType::Woodcutting, "NormalTree", 3.0f)));
    // Makes sure level 20 really gives another number than the start; otherwise the checks around
    // it would pass with no refresh at all.
    ASSERT_NE(Panel()._uiMasteryExps[0]->_textCount.text, before);

    // Hidden, the panel ignores the level; it is filled again with the screen.
    screen->SetActive(false);
    mastery.SetLevel(1);
    FrameScheduler::Instance().Tick(0.0f);
    // The level is back at 1, yet the text still shows level 20's value, since a hidden panel
    // skips the refresh.
    EXPECT_NE(Panel()._uiMasteryExps[0]->_textCount.text, before);
    screen->SetActive(true);
    // Becoming active is followed by Initialize(), which fills the panel from the current level
    // and so brings back the starting text.
    screen->Initialize();
    EXPECT_EQ(Panel()._uiMasteryExps[0]->_textCount.text, before);
}

}  // namespace
}  // namespace ag

namespace ag {
namespace {

// The screen as the canvas composes it: opening woodcutting from the menu fills
// it with the shipped trees, starts its widgets, and a card click starts cutting.
TEST(WoodcuttingCanvasTest, TheSkillScreenHolderShowsAndInitializesTheScreen) {
    // This test has no fixture, so it resets the game itself at both ends.
    test::ResetGame();
    test::LoadShippedDesignData();
    test::CreateRootWithMemoryStore();
    GameObject* canvas = UICanvas::Build();
    ASSERT_NE(canvas, nullptr);
    // The screen is already part of the canvas before any skill is chosen; SetScreen() below shows
    // and fills it.
    auto* screen = canvas->GetComponentInChildren<UIViewWoodcutting>(true);
    ASSERT_NE(screen, nullptr);

    ScreenManager::SetScreen(SkillType::Woodcutting);
    ASSERT_TRUE(screen->gameObject()->activeInHierarchy());
    // The expected number comes from the loaded table, so adding trees to the shipped data does
    // not break the test.
    ASSERT_EQ(screen->items.size(), GameData::Count<Contents_Woodcutting>());
    UIItemWoodcutting& first = *screen->items.front();
    EXPECT_TRUE(first._textSkillMastery->started());
    EXPECT_FALSE(first._textSkillMastery->_text.text.empty());

    // Lets the quiet period pass, as Click() does in the fixture above.
    FrameScheduler::Instance().Tick(0.3f);
    first._btnClicked.Click();
    // Compared as an optional, so a task without a tree fails the check instead of being
    // dereferenced.
    EXPECT_EQ(UserDataManager::GetData()->Task->CurrentTaskInfo.Value(), std::optional<std::string>(first._data->Name));
    EXPECT_TRUE(first.IsCutting());
    EXPECT_TRUE(screen->_currentWoodcutting->IsCutting());

    // The canvas goes before the game state that its widgets follow.
    UICanvas::Destroy();
    test::ResetGame();
}

}  // namespace
}  // namespace ag
