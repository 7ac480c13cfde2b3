// Experience, mastery and proficiency grants of the skill manager.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "core/SkillMessages.h"
#include "core/persistence/DataSkillset.h"
#include "core/persistence/DataTask.h"
#include "data/DesignData.h"
#include "data/GameData.h"
#include "items/ItemManager.h"
#include "platform/Log.h"
#include "platform/MessageBroker.h"
#include "skills/SkillManager.h"
#include "skills/SkillTestData.h"
#include "core/persistence/DataOfflineReward.h"

namespace ag::test {
namespace {

// Drives the skill manager through a real game root built on small linear level tables, so an
// expected number can be worked out by hand. A test usually sets the current task, grants
// experience for a content record, and reads the result back from the player's document, from the
// captured level messages or from an offline reward. The current task has to be set before the
// grant, because it decides which mastery or battle skill is paid. Mastery depends on the skill
// level, the mastery level and how full the pool is, so earlier steps of a test feed into later
// ones.
const std::vector<int> kPool = {1000, 5000, 10000, 50000, 100000};
// Ordered by required level: SetUp gives the entry at index i level i * 10 (1 for the first) and
// 10 + i experience. RedwoodTree, at index 8, therefore needs level 80 and pays 18. Reordering the
// names changes the numbers the tests expect.
const char* const kTrees[] = {"NormalTree", "OakTree",  "WillowTree", "TeakTree", "MapleTree",
                              "MahoganyTree", "YewTree", "MagicTree", "RedwoodTree"};

class SkillGrants : public ProgressTest {
protected:
    // The base SetUp must come first, since it resets the message broker and the design data. The
    // tables are then built and loaded, and the subscriptions come last, so the two vectors hold
    // only what is published after the game has started.
    void SetUp() override {
        ProgressTest::SetUp();
        Json data;
        data["SkillLevel"] = LevelRows(LinearLevels(100));   // level n needs (n - 1) * 100
        data["MasteryLevel"] = LevelRows(LinearLevels(10));  // level n needs (n - 1) * 10
        for (int i = 0; i < 9; ++i)
            AddContent(data, "Contents_Woodcutting", Content(kTrees[i], i == 0 ? 1 : i * 10, 10 + i));
        Json shrimp = Content("RawShrimp", 1, 10);
        // A second reward beside the 10 fishing experience: each catch also pays 4 Strength
        // experience.
        shrimp["RewardStrength"] = 4;
        AddContent(data, "Contents_Fishing", shrimp);
        Json normalLogs = Content("NormalLogs", 1, 40);
        // The two bonuses differ on purpose, 0.5 here and 0.1 for OakLogs, so a test can tell
        // whether the burned logs or the lit ones supplied the bonus.
        normalLogs["BonfireBonus"] = 0.5;
        AddContent(data, "Contents_Firemaking", normalLogs);
        Json oakLogs = Content("OakLogs", 15, 60);
        oakLogs["BonfireBonus"] = 0.1;
        AddContent(data, "Contents_Firemaking", oakLogs);
        Json shrimpDish = Content("Shrimp", 1, 30);
        // Paid instead of the 30 experience when a cooking action fails.
        shrimpDish["FailureXP"] = 3;
        AddContent(data, "Contents_Cooking", shrimpDish);
        AddContent(data, "Contents_Smithing", Content("BronzeBar", 1, 8));
        // Mining is left out, which gives the token tests a skill that has no full pool.
        for (const char* skill : {"Woodcutting", "Fishing", "Firemaking", "Cooking", "Smithing"})
            AddCheckpoints(data, skill, kPool);
        // The bonuses that tests feed in through SetBonus. A test that needs another one has to
        // add its name here, so that the stat has a design record.
        AddSummedStatuses(data, {"AllSkillMasteryPercentage", "WoodcuttingMasteryPercentage",
                                 "CookingSkillXPPercentage"});
        Start(data);
        MessageBroker::Default().Receive<SkillLevelUpdate>().Subscribe(
            [this](const SkillLevelUpdate& m) { levelUps.push_back(m); }).AddTo(subscriptions);
        MessageBroker::Default().Receive<MasteryLevelUpdate>().Subscribe(
            [this](const MasteryLevelUpdate& m) { masteryUps.push_back(m); }).AddTo(subscriptions);
    }
    // The callbacks write into this fixture's vectors, so they are released first, before the base
    // class tears the game down.
    void TearDown() override {
        subscriptions.Dispose();
        ProgressTest::TearDown();
    }

