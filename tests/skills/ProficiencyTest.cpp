// The proficiency pool: checkpoints reached, the cap, spending checks and their messages.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "core/SkillMessages.h"
#include "core/persistence/DataSkillset.h"
#include "platform/Log.h"
#include "platform/MessageBroker.h"
#include "skills/SkillManager.h"
#include "skills/SkillTestData.h"

namespace ag::test {
namespace {

// Gives Woodcutting five checkpoints and collects every proficiency message in order. The
// subscription is made after the data is started, so the list holds only what a test itself
// causes.
class Proficiency : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        Json data;
        data["SkillLevel"] = LevelRows(StandardLevels());
        data["MasteryLevel"] = LevelRows(StandardLevels());
        // Reaching these amounts gives levels 1 to 5, and the last one is also the most the pool
        // can hold.
        AddCheckpoints(data, "Woodcutting", {1000, 5000, 10000, 50000, 100000});
        AddCheckpoints(data, "Mining", {10, 20, 30, 40, 50});  // rows of another skill are not counted
        Start(data);
        MessageBroker::Default().Receive<SkillProficiencyUpdate>().Subscribe(
            [this](const SkillProficiencyUpdate& m) { messages.push_back(m); }).AddTo(subscriptions);
    }
    void TearDown() override {
        // The callback captures the fixture, so it is disconnected before the rest is torn down; a
        // message sent later would otherwise write into a destroyed vector.
        subscriptions.Dispose();
        ProgressTest::TearDown();
    }
    SkillManager& Skills() { return SkillManager::Instance(); }
    DataSkill& Woodcutting() { return Doc().Skillset->GetSkill(SkillType::Woodcutting); }

    CompositeDisposable subscriptions;
    std::vector<SkillProficiencyUpdate> messages;
};

TEST_F(Proficiency, CheckpointsAreReachedInclusivelyAndAnnouncedOnChange) {
    // One point short of 5000, this reaches only the first checkpoint; the single point added next
    // lands exactly on the second and counts.
    Skills().AddProficiency(SkillType::Woodcutting, 4999);
    EXPECT_EQ(Woodcutting().ProficiencyLevel.Value(), 1);
    ASSERT_EQ(messages.size(), 1u);
    Skills().AddProficiency(SkillType::Woodcutting, 1);
    EXPECT_EQ(Woodcutting().ProficiencyLevel.Value(), 2);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].skillType, SkillType::Woodcutting);
    EXPECT_EQ(messages[1].level, 2);
    EXPECT_TRUE(messages[1].isUpgrade);
    Skills().AddProficiency(SkillType::Woodcutting, 10);  // crosses nothing
    EXPECT_EQ(messages.size(), 2u);
}

TEST_F(Proficiency, TheFullPoolIsAHardCap) {
    Skills().AddProficiency(SkillType::Woodcutting, 250000);
    EXPECT_EQ(Woodcutting().Proficiency.Value(), 100000);
    EXPECT_EQ(Woodcutting().ProficiencyLevel.Value(), 5);
    messages.clear();
    Skills().AddProficiency(SkillType::Woodcutting, 1);
    // 100000 + INT_MAX does not fit into an int. A sum that wrapped round would be negative and
    // slip under the cap, so the pool must stay full and silent here.
    Skills().AddProficiency(SkillType::Woodcutting, INT_MAX);  // the sum saturates before the cap
    EXPECT_EQ(Woodcutting().Proficiency.Value(), 100000);
    EXPECT_TRUE(messages.empty());
    EXPECT_FLOAT_EQ(Skills().GetSkillProficiency(SkillType::Woodcutting), 1.0f);
    // The pair holds the amount and the full pool, so the rate of 1.0 above is 100000 / 100000.
    EXPECT_EQ(Doc().Skillset->GetProficiencyRate(SkillType::Woodcutting), std::make_pair(100000, 100000));
}

