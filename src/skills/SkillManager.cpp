/*
 * Turns finished actions, combat damage, bought levels and spent tokens into skill, mastery and
 * pool progress in the player document. The GetEXP overloads compute skill experience per row and
 * pass through GrantLive or GrantOffline, or call AddExp and GrantMastery directly; combat goes
 * through GrantBattle. AddExp, GrantMastery and AddProficiency compare a level before and after
 * the write, and publish a level message only on a change. Fractions wait in carried_, which
 * TakeWhole alone touches, keyed by kind and skill. The formulas read milestone rows, pool
 * checkpoints and current levels, so the order of computing and granting matters.
 */
#include "skills/SkillManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "stats/StatusManager.h"
#include "core/SkillMessages.h"
#include "core/persistence/DataInventory.h"
#include "core/persistence/DataSkillset.h"
#include "core/persistence/DataTask.h"
#include "core/persistence/UserDataContainer.h"
#include "core/persistence/UserDataManager.h"
#include "data/DesignData.h"
#include "data/EnumHelper.h"
#include "data/GameData.h"
#include "items/ItemManager.h"
#include "platform/MessageBroker.h"
#include "data/LevelTable.h"
#include "data/PoolCheckpoints.h"
#include "core/persistence/DataOfflineReward.h"
#include "util/GameUtils.h"
#include "util/IntegerMath.h"