    SkillManager& Skills() { return SkillManager::Instance(); }
    DataSkill& Skill(SkillType type) { return Doc().Skillset->GetSkill(type); }
    // Sets both halves of the task. GetEXP pays mastery to the key, and the battle grants look at
    // the skill, so a test that omits this call would be paid under whatever task the document
    // held before.
    void SetTask(SkillType type, const std::string& key) {
        Doc().Task->CurrentSkillType.SetValue(static_cast<int32_t>(type));
        Doc().Task->CurrentTaskInfo.SetValue(key);
    }
    // The name must be one of the records loaded in SetUp, because the result is a reference to
    // the record found. The schema type selects the table, so the same name in another table is
    // not considered.
    template <class Rec>
    const Rec& Record(const std::string& name) {
        const Rec* rec = GameData::Get<Rec>(name);
        EXPECT_NE(rec, nullptr) << name;
        return *rec;
    }

    CompositeDisposable subscriptions;
    // In order of arrival, one element per message, so the size shows how many messages a grant
    // caused and not just the final level.
    std::vector<SkillLevelUpdate> levelUps;
    std::vector<MasteryLevelUpdate> masteryUps;
};

// The milestone part is the number of rows in the skill's table divided by 10, times the mastery
// level. The pool part is the filled share of the pool times the rows reached. Their sum is
// multiplied by the seconds and halved, then truncated: for the first check 0.9 * 3 * 0.5 = 1.35,
// which gives 1.
TEST_F(SkillGrants, MasteryOfOneActionFollowsTheMilestoneFormula) {
    // 9 trees, level 1 (one tree reached), mastery 1, empty pool, 3 s: (0.9 * 1 + 0) * 3 = 2.7 -> 1.
    EXPECT_EQ(Skills().GetMateryEXP(SkillType::Woodcutting, "NormalTree", 3.0f), 1);

    // The sum is taken in 32-bit floats: 0.9f + 0.7f is just below 1.6, so 5 s give 7.9999995,
    // and half of it truncates to 3 (exact arithmetic would give 4).
    Skill(SkillType::Woodcutting).Proficiency.SetValue(70000);
    // 70000 of 100000 is the 0.7, multiplied by the single tree reached at level 1.
    EXPECT_EQ(Skills().GetMateryEXP(SkillType::Woodcutting, "NormalTree", 5.0f), 3);

    // Half the pool adds half a milestone per reached tree: (0.9 + 0.5 * 1) * 3 * 0.5 = 2.1 -> 2.
    Skill(SkillType::Woodcutting).Proficiency.SetValue(50000);
    EXPECT_EQ(Skills().GetMateryEXP(SkillType::Woodcutting, "NormalTree", 3.0f), 2);

    // Mastery level 11, level 25 (3 trees reached): (0.9 * 11 + 0.5 * 3) * 4 * 0.5 = 22.8 -> 22.
    Skill(SkillType::Woodcutting).GetMastery("OakTree").AddExp(100);
    // 2400 experience is level 25, past the rows at 1, 10 and 20. Adding to the records directly
    // avoids the manager's bonuses and its pool share, so the pool is still at the 50000 set above
    // and the 0.5 in the formula holds.
    Skill(SkillType::Woodcutting).AddExp(2400);
    EXPECT_EQ(Skills().GetSkillMasteryLevel(SkillType::Woodcutting, "OakTree"), 11);
    EXPECT_EQ(Skills().GetMateryEXP(SkillType::Woodcutting, "OakTree", 4.0f), 22);
}

// The count of reached rows can exceed the maximum: at level 99 it is 10 while GetMaxMilestone
// stays at 9. Code that divides one by the other or uses the count as an index has to allow for
// that.
TEST_F(SkillGrants, MilestonesCountReachedRowsAndOneMoreAtTheTop) {
    EXPECT_EQ(Skills().GetMaxMilestone(SkillType::Woodcutting), 9);
    EXPECT_EQ(Skills().GetCurrentMilestone(SkillType::Woodcutting), 1);
    Skill(SkillType::Woodcutting).AddExp(1900);  // level 20: rows at 1, 10, 20
    EXPECT_EQ(Skills().GetCurrentMilestone(SkillType::Woodcutting), 3);
    // Far more than the table holds, so the level stops at 99. The last tree needs only 80, which
    // means the tenth milestone comes from the top level and not from a row.
    Skill(SkillType::Woodcutting).AddExp(100000);  // level 99: all 9 rows, plus one
    EXPECT_EQ(Skills().GetCurrentMilestone(SkillType::Woodcutting), 10);

    // Both skills have a content record loaded, so these zeros are not the result of an empty
    // table. With no milestones there is nothing for the mastery formula to multiply.
    EXPECT_EQ(Skills().GetMaxMilestone(SkillType::Smithing), 0);
    EXPECT_EQ(Skills().GetCurrentMilestone(SkillType::Cooking), 0);
}

// The pool is empty when the mastery is worked out, so it adds nothing to the 13.5. The 3 points
// found afterwards are a result of this grant, a quarter of the mastery gained.
TEST_F(SkillGrants, LiveActionGrantsSkillMasteryAndPoolInThatOrder) {
    SetTask(SkillType::Woodcutting, "NormalTree");
    Skills().GetEXP(Record<Contents_Woodcutting>("NormalTree"), 30.0f);  // (0.9) * 30 * 0.5 = 13.5 -> 13
    EXPECT_EQ(Skill(SkillType::Woodcutting).Exp.Value(), 10);
    EXPECT_EQ(Skill(SkillType::Woodcutting).GetMastery("NormalTree").Exp.Value(), 13);
    EXPECT_EQ(Skill(SkillType::Woodcutting).Proficiency.Value(), 3);  // (int)(13 * 0.25)
}

// The record passed in and the task key disagree here, which shows who decides what: the record
// supplies the experience, the key names the mastery that is paid. Both trees have mastery level
// 1, so the amount is the same 13 as for a matching pair.
TEST_F(SkillGrants, MasteryGoesToTheCurrentTaskKey) {
    SetTask(SkillType::Woodcutting, "OakTree");
    Skills().GetEXP(Record<Contents_Woodcutting>("NormalTree"), 30.0f);
    EXPECT_EQ(Skill(SkillType::Woodcutting).GetMastery("OakTree").Exp.Value(), 13);
    EXPECT_EQ(Skill(SkillType::Woodcutting).GetMastery("NormalTree").Exp.Value(), 0);
}

TEST_F(SkillGrants, SmithingAndCookingEarnNoMasteryFromActions) {
    SetTask(SkillType::Smithing, "BronzeBar");
    Skills().GetEXP(Record<Contents_Smithing>("BronzeBar"), 10.0f);
    EXPECT_EQ(Skill(SkillType::Smithing).Exp.Value(), 8);
    EXPECT_EQ(Skill(SkillType::Smithing).GetMastery("BronzeBar").Exp.Value(), 0);
    // The pool is filled from a share of the mastery gained, so an action without mastery leaves
    // it at 0 as well.
    EXPECT_EQ(Skill(SkillType::Smithing).Proficiency.Value(), 0);
}

TEST_F(SkillGrants, CookingExperienceIsScaledLiveButNotOffline) {
    SetBonus(StatusType::CookingSkillXPPercentage, 0.5f);
    SetTask(SkillType::Cooking, "Shrimp");
    const Contents_Cooking& shrimp = Record<Contents_Cooking>("Shrimp");
    // The flag tells whether the dish succeeded. Success pays 30 * 1.5 = 45.
    Skills().GetEXP(shrimp, 5.0f, true);
    EXPECT_EQ(Skill(SkillType::Cooking).Exp.Value(), 45);
    Skills().GetEXP(shrimp, 5.0f, false);  // (int)(1.5 * 3) = 4
    EXPECT_EQ(Skill(SkillType::Cooking).Exp.Value(), 49);
    // An integer in third place selects the offline form, where it is the number of actions. They
    // pay 3 * 30 = 90 without the bonus, taking the total from 49 to 139. A null reward only means
    // that nothing is recorded; the experience is still granted.
    Skills().GetEXP(shrimp, 5.0f, 3, nullptr);
    EXPECT_EQ(Skill(SkillType::Cooking).Exp.Value(), 139);
}

// NormalLogs are burned in each case and pay 40. Over lit OakLogs that becomes 40 * 1.1 = 44, and
// only lit NormalLogs give 40 * 1.5 = 60. A bonfire name without a record adds nothing.
TEST_F(SkillGrants, BonfireBonusIsTheLitLogsAndOnlyWhileBurning) {
    SetTask(SkillType::Firemaking, "NormalLogs");
    const Contents_Firemaking& normal = Record<Contents_Firemaking>("NormalLogs");
    struct Case {
        bool burning;
        const char* bonfire;
        int exp;
    } cases[] = {{false, "OakLogs", 40}, {true, "", 40}, {true, "NoSuchLog", 40}, {true, "OakLogs", 44},
                 {true, "NormalLogs", 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bonfire);
        Doc().Task->CurrentBonfireInfo.SetValue(std::string(c.bonfire));
        // The cases share one player and the experience keeps growing, so each is judged by its
        // own difference.
        const int before = Skill(SkillType::Firemaking).Exp.Value();
        Skills().GetEXP(normal, 2.0f, c.burning);
        EXPECT_EQ(Skill(SkillType::Firemaking).Exp.Value() - before, c.exp);
    }
}

TEST_F(SkillGrants, OfflineFishingEntersFishingThenStrength) {
    SetTask(SkillType::Fishing, "RawShrimp");
    DataOfflineReward reward(static_cast<int32_t>(SkillType::Fishing), 600.0f);
    // 25 catches pay 25 * 10 = 250 fishing and 25 * 4 = 100 Strength experience. With 100 per
    // level that is level 3 and level 2.
    Skills().GetEXP(Record<Contents_Fishing>("RawShrimp"), 4.0f, 25, &reward);
    // Stops the test here on a wrong size, because the lines below index into the list.
    ASSERT_EQ(reward.skillList.size(), 2u);
    EXPECT_EQ(reward.skillList[0].skillType, static_cast<int32_t>(SkillType::Fishing));
    EXPECT_EQ(reward.skillList[0].exp, 250);
    EXPECT_EQ(reward.skillList[0].prevLevel, 1);
    EXPECT_EQ(reward.skillList[0].currentLevel, 3);
    EXPECT_EQ(reward.skillList[1].skillType, static_cast<int32_t>(SkillType::Strength));
    EXPECT_EQ(reward.skillList[1].exp, 100);
    EXPECT_EQ(reward.skillList[1].currentLevel, 2);
    // One fishing action: (1/10 * 1 + 0) * 4 * 0.5 = 0.2 mastery; 25 actions add up to 5.
    EXPECT_EQ(Skill(SkillType::Fishing).GetMastery("RawShrimp").Exp.Value(), 5);

    // The live form pays Strength too: one more catch adds 4 to the 100 from offline.
    Skills().GetEXP(Record<Contents_Fishing>("RawShrimp"), 4.0f);
    EXPECT_EQ(Skill(SkillType::Strength).Exp.Value(), 104);
}

TEST_F(SkillGrants, OfflineMasteryIsCountTimesOneAction) {
    SetTask(SkillType::Woodcutting, "NormalTree");
    DataOfflineReward reward(static_cast<int32_t>(SkillType::Woodcutting), 90.0f);
    // The total is truncated once, after multiplying: 7 * 1.35 = 9.45 gives 9, whereas seven
    // separately truncated actions would give only 7. The pool share is likewise taken from 9.45
    // and not from 9.
    Skills().GetEXP(Record<Contents_Woodcutting>("NormalTree"), 3.0f, 7, &reward);  // 1.35 per action
    EXPECT_EQ(Skill(SkillType::Woodcutting).GetMastery("NormalTree").Exp.Value(), 9);  // 9.45
    EXPECT_EQ(Skill(SkillType::Woodcutting).Proficiency.Value(), 2);  // 9.45 * 0.25
    ASSERT_EQ(reward.skillList.size(), 1u);
    EXPECT_EQ(reward.skillList[0].exp, 70);
}

// 500000000 actions at 18 experience come to 9 billion, beyond a 32-bit integer. The reward entry
// shows the grant held at the largest int, while the document stops at its own limits: 98 * 100 =
// 9800 experience, mastery level 99 and the full pool of 100000.
TEST_F(SkillGrants, HugeOfflineCountsSaturateInsteadOfOverflowing) {
    SetTask(SkillType::Woodcutting, "RedwoodTree");
    DataOfflineReward reward(static_cast<int32_t>(SkillType::Woodcutting), 64800.0f);
    Skills().GetEXP(Record<Contents_Woodcutting>("RedwoodTree"), 3.0f, 500000000, &reward);  // 18 XP each
    ASSERT_EQ(reward.skillList.size(), 1u);
    EXPECT_EQ(reward.skillList[0].exp, INT32_MAX);
    EXPECT_EQ(Skill(SkillType::Woodcutting).Level.Value(), 99);
    EXPECT_EQ(Skill(SkillType::Woodcutting).Exp.Value(), 9800);
    EXPECT_EQ(Skill(SkillType::Woodcutting).GetMastery("RedwoodTree").Level.Value(), 99);
    EXPECT_EQ(Skill(SkillType::Woodcutting).Proficiency.Value(), 100000);
}

// Crossing several levels at once must not publish one message per level, since 550 experience
// passes five of them. The two grants after it publish nothing: 10 stays within level 6, and a
// negative amount is not a level-up.
TEST_F(SkillGrants, OneLevelMessagePerGrantWithTheFinalLevel) {
    Skills().AddExp(SkillType::Mining, 550);  // level 6 at once
    ASSERT_EQ(levelUps.size(), 1u);
    EXPECT_EQ(levelUps[0].skillType, SkillType::Mining);
    EXPECT_EQ(levelUps[0].level, 6);
    Skills().AddExp(SkillType::Mining, 10);
    Skills().AddExp(SkillType::Mining, -600);
    EXPECT_EQ(levelUps.size(), 1u);

    // 35 mastery experience is level 4, which starts at 30, and again only the final level is
    // announced.
    Skills().AddMasteryExp(SkillType::Mining, "CopperOre", 35);
    ASSERT_EQ(masteryUps.size(), 1u);
    EXPECT_EQ(masteryUps[0].mastery, "CopperOre");
    EXPECT_EQ(masteryUps[0].level, 4);
}

TEST_F(SkillGrants, MasteryBonusAppliesTheAllSkillsShareThenTheSkillsOwn) {
    SetBonus(StatusType::AllSkillMasteryPercentage, 0.5f);
    SetBonus(StatusType::WoodcuttingMasteryPercentage, 0.1f);
    EXPECT_EQ(Skills().ApplyStatusMasteryEXP(SkillType::Woodcutting, 10), 16);  // 15, then (int)(16.5)
    EXPECT_EQ(Skills().ApplyStatusMasteryEXP(SkillType::Attack, 10), 15);
    // AddMasteryExp applies the bonuses itself, turning 10 into 16. Callers have to pass the raw
    // amount, or the bonus would count twice.
    Skills().AddMasteryExp(SkillType::Woodcutting, "OakTree", 10);
    EXPECT_EQ(Skill(SkillType::Woodcutting).GetMastery("OakTree").Exp.Value(), 16);
    // Mastery bonuses leave skill experience alone.
    EXPECT_EQ(Skills().ApplyStatusSkillEXP(SkillType::Woodcutting, 10), 10);
}

// Below the top a quarter of the mastery goes to the pool, 7 * 0.25 = 1.75, truncated to 1. At
// level 99, reached with 9800 experience, it is half: 3.5, truncated to 3.
TEST_F(SkillGrants, ProficiencyShareDoublesAtTheTopLevel) {
    EXPECT_EQ(Skills().GetProficiencyEXP(SkillType::Woodcutting, 7), 1);
    Skill(SkillType::Woodcutting).AddExp(9800);
    EXPECT_EQ(Skills().GetProficiencyEXP(SkillType::Woodcutting, 7), 3);
}

TEST_F(SkillGrants, BattleExperienceCarriesTheFractionOfEachHit) {
    SetTask(SkillType::Strength, "Golbin");
    // Hits of 2 dealt pay 0.8 each and hits of 7 taken 0.931: the fractions add up, so the
    // totals after each hit are the floors of the running sums.
    const int strength = Skill(SkillType::Strength).Exp.Value();
    // A new player's Hitpoints do not start at 0 experience, so the hits are measured against a
    // starting value.
    const int hitpoints = Skill(SkillType::Hitpoints).Exp.Value();
    // Dealt damage sums to 0.8, 1.6, 2.4 and 3.2, damage taken to 0.931, 1.862, 2.793 and 3.724.
    // Both have the floors 0, 1, 2 and 3. If each hit were truncated alone, both totals would stay
    // at 0.
    const int totals[] = {0, 1, 2, 3};
    for (int hit = 0; hit < 4; ++hit) {
        SCOPED_TRACE(hit);
        Skills().GetBattleAttackEXP(2.0f, nullptr);
        Skills().GetBattleHitpointsEXP(7.0f, nullptr);
        EXPECT_EQ(Skill(SkillType::Strength).Exp.Value() - strength, totals[hit]);
        EXPECT_EQ(Skill(SkillType::Hitpoints).Exp.Value() - hitpoints, totals[hit]);
    }
}

TEST_F(SkillGrants, ShortActionsAddUpTheirMasteryAndProficiency) {
    // Two log rows, a 2-second burn: (2 / 10 * 1 + 0) * 2 * 0.5 = 0.2 mastery a burn (0 when each
    // burn is truncated on its own) and 0.05 proficiency.
    SetTask(SkillType::Firemaking, "NormalLogs");
    const auto& log = Record<Contents_Firemaking>("NormalLogs");
    // The burns pay 20 * 40 = 800 experience, level 9, which is still short of the OakLogs row at
    // 15. The mastery ends at 4, below level 2. The gain per burn therefore stays at 0.2
    // throughout.
    for (int burn = 0; burn < 20; ++burn) Skills().GetEXP(log, 2.0f, false);
    EXPECT_EQ(Skill(SkillType::Firemaking).GetMastery("NormalLogs").Exp.Value(), 4);
    EXPECT_EQ(Skill(SkillType::Firemaking).Proficiency.Value(), 1);
}

TEST_F(SkillGrants, BattleEntriesOnlyForGrantsOfAtLeastOne) {
    SetTask(SkillType::Woodcutting, "NormalTree");  // not a fight: no attack experience
    DataOfflineReward reward(static_cast<int32_t>(SkillType::Attack), 100.0f);
    Skills().GetBattleAttackEXP(1000.0f, &reward);
    // 7 damage is worth 0.931, less than one point, so no entry is made. The later 1000 damage
    // pays 133 and does get one.
    Skills().GetBattleHitpointsEXP(7.0f, &reward);
    EXPECT_TRUE(reward.skillList.empty());
    Skills().GetBattleHitpointsEXP(1000.0f, &reward);
    ASSERT_EQ(reward.skillList.size(), 1u);
    EXPECT_EQ(reward.skillList[0].skillType, static_cast<int32_t>(SkillType::Hitpoints));
    EXPECT_EQ(reward.skillList[0].exp, 133);
    // A new player's Hitpoints start at level 10 (900 experience in this table).
    EXPECT_EQ(reward.skillList[0].currentLevel, 11);
}

// One purchase question: the mastery experience held, the number of levels asked for, and the
// expected pair of levels actually bought and experience they cost. A pair of zeros means that
// nothing can be bought.
struct LevelUpCase {
    int currentXP;
    int count;
    std::pair<int, int> expected;
};

TEST_F(SkillGrants, MasteryLevelsToBuy) {
    const LevelUpCase cases[] = {
        {0, 1, {1, 10}},
        {15, 2, {2, 15}},    // level 2 -> 4 needs 30
        {965, 5, {2, 15}},   // level 97: only two levels remain
        {980, 1, {0, 0}},    // already at the top
        {-1, 1, {0, 0}},     // below the first row
        {0, -3, {0, 0}},     // a negative step buys nothing
        {15, 0, {0, 0}},     // nor does a step of 0 (it would ask for -5)
    };
    for (const LevelUpCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.currentXP) + " +" + std::to_string(c.count));
        EXPECT_EQ(Skills().GetMasteryXPToLevelUp(c.currentXP, c.count), c.expected);
    }
}

