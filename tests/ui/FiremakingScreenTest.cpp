// The firemaking screen and "SelectWood" without a window, in the built
// canvas with the shipped design data: the empty state, the logs offered,
// the numbers of the chosen log, the burn and bonfire buttons with their
// refusals, the bonfire widgets and the Stop button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/NoticeMessages.h"
#include "core/persistence/DataInventory.h"
#include "core/persistence/DataSkill.h"
#include "core/persistence/DataSkillset.h"
#include "core/persistence/DataTask.h"
#include "data/DesignData.h"
#include "data/GameData.h"
#include "skills/SkillManager.h"
#include "stats/StatusManager.h"
#include "support/MessageRecorder.h"
#include "tasks/FiremakingManager.h"
#include "tasks/TaskManager.h"
#include "ui/UIViewManager.h"
#include "ui/UiTestSupport.h"
#include "ui/screens/ScreenManager.h"
#include "ui/views/firemaking/UIViewFiremaking.h"
#include "ui/views/firemaking/UIViewSelectWood.h"
#include "ui/widgets/ImageEXP.h"
#include "ui/widgets/ImageSecond.h"
#include "ui/widgets/SliderBonfire.h"
#include "ui/widgets/SliderTask.h"
#include "ui/widgets/TextFiremakingCampfire.h"
#include "ui/widgets/TextSkillMastery.h"
#include "util/Format.h"
#include "util/GameUtils.h"
#include "util/LocalizeFormat.h"

namespace ag {
namespace {

// Unlike a screen put on a bare canvas, this one is found in the fully built canvas and opened
// through ScreenManager, so its widgets are those wired up there. State is mostly set directly in
// the player's data, and the screen has to follow it.
class FiremakingScreenTest : public test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        GameObject& canvas = BuiltCanvas();
        // The argument includes inactive objects in the search, as the screen need not be the one
        // on show until SetScreen is called below.
        screen = canvas.GetComponentInChildren<UIViewFiremaking>(true);
        ASSERT_NE(screen, nullptr);
        ScreenManager::SetScreen(SkillType::Firemaking);
        ASSERT_TRUE(screen->gameObject()->activeInHierarchy());
    }

    // A click after the quiet period of the previous one.
    static void Click(UIButton& button) {
        StepSeconds(0.3f);
        button.Click();
    }
    // Returns null if the view was never made, so callers check the result. The visibility check
    // tests the pointer first, because EXPECT_NE does not stop the function.
    UIViewSelectWood* OpenSelectWood() {
        Click(screen->_buttonSelectWood);
        auto* view = UIViewManager::CheckView<UIViewSelectWood>(UIViewSelectWood::kViewName);
        EXPECT_NE(view, nullptr);
        EXPECT_TRUE(view && view->IsShown());
        return view;
    }
    static std::vector<std::string> Offered(const UIViewSelectWood& view) {
        std::vector<std::string> keys;
        for (const SelectWoodEntry* entry : view.ShownEntries()) keys.push_back(entry->data->Name);
        return keys;
    }
    // Adds to what is held rather than setting it: 9 and then 1 make 10.
    void Hold(ItemType log, int64_t count) { Data().Inventory->AddItem(log, count); }
    // Stores the choice straight in the task data, without the popup, so a log can be chosen that
    // is not held or whose level is not reached.
    void Choose(const char* log) { Data().Task->SetSelectedWood(log); }
    // True while any log burns, whichever one is chosen on the screen.
    bool Burning() { return Data().Task->CurrentSkillType.Value() == static_cast<int32_t>(SkillType::Firemaking); }
    DataTask& Task() { return *Data().Task; }

    UIViewFiremaking* screen = nullptr;
};