namespace ag {

namespace {

// The document is looked up on each call and no reference is stored here. The Task record must
// exist, since the pointer is dereferenced without a test.
DataTask& Task() { return *UserDataManager::Document().Task; }

float Bonus(StatusType type) { return StatusManager::Get(type); }

// With no current task the key is an empty string, so callers need no optional handling.
std::string CurrentTaskKey() { return Task().CurrentTaskInfo.Value().value_or(std::string()); }

// A null reward makes this a no-op, which lets the grant methods pass their pointer on untested.
// Callers must read prevLevel before AddExp, because the record is changed in place.
void AppendSkillEntry(DataOfflineReward* reward, SkillType skill, int32_t exp, int32_t prevLevel, int32_t currentLevel) {
    if (!reward) return;
    reward->skillList.push_back(DataOfflineReward::Skill{static_cast<int32_t>(skill), exp, prevLevel, currentLevel});
}

// The mastery status of each skill that has one.
bool SkillMasteryStatus(SkillType skill, StatusType& status) {
    switch (skill) {
        case SkillType::Woodcutting: status = StatusType::WoodcuttingMasteryPercentage; return true;
        case SkillType::Fishing: status = StatusType::FishingMasteryPercentage; return true;
        case SkillType::Mining: status = StatusType::MiningMasteryPercentage; return true;
        case SkillType::Firemaking: status = StatusType::FiremakingMasteryPercentage; return true;
        case SkillType::Smithing: status = StatusType::SmithingMasteryPercentage; return true;
        case SkillType::Cooking: status = StatusType::CookingMasteryPercentage; return true;
        case SkillType::Farming: status = StatusType::FarmingMasteryPercentage; return true;
        default: return false;
    }
}

// The content rows of the four skills whose milestones count (levels of the rows only), found
// once per load of the tables (a catch-up asks for them several times a step).
const std::vector<int32_t>& MilestoneLevels(SkillType skill) {
    // The cache is kept per thread, so it needs no lock, and each thread notices a table reload by
    // itself at its next call. Only the levels are copied, so no row pointers outlive a reload.
    thread_local std::uint64_t generation = 0;
    thread_local std::map<SkillType, std::vector<int32_t>> bySkill;
    if (generation != GameData::Generation()) {
        bySkill.clear();
        generation = GameData::Generation();
    }
    // Map nodes do not move, so a returned reference survives lookups of other skills; it ends
    // when a call after a reload clears the map. A skill without rows is cached as an empty list
    // too.
    auto [entry, added] = bySkill.try_emplace(skill);
    if (!added) return entry->second;
    std::vector<int32_t>& levels = entry->second;
    // The row types differ by table, so the lambda is generic; each one only needs a Level field.
    auto collect = [&levels](const auto& rows) {
        for (const auto* row : rows) levels.push_back(row->Level);
    };
    switch (skill) {
        case SkillType::Woodcutting: collect(GameData::GetAll<Contents_Woodcutting>()); break;
        case SkillType::Fishing: collect(GameData::GetAll<Contents_Fishing>()); break;
        case SkillType::Mining: collect(GameData::GetAll<Contents_Mining>()); break;
        case SkillType::Firemaking: collect(GameData::GetAll<Contents_Firemaking>()); break;
        default: break;
    }
    return levels;
}

// The product is formed in 64 bits and then clamped: 50,000 actions of 50,000 points make
// 2,500,000,000, which would overflow an int32_t.
int32_t Times(int32_t count, int32_t amount) { return SaturateToInt32(static_cast<int64_t>(count) * amount); }

}  // namespace

DataSkillset& SkillManager::Skillset() { return *UserDataManager::Document().Skillset; }

// ---- Granting ------------------------------------------------------------------------------

void SkillManager::AddExp(SkillType skill, int32_t exp) {
    DataSkill& record = Skillset().GetSkill(skill);
    // The level is copied first because AddExp on the record changes it in place. A grant that
    // crosses several levels still sends one level message, carrying the final level, while
    // SkillExpGained goes out for every call.
    const int32_t before = record.Level.Value();
    record.AddExp(exp);
    const int32_t after = record.Level.Value();
    MessageBroker::Default().Publish(SkillExpGained(skill, exp));
    if (after > before) MessageBroker::Default().Publish(SkillLevelUpdate(skill, after));
}

void SkillManager::AddMasteryExp(SkillType skill, const std::string& task, int32_t exp) {
    DataSkillMastery& mastery = Skillset().GetSkill(skill).GetMastery(task);
    const int32_t before = mastery.Level.Value();
    // The status bonus is applied here, so callers pass the amount without it. GrantMastery does
    // not come through this method, because its amount already contains the bonus.
    mastery.AddExp(ApplyStatusMasteryEXP(skill, exp));
    const int32_t after = mastery.Level.Value();
    if (after > before) MessageBroker::Default().Publish(MasteryLevelUpdate(skill, task, after));
}

void SkillManager::AddProficiency(SkillType skill, int32_t exp) {
    DataSkillset& skillset = Skillset();
    const int32_t before = skillset.GetProficiencyPointLevel(skill);
    skillset.AddProficiency(skill, exp);
    const int32_t after = skillset.GetProficiencyPointLevel(skill);
    // The test is for any difference, not just a rise. The last argument separates a gain (true)
    // from spending (false), which is how UseProficiency differs in its message.
    if (after != before) MessageBroker::Default().Publish(SkillProficiencyUpdate(skill, after, true));
}

void SkillManager::UseProficiency(SkillType skill, int32_t exp) {
    if (exp >= 0)
        GameUtils::Error("UseProficiency " + EnumHelper<SkillType>::GetEnumString(skill) + " " + std::to_string(exp));
    DataSkillset& skillset = Skillset();
    const int32_t before = skillset.GetProficiencyPointLevel(skill);
    // Spending uses the same pool call as earning, with the sign doing the work: -50 asks for the
    // pool to go down by 50.
    skillset.AddProficiency(skill, exp);
    const int32_t after = skillset.GetProficiencyPointLevel(skill);
    if (after != before) MessageBroker::Default().Publish(SkillProficiencyUpdate(skill, after, false));
}

void SkillManager::GrantLive(SkillType skill, const std::string& name, float second, int32_t skillExp) {
    // Mastery is worked out before AddExp because it depends on the skill level through the
    // milestones reached. This action is therefore paid at the level it was performed at, even if
    // it causes a level-up.
    const double mastery = GetMasteryEXPExact(skill, name, second);
    AddExp(skill, skillExp);
    GrantMastery(skill, mastery);
}

void SkillManager::GrantOffline(SkillType skill, const std::string& name, float second, int32_t count,
                                int32_t xpPerAction, DataOfflineReward* reward) {
    const int32_t prevLevel = GetSkillLevel(skill);
    // One rate, read before anything is granted, covers the whole batch: 100 actions worth 0.9
    // each give 90, and levels gained within the batch do not raise it. A negative count earns no
    // mastery.
    const double mastery = GetMasteryEXPExact(skill, name, second) * static_cast<double>(std::max(count, 0));
    const int32_t skillExp = Times(count, xpPerAction);
    AddExp(skill, skillExp);
    GrantMastery(skill, mastery);
    AppendSkillEntry(reward, skill, skillExp, prevLevel, GetSkillLevel(skill));
}

// Mastery, its status bonus and the proficiency drawn from it are summed as fractions and paid
// in whole points as they add up. (Truncating each action's share separately paid nothing at
// all for short actions: a 2-second log earned 0.9 mastery a burn, truncated to 0, and a
// proficiency share below 1 was dropped every action while the catch-up paid it on the total.)
void SkillManager::GrantMastery(SkillType skill, double exactMastery) {
    const std::string name = EnumHelper<SkillType>::GetEnumString(skill);
    // The proficiency share is a quarter below the top level and a half from it on. GrantLive and
    // GrantOffline add skill experience first, so an action that reaches level 99 already gets the
    // half. GetProficiencyEXP uses the same two shares and has to stay in step.
    const double factor = GetSkillLevel(skill) < MAXLevel ? 0.25 : 0.5;
    // Proficiency is taken from the mastery before its status bonus. At 0.9 mastery per action
    // below level 99, each action adds 0.225, so starting from an empty carry the fifth action
    // reaches 1.125, pays 1 point and keeps 0.125.
    const int32_t proficiency = TakeWhole("proficiency/" + name, exactMastery * factor);
    // The carry is keyed by skill and not by task, so a fraction left over from one task is paid
    // out to the next task of the same skill.
    const int32_t mastery = TakeWhole("mastery/" + name, exactMastery * MasteryBonusFactor(skill));

    // The record is chosen by the document's current task key, so the current task must still be
    // set when the grant is made.
    DataSkillMastery& record = Skillset().GetSkill(skill).GetMastery(CurrentTaskKey());
    const int32_t before = record.Level.Value();
    record.AddExp(mastery);
    const int32_t after = record.Level.Value();
    if (after > before) MessageBroker::Default().Publish(MasteryLevelUpdate(skill, CurrentTaskKey(), after));
    AddProficiency(skill, proficiency);
}

int32_t SkillManager::TakeWhole(const std::string& kind, double amount) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // amounts; a NaN added to the carry would stay there and spoil each later grant of that kind.
    if (!(amount > 0.0)) return 0;
    double& carry = carried_[kind];
    carry += amount;
    const double whole = std::floor(carry);
    carry -= whole;
    // The cap comes before the cast because converting a double outside the integer's range is
    // undefined. The full whole part has already left the carry, so anything above two billion is
    // dropped and not paid later.
    return SaturateToInt32(static_cast<int64_t>(std::min(whole, 2.0e9)));
}