TEST_F(SkillGrants, BuyingMasteryLevelsPaysThePool) {
    Skill(SkillType::Woodcutting).Proficiency.SetValue(12000);
    // Three levels from 0 cost 30 mastery experience, taken from the pool one for one: 12000 - 30
    // = 11970. The purchase puts no share back into the pool.
    Skills().TryLevelUpMastery(SkillType::Woodcutting, "OakTree", 3);
    EXPECT_EQ(Skill(SkillType::Woodcutting).GetMastery("OakTree").Level.Value(), 4);
    EXPECT_EQ(Skill(SkillType::Woodcutting).Proficiency.Value(), 11970);

    // Buying no levels neither lowers the mastery nor pays the pool back.
    Skill(SkillType::Woodcutting).GetMastery("OakTree").AddExp(5);
    // With 35 experience the mastery is 5 past the start of level 4. Aiming at the current level
    // would mean a cost of -5, lowering the mastery to 30 and raising the pool to 11975.
    Skills().TryLevelUpMastery(SkillType::Woodcutting, "OakTree", 0);
    EXPECT_EQ(Skill(SkillType::Woodcutting).GetMastery("OakTree").Exp.Value(), 35);
    EXPECT_EQ(Skill(SkillType::Woodcutting).Proficiency.Value(), 11970);
}

