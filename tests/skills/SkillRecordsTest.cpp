// Skill and mastery records: the level walk, progress within a level, lazy records, the
// content list per skill.
#include <gtest/gtest.h>

#include <cmath>

#include "core/persistence/DataSkillset.h"
#include "platform/Log.h"
#include "skills/SkillLevelInfo.h"
#include "skills/SkillTestData.h"

namespace ag::test {
namespace {

// Turns experience grants into levels for skills and their masteries, and checks how those records
// and the content list per skill are read back. The fixture loads two level tables and one content
// table and then starts a new player, so records take their thresholds from shared design data.
// Some tests use free-standing records, which need only those tables. Others go through the
// player's document, where a record appears when it is first asked for. A second fixture loads no
// tables and pins the fallback results.
class SkillRecords : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        Json data;
        data["SkillLevel"] = LevelRows(StandardLevels());
        // Both tables use the thresholds 0, 100, 250, 500 and 1000, so one list of walk cases
        // holds for a skill and a mastery alike.
        data["MasteryLevel"] = LevelRows(StandardLevels());
        // The trees go in out of level order (15, 1, 30). The ordered JSON type keeps insertion
        // order, so a content list sorted by level or by name would be noticed.
        AddContent(data, "Contents_Woodcutting", Content("OakTree", 15, 10));
        AddContent(data, "Contents_Woodcutting", Content("NormalTree", 1, 5));
        AddContent(data, "Contents_Woodcutting", Content("WillowTree", 30, 20));
        // Must come last: Start turns the JSON into text and loads that, so rows added to data
        // afterwards would not reach the tables.
        Start(data);
    }
    DataSkillset& Skills() { return *Doc().Skillset; }
};

struct WalkCase {
    int startExp;
    int add;
    int level;
    int exp;
};

// Each case starts from a fresh skill given `startExp` first.
TEST_F(SkillRecords, LevelWalkReachesInclusiveThresholdsAndHoldsTheTop) {
    // The negative case shows the walk's direction. 300 sits on row 3 (250), and taking 100 leaves
    // 200, which is under that row, so the level becomes 1 even though 200 would satisfy row 2.
    const WalkCase cases[] = {
        {0, 99, 1, 99},      // one short of level 2
        {0, 100, 2, 100},    // exactly the threshold
        {0, 600, 4, 600},    // several levels in one call
        {0, 1000, 5, 1000},  // the last row
        {0, 5000, 5, 1000},  // beyond the last row: cut to its Exp
        {1000, 1, 5, 1000},  // at the top nothing more is kept
        {300, -100, 1, 200}, // below the current row: the level falls to 1
        {300, 0, 3, 300},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.startExp) + " + " + std::to_string(c.add));
        DataSkill skill;
        // This first grant is a walk of its own, so the level under test is already raised: 1000
        // puts the record at level 5 before the second grant.
        skill.AddExp(c.startExp);
        skill.AddExp(c.add);
        EXPECT_EQ(skill.Level.Value(), c.level);
        EXPECT_EQ(skill.Exp.Value(), c.exp);

        DataSkillMastery mastery;
        mastery.AddExp(c.startExp);
        mastery.AddExp(c.add);
        EXPECT_EQ(mastery.Level.Value(), c.level);
        EXPECT_EQ(mastery.Exp.Value(), c.exp);
    }
}

TEST_F(SkillRecords, WalkStartsAtTheCurrentLevelsRowAndLogsTheGrant) {
    DataSkill skill;
    skill.SetLevel(3);  // 0 experience but level 3: rows below are not re-read
    PlatformLog::StartCapture();
    skill.AddExp(10);
    EXPECT_EQ(skill.Level.Value(), 1);
    EXPECT_TRUE(PlatformLog::CapturedContains("EXP Add(10) / Level: 0, Exp: 10 "));
}

TEST_F(SkillRecords, ExperienceSumBeyond32BitsSaturatesInsteadOfWrapping) {
    DataSkill skill;
    skill.AddExp(900);
    // 900 + 2147483647 does not fit in 32 bits. A wrapped sum would be negative and drop the level
    // to 1; a saturated one is past the last row and is cut to 1000.
    skill.AddExp(2147483647);
    EXPECT_EQ(skill.Level.Value(), 5);
    EXPECT_EQ(skill.Exp.Value(), 1000);
}

TEST_F(SkillRecords, SetLevelStoresOneBelowTwo) {
    DataSkill skill;
    for (int level : {-5, 0, 1}) {
        skill.SetLevel(level);
        EXPECT_EQ(skill.Level.Value(), 1);
    }
    // The setter has a lower bound but no upper one: 7 is stored although the table ends at level
    // 5.
    skill.SetLevel(7);
    EXPECT_EQ(skill.Level.Value(), 7);
}