double SkillManager::MasteryBonusFactor(SkillType skill) const {
    // The two bonuses multiply and nothing is rounded: 10% for all skills and 10% for this one
    // give 1.21. Rounding is left to TakeWhole.
    double factor = 1.0 + static_cast<double>(Bonus(StatusType::AllSkillMasteryPercentage));
    StatusType status{};
    if (SkillMasteryStatus(skill, status)) factor *= 1.0 + static_cast<double>(Bonus(status));
    return factor;
}

void SkillManager::GetEXP(const Contents_Woodcutting& data, float second) {
    GrantLive(SkillType::Woodcutting, data.Name, second, data.XP);
}

void SkillManager::GetEXP(const Contents_Fishing& data, float second) {
    GrantLive(SkillType::Fishing, data.Name, second, data.XP);
    // Rows with a strength reward also pay a second skill. This part is plain skill experience,
    // with no mastery or proficiency.
    if (data.RewardStrength > 0) AddExp(SkillType::Strength, data.RewardStrength);
}

void SkillManager::GetEXP(const Contents_Mining& data, float second) {
    GrantLive(SkillType::Mining, data.Name, second, data.XP);
}

// The experience of one burn: with the lit bonfire's bonus (not the burned log's) when warmed.
static int32_t BurnExp(const Contents_Firemaking& data, bool warmed) {
    if (!warmed) return data.XP;
    // The bonus comes from the row of the bonfire now lit. A log of 40 XP with a bonus of 0.25
    // pays 50; if the key matches no row, the burn pays its plain 40.
    const std::string bonfireKey = Task().CurrentBonfireInfo.Value().value_or(std::string());
    if (const Contents_Firemaking* bonfire = GameData::Get<Contents_Firemaking>(bonfireKey))
        return TruncateToInt32(static_cast<float>(data.XP) * (1.0f + bonfire->BonfireBonus));
    return data.XP;
}