TEST_F(Proficiency, SpendingChecksWhetherACheckpointIsLost) {
    Skills().AddProficiency(SkillType::Woodcutting, 12000);  // 3 checkpoints
    // The amount left decides: a use counts as a loss when that amount reaches fewer checkpoints
    // than the pool does now. Spending all 12000 is still possible, and the lack begins one point
    // later.
    struct Case {
        int use;
        ProficiencyUseType expected;
    } cases[] = {{1000, ProficiencyUseType::Use},              // 11000 still reaches 3
                 {2000, ProficiencyUseType::Use},              // 10000 exactly
                 {3000, ProficiencyUseType::LoseCheckPoint},   // 9000 reaches 2
                 {12000, ProficiencyUseType::LoseCheckPoint},  // nothing left
                 {12001, ProficiencyUseType::LackProficiency},
                 {13000, ProficiencyUseType::LackProficiency}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.use);
        EXPECT_EQ(Skills().CanUseProficiency(SkillType::Woodcutting, c.use), c.expected);
    }
    EXPECT_EQ(Woodcutting().Proficiency.Value(), 12000);  // checking spends nothing
}

TEST_F(Proficiency, FallingBelowTheFirstCheckpointCountsAsKeepingOne) {
    Skills().AddProficiency(SkillType::Woodcutting, 1500);
    // 1500 - 1000 = 500 reaches no checkpoint, yet this is no loss: a pool at level 1 is treated
    // as if it kept that level.
    EXPECT_EQ(Skills().CanUseProficiency(SkillType::Woodcutting, 1000), ProficiencyUseType::Use);
}

TEST_F(Proficiency, UseProficiencyAnnouncesALostCheckpointAsNoUpgrade) {
    Skills().AddProficiency(SkillType::Woodcutting, 12000);
    // Filling the pool has already sent a message for the rise, so it is dropped to leave only the
    // one for the fall.
    messages.clear();
    // Spending is passed as a negative amount here, while CanUseProficiency takes a positive one.
    // 12000 - 3000 = 9000 falls below 10000, so the level drops from 3 to 2.
    Skills().UseProficiency(SkillType::Woodcutting, -3000);
    EXPECT_EQ(Woodcutting().Proficiency.Value(), 9000);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].level, 2);
    EXPECT_FALSE(messages[0].isUpgrade);
}

TEST_F(Proficiency, UseProficiencyWithAPositiveAmountIsLoggedAndApplied) {
    PlatformLog::StartCapture();
    // The positive amount is not refused: it leaves a log entry and raises the empty pool to 5.
    // Capture has to be running before the call to see that entry.
    Skills().UseProficiency(SkillType::Woodcutting, 5);
    EXPECT_TRUE(PlatformLog::CapturedContains("UseProficiency Woodcutting 5"));
    EXPECT_EQ(Woodcutting().Proficiency.Value(), 5);
}

TEST_F(Proficiency, ASkillWithoutCheckpointsKeepsItsCountAndReportsIt) {
    PlatformLog::StartCapture();
    // Fishing has no checkpoint rows in the fixture's data, so its points are stored while its
    // level stays 0.
    Skills().AddProficiency(SkillType::Fishing, 700);
    DataSkill& fishing = Doc().Skillset->GetSkill(SkillType::Fishing);
    EXPECT_EQ(fishing.Proficiency.Value(), 700);
    EXPECT_EQ(fishing.ProficiencyLevel.Value(), 0);
    EXPECT_TRUE(PlatformLog::CapturedContains("Pool_Checkpoints table is empty"));
    // Without checkpoints the rate falls back to 0 of 1, whatever the pool holds. The 1 keeps the
    // division valid, so the 700 points give a share of 0.0.
    EXPECT_EQ(Doc().Skillset->GetProficiencyRate(SkillType::Fishing), std::make_pair(0, 1));
    EXPECT_TRUE(PlatformLog::CapturedContains("Fishing has no Pool_Checkpoints data"));
    EXPECT_EQ(Skills().GetSkillProficiency(SkillType::Fishing), 0.0f);
}

}  // namespace
}  // namespace ag::test
