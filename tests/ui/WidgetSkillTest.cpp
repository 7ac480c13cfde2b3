// Skill widgets: binding, following a value until disabled and binding again on
// enabling; level, mastery, experience and total-level texts; the bars at the
// top level; the task bar's rules for rows that are not the running task.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/SkillMessages.h"
#include "core/persistence/DataSkillset.h"
#include "core/persistence/DataTask.h"
#include "data/DesignData.h"
#include "data/GameData.h"
#include "platform/MessageBroker.h"
#include "skills/SkillManager.h"
#include "tasks/SmithingManager.h"
#include "tasks/WoodcuttingManager.h"
#include "ui/screens/ScreenManager.h"
#include "ui/widgets/SliderSkillExpRate.h"
#include "ui/widgets/SliderSkillMastery.h"
#include "ui/widgets/SliderTask.h"
#include "ui/widgets/TextSkillExp.h"
#include "ui/widgets/TextSkillExpRate.h"
#include "ui/widgets/TextSkillLevel.h"
#include "ui/widgets/TextSkillMastery.h"
#include "ui/widgets/TextSkillMasteryLevel.h"
#include "ui/widgets/TextTotalLevel.h"
#include "ui/WidgetTestSupport.h"
#include "util/Format.h"
#include "util/LocalizeFormat.h"