void SkillManager::GetEXP(const Contents_Firemaking& data, float second, bool isBonFire) {
    // The bonfire raises only skill experience; mastery depends on the burn time and is the same
    // with or without it.
    GrantLive(SkillType::Firemaking, data.Name, second, BurnExp(data, isBonFire));
}

// (The catch-up once paid no bonfire bonus at all.)
void SkillManager::GetEXP(const Contents_Firemaking& data, float second, int32_t count, int32_t bonfireCount,
                          DataOfflineReward* reward) {
    // The warmed burns can be neither negative nor more than the burns made: a bonfireCount of 5
    // with a count of 3 warms 3.
    const int32_t warmed = std::clamp(bonfireCount, 0, std::max(count, 0));
    const int32_t prevLevel = GetSkillLevel(SkillType::Firemaking);
    const int32_t exp =
        SaturateToInt32(int64_t{Times(count - warmed, data.XP)} + Times(warmed, BurnExp(data, true)));
    AddExp(SkillType::Firemaking, exp);
    GrantMastery(SkillType::Firemaking, GetMasteryEXPExact(SkillType::Firemaking, data.Name, second) * std::max(count, 0));
    AppendSkillEntry(reward, SkillType::Firemaking, exp, prevLevel, GetSkillLevel(SkillType::Firemaking));
}

void SkillManager::GetEXP(const Contents_Smithing& data, float second) {
    GrantLive(SkillType::Smithing, data.Name, second, data.XP);
}

void SkillManager::GetEXP(const Contents_Cooking& data, float second, bool isSuccess) {
    const float base = static_cast<float>(isSuccess ? data.XP : data.FailureXP);
    // The cooking bonus applies to a failed cook's experience as well, and the result is truncated
    // per cook.
    const int32_t exp = TruncateToInt32((1.0f + Bonus(StatusType::CookingSkillXPPercentage)) * base);
    GrantLive(SkillType::Cooking, data.Name, second, exp);
}

void SkillManager::GetEXP(const Contents_Woodcutting& data, float second, int32_t count, DataOfflineReward* reward) {
    GrantOffline(SkillType::Woodcutting, data.Name, second, count, data.XP, reward);
}

void SkillManager::GetEXP(const Contents_Fishing& data, float second, int32_t count, DataOfflineReward* reward) {
    GrantOffline(SkillType::Fishing, data.Name, second, count, data.XP, reward);
    // The strength reward gets its own entry in the reward, after the fishing one, with its own
    // level before and after.
    if (data.RewardStrength <= 0) return;
    const int32_t prevLevel = GetSkillLevel(SkillType::Strength);
    const int32_t exp = Times(count, data.RewardStrength);
    AddExp(SkillType::Strength, exp);
    AppendSkillEntry(reward, SkillType::Strength, exp, prevLevel, GetSkillLevel(SkillType::Strength));
}