TEST_F(FiremakingScreenTest, WithoutAChosenLogTheScreenIsEmptyAndBurningAsksForALog) {
    test::MessageRecorder<AnnounceMsg> announced;
    EXPECT_EQ(screen->log, nullptr);
    EXPECT_FALSE(screen->_imageLog.has_value());
    EXPECT_EQ(screen->_textName.text, LocalizeFormat("Text_Firemaking_NoLog"));
    EXPECT_EQ(screen->_uiExp->_textCount.text, "0");
    EXPECT_EQ(screen->_uiMasteryExp->_textCount.text, "0");
    EXPECT_EQ(screen->_uiProficiencyExp->_textCount.text, "0");
    EXPECT_EQ(screen->_imageTime->second, 0.0f);
    EXPECT_FALSE(screen->_goLogDetails->activeSelf());
    EXPECT_FALSE(screen->_textCampfire->isOn);
    // Makes sure that the widget's start has run; otherwise the text checked next would not be its
    // own work.
    EXPECT_TRUE(screen->_textCampfire->started());
    EXPECT_EQ(screen->_textCampfire->_textCampfire.text, LocalizeFormat("Firemaking_BonfireOff"));

    for (UIButton* button : {&screen->_buttonBurn, &screen->_buttonBonfire}) Click(*button);
    ASSERT_EQ(announced.messages.size(), 2u);
    for (const AnnounceMsg& m : announced.messages) {
        // This message arrives as a bare key, while the lack of logs is announced with a text that
        // is already localized.
        EXPECT_EQ(m.msg, "Announce_ChooseALog");
        EXPECT_FALSE(m.isGreen);
        EXPECT_EQ(m.skillType, SkillType::Firemaking);
    }
    EXPECT_FALSE(Burning());
    // The minimum date stands for no bonfire, so an unchanged value proves that none was lit.
    EXPECT_EQ(Task().BonfireEndTime.Value(), DateTime::MinValue());
}

