// Live play and the catch-up pay the same on the shipped design data: for each task, an hour of
// frames and an hour away (in one return, and in returns of 10 s) bring the same experience and
// items within sampling noise, and short returns make nothing that live play would not. The player is at the top level and mastery, so that no rate changes within the
// hour (a catch-up uses the levels it starts with).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/persistence/DataInventory.h"
#include "core/persistence/DataSkill.h"
#include "core/persistence/DataSkillset.h"
#include "core/persistence/UserDataManager.h"
#include "data/EnumHelper.h"
#include "data/LevelTable.h"
#include "data/GameData.h"
#include "data/DesignData.h"
#include "platform/Random.h"
#include "support/GameFixture.h"
#include "tasks/TaskManager.h"

namespace ag {
namespace {

struct TaskCase {
    SkillType skill;
    const char* key;
    int32_t level;  // of the task's skill (and the fight's four); below the top, where experience stops
    std::vector<std::pair<ItemType, int64_t>> given;  // materials held at the start
};

const TaskCase kTasks[] = {
    {SkillType::Woodcutting, "OakTree", 90, {}},
    {SkillType::Fishing, "RawShrimp", 90, {}},
    {SkillType::Mining, "CopperOre", 90, {}},
    {SkillType::Firemaking, "OakLogs", 90, {{ItemType::OakLogs, 100000}}},
    {SkillType::Smithing, "BronzeBar", 90, {{ItemType::CopperOre, 100000}, {ItemType::TinOre, 100000}}},
    {SkillType::Cooking, "Shrimp", 90, {{ItemType::RawShrimp, 100000}}},
    {SkillType::Attack, "Golbin", 90, {}},
};

struct Gains {
    std::map<SkillType, int64_t> exp;
    std::map<ItemType, int64_t> items;
};

DataSkillset& Skills() { return *UserDataManager::Document().Skillset; }
DataInventory& Held() { return *UserDataManager::Document().Inventory; }

void SetLevel(SkillType skill, int32_t level) {
    const auto& rows = GameData::GetAll<SkillLevel>();
    DataSkill& record = Skills().GetSkill(skill);
    record.AddExp(rows[static_cast<std::size_t>(level - 1)]->Exp - record.Exp.Value());
}

Gains Snapshot() {
    Gains now;
    for (SkillType skill : EnumHelper<SkillType>::AllValues()) now.exp[skill] = Skills().GetSkill(skill).Exp.Value();
    for (ItemType item : EnumHelper<ItemType>::AllValues()) now.items[item] = Held().GetItemCount(item);
    return now;
}

Gains Difference(const Gains& after, const Gains& before) {
    Gains out;
    for (const auto& [skill, exp] : after.exp) out.exp[skill] = exp - before.exp.at(skill);
    for (const auto& [item, count] : after.items) out.items[item] = count - before.items.at(item);
    return out;
}

// A fresh player at the case's levels with room for every item and the case's materials, on the task.
void Start(const TaskCase& task, uint64_t seed) {
    test::ResetGame(seed);
    test::LoadShippedDesignData();
    test::CreateRootWithMemoryStore();
    RandomSource::Seed(seed);
    const bool fight = TaskManager::IsBattleType(task.skill);
    for (SkillType skill : fight ? std::vector<SkillType>{SkillType::Attack, SkillType::Strength, SkillType::Defence,
                                                          SkillType::Hitpoints}
                                 : std::vector<SkillType>{task.skill})
        SetLevel(skill, task.level);
    if (!fight) {
        const auto& rows = GameData::GetAll<MasteryLevel>();
        Skills().GetSkill(task.skill).GetMastery(task.key).AddExp(rows.back()->Exp);
    }
    Held().CapacityPurchased.SetValue(200);
    Held().InitCapacity();
    for (const auto& [item, count] : task.given) Held().AddItem(item, count);
    TaskManager::Instance().SetTask(task.skill, task.key);
}

constexpr float kHour = 3600.0f;

Gains Live(const TaskCase& task, float seconds, uint64_t seed) {
    Start(task, seed);
    const Gains before = Snapshot();
    constexpr float kFrame = 1.0f / 60.0f;
    for (int frame = 0; frame < static_cast<int>(seconds / kFrame); ++frame) TaskManager::Instance().Tick(kFrame);
    return Difference(Snapshot(), before);
}

Gains Away(const TaskCase& task, float seconds, float returnEvery, uint64_t seed) {
    Start(task, seed);
    const Gains before = Snapshot();
    for (float done = 0; done < seconds; done += returnEvery) TaskManager::Instance().TryGetOfflineReward(returnEvery);
    return Difference(Snapshot(), before);
}

// Every gain of a kind that an hour makes often enough to measure agrees within 10 %.
void ExpectAgreement(const Gains& live, const Gains& away, const std::string& what, int64_t fewest = 300) {
    SCOPED_TRACE(what);
    for (const auto& [skill, exp] : live.exp) {
        if (exp < 200 && away.exp.at(skill) < 200) continue;
        const double ratio = static_cast<double>(away.exp.at(skill)) / static_cast<double>(std::max<int64_t>(exp, 1));
        EXPECT_NEAR(ratio, 1.0, 0.1) << EnumHelper<SkillType>::GetEnumString(skill) << " live " << exp << " away "
                                     << away.exp.at(skill);
    }
    for (const auto& [item, count] : live.items) {
        const int64_t other = away.items.at(item);
        // Items the task uses up count too (negative gains); rare finds and drops that come in
        // stacks vary too much in an hour to hold to 10 %.
        if (std::abs(count) < fewest && std::abs(other) < fewest) continue;
        const double ratio = static_cast<double>(other) / static_cast<double>(count == 0 ? 1 : count);
        EXPECT_NEAR(ratio, 1.0, 0.1) << EnumHelper<ItemType>::GetEnumString(item) << " live " << count << " away "
                                     << other;
    }
}

class LiveAwayAgreement : public ::testing::TestWithParam<TaskCase> {
protected:
    void TearDown() override { test::ResetGame(); }
};

TEST_P(LiveAwayAgreement, AnHourAwayPaysWhatAnHourLivePays) {
    const TaskCase& task = GetParam();
    const Gains live = Live(task, kHour, 11);
    ExpectAgreement(live, Away(task, kHour, kHour, 12), "one return");
    ExpectAgreement(live, Away(task, kHour, 10.0f, 13), "returns of 10 s");
}

TEST_P(LiveAwayAgreement, EighteenHoursAwayPayWhatEighteenHoursLivePay) {
    const TaskCase& task = GetParam();
    constexpr float kLongest = 18 * kHour;  // the longest catch-up
    const Gains live = Live(task, kLongest, 21);
    ExpectAgreement(live, Away(task, kLongest, kLongest, 22), "one return", 1000);
}

std::string CaseName(const ::testing::TestParamInfo<TaskCase>& info) { return info.param.key; }

INSTANTIATE_TEST_SUITE_P(ShippedTasks, LiveAwayAgreement, ::testing::ValuesIn(kTasks), CaseName);

}  // namespace
}  // namespace ag