void SkillManager::GetEXP(const Contents_Mining& data, float second, int32_t count, DataOfflineReward* reward) {
    GrantOffline(SkillType::Mining, data.Name, second, count, data.XP, reward);
}

// Each burn is paid at the log's plain XP here; the overload that takes bonfireCount adds the
// bonus.
void SkillManager::GetEXP(const Contents_Firemaking& data, float second, int32_t count, DataOfflineReward* reward) {
    GrantOffline(SkillType::Firemaking, data.Name, second, count, data.XP, reward);
}

void SkillManager::GetEXP(const Contents_Smithing& data, float second, int32_t count, DataOfflineReward* reward) {
    GrantOffline(SkillType::Smithing, data.Name, second, count, data.XP, reward);
}

void SkillManager::GetEXP(const Contents_Cooking& data, float second, int32_t count, DataOfflineReward* reward) {
    GrantOffline(SkillType::Cooking, data.Name, second, count, data.XP, reward);
}

// Combat experience is a fraction of the damage; the part below a whole point is carried to
// the next hit, so small hits add up as the catch-up's total does (floored per hit, a Hitpoints
// grant of 0.133 a point paid nothing for every hit below 8).
void SkillManager::GetEXP(const Contents_Cooking& data, float second, int32_t successes, int32_t failures,
                          DataOfflineReward* reward) {
    const float bonus = 1.0f + Bonus(StatusType::CookingSkillXPPercentage);
    // Truncating per cook before multiplying keeps the total equal to that many live cooks: 15 XP
    // with a 10% bonus is 16 a cook, so 10 cooks pay 160 and not 165.
    const int32_t perSuccess = TruncateToInt32(bonus * static_cast<float>(data.XP));
    const int32_t perFailure = TruncateToInt32(bonus * static_cast<float>(data.FailureXP));
    const int32_t prevLevel = GetSkillLevel(SkillType::Cooking);
    const int32_t exp = SaturateToInt32(int64_t{Times(successes, perSuccess)} + Times(failures, perFailure));
    AddExp(SkillType::Cooking, exp);
    // Failed cooks take the same time, so they earn the same mastery as successful ones.
    const int32_t cooks = std::max(successes, 0) + std::max(failures, 0);
    GrantMastery(SkillType::Cooking, GetMasteryEXPExact(SkillType::Cooking, data.Name, second) * cooks);
    AppendSkillEntry(reward, SkillType::Cooking, exp, prevLevel, GetSkillLevel(SkillType::Cooking));
}

void SkillManager::GrantBattle(SkillType skill, double exp, DataOfflineReward* reward) {
    const int32_t whole = TakeWhole("battle/" + EnumHelper<SkillType>::GetEnumString(skill), exp);
    // Until a whole point has gathered, nothing is published and no reward entry is added; the
    // fraction stays in the carry.
    if (whole < 1) return;
    const int32_t prevLevel = GetSkillLevel(skill);
    AddExp(skill, whole);
    AppendSkillEntry(reward, skill, whole, prevLevel, GetSkillLevel(skill));
}

void SkillManager::GetBattleAttackEXP(float damage, DataOfflineReward* reward) {
    const int32_t current = Task().CurrentSkillType.Value();
    // This range test relies on the combat skills lying together in the enum, from Attack to
    // Defence. Damage dealt during another task pays nothing. A hit of 5 pays 5 * 0.4 = 2 points.
    if (current < static_cast<int32_t>(SkillType::Attack) || current > static_cast<int32_t>(SkillType::Defence)) return;
    GrantBattle(static_cast<SkillType>(current), static_cast<double>(damage) * 0.4, reward);
}

void SkillManager::GetBattleHitpointsEXP(float damage, DataOfflineReward* reward) {
    // A hit of 5 is worth 0.665: starting from an empty carry, the first pays nothing, and the
    // second brings it to 1.33, pays 1 and leaves 0.33.
    GrantBattle(SkillType::Hitpoints, static_cast<double>(damage) * 0.133, reward);
}