TEST_F(FiremakingScreenTest, SelectWoodOffersHeldLogsOfTheReachedLevelsInTableOrder) {
    // The logs are added out of level order, so the order of the list cannot come from the order
    // in which they entered the inventory.
    Hold(ItemType::OakLogs, 5);     // level 10
    Hold(ItemType::NormalLogs, 3);  // level 1
    Hold(ItemType::WillowLogs, 1);  // level 20
    // Adding zero of an item must not make it count as held, and so it must never be offered.
    Data().Inventory->AddItem(ItemType::TeakLogs, 0);
    struct Case {
        int32_t level;
        std::vector<std::string> offered;
    };
    // Levels 9 and 10 sit on either side of the oak's requirement and show that the level itself
    // is enough.
    const Case cases[] = {
        {1, {"NormalLogs"}},
        {9, {"NormalLogs"}},
        {10, {"NormalLogs", "OakLogs"}},
        {20, {"NormalLogs", "OakLogs", "WillowLogs"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Data().Skillset->GetSkill(SkillType::Firemaking).SetLevel(c.level);
        UIViewSelectWood* view = OpenSelectWood();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Offered(*view), c.offered);
        // Closed again so that the next round opens the view afresh and builds its list for the
        // new level.
        view->Hide(false);
    }

    // A log used up is no longer offered; a choice is stored and closes the view.
    Data().Inventory->AddItem(ItemType::NormalLogs, -3);
    UIViewSelectWood* view = OpenSelectWood();
    ASSERT_EQ(Offered(*view), (std::vector<std::string>{"OakLogs", "WillowLogs"}));
    SelectWoodEntry& oak = *view->ShownEntries().front();
    EXPECT_EQ(oak.button.id, "SelectWood.item.OakLogs");
    EXPECT_EQ(oak.count.text, "5");
    Click(oak.button);
    EXPECT_EQ(Task().SelectedWood.Value(), std::optional<std::string>("OakLogs"));
    EXPECT_FALSE(view->IsShown());
    EXPECT_EQ(screen->log, GameData::Get<Contents_Firemaking>("OakLogs"));
}

TEST_F(FiremakingScreenTest, AChosenLogShowsItsRawBurnTimeAndTheExperienceOfOneBurn) {
    // A faster burn changes the mastery of a burn but not the time shown.
    StatusManager::Instance().PlayerStatus().Set(StatusType::FiremakingIntervalPercentage, -0.5f);
    Hold(ItemType::NormalLogs, 1234);
    Choose("NormalLogs");
    const Contents_Firemaking& log = *GameData::Get<Contents_Firemaking>("NormalLogs");
    SkillManager& skills = SkillManager::Instance();
    // A lambda and not a stored number, because the value depends on the mastery level and is
    // needed again after that level changes.
    const auto mastery = [&] {
        return skills.GetMateryEXP(SkillType::Firemaking, log.Name, FiremakingManager::Instance().GetBurnTime(log));
    };

    EXPECT_TRUE(screen->_imageLog.has_value());
    EXPECT_EQ(screen->_textName.text, LocalizeFormat("Name_NormalLogs"));
    EXPECT_EQ(screen->_textHeld.text, LocalizeFormat("Text_Firemaking_Held", "1,234"));
    EXPECT_EQ(screen->_imageTime->second, static_cast<float>(log.BurnTime));
    EXPECT_EQ(screen->_uiExp->_textCount.text, std::to_string(log.XP));
    EXPECT_EQ(screen->_uiMasteryExp->_textCount.text, std::to_string(mastery()));
    // The proficiency experience is derived from the mastery experience of the burn, not from the
    // log's own XP.
    EXPECT_EQ(screen->_uiProficiencyExp->_textCount.text,
              std::to_string(skills.GetProficiencyEXP(SkillType::Firemaking, mastery())));
    EXPECT_TRUE(screen->_goLogDetails->activeSelf());
    EXPECT_EQ(screen->_textSkillMastery->_targetKey.Value(), std::optional<std::string>("NormalLogs"));
    EXPECT_EQ(screen->_sliderTask->_targetKey, "NormalLogs");

    // A new mastery level refreshes the markers; the held count follows the bank.
    const std::string before = screen->_uiMasteryExp->_textCount.text;
    Data().Skillset->GetSkill(SkillType::Firemaking).GetMastery("NormalLogs").SetLevel(40);
    EXPECT_EQ(screen->_uiMasteryExp->_textCount.text, std::to_string(mastery()));
    // Without this, a marker that never changed could pass if the mastery level had no effect on
    // the value.
    EXPECT_NE(screen->_uiMasteryExp->_textCount.text, before);
    Data().Inventory->AddItem(ItemType::NormalLogs, -1000);
    // 1234 less 1000: the held text follows the inventory although the chosen log stays the same.
    EXPECT_EQ(screen->_textHeld.text, LocalizeFormat("Text_Firemaking_Held", "234"));
}

TEST_F(FiremakingScreenTest, BurningNeedsALogHeldAndTheStopButtonEndsIt) {
    test::MessageRecorder<AnnounceMsg> announced;
    Choose("NormalLogs");
    // None held: refused with the log's name instead of a burn paid for nothing.
    Click(screen->_buttonBurn);
    EXPECT_FALSE(Burning());
    ASSERT_EQ(announced.messages.size(), 1u);
    EXPECT_EQ(announced.messages[0].msg, LocalizeFormat("Announce_LackItems", LocalizeFormat("Name_NormalLogs")));
    EXPECT_EQ(announced.messages[0].itemType, ItemType::NormalLogs);

    Hold(ItemType::NormalLogs, 3);
    EXPECT_FALSE(screen->IsOwnTaskRunning());
    Click(screen->_buttonBurn);
    ASSERT_TRUE(Burning());
    EXPECT_EQ(Task().CurrentTaskInfo.Value(), std::optional<std::string>("NormalLogs"));
    EXPECT_TRUE(screen->IsBurningChosenLog());
    // The burn button hides only while the chosen log is the one burning, since pressing it would
    // start nothing new.
    EXPECT_FALSE(screen->_buttonBurn.visible);
    EXPECT_TRUE(screen->IsOwnTaskRunning());
    EXPECT_EQ(screen->_btnStop.id, "firemaking.stop");

    // Another log chosen while one burns: the burn button comes back for it.
    Hold(ItemType::OakLogs, 1);
    Choose("OakLogs");
    // Choosing another log leaves the running task alone: the normal logs go on burning, and the
    // oak has to be started with the button.
    EXPECT_TRUE(Burning());
    EXPECT_TRUE(screen->_buttonBurn.visible);

    Click(screen->_btnStop);
    EXPECT_FALSE(Burning());
    EXPECT_FALSE(screen->IsOwnTaskRunning());
}

TEST_F(FiremakingScreenTest, ABonfireNeedsTenLogsUsesNoneAndShowsAtOnceWhileNothingBurns) {
    test::MessageRecorder<AnnounceMsg> announced;
    FiremakingManager& firemaking = FiremakingManager::Instance();
    // An earlier bonfire went out while logs burnt: the countdown reads 0.
    firemaking.BonfireTime.SetValue(0.0f);
    Choose("NormalLogs");
    // One log short of the ten needed, so the refusal is tested right at the limit; one more log
    // below makes it pass.
    Hold(ItemType::NormalLogs, 9);
    Click(screen->_buttonBonfire);
    EXPECT_EQ(Task().BonfireEndTime.Value(), DateTime::MinValue());
    ASSERT_EQ(announced.messages.size(), 1u);
    EXPECT_EQ(announced.messages[0].msg, LocalizeFormat("Announce_LackItems", LocalizeFormat("Name_NormalLogs")));
    EXPECT_FALSE(screen->_textCampfire->isOn);
    EXPECT_EQ(screen->_sliderBonfire->value(), 0.0f);

    Hold(ItemType::NormalLogs, 1);
    Click(screen->_buttonBonfire);
    const Contents_Firemaking& log = *GameData::Get<Contents_Firemaking>("NormalLogs");
    const DateTime end = Task().BonfireEndTime.Value();
    // An exact comparison works because the game time is read from the test's clock, which moves
    // only when told to.
    EXPECT_EQ(end, GameUtils::GetGameTime().AddSeconds(log.BonfireTime));
    EXPECT_EQ(Task().CurrentBonfireInfo.Value(), std::optional<std::string>("NormalLogs"));
    // All ten are still there: the logs are a condition for the bonfire and not its price.
    EXPECT_EQ(Data().Inventory->GetItemCount(ItemType::NormalLogs), 10);
    EXPECT_TRUE(screen->_textCampfire->isOn);
    EXPECT_EQ(screen->_textCampfire->_textCampfire.text, LocalizeFormat("Firemaking_BonfireOn"));
    // The bonus is stored as a fraction, so 0.05 would be shown as "5%", without decimals.
    EXPECT_EQ(screen->_textCampfire->_textCampfireEffect.text,
              LocalizeFormat("Firemaking_BonfireEffect", Format("{0:N0}%", log.BonfireBonus * 100.0f)));
    EXPECT_FLOAT_EQ(screen->_sliderBonfire->value(), 1.0f);

    // A second bonfire cannot be lit while the first burns.
    clock->Advance(60.0);
    Click(screen->_buttonBonfire);
    // Lighting it again would have moved the end 60 seconds later, so an equal end time proves the
    // click was refused.
    EXPECT_EQ(Task().BonfireEndTime.Value(), end);
    ASSERT_EQ(announced.messages.size(), 2u);
    EXPECT_EQ(announced.messages[1].msg, "Announce_ChooseALog");

    // Past its end the bar is empty.
    clock->Advance(static_cast<double>(log.BonfireTime));
    firemaking.BonfireTime.SetValue(3.0f);
    // The countdown was just set to 3, yet the bar must be empty: it goes by the stored end time,
    // and the new countdown value only makes it look again.
    EXPECT_EQ(screen->_sliderBonfire->value(), 0.0f);
}

}  // namespace
}  // namespace ag
