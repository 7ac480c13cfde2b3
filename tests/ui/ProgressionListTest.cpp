// The four progression lists over the virtualised list: which records each
// shows for the open skill, the rows' states, the spending rules, and that a
// long list keeps only the rows in view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/NoticeMessages.h"
#include "core/persistence/DataSkillset.h"
#include "data/DesignData.h"
#include "platform/MessageBroker.h"
#include "skills/SkillManager.h"
#include "support/MessageRecorder.h"
#include "ui/UIViewManager.h"
#include "ui/UiTestSupport.h"
#include "ui/screens/ScreenManager.h"
#include "ui/views/common/UIViewCheck.h"
#include "ui/views/progression/UIViewProgressionList.h"
#include "util/LocalizeFormat.h"

namespace ag {
namespace {

// Each list view takes its records from the skill whose screen is open and hands them to a virtual
// list, which creates row objects only for the part in its window. The tests therefore select a
// screen before showing a view, and read rows through the scroller. Rows keep following the
// skill's saved data after they are filled, so several tests change a value and look at the same
// row again. The first test drives the virtual list alone, with no view around it.
class ProgressionListTest : public test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        BareCanvas();
        ScreenManager::Instance();
    }

    // The screen is set before the view is shown because showing is the moment the view picks its
    // skill; the other way round it would load the previous skill or nothing.
    template <class V>
    V* Open(const char* name, SkillType skill) {
        ScreenManager::SetScreen(skill);
        return UIViewManager::ShowView<V>(name);
    }

    DataSkill& Skill(SkillType skill) { return Data().Skillset->GetSkill(skill); }

    // Returns the rows in the window, not one for every record. The cast is unchecked, so Row must
    // be the type the given view creates.
    template <class Row>
    static std::vector<Row*> Rows(UIViewProgressionList& view) {
        std::vector<Row*> rows;
        for (const VirtualList::Cell& cell : view.scroller.Visible()) rows.push_back(static_cast<Row*>(cell.row));
        return rows;
    }
};

TEST_F(ProgressionListTest, AThousandRowsKeepOnlyTheRowsInViewAndRecycleThemWhileScrolling) {
    GameObject& container = *GameObject::CreateRoot("List");
    VirtualList list;
    list.rowHeight = 50.0f;
    std::vector<int> filled;
    // The three callbacks give the number of records, make a row object and fill a row for an
    // index. The last one notes each index, which shows exactly which rows are filled anew.
    list.SetDataSource(
        container, [] { return 1000; }, [](GameObject& object) { return object.AddComponent<Component>(); },
        [&filled](Component&, int index) { filled.push_back(index); });
    // 300 px of window over 50 px rows gives six rows. The scroll range is the content less one
    // window: 50,000 - 300 = 49,700.
    list.SetWindow(0.0f, 300.0f);
    EXPECT_EQ(list.Visible().size(), 6u);
    EXPECT_EQ(list.Visible().front().index, 0);
    EXPECT_FLOAT_EQ(list.ScrollSize(), 50.0f * 1000 - 300.0f);

    filled.clear();
    list.SetWindow(25.0f, 300.0f);  // rows 0..6 in view: only row 6 is new
    EXPECT_EQ(filled, (std::vector<int>{6}));
    // Steps of 37 px do not line up with the 50 px rows, so rows are cut off at the edges along
    // the way. The loop also runs past the 49,700 limit on purpose, to reach the clamp.
    for (float offset = 0; offset < 60000.0f; offset += 37.0f) list.SetWindow(offset, 300.0f);
    // An unaligned window touches seven rows, so at most eight objects for 1000 records means that
    // rows leaving the view are used again.
    EXPECT_LE(list.MadeRows(), 8);
    EXPECT_EQ(list.Visible().back().index, 999);  // clamped to the end
    EXPECT_FLOAT_EQ(list.Scroll(), list.ScrollSize());

    // A jump from the far end back to the top must also get by with the rows already made.
    list.ReloadData(0.0f);
    EXPECT_EQ(list.Visible().front().index, 0);
    EXPECT_LE(list.MadeRows(), 8);
}

TEST_F(ProgressionListTest, MasteryUnlocksOfMiningInAscendingLevelWithTheirTerms) {
    auto* view = Open<UIViewMasteryLevel>("MasteryLevel", SkillType::Mining);
    ASSERT_NE(view, nullptr);
    ASSERT_FALSE(view->datas.empty());
    // Compares each record with the one before it; equal levels are allowed.
    for (std::size_t i = 1; i < view->datas.size(); ++i) EXPECT_LE(view->datas[i - 1]->Level, view->datas[i]->Level);
    for (const Mastery_Unlocks* record : view->datas) EXPECT_EQ(record->Skill, "Mining");
    auto rows = Rows<UIItemMasteryLevel>(*view);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0]->textLevel.text, std::to_string(view->datas[0]->Level));
    // The description's term is built from the skill name and the level, not from the row's
    // position, whereas the row name ends in the index.
    EXPECT_EQ(rows[0]->textDesc.text, LocalizeFormat("Mastery_Mining_" + std::to_string(view->datas[0]->Level)));
    EXPECT_EQ(rows[0]->rowName, "UIItemMasteryLevel_Mining0");
}

TEST_F(ProgressionListTest, LevelUnlocksAreOnUpToTheSkillLevel) {
    Skill(SkillType::Woodcutting).Level.SetValue(15);
    auto* view = Open<UIViewSkillLevelUnlocked>("SkillLevelUnlocked", SkillType::Woodcutting);
    ASSERT_NE(view, nullptr);
    // Without a window this tall, only the first rows would exist and the row count could not
    // match the record count.
    view->scroller.SetWindow(0.0f, 10000.0f);  // every row in view
    auto rows = Rows<UIItemSkillLevelUnlocked>(*view);
    ASSERT_EQ(rows.size(), view->datas.size());
    for (UIItemSkillLevelUnlocked* row : rows) EXPECT_EQ(row->on, row->data->Level <= 15) << row->data->Name;
}

