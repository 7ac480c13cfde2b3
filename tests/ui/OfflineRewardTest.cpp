// The offline reward popup: the lines of a record in order, the absence time
// text, reuse of line objects between showings, and the two close buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/AppMessages.h"
#include "core/persistence/DataOfflineReward.h"
#include "tasks/TaskManager.h"
#include "util/GameUtils.h"
#include "ui/UIViewManager.h"
#include "support/MessageRecorder.h"
#include "ui/UiTestSupport.h"
#include "ui/views/offline/UIViewOfflineReward.h"

namespace ag {
namespace {

// An offline record goes in and a popup comes out: the tests compare its icon, time text and
// lines, each line flattened to a picture path and a text. Most tests fill the record by hand and
// show it through UIViewManager, which isolates the view's wording and ordering. The last three
// start from TaskManager instead, which works out the record for the current task and opens the
// popup itself. The view and its line objects outlive a showing, so a later record must overwrite
// or hide whatever an earlier one left.
std::string Path(const std::optional<Image>& image) { return image ? image->resourcePath : "<none>"; }

class OfflineRewardTest : public test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        BareCanvas();
    }

    // The seconds are the time that counted towards rewards. The whole time away is a separate
    // field, awaySec, which a test sets only when the two should be compared.
    static std::shared_ptr<DataOfflineReward> Record(SkillType skill, float seconds) {
        return std::make_shared<DataOfflineReward>(static_cast<int32_t>(skill), seconds);
    }
    // Takes the experience gained, then the level before and after. Equal levels stand for a gain
    // without a level-up.
    static DataOfflineReward::Skill Exp(SkillType skill, int32_t exp, int32_t prev, int32_t current) {
        return {static_cast<int32_t>(skill), exp, prev, current};
    }

    // Goes through the view manager as the game does, so a second call in the same test shows the
    // same view object again.
    UIViewOfflineReward* Show(std::shared_ptr<DataOfflineReward> record) {
        return UIViewManager::ShowView<UIViewOfflineReward>(UIViewOfflineReward::kViewName, OfflineRewardArgs{record});
    }

    // The shown lines as "picture | text".
    static std::vector<std::string> Lines(const UIViewOfflineReward& view) {
        std::vector<std::string> lines;
        // Only shown lines are read, so line objects kept from a longer earlier showing do not
        // appear. A line whose image is switched off reads "<hidden>", even if a picture is still
        // set on it.
        for (const UIItemOfflineReward* line : view.ShownLines())
            lines.push_back((line->imageShown ? Path(line->_image) : "<hidden>") + " | " + line->_text.text);
        return lines;
    }
};

TEST_F(OfflineRewardTest, AWoodcuttingRecordListsExperienceLevelsAndItemsInOrder) {
    auto record = Record(SkillType::Woodcutting, 30.0f);
    // One skill entry gives two lines here: 30 XP, then the rise from 1 to 2, worded as "+1 level"
    // in the singular. Item lines follow all skill lines.
    record->skillList = {Exp(SkillType::Woodcutting, 30, 1, 2)};
    record->rewardList.Set(ItemType::NormalLogs, int64_t{4});
    record->rewardList.Set(ItemType::BirdsNest, int64_t{1});

    UIViewOfflineReward* view = Show(record);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsShown());
    EXPECT_EQ(Path(view->_imageIcon), "Images/img_icon_Woodcutting");
    EXPECT_EQ(view->_textTime.text, "While you were away for 30s:");
    EXPECT_EQ(Lines(*view), (std::vector<std::string>{
                                "Images/img_icon_Woodcutting | Woodcutting +30 XP",
                                "Images/img_icon_Woodcutting | Woodcutting +1 level (1 -> 2)",
                                "Images/item/NormalLogs | Normal Logs +4",
                                "Images/item/BirdsNest | Bird's Nest +1",
                            }));
}