TEST_F(SkillRecords, IsHigherLevelNeverCreatesARecord) {
    EXPECT_TRUE(Skills().IsHigherLevel(SkillType::Mining, 1));
    EXPECT_FALSE(Skills().IsHigherLevel(SkillType::Mining, 2));
    EXPECT_EQ(Skills().Skills.Count(), 0);

    // GetSkill creates the record that the checks above left absent. 250 is exactly row 3, so
    // asking for level 3 succeeds: the comparison includes equality.
    Skills().GetSkill(SkillType::Mining).AddExp(250);
    EXPECT_TRUE(Skills().IsHigherLevel(SkillType::Mining, 3));
    EXPECT_FALSE(Skills().IsHigherLevel(SkillType::Mining, 4));
}

TEST_F(SkillRecords, GetSkillAndGetMasteryCreateOnceAndReturnTheSameRecord) {
    DataSkill& skill = Skills().GetSkill(SkillType::Fishing);
    EXPECT_EQ(&Skills().GetSkill(SkillType::Fishing), &skill);
    EXPECT_EQ(skill.Level.Value(), 1);
    DataSkillMastery& mastery = skill.GetMastery("RawShrimp");
    EXPECT_EQ(&skill.GetMastery("RawShrimp"), &mastery);
    EXPECT_EQ(skill.Mastery.Count(), 1);
    EXPECT_EQ(mastery.Level.Value(), 1);
}

TEST_F(SkillRecords, CurrentMasteryIsProgressWithinTheLevel) {
    DataSkill& skill = Skills().GetSkill(SkillType::Woodcutting);
    EXPECT_EQ(skill.GetCurrentMastery("OakTree"), std::make_pair(0, 100));  // created on the way
    skill.GetMastery("OakTree").AddExp(40);
    EXPECT_EQ(skill.GetCurrentMastery("OakTree"), std::make_pair(40, 100));
    EXPECT_FLOAT_EQ(skill.GetCurrentMasteryRate("OakTree"), 0.4f);
    skill.GetMastery("OakTree").AddExp(260);  // 300: level 3
    // Both numbers are relative to the current row: 300 - 250 = 50 gained, out of 500 - 250 = 250
    // needed for level 4.
    EXPECT_EQ(skill.GetCurrentMastery("OakTree"), std::make_pair(50, 250));
    skill.GetMastery("OakTree").AddExp(5000);
    // Level 5 has no next row, so both parts are 0 and the rate is 0 / 0, which is NaN. Callers
    // that display the rate have to handle that.
    EXPECT_EQ(skill.GetCurrentMastery("OakTree"), std::make_pair(0, 0));
    EXPECT_TRUE(std::isnan(skill.GetCurrentMasteryRate("OakTree")));

    // Unlike the skill's reader, this one holds a loaded value beyond the top at the last row.
    skill.GetMastery("OakTree").Exp.SetValue(9000);
    // This read also writes: it brings the stored 9000 down to 1000, which the next check relies
    // on.
    EXPECT_EQ(skill.GetCurrentMastery("OakTree"), std::make_pair(0, 0));
    EXPECT_EQ(skill.GetMastery("OakTree").Exp.Value(), 1000);
}

TEST_F(SkillRecords, ContentListFollowsTheTableOrder) {
    const std::vector<SkillLevelInfo> trees = SkillLevelInfo::GetDatas(SkillType::Woodcutting);
    ASSERT_EQ(trees.size(), 3u);
    EXPECT_EQ(trees[0].Name, "OakTree");
    EXPECT_EQ(trees[0].Level, 15);
    EXPECT_EQ(trees[0].NameKey, "Name_OakTree");
    EXPECT_EQ(trees[0].Image, "Images/item/OakTree");
    EXPECT_EQ(trees[0].SkillType, SkillType::Woodcutting);
    EXPECT_EQ(trees[1].Name, "NormalTree");
    EXPECT_EQ(trees[2].Name, "WillowTree");
    EXPECT_TRUE(SkillLevelInfo::GetDatas(SkillType::Attack).empty());
    EXPECT_TRUE(SkillLevelInfo::GetDatas(SkillType::Fishing).empty());  // no rows in this table
}

class EmptyLevelTables : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        Start(Json::object());
    }
};

TEST_F(EmptyLevelTables, GrantsAreKeptAtLevelOneAndErrorsLogged) {
    PlatformLog::StartCapture();
    DataSkill skill;
    skill.AddExp(500);
    EXPECT_EQ(skill.Exp.Value(), 500);
    EXPECT_EQ(skill.Level.Value(), 1);
    EXPECT_TRUE(PlatformLog::CapturedContains("SkillLevel table is empty"));

    skill.GetMastery("OakTree").AddExp(5);
    // With no rows the pair is (0, 1) whatever the experience, so a rate made from it would be 0
    // and not NaN.
    EXPECT_EQ(skill.GetCurrentMastery("OakTree"), std::make_pair(0, 1));
    EXPECT_TRUE(PlatformLog::CapturedContains("MasteryLevel table has no data"));
}

}  // namespace
}  // namespace ag::test