TEST_F(SkillGrants, ReadersCreateRecordsAndNeverWriteExperience) {
    EXPECT_EQ(Skills().GetSkillLevel(SkillType::Fishing), 1);
    EXPECT_EQ(Skills().GetSkillMasteryLevel(SkillType::Mining, "CopperOre"), 1);
    // Taken once the Fishing record exists at level 1, so the difference below is just the two
    // levels that 250 experience brings.
    const int totalBefore = Skills().GetTotalLevel();
    Skills().AddExp(SkillType::Fishing, 250);
    EXPECT_EQ(Skills().GetTotalLevel(), totalBefore + 2);
    // The pair is the progress inside the level and the size of that level: 250 is 50 past the 200
    // where level 3 starts, out of 100. At the top there is no next level and both are 0.
    EXPECT_EQ(Skills().GetSkillExp(SkillType::Fishing), std::make_pair(50, 100));
    EXPECT_FLOAT_EQ(Skills().GetSkillExpRate(SkillType::Fishing), 0.5f);
    Skill(SkillType::Fishing).Exp.SetValue(20000);  // beyond the top, as a loaded document may hold
    Skill(SkillType::Fishing).SetLevel(99);
    EXPECT_EQ(Skills().GetSkillExp(SkillType::Fishing), std::make_pair(0, 0));
    EXPECT_EQ(Skill(SkillType::Fishing).Exp.Value(), 20000);
    // Compares addresses: callers must get the document's own property and not a copy, or their
    // subscriptions would miss later changes.
    EXPECT_EQ(&Skills().ObservableSkillLevel(SkillType::Fishing), &Skill(SkillType::Fishing).Level);
}