TEST_F(OfflineRewardTest, ALongAbsenceSaysWhatCountedAndCountsAreGrouped) {
    auto record = Record(SkillType::Woodcutting, 64800.0f);
    // 30 * 3600 + 300 s is 30h 5m away, against 64800 s, or 18h, counted. Because the two differ,
    // the text names both, and it leaves out the units that are zero.
    record->awaySec = 30 * 3600.0 + 300.0;
    record->skillList = {Exp(SkillType::Woodcutting, 123'456, 20, 22)};
    record->rewardList.Set(ItemType::NormalLogs, int64_t{21'600});
    UIViewOfflineReward* view = Show(record);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->_textTime.text, "While you were away (18h of 30h 5m counted):");
    EXPECT_EQ(Lines(*view), (std::vector<std::string>{
                                "Images/img_icon_Woodcutting | Woodcutting +123,456 XP",
                                "Images/img_icon_Woodcutting | Woodcutting +2 levels (20 -> 22)",
                                "Images/item/NormalLogs | Normal Logs +21,600",
                            }));
    // Within the limit the time reads as before.
    auto shorter = Record(SkillType::Woodcutting, 7200.0f);
    // The whole absence is 0.4 s longer than the counted 7200 s. Such a fraction must not switch
    // the text to the "counted" wording.
    shorter->awaySec = 7200.4;
    shorter->rewardList.Set(ItemType::NormalLogs, int64_t{1});
    view = Show(shorter);
    EXPECT_EQ(view->_textTime.text, "While you were away for 2h 0m 0s:");
}

TEST_F(OfflineRewardTest, AFightRecordListsSkillsTheMonsterGainsAndTheFoodEaten) {
    auto record = Record(SkillType::Strength, 600.0f);
    // Strength and Hitpoints keep their levels, so each gives an experience line alone. Defence
    // gained nothing and stayed at 3, so it gives no line at all.
    record->skillList = {Exp(SkillType::Strength, 120, 5, 5), Exp(SkillType::Hitpoints, 40, 10, 10),
                         Exp(SkillType::Defence, 0, 3, 3)};
    // The key serves as the picture's file name under Images/Monster, and the kill count becomes
    // "x12" in a single line between the skills and the items.
    record->monsterKey = "Golbin";
    record->monsterKillCount = 12;
    record->rewardList.Set(ItemType::Bones, int64_t{12});
    // Consumed items come from their own list, after the gains, and their count is written with a
    // minus sign.
    record->consumeList.Set(ItemType::Shrimp, int64_t{3});

    UIViewOfflineReward* view = Show(record);
    // Strength trains in fights, which show the Attack picture at the top.
    EXPECT_EQ(Path(view->_imageIcon), "Images/img_icon_Attack");
    EXPECT_EQ(Lines(*view), (std::vector<std::string>{
                                "Images/img_icon_Strength | Strength +120 XP",
                                "Images/img_icon_Hitpoints | Hitpoints +40 XP",
                                "Images/Monster/Golbin | Defeated Golbin x12",
                                "Images/item/Bones | Bones +12",
                                "Images/item/Shrimp | Shrimp -3",
                            }));
    // The kind of each line is checked apart from its text, since the text alone would not show a
    // gained line wrongly marked as consumed.
    std::vector<OfflineLineKind> kinds;
    for (const UIItemOfflineReward* line : view->ShownLines()) kinds.push_back(line->kind);
    EXPECT_EQ(kinds, (std::vector<OfflineLineKind>{OfflineLineKind::Experience, OfflineLineKind::Experience,
                                                   OfflineLineKind::Monster, OfflineLineKind::Gained,
                                                   OfflineLineKind::Consumed}));
}

TEST_F(OfflineRewardTest, TheAbsenceTimeIsSecondsMinutesOrHours) {
    // Fractions are cut off, not rounded (59.9 gives 59s). Once a larger unit appears the smaller
    // ones stay even at zero, as in "1h 0m 0s". Hours do not roll over into days within this
    // range, and a negative time reads as 0s.
    const struct {
        float seconds;
        const char* text;
    } cases[] = {
        {0.0f, "0s"},       {59.9f, "59s"},        {61.0f, "1m 1s"},          {3599.0f, "59m 59s"},
        {3600.0f, "1h 0m 0s"}, {64800.0f, "18h 0m 0s"}, {-5.0f, "0s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(UIViewOfflineReward::GetTimeStrSimple(c.seconds), c.text);
    }
}

// A skill entry with no experience and no level change is dropped, but an item entry with count
// zero is kept and reads "+0". The two lists therefore follow different rules for zero.
TEST_F(OfflineRewardTest, ARecordWithOnlyAZeroCountItemShowsThatOneLine) {
    auto record = Record(SkillType::Fishing, 10.0f);
    record->skillList = {Exp(SkillType::Fishing, 0, 1, 1)};
    record->rewardList.Set(ItemType::RawShrimp, int64_t{0});

    UIViewOfflineReward* view = Show(record);
    EXPECT_EQ(Lines(*view), (std::vector<std::string>{"Images/item/RawShrimp | Raw Shrimp +0"}));
}

TEST_F(OfflineRewardTest, ASecondShowingReusesTheLinesAndHidesTheSurplus) {
    auto first = Record(SkillType::Woodcutting, 5.0f);
    first->skillList = {Exp(SkillType::Woodcutting, 10, 1, 1)};
    first->rewardList.Set(ItemType::NormalLogs, int64_t{1});
    first->rewardList.Set(ItemType::OakLogs, int64_t{1});
    UIViewOfflineReward* view = Show(first);
    // Three lines: one for experience, none for levels because 1 to 1 is no rise, and one for each
    // item.
    ASSERT_EQ(view->_items.size(), 3u);
    // A copy of the pointers, kept to tell reused line objects from newly made ones after the
    // second showing.
    const std::vector<UIItemOfflineReward*> made = view->_items;
    view->_btnClose2.Click();
    EXPECT_FALSE(view->IsShown());

    auto second = Record(SkillType::Mining, 5.0f);
    second->rewardList.Set(ItemType::GoldOre, int64_t{2});
    EXPECT_EQ(Show(second), view);
    // The same three objects in the same order: none was added for the new record and none
    // destroyed, although it needs a single line.
    EXPECT_EQ(view->_items, made);
    EXPECT_EQ(Lines(*view), (std::vector<std::string>{"Images/item/GoldOre | Gold Ore +2"}));
    // Reuse starts at the front of the made lines, so the surplus to hide is at the back.
    EXPECT_EQ(view->ShownLines().front(), made.front());
    EXPECT_EQ(Path(view->_imageIcon), "Images/img_icon_Mining");
}

TEST_F(OfflineRewardTest, EitherCloseButtonHidesTheView) {
    // The first round clicks the plain close button and the second the one called close2; the view
    // object is the same in both, so it also has to open again after being closed.
    for (bool wide : {false, true}) {
        SCOPED_TRACE(wide ? "close2" : "close");
        auto record = Record(SkillType::Woodcutting, 5.0f);
        record->rewardList.Set(ItemType::NormalLogs, int64_t{1});
        UIViewOfflineReward* view = Show(record);
        ASSERT_TRUE(view->IsShown());
        StepSeconds(0.3f);  // past the quiet period of the previous click
        (wide ? view->_btnClose2 : view->_btnClose1).Click();
        EXPECT_FALSE(view->IsShown());
        EXPECT_FALSE(view->gameObject()->activeSelf());
        // Hiding must also take the view off the manager's record of open views, not just switch
        // its object off.
        EXPECT_TRUE(UIViewManager::IsEmpty());
    }
    // The hidden view can still be fetched by name, because closing does not destroy it.
    EXPECT_EQ(UIViewManager::GetView<UIViewOfflineReward>("OfflineReward")->_btnClose2.id, "OfflineReward.close2");
}

TEST_F(OfflineRewardTest, TheTaskManagerShowsARealWoodcuttingAbsence) {
    TaskManager::Instance().SetTask(SkillType::Woodcutting, "NormalTree");
    TaskManager::Instance().TryGetOfflineReward(61.0f);

    auto* view = UIViewManager::CheckView<UIViewOfflineReward>(UIViewOfflineReward::kViewName);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsShown());
    EXPECT_EQ(view->_textTime.text, "While you were away for 1m 1s:");
    const auto lines = Lines(*view);
    // The amounts come from the real task data, so the test asks for at least an experience line
    // and an item line and does not fix their number.
    ASSERT_GE(lines.size(), 2u);
    // Finding the text at position 0 is a starts-with check, which leaves the experience amount
    // open.
    EXPECT_EQ(lines.front().rfind("Images/img_icon_Woodcutting | Woodcutting +", 0), 0u) << lines.front();
    // The expected count is read from the record the view holds, so the line is compared with the
    // same data it was built from.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Images/item/NormalLogs | Normal Logs +" +
                                                        std::to_string(view->_data->rewardList.Get(ItemType::NormalLogs))),
              lines.end());
}

// A window hidden for half a second pays its zero entries (the catch-up
// still runs) but says nothing; a return that finished a cut shows it.
TEST_F(OfflineRewardTest, OnlyAReturnThatChangedSomethingOpensThePopup) {
    // The short absence has to come first: nothing in the loop closes the popup, so one left open
    // by the longer round would make the short round fail.
    for (const auto& [seconds, shown] : {std::pair{0.5f, false}, std::pair{3.5f, true}}) {
        SCOPED_TRACE(seconds);
        TaskManager::Instance().SetTask(SkillType::Woodcutting, "NormalTree");
        // Made anew in each round and before the call, so it holds this round's message alone.
        test::MessageRecorder<OfflineRewardReady> ready;
        TaskManager::Instance().TryGetOfflineReward(seconds);
        // The message is sent in both rounds. What differs is ChangedAnything, and the popup opens
        // or stays closed accordingly.
        ASSERT_EQ(ready.messages.size(), 1u);
        EXPECT_EQ(ready.messages[0].reward->ChangedAnything(), shown);
        const auto* view = UIViewManager::CheckView<UIViewOfflineReward>(UIViewOfflineReward::kViewName);
        // In the first round the view may not have been created yet, so a null result counts as
        // not shown.
        EXPECT_EQ(view != nullptr && view->IsShown(), shown);
    }
}

TEST_F(OfflineRewardTest, TheTaskManagerTellsTheWholeTimeAwayBeyondTheLimit) {
    TaskManager::Instance().SetTask(SkillType::Woodcutting, "NormalTree");
    // Moves the last focus time 30 hours back, so that the call without an argument measures the
    // absence itself instead of being given it.
    TaskManager::Instance().SetLatestFocusTime(GameUtils::GetGameTime().AddHours(-30));
    TaskManager::Instance().TryGetOfflineReward();
    auto* view = UIViewManager::CheckView<UIViewOfflineReward>(UIViewOfflineReward::kViewName);
    ASSERT_NE(view, nullptr);
    // The rewards stop at 18h while the text still tells the full 30h. With no minutes left over,
    // the second figure is "30h" alone.
    EXPECT_EQ(view->_textTime.text, "While you were away (18h of 30h counted):");
}

}  // namespace
}  // namespace ag