TEST_F(ProgressionListTest, CheckpointsLeaveOutTheFullPoolAndFollowThePool) {
    auto* view = Open<UIViewProficiencyCheckPoint>("ProficiencyCheckPoint", SkillType::Woodcutting);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->datas.size(), 4u);  // 10, 25, 55 and 95 %; the full pool is left out
    auto rows = Rows<UIItemProficiencyCheckPoint>(*view);
    ASSERT_FALSE(rows.empty());
    UIItemProficiencyCheckPoint& first = *rows[0];
    EXPECT_FALSE(first.on);
    EXPECT_EQ(first.textPercent.text, "10%");
    // With an empty pool the amount still missing equals the checkpoint's own amount, so both
    // figures are 200,000.
    EXPECT_EQ(first.textState.text, LocalizeFormat("Text_RemainProficiency", "200,000", "200,000"));
    // The pool reaches the checkpoint exactly, which already counts as active. The view is not
    // shown again, so the row has to react to the value change itself.
    Skill(SkillType::Woodcutting).Proficiency.SetValue(first.data->PoolXP);
    EXPECT_TRUE(first.on);
    EXPECT_EQ(first.textState.text, LocalizeFormat("Text_ActiveProficiency", "200,000"));
}

TEST_F(ProgressionListTest, TheHideSwitchLeavesOutLevel99AndTwoClicksGiveTheSameList) {
    auto* view = Open<UIViewUseProficiency>("UseProficiency", SkillType::Smithing);
    ASSERT_NE(view, nullptr);
    const std::size_t all = view->datas.size();
    // Reads the view's records when called, so the same function gives the list before and after
    // the clicks.
    auto names = [view] {
        std::vector<std::string> n;
        for (const SkillLevelInfo& e : view->datas) n.push_back(e.Name);
        return n;
    };
    const auto before = names();
    view->btnToggle.Click();
    EXPECT_TRUE(view->hideMaxLevels);
    EXPECT_LT(view->datas.size(), all);
    for (const SkillLevelInfo& e : view->datas) EXPECT_LT(e.Level, 99);
    // Time has to pass between the two clicks for the second one to count as a new click.
    StepSeconds(0.3f);
    view->btnToggle.Click();
    EXPECT_EQ(names(), before);
}

TEST_F(ProgressionListTest, WithNoSkillScreenOpenTheListStaysAsItWas) {
    // A value-initialised SkillType stands for "no skill screen open"; the first half of the test
    // depends on starting that way.
    ASSERT_EQ(ScreenManager::GetSkillType(), SkillType{});
    auto* view = UIViewManager::ShowView<UIViewMasteryLevel>("MasteryLevel");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->datas.empty());

    view = Open<UIViewMasteryLevel>("MasteryLevel", SkillType::Mining);
    const auto before = view->datas;
    // Hidden first, so that the next call is a real new showing. With no skill open it must leave
    // both the records and the skill as they were.
    view->Hide(false);
    ScreenManager::SetScreen(SkillType{});
    UIViewManager::ShowView("MasteryLevel");
    EXPECT_EQ(view->datas, before);
    EXPECT_EQ(view->skillType, SkillType::Mining);
}

TEST_F(ProgressionListTest, BuyingAMasteryLevelWithThePool) {
    DataSkill& skill = Skill(SkillType::Woodcutting);
    auto* view = Open<UIViewUseProficiency>("UseProficiency", SkillType::Woodcutting);
    auto rows = Rows<UIItemUseProficiency>(*view);
    ASSERT_FALSE(rows.empty());
    UIItemUseProficiency& row = *rows[0];
    ASSERT_GT(row.needed, 0);
    EXPECT_FALSE(row.btnLevelUp.visible);  // an empty pool buys nothing

    test::MessageRecorder<AnnounceMsg> notices;
    // Called directly because the button is hidden. The handler checks the pool itself and answers
    // with one announcement.
    row.OnLevelUp();
    ASSERT_EQ(notices.messages.size(), 1u);
    EXPECT_EQ(notices.messages[0].msg, "Announce_LackProficiency");

    // Enough to buy, but the purchase drops below the second checkpoint: confirm first.
    const int32_t secondCheckpoint = 500000;
    // The pool stands exactly on the checkpoint, so any price above zero takes it below. The level
    // of 2 marks two checkpoints as reached.
    skill.Proficiency.SetValue(secondCheckpoint);
    skill.ProficiencyLevel.SetValue(2);
    EXPECT_TRUE(row.btnLevelUp.visible);
    row.OnLevelUp();
    auto* check = UIViewManager::CheckView<UIViewCheck>("Check");
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(check->IsShown());
    // Read while the confirmation is open, so the rise by one is due to the OK click alone.
    const int32_t masteryBefore = skill.GetMastery(row.name).Level.Value();
    check->_btnOK.Click();
    EXPECT_EQ(skill.GetMastery(row.name).Level.Value(), masteryBefore + 1);
    EXPECT_LT(skill.Proficiency.Value(), secondCheckpoint);

    // A pool that stays above its checkpoints spends at once.
    skill.Proficiency.SetValue(secondCheckpoint + 100000);
    // The pool is now 600,000, which leaves room for a price of up to 100,000 before the 500,000
    // checkpoint is crossed.
    row.OnLevelUp();
    // Counted from the level before the confirmed purchase: one level from OK and one from this
    // direct purchase.
    EXPECT_EQ(skill.GetMastery(row.name).Level.Value(), masteryBefore + 2);
}

}  // namespace
}  // namespace ag