class Tokens : public SkillGrants {
protected:
    // Puts tokens straight into the player's inventory, where GetTokenCount finds them.
    void Give(int64_t count) { ItemManager::Inventory().AddItem(ItemType::MasteryToken_Woodcutting, count); }
};

// One percent of 100000 is 1000 a token, so five give 5000. That reaches the checkpoints at 1000
// and 5000, the second one exactly, hence pool level 2.
TEST_F(Tokens, EveryTokenAddsOnePercentOfTheFullPool) {
    Give(5);
    EXPECT_EQ(Skills().GetTokenItemType(SkillType::Woodcutting), ItemType::MasteryToken_Woodcutting);
    EXPECT_EQ(Skills().GetTokenCount(SkillType::Woodcutting), 5);
    Skills().TryUseTokens(SkillType::Woodcutting, 5);
    EXPECT_EQ(Skills().GetTokenCount(SkillType::Woodcutting), 0);
    EXPECT_EQ(Skill(SkillType::Woodcutting).Proficiency.Value(), 5000);
    EXPECT_EQ(Skill(SkillType::Woodcutting).ProficiencyLevel.Value(), 2);
}

TEST_F(Tokens, TheFullPoolStillCaps) {
    Give(3);
    Skill(SkillType::Woodcutting).Proficiency.SetValue(99500);
    // Only 500 points are missing and one token would do, yet the three asked for are all spent
    // and the surplus is lost.
    Skills().TryUseTokens(SkillType::Woodcutting, 3);
    EXPECT_EQ(Skill(SkillType::Woodcutting).Proficiency.Value(), 100000);
    EXPECT_EQ(Skills().GetTokenCount(SkillType::Woodcutting), 0);
}

TEST_F(Tokens, CountsThatAreNotHeldOrNotPositiveChangeNothing) {
    Give(2);
    // Asking for 3 with 2 held does not use the 2: a request is met in full or not at all. The
    // same tokens serve each round, so a wrongly spent one would also show in the next.
    for (int count : {3, 0, -4}) {
        SCOPED_TRACE(count);
        Skills().TryUseTokens(SkillType::Woodcutting, count);
        EXPECT_EQ(Skills().GetTokenCount(SkillType::Woodcutting), 2);
        EXPECT_EQ(Skill(SkillType::Woodcutting).Proficiency.Value(), 0);
    }
}

TEST_F(Tokens, ASkillWithoutCheckpointsKeepsItsTokens) {
    ItemManager::Inventory().AddItem(ItemType::MasteryToken_Mining, 2);
    // Without checkpoints there is no full pool to take one percent of, so the call must leave the
    // tokens in the inventory.
    Skills().TryUseTokens(SkillType::Mining, 2);
    EXPECT_EQ(Skills().GetTokenCount(SkillType::Mining), 2);
}

}  // namespace
}  // namespace ag::test
