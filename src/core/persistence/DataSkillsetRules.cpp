// Behaviour of the skill records: the level walk over the level tables, progress within a
// mastery level, record creation on first access and the proficiency pool.
#include <string>

#include "core/persistence/DataSkill.h"
#include "core/persistence/DataSkillMastery.h"
#include "core/persistence/DataSkillset.h"
#include "data/DesignData.h"
#include "data/EnumHelper.h"
#include "data/GameData.h"
#include "data/LevelTable.h"
#include "data/PoolCheckpoints.h"
#include "util/GameUtils.h"
#include "util/IntegerMath.h"

namespace ag {

namespace {

constexpr const char* kSkillLevelEmpty = "SkillLevel table is empty";
constexpr const char* kMasteryLevelEmpty = "MasteryLevel table has no data";

// Both SetLevel methods and the experience walk store through here, so a walk that yields 0 still
// leaves the record at level 1.
void StoreLevel(ObscuredIntReactiveProperty& levelValue, int32_t level) { levelValue.SetValue(level < 2 ? 1 : level); }

// Adds `exp` to the stored experience, walks the table from the current level and stores
// the level reached (1 when none).
template <class Row>
void AddExpAndWalk(ObscuredIntReactiveProperty& levelValue, ObscuredIntReactiveProperty& expValue, int32_t exp,
                   const char* emptyTableError) {
    const std::vector<const Row*>& rows = GameData::GetAll<Row>();
    // The sum is formed in 64 bits because two int32_t values can exceed the type: 2,000,000,000 +
    // 500,000,000 must reach SaturateToInt32 as 2,500,000,000, not as a wrapped negative number.
    expValue.SetValue(SaturateToInt32(static_cast<int64_t>(expValue.Value()) + exp));
    if (rows.empty()) GameUtils::Error(emptyTableError);

    // The walk works on a local copy, which is written back below. Exp is stored before Level, so
    // whoever reacts to the level change already reads the experience that belongs to it.
    int32_t total = expValue.Value();
    const int32_t newLevel = LevelTable::Walk(rows, levelValue.Value(), total);
    expValue.SetValue(total);
    StoreLevel(levelValue, newLevel);
    GameUtils::Log("EXP Add(" + std::to_string(exp) + ") / Level: " + std::to_string(newLevel) +
                   ", Exp: " + std::to_string(expValue.Value()) + " ");
}

}  // namespace

// ---- DataSkillMastery ------------------------------------------------------------------

void DataSkillMastery::AddExp(int32_t exp) { AddExpAndWalk<MasteryLevel>(Level, Exp, exp, kMasteryLevelEmpty); }

void DataSkillMastery::SetLevel(int32_t level) { StoreLevel(Level, level); }

// ---- DataSkill ---------------------------------------------------------------------------

void DataSkill::AddExp(int32_t exp) { AddExpAndWalk<SkillLevel>(Level, Exp, exp, kSkillLevelEmpty); }

void DataSkill::SetLevel(int32_t level) { StoreLevel(Level, level); }

DataSkillMastery& DataSkill::GetMastery(const std::string& key) {
    // A null pointer under the key counts as absent and is replaced by a new record. The reference
    // returned stays valid only while the dictionary holds the entry.
    if (std::shared_ptr<DataSkillMastery>* found = Mastery.Find(key); found && *found) return **found;
    auto created = std::make_shared<DataSkillMastery>();
    Mastery.Set(key, created);
    return *created;
}

std::pair<int32_t, int32_t> DataSkill::GetCurrentMastery(const std::string& key) {
    const std::vector<const MasteryLevel*>& rows = GameData::GetAll<MasteryLevel>();
    if (rows.empty()) {
        GameUtils::Error(kMasteryLevelEmpty);
        return {0, 1};
    }
    // The record is fetched after the table check, so a call without a table leaves no new record
    // behind.
    DataSkillMastery& mastery = GetMastery(key);
    int32_t exp = mastery.Exp.Value();
    bool atTop = false;
    const std::pair<int32_t, int32_t> progress = LevelTable::Progress(rows, mastery.Level.Value(), exp, atTop);
    // Only at the top is the experience written back, as Progress left it; below the top this
    // method stores nothing into an existing record.
    if (atTop) mastery.Exp.SetValue(exp);
    return progress;
}

float DataSkill::GetCurrentMasteryRate(const std::string& key) {
    const std::pair<int32_t, int32_t> progress = GetCurrentMastery(key);
    // The casts come before the division, since integers would cut the fraction off: 30 of 120
    // gives 0.25, not 0. Without a table the pair (0, 1) gives 0.
    return static_cast<float>(progress.first) / static_cast<float>(progress.second);
}

// ---- DataSkillset ------------------------------------------------------------------------

DataSkill& DataSkillset::GetSkill(SkillType type) {
    if (std::shared_ptr<DataSkill>* found = Skills.Find(type); found && *found) return **found;
    auto created = std::make_shared<DataSkill>();
    Skills.Set(type, created);
    return *created;
}

bool DataSkillset::IsHigherLevel(SkillType type, int32_t level) const {
    // A new record starts at level 1, so this demand is met without looking for one.
    if (level == 1) return true;
    const std::shared_ptr<DataSkill>* found = Skills.Find(type);
    return found && *found && (*found)->Level.Value() >= level;
}

int32_t DataSkillset::GetProficiencyPointLevel(SkillType type) { return GetSkill(type).ProficiencyLevel.Value(); }

// Counts from the front and stops at the first checkpoint above the pool, so it relies on PoolXP
// ascending. With checkpoints at 100, 250 and 500, a pool of 300 gives 2; a pool of 600 gives 3
// and is itself lowered to 500.
int32_t DataSkillset::GetProficiencyPoint(SkillType type) {
    const std::vector<const Pool_Checkpoints*>& checkpoints = GetPoolCheckpoints(type);
    DataSkill& skill = GetSkill(type);
    int32_t count = 0;
    for (std::size_t i = 0; i < checkpoints.size(); ++i) {
        if (checkpoints[i]->PoolXP > skill.Proficiency.Value()) break;
        ++count;
        if (i + 1 == checkpoints.size()) skill.Proficiency.SetValue(checkpoints[i]->PoolXP);
    }
    return count;
}

std::pair<int32_t, int32_t> DataSkillset::GetProficiencyRate(SkillType type) {
    const std::vector<const Pool_Checkpoints*>& checkpoints = GetPoolCheckpoints(type);
    if (checkpoints.empty()) {
        GameUtils::Error(EnumHelper<SkillType>::GetEnumString(type) + " has no Pool_Checkpoints data");
        // The span of 1 lets a caller divide by the second number even without data.
        return {0, 1};
    }
    return {GetSkill(type).Proficiency.Value(), checkpoints.back()->PoolXP};
}

void DataSkillset::AddProficiency(SkillType type, int32_t exp) {
    const std::vector<const Pool_Checkpoints*>& checkpoints = GetPoolCheckpoints(type);
    DataSkill& skill = GetSkill(type);
    // The change is stored before the checkpoints are looked at, so it is kept without a table
    // too; then no cap applies and ProficiencyLevel stays as it was.
    skill.Proficiency.SetValue(SaturateToInt32(static_cast<int64_t>(skill.Proficiency.Value()) + exp));
    if (checkpoints.empty()) {
        GameUtils::Error("Pool_Checkpoints table is empty (" + EnumHelper<SkillType>::GetEnumString(type) + ")");
        return;
    }
    const int32_t fullPool = checkpoints.back()->PoolXP;
    if (skill.Proficiency.Value() > fullPool) skill.Proficiency.SetValue(fullPool);
    // Counted afresh rather than raised, so the level also follows the pool down: with checkpoints
    // at 100, 250 and 500, a change of -100 takes a pool of 300 to 200 and the level from 2 to 1.
    skill.ProficiencyLevel.SetValue(GetProficiencyPoint(type));
}

}  // namespace ag