// Skill experience passes through unchanged. The cooking bonus is applied by the cooking GetEXP
// overloads, not here.
int32_t SkillManager::ApplyStatusSkillEXP(SkillType, int32_t exp) const { return exp; }

int32_t SkillManager::AppliedExp(SkillType, int32_t exp) const { return exp; }

int32_t SkillManager::ApplyStatusMasteryEXP(SkillType skill, int32_t exp) const {
    const int32_t e1 =
        TruncateToInt32((1.0f + Bonus(StatusType::AllSkillMasteryPercentage)) * static_cast<float>(exp));
    StatusType status{};
    if (!SkillMasteryStatus(skill, status)) return e1;
    return TruncateToInt32((1.0f + Bonus(status)) * static_cast<float>(e1));
}

// ---- Formulas ------------------------------------------------------------------------------

int32_t SkillManager::GetMateryEXP(SkillType skillType, const std::string& key, float second) {
    return TruncateToInt32(GetMasteryEXPExact(skillType, key, second));
}

double SkillManager::GetMasteryEXPExact(SkillType skillType, const std::string& key, float second) {
    const int32_t maxMilestone = GetMaxMilestone(skillType);
    const int32_t pool = Skillset().GetSkill(skillType).Proficiency.Value();
    const std::vector<const Pool_Checkpoints*>& checkpoints = GetPoolCheckpoints(skillType);
    // The last checkpoint is taken as the full pool, so the rows must be in ascending order of
    // PoolXP.
    const int32_t fullPool = checkpoints.empty() ? 0 : checkpoints.back()->PoolXP;
    const int32_t masteryLevel = GetSkillMasteryLevel(skillType, key);
    const int32_t milestone = GetCurrentMilestone(skillType);

    // Two shares make the rate. With 10 milestones and mastery level 5 the first is 10 / 10 * 5 =
    // 5; a half-full pool with 4 milestones reached adds 0.5 * 4 = 2. For 3 seconds that is 7 * 3
    // * 0.5 = 10.5. A skill without milestone rows gets 0 from both.
    const float milestoneShare = static_cast<float>(maxMilestone) / 10.0f * static_cast<float>(masteryLevel);
    float poolShare = 0.0f;
    if (fullPool > 0) {
        poolShare = static_cast<float>(pool) / static_cast<float>(fullPool) * static_cast<float>(milestone);
    } else {
        // Without a full pool the pool term has no meaning; it adds nothing.
        GameUtils::Error(EnumHelper<SkillType>::GetEnumString(skillType) + " has no Pool_Checkpoints data");
    }
    const float x = (milestoneShare + poolShare) * second;
    return static_cast<double>(x) * 0.5;
}

int32_t SkillManager::GetProficiencyEXP(SkillType skillType, int32_t masteryExp) {
    const float factor = GetSkillLevel(skillType) < MAXLevel ? 0.25f : 0.5f;
    // Truncates a single amount without any carry: 3 mastery points below the top level show 0,
    // although the grants would keep the 0.75.
    return TruncateToInt32(static_cast<float>(masteryExp) * factor);
}

int32_t SkillManager::GetMaxMilestone(SkillType skillType) const {
    return static_cast<int32_t>(MilestoneLevels(skillType).size());
}

int32_t SkillManager::GetCurrentMilestone(SkillType skillType) {
    const std::vector<int32_t>& levels = MilestoneLevels(skillType);
    if (levels.empty()) return 0;
    const int32_t level = GetSkillLevel(skillType);
    int32_t reached = 0;
    for (int32_t rowLevel : levels)
        if (rowLevel <= level) ++reached;
    // The top level counts as one more milestone, so the result can exceed GetMaxMilestone by one.
    // With rows at 1, 15 and 30, level 20 gives 2 and level 99 gives 4.
    if (level >= MAXLevel) ++reached;
    return reached;
}

// ---- Reading -------------------------------------------------------------------------------

