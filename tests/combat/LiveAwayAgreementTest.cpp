// Live play and the catch-up pay the same on the shipped design data: for each task, an hour of
// frames and an hour away (in one return, and in returns of 10 s) bring the same experience and
// items within sampling noise, and short returns make nothing that live play would not. One
// player is at a high level and the top mastery, so that no rate changes within the hour; a new
// player rises in level and mastery within the hour, which the catch-up follows in its short
// steps.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cmath>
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
    bool newPlayer = false;  // a new player's levels and mastery 1 instead of `level` and the top mastery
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
    std::map<SkillType, int64_t> mastery;      // all the skill's masteries together
    std::map<SkillType, int64_t> proficiency;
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
    for (SkillType skill : EnumHelper<SkillType>::AllValues()) {
        DataSkill& record = Skills().GetSkill(skill);
        now.exp[skill] = record.Exp.Value();
        now.proficiency[skill] = record.Proficiency.Value();
        int64_t mastery = 0;
        for (const auto& [key, one] : record.Mastery) mastery += one->Exp.Value();
        now.mastery[skill] = mastery;
    }
    for (ItemType item : EnumHelper<ItemType>::AllValues()) now.items[item] = Held().GetItemCount(item);
    return now;
}

Gains Difference(const Gains& after, const Gains& before) {
    Gains out;
    for (const auto& [skill, exp] : after.exp) out.exp[skill] = exp - before.exp.at(skill);
    for (const auto& [skill, exp] : after.mastery) out.mastery[skill] = exp - before.mastery.at(skill);
    for (const auto& [skill, points] : after.proficiency) out.proficiency[skill] = points - before.proficiency.at(skill);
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
    const std::vector<SkillType> trained = fight ? std::vector<SkillType>{SkillType::Attack, SkillType::Strength,
                                                                          SkillType::Defence, SkillType::Hitpoints}
                                                 : std::vector<SkillType>{task.skill};
    if (!task.newPlayer)
        for (SkillType skill : trained) SetLevel(skill, task.level);
    if (!fight && !task.newPlayer) {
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


namespace ag {
namespace {

// A new player: the first task of each kind at mastery 1, room for every item and only the
// materials the task uses.
const TaskCase kNewPlayerTasks[] = {
    {SkillType::Woodcutting, "NormalTree", 1, {}, true},
    {SkillType::Fishing, "RawShrimp", 1, {}, true},
    {SkillType::Mining, "CopperOre", 1, {}, true},
    {SkillType::Firemaking, "NormalLogs", 1, {{ItemType::NormalLogs, 100000}}, true},
    {SkillType::Smithing, "BronzeBar", 1, {{ItemType::CopperOre, 100000}, {ItemType::TinOre, 100000}}, true},
    {SkillType::Cooking, "Shrimp", 1, {{ItemType::RawShrimp, 100000}}, true},
    {SkillType::Attack, "Golbin", 1, {}, true},
};

// Every experience, mastery, proficiency and item gain of an hour, by name, summed over seeds.
class Tally {
public:
    void Add(const Gains& gains) {
        ++runs_;
        for (const auto& [skill, exp] : gains.exp) Count(EnumHelper<SkillType>::GetEnumString(skill) + " exp", exp);
        for (const auto& [skill, exp] : gains.mastery) Count(EnumHelper<SkillType>::GetEnumString(skill) + " mastery", exp);
        for (const auto& [skill, points] : gains.proficiency)
            Count(EnumHelper<SkillType>::GetEnumString(skill) + " proficiency", points);
        for (const auto& [item, count] : gains.items) Count(EnumHelper<ItemType>::GetEnumString(item), count);
    }
    double Mean(const std::string& name) const { return Sum(name, 1) / runs_; }
    double Variance(const std::string& name) const {
        const double mean = Mean(name);
        return std::max(0.0, (Sum(name, 2) - runs_ * mean * mean) / (runs_ - 1));
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& [name, sums] : sums_) names.push_back(name);
        return names;
    }
    int runs() const { return runs_; }

private:
    void Count(const std::string& name, int64_t value) {
        if (value == 0) return;
        auto& [sum, squares] = sums_[name];
        sum += static_cast<double>(value);
        squares += static_cast<double>(value) * static_cast<double>(value);
    }
    double Sum(const std::string& name, int power) const {
        auto it = sums_.find(name);
        if (it == sums_.end()) return 0;
        return power == 1 ? it->second.first : it->second.second;
    }
    std::map<std::string, std::pair<double, double>> sums_;
    int runs_ = 0;
};

class NewPlayerLiveAwayAgreement : public ::testing::TestWithParam<TaskCase> {
protected:
    void TearDown() override { test::ResetGame(); }
};

// Over 16 seeds, each gain that an hour makes at least 20 times has the same mean live and away
// within three standard errors of the difference (from the seeds' own spread) and 1 % of live:
// live play at 60 frames a second drops the part of a frame past each action's end (1/120 of a
// 2-s action), and a catch-up step pays at the mastery it starts with (steps of 10 s lag the
// live rise by about 0.5 %). Against the first monster a catch-up that let a dying monster
// strike (3 % more Hitpoints experience) lay beyond this.
TEST_P(NewPlayerLiveAwayAgreement, AnHourAwayPaysWhatAnHourLivePays) {
    const TaskCase& task = GetParam();
    Tally live;
    Tally away;
    for (uint64_t seed = 1; seed <= 16; ++seed) {
        live.Add(Live(task, kHour, seed));
        away.Add(Away(task, kHour, kHour, seed + 100));
    }
    std::vector<std::string> names = live.Names();
    for (const std::string& name : away.Names()) names.push_back(name);
    for (const std::string& name : names) {
        const double l = live.Mean(name);
        const double a = away.Mean(name);
        if (std::abs(l) < 20 && std::abs(a) < 20) continue;
        const double error = std::sqrt((live.Variance(name) + away.Variance(name)) / live.runs());
        EXPECT_NEAR(a, l, 3 * error + 0.01 * std::abs(l)) << name << ": live " << l << " away " << a;
    }
}

INSTANTIATE_TEST_SUITE_P(NewPlayer, NewPlayerLiveAwayAgreement, ::testing::ValuesIn(kNewPlayerTasks), CaseName);

}  // namespace
}  // namespace ag