namespace ag {
namespace {

// Drives the skill widgets through the data they display: each test writes to the skillset, the
// screen manager or a task manager, and then reads the widget's text or bar value. Make runs the
// configure step before the object starts, so the skill and key set there are what the first
// binding uses. Changes made after Make test the live subscription, while values set before it
// test the initial display. The managers are shared instances, so values written for one widget
// are also seen by the next.
class WidgetSkillTest : public test::WidgetTest {
protected:
    // Asking for a skill without a record adds one at level 1, so even a bare call can raise the
    // total level; the total-level test relies on this.
    DataSkill& Skill(SkillType skill) { return Data().Skillset->GetSkill(skill); }
};

TEST_F(WidgetSkillTest, FollowsItsValueOnlyWhileEnabledAndShowsTheNewValueWhenEnabledAgain) {
    auto& level = Make<TextSkillLevel>([](TextSkillLevel& w) { w._skillType = SkillType::Mining; });
    EXPECT_EQ(level._text.text, "1");
    Skill(SkillType::Mining).SetLevel(4);
    EXPECT_EQ(level._text.text, "4");

    // Disabling drops the subscription, so the write of 9 passes unseen and the text keeps 4.
    level.gameObject()->SetActive(false);
    Skill(SkillType::Mining).SetLevel(9);
    EXPECT_EQ(level._text.text, "4");

    level.gameObject()->SetActive(true);
    EXPECT_EQ(level._text.text, "9");
    // Level 9 could come from a single refresh on enabling; this further change proves that the
    // subscription itself is back.
    Skill(SkillType::Mining).SetLevel(10);
    EXPECT_EQ(level._text.text, "10");
}

TEST_F(WidgetSkillTest, LevelTextFormats) {
    struct Case {
        bool localize;
        bool showMax;
        const char* expected;
    };
    // The localized form wins over _isShowMax: with both set, the text carries no "/99".
    const Case cases[] = {
        {false, false, "57"},
        {false, true, "57/99"},
        {true, true, "Woodcutting level 57"},
    };
    Skill(SkillType::Woodcutting).SetLevel(57);
    for (const Case& c : cases) {
        auto& level = Make<TextSkillLevel>([&](TextSkillLevel& w) {
            w._skillType = SkillType::Woodcutting;
            w._localize = c.localize;
            w._isShowMax = c.showMax;
        });
        EXPECT_EQ(level._text.text, c.expected);
    }
}

TEST_F(WidgetSkillTest, SkillZeroFollowsTheSubScreenAndShowsNothingWithoutOne) {
    auto& none = Make<TextSkillLevel>();
    EXPECT_EQ(none._text.text, "");

    // Set before the widget is made, because a widget with no skill of its own takes the one shown
    // here when it binds.
    ScreenManager::Instance().skillType.SetValue(static_cast<int32_t>(SkillType::Fishing));
    Skill(SkillType::Fishing).SetLevel(12);
    auto& fishing = Make<TextSkillLevel>();
    EXPECT_EQ(fishing._text.text, "12");
}

TEST_F(WidgetSkillTest, MasteryTextMovesToTheNewTargetKey) {
    auto& text = Make<TextSkillMastery>([](TextSkillMastery& w) {
        w._skillType = SkillType::Woodcutting;
        w.SetTargetKey("NormalTree");
    });
    DataSkill& wood = Skill(SkillType::Woodcutting);
    const auto [cur0, span] = wood.GetCurrentMastery("NormalTree");
    // A span above 4 keeps span / 4 at 1 or more, and two such steps stay below a full level. With
    // a span of 80, each adds 20, giving 25% and then 50%.
    ASSERT_GT(span, 4);
    wood.GetMastery("NormalTree").AddExp(span / 4);
    const std::string normalText = text._text.text;
    EXPECT_NE(normalText, "0%");

    text.SetTargetKey("OakTree");
    EXPECT_EQ(text._text.text, "0%");
    // The old key's record changes again; had its subscription survived the switch, the text would
    // leave "0%".
    wood.GetMastery("NormalTree").AddExp(span / 4);
    EXPECT_EQ(text._text.text, "0%");

    // The flag changes after binding, so it is the AddExp below that rebuilds the text in the long
    // form: mastery level 1, with 1 point of the span.
    text._localize = true;
    wood.GetMastery("OakTree").AddExp(1);
    EXPECT_EQ(text._text.text, "Mastery 1 (1/" + std::to_string(wood.GetCurrentMastery("OakTree").second) + ")");
}

TEST_F(WidgetSkillTest, AnEmptyTargetKeyAddsNoMasteryRecord) {
    auto& text = Make<TextSkillMastery>([](TextSkillMastery& w) { w._skillType = SkillType::Woodcutting; });
    auto& bar = Make<SliderSkillMastery>([](SliderSkillMastery& w) { w._skillType = SkillType::Woodcutting; });
    EXPECT_EQ(text._text.text, "");
    EXPECT_EQ(bar.value(), 0.0f);
    // Find only looks a record up, so the check cannot itself create the one it expects to be
    // absent.
    EXPECT_EQ(Skill(SkillType::Woodcutting).Mastery.Find(std::string()), nullptr);
}

TEST_F(WidgetSkillTest, MasteryBarMovedToAnotherSkillLeavesTheOldSkillsRecordsAlone) {
    const std::string fishKey = GameData::GetAll<Contents_Fishing>().front()->Name;
    auto& bar = Make<SliderSkillMastery>([](SliderSkillMastery& w) { w.SetSKillType(SkillType::Woodcutting, "NormalTree"); });
    // Skill and key change in one call. Looking up the new key while still on Woodcutting would
    // leave a stray fish record there.
    bar.SetSKillType(SkillType::Fishing, fishKey);
    EXPECT_EQ(Skill(SkillType::Woodcutting).Mastery.Find(fishKey), nullptr);

    DataSkill& fishing = Skill(SkillType::Fishing);
    const int32_t span = fishing.GetCurrentMastery(fishKey).second;
    // Keeps span / 2 at 1 or more and below the span, so the bar is neither empty nor reset by a
    // level-up.
    ASSERT_GT(span, 1);
    fishing.GetMastery(fishKey).AddExp(span / 2);
    EXPECT_FLOAT_EQ(bar.value(), static_cast<float>(span / 2) / static_cast<float>(span));
}

TEST_F(WidgetSkillTest, MasteryWidgetsOfTheSubScreensSkillTakeANewTaskOfTheSkillNowShown) {
    const std::string fishKey = GameData::GetAll<Contents_Fishing>().front()->Name;
    ScreenManager::Instance().skillType.SetValue(static_cast<int32_t>(SkillType::Woodcutting));
    auto& text = Make<TextSkillMastery>([](TextSkillMastery& w) { w.SetTargetKey("NormalTree"); });
    auto& level = Make<TextSkillMasteryLevel>([](TextSkillMasteryLevel& w) { w.SetTargetKey("NormalTree"); });
    auto& bar = Make<SliderSkillMastery>([](SliderSkillMastery& w) { w.SetTargetKey("NormalTree"); });

    // The widgets were bound under Woodcutting and still hold "NormalTree"; each SetTargetKey
    // below has to resolve the skill again instead of reusing the one found at start.
    ScreenManager::Instance().skillType.SetValue(static_cast<int32_t>(SkillType::Fishing));
    text.SetTargetKey(fishKey);
    level.SetTargetKey(fishKey);
    bar.SetTargetKey(fishKey);
    EXPECT_EQ(Skill(SkillType::Woodcutting).Mastery.Find(fishKey), nullptr);

    DataSkill& fishing = Skill(SkillType::Fishing);
    const int32_t span = fishing.GetCurrentMastery(fishKey).second;
    ASSERT_GT(span, 1);
    fishing.GetMastery(fishKey).AddExp(span / 2);
    const float share = static_cast<float>(span / 2) / static_cast<float>(span);
    EXPECT_FLOAT_EQ(bar.value(), share);
    EXPECT_EQ(text._text.text, Format("{0:N0}%", share * 100.0f));
    EXPECT_EQ(level._text.text, LocalizeFormat("Text_MasteryLevel2", fishing.GetMastery(fishKey).Level.Value()));
}

TEST_F(WidgetSkillTest, ExperienceTextBindsOnlyOnLaterEnablingsOrWhenItsSkillIsSet) {
    Skill(SkillType::Mining).AddExp(7);
    auto& exp = Make<TextSkillExp>([](TextSkillExp& w) { w._skillType = SkillType::Mining; });
    EXPECT_EQ(exp._text.text, "");

    // The first start leaves the text empty despite the 7 points already earned; an off and on
    // cycle is what binds it.
    exp.gameObject()->SetActive(false);
    exp.gameObject()->SetActive(true);
    const auto [cur, span] = SkillManager::Instance().GetSkillExp(SkillType::Mining);
    EXPECT_EQ(exp._text.text, std::to_string(cur) + "/" + std::to_string(span));

    auto& other = Make<TextSkillExp>();
    // Setting the skill binds at once, with no such cycle.
    other.SetSkillType(SkillType::Mining);
    EXPECT_EQ(other._text.text, exp._text.text);
}

TEST_F(WidgetSkillTest, TotalLevelFollowsLevelUpMessagesOfAnySkill) {
    auto& total = Make<TextTotalLevel>();
    EXPECT_EQ(total._text.text, "");
    total.gameObject()->SetActive(false);
    total.gameObject()->SetActive(true);
    const int32_t before = SkillManager::Instance().GetTotalLevel();
    EXPECT_EQ(total._text.text, "Lv." + std::to_string(before));

    // A new skill record is a change of the set of skills; its level then changes
    // without anything the widget follows, until the level-up message.
    Skill(SkillType::Mining);
    EXPECT_EQ(total._text.text, "Lv." + std::to_string(before + 1));
    Skill(SkillType::Mining).SetLevel(6);
    EXPECT_EQ(total._text.text, "Lv." + std::to_string(before + 1));
    // The message makes the widget read the total again: Mining now counts 6 instead of 1, so
    // before + 1 becomes before + 6.
    MessageBroker::Default().Publish(SkillLevelUpdate(SkillType::Mining, 6));
    EXPECT_EQ(total._text.text, "Lv." + std::to_string(before + 6));
}

TEST_F(WidgetSkillTest, AtTheTopLevelTheExperienceShareIsFullNotUndefined) {
    Skill(SkillType::Mining).SetLevel(SkillManager::MAXLevel);
    // With a span of 0 the share would be a division by zero, so the widgets must treat this case
    // as full.
    ASSERT_EQ(SkillManager::Instance().GetSkillExp(SkillType::Mining).second, 0);
    auto& bar = Make<SliderSkillExpRate>([](SliderSkillExpRate& w) { w._skillType = SkillType::Mining; });
    auto& rate = Make<TextSkillExpRate>([](TextSkillExpRate& w) { w._skillType = SkillType::Mining; });
    EXPECT_EQ(bar.value(), 1.0f);
    EXPECT_EQ(rate._text.text, "100%");
}

TEST_F(WidgetSkillTest, TaskBarShowsProgressOnlyForTheRunningTask) {
    WoodcuttingManager& wood = WoodcuttingManager::Instance();
    Data().Task->CurrentTaskInfo.SetValue(std::string("NormalTree"));
    wood.MaxTaskTime.SetValue(4.0f);
    // TaskTime is the time remaining, so the bar shows 1 - 3/4 = 0.25.
    wood.TaskTime.SetValue(3.0f);

    struct Case {
        const char* target;
        bool forceWithTarget;
        float expected;
    };
    // An empty target accepts whichever task is running, unless _forceWithTarget demands a match;
    // then it matches nothing and the bar stays at 0.
    const Case cases[] = {
        {"", false, 0.25f},
        {"NormalTree", false, 0.25f},
        {"NormalTree", true, 0.25f},
        {"OakTree", false, 0.0f},
        {"", true, 0.0f},
    };
    for (const Case& c : cases) {
        auto& bar = Make<SliderTask>([&](SliderTask& w) {
            w._skillType = SkillType::Woodcutting;
            w._targetKey = c.target;
            w._forceWithTarget = c.forceWithTarget;
        });
        EXPECT_FLOAT_EQ(bar.value(), c.expected) << c.target << " " << c.forceWithTarget;
        // One second left gives 1 - 1/4 = 0.75, but only on bars that match the running task.
        wood.TaskTime.SetValue(1.0f);
        EXPECT_FLOAT_EQ(bar.value(), c.expected == 0.0f ? 0.0f : 0.75f) << c.target;
        // Restores the shared manager's time, since the next case expects its new bar to start at
        // 0.25.
        wood.TaskTime.SetValue(3.0f);
    }
}

TEST_F(WidgetSkillTest, TaskBarOfAManagerWithoutAnActionStaysEmpty) {
    SmithingManager& smithing = SmithingManager::Instance();
    // With both times at 0, a plain remaining / maximum would be 0/0, which is NaN in floating
    // point.
    smithing.MaxTaskTime.SetValue(0.0f);
    smithing.TaskTime.SetValue(0.0f);
    auto& bar = Make<SliderTask>([](SliderTask& w) { w._skillType = SkillType::Smithing; });
    EXPECT_EQ(bar.value(), 0.0f);
    EXPECT_FALSE(std::isnan(bar.value()));
}

}  // namespace
}  // namespace ag