int32_t SkillManager::GetSkillLevel(SkillType skill) { return Skillset().GetSkill(skill).Level.Value(); }

int32_t SkillManager::GetSkillMasteryLevel(SkillType skillType, const std::string& key) {
    return Skillset().GetSkill(skillType).GetMastery(key).Level.Value();
}

int32_t SkillManager::GetTotalLevel() const {
    int64_t total = 0;
    for (const auto& [type, skill] : Skillset().Skills)
        if (skill) total += skill->Level.Value();
    return SaturateToInt32(total);
}

std::pair<int32_t, int32_t> SkillManager::GetSkillExp(SkillType type) {
    const std::vector<const SkillLevel*>& rows = GameData::GetAll<SkillLevel>();
    if (rows.empty()) {
        GameUtils::Error("SkillLevel table is empty");
        // A span of 1 lets GetSkillExpRate divide and show 0 when the table is empty.
        return {0, 1};
    }
    const DataSkill& skill = Skillset().GetSkill(type);
    int32_t exp = skill.Exp.Value();  // a copy: reading never writes the record
    bool atTop = false;
    return LevelTable::Progress(rows, skill.Level.Value(), exp, atTop);
}

float SkillManager::GetSkillExpRate(SkillType skillType) {
    const std::pair<int32_t, int32_t> progress = GetSkillExp(skillType);
    return static_cast<float>(progress.first) / static_cast<float>(progress.second);
}

float SkillManager::GetSkillMasteryRate(SkillType skillType, const std::string& key) {
    return Skillset().GetSkill(skillType).GetCurrentMasteryRate(key);
}

float SkillManager::GetSkillProficiency(SkillType skillType) {
    const std::pair<int32_t, int32_t> rate = Skillset().GetProficiencyRate(skillType);
    return static_cast<float>(rate.first) / static_cast<float>(rate.second);
}

// Hands out the record's own property, not a copy, so a subscriber sees the changes made by
// AddExp.
ObscuredIntReactiveProperty& SkillManager::ObservableSkillLevel(SkillType skillType) {
    return Skillset().GetSkill(skillType).Level;
}

ObscuredIntReactiveProperty& SkillManager::ObservableMasteryLevel(SkillType skillType, const std::string& key) {
    return Skillset().GetSkill(skillType).GetMastery(key).Level;
}

// ---- Proficiency ---------------------------------------------------------------------------

ProficiencyUseType SkillManager::CanUseProficiency(SkillType skillType, int32_t useEXP) {
    DataSkillset& skillset = Skillset();
    DataSkill& skill = skillset.GetSkill(skillType);
    // A price above the pool is refused before any checkpoint is looked at, so the rest computed
    // below is never negative for a valid pool and price.
    if (skill.Proficiency.Value() < useEXP) return ProficiencyUseType::LackProficiency;
    const int32_t before = skillset.GetProficiencyPoint(skillType);
    const int64_t rest = static_cast<int64_t>(skill.Proficiency.Value()) - useEXP;

    // One more than the 0-based position of the last checkpoint still reached; 1 when none is.
    int32_t after = 1;
    const std::vector<const Pool_Checkpoints*>& checkpoints = GetPoolCheckpoints(skillType);
    // Stopping at the first checkpoint above the rest needs rows in ascending order. With
    // checkpoints at 100 and 200 and a pool of 250, a price of 40 leaves 210 and gives 2, while a
    // price of 60 leaves 190 and gives 1. Nothing is spent here.
    for (std::size_t i = 0; i < checkpoints.size(); ++i) {
        if (checkpoints[i]->PoolXP > rest) break;
        after = static_cast<int32_t>(i) + 1;
    }
    return before <= after ? ProficiencyUseType::Use : ProficiencyUseType::LoseCheckPoint;
}

// ---- Buying mastery levels -----------------------------------------------------------------

std::pair<int32_t, int32_t> SkillManager::GetMasteryXPToLevelUp(int32_t currentXP, int32_t levelUpCount) const {
    const std::vector<const MasteryLevel*>& rows = GameData::GetAll<MasteryLevel>();
    if (rows.empty()) {
        GameUtils::Error("MasteryLevel table has no data");
        return {0, 0};
    }
    int32_t level = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i]->Exp > currentXP) break;
        level = rows[i]->Level;
        // Reaching the last row means the top mastery level, where there is nothing left to buy.
        if (i + 1 == rows.size()) return {0, 0};
    }
    std::size_t index = rows.size();
    // The level is turned back into a row index because the target is counted in rows, not in
    // level numbers. Experience below the first row leaves level at 0, and if no row has that
    // level the result is (0, 0).
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i]->Level == level) {
            index = i;
            break;
        }
    // A step below 1 buys nothing: it would ask for a negative amount, which would take
    // mastery experience away and pay the pool back.
    if (index == rows.size() || levelUpCount < 1) return {0, 0};

    const int64_t target = static_cast<int64_t>(index) + levelUpCount;
    const int64_t count = static_cast<int64_t>(rows.size());
    // With rows at 0, 100, 250 and 450 for levels 1 to 4 and 120 experience, one level up costs
    // 250 - 120 = 130.
    if (target < count) return {levelUpCount, SaturateToInt32(static_cast<int64_t>(rows[target]->Exp) - currentXP)};
    // A request beyond the table is cut to what is left. In the same example, 5 levels become 4 -
    // 2 = 2, at 450 - 120 = 330. The subtraction relies on levels numbered from 1 without gaps.
    return {SaturateToInt32(count - level), SaturateToInt32(static_cast<int64_t>(rows.back()->Exp) - currentXP)};
}

// The pool is not compared with the price here; CanUseProficiency is the separate check for that.
// The price in pool points equals the mastery experience needed, one for one.
void SkillManager::TryLevelUpMastery(SkillType skillType, const std::string& target, int32_t level) {
    const int32_t xp = Skillset().GetSkill(skillType).GetMastery(target).Exp.Value();
    const int32_t need = GetMasteryXPToLevelUp(xp, level).second;
    AddMasteryExp(skillType, target, need);
    UseProficiency(skillType, SaturateToInt32(-static_cast<int64_t>(need)));
}

// ---- Mastery tokens ------------------------------------------------------------------------

ItemType SkillManager::GetTokenItemType(SkillType skillType) const {
    ItemType token{};
    const std::string name = "MasteryToken_" + EnumHelper<SkillType>::GetEnumString(skillType);
    // The item is found by building its enum name, so each skill that uses tokens needs an
    // ItemType spelled exactly this way. A miss is only logged, and a value is still returned.
    if (!EnumHelper<ItemType>::TryParseName(name, token)) GameUtils::Error("no token item " + name);
    return token;
}

int32_t SkillManager::GetTokenCount(SkillType skillType) {
    return SaturateToInt32(UserDataManager::Document().Inventory->GetItemCount(GetTokenItemType(skillType)));
}

ObscuredLongReactiveProperty& SkillManager::ObservableTokenCount(SkillType skillType) {
    return UserDataManager::Document().Inventory->GetReactiveItemCount(GetTokenItemType(skillType));
}

void SkillManager::TryUseTokens(SkillType skillType, int32_t count) {
    // A count of 0 would spend nothing, and a negative one would hand tokens out.
    if (count <= 0 || GetTokenCount(skillType) < count) return;
    const std::vector<const Pool_Checkpoints*>& checkpoints = GetPoolCheckpoints(skillType);
    // Checked before ConsumeItem so that no tokens are spent when there is no pool to fill.
    if (checkpoints.empty()) return;
    ItemManager::Instance().ConsumeItem(GetTokenItemType(skillType), -static_cast<int64_t>(count));
    // Every token spent adds 1% of the full pool; the pool's cap still applies.
    const int32_t perToken = TruncateToInt32(static_cast<double>(checkpoints.back()->PoolXP) * 0.01);
    AddProficiency(skillType, Times(count, perToken));
}

}  // namespace ag
