#pragma once
// The single place where actions turn into progress: skill experience, mastery experience of
// the task worked on, and the proficiency pool of the skill. It keeps no state of its own;
// every call reads and writes the skill records of the player document at once, and publishes
// the level-up messages (SkillLevelUpdate, MasteryLevelUpdate, SkillProficiencyUpdate) after
// the record has changed.
//
// The one thing it holds is the part of a point that a grant could not pay out: mastery
// experience, proficiency and combat experience are worked out as fractions, and what is left
// below a whole point is carried to the next grant of the same kind, so that many short actions
// pay what one long action of the same total pays (live actions and the catch-up agree). The
// carry lives only in memory; at most one point of each kind is lost when the game closes.
//
// Every GetEXP overload comes in two forms: the live form grants one action, the offline form
// grants `count` actions of `second` seconds each and, when `reward` is given, appends one
// experience entry per grant to it.
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "platform/AbstractManager.h"
#include "core/ObscuredReactiveProperty.h"
#include "data/Enums.h"

namespace ag {

struct Contents_Woodcutting;
struct Contents_Fishing;
struct Contents_Mining;
struct Contents_Firemaking;
struct Contents_Smithing;
struct Contents_Cooking;
class DataOfflineReward;
class DataSkill;
class DataSkillset;

class SkillManager : public AbstractManager<SkillManager> {
public:
    static constexpr int32_t MAXLevel = 99;

    // --- Granting -------------------------------------------------------------------------
    // Adds skill experience; publishes one SkillLevelUpdate when the level rose.
    void AddExp(SkillType skill, int32_t exp);
    // Adds mastery experience (with the mastery status bonus) to the task's record; publishes
    // one MasteryLevelUpdate when its level rose.
    void AddMasteryExp(SkillType skill, const std::string& task, int32_t exp);
    // Pool changes; publish SkillProficiencyUpdate when the number of checkpoints changed.
    void AddProficiency(SkillType skill, int32_t exp);
    void UseProficiency(SkillType skill, int32_t exp);  // exp is the negative amount

    // Live forms: one action lasting `second` seconds.
    void GetEXP(const Contents_Woodcutting& data, float second);
    void GetEXP(const Contents_Fishing& data, float second);
    void GetEXP(const Contents_Mining& data, float second);
    void GetEXP(const Contents_Firemaking& data, float second, bool isBonFire);
    void GetEXP(const Contents_Smithing& data, float second);
    void GetEXP(const Contents_Cooking& data, float second, bool isSuccess);
    // Offline forms: `count` actions of `second` seconds each; `reward` may be null.
    void GetEXP(const Contents_Woodcutting& data, float second, int32_t count, DataOfflineReward* reward);
    void GetEXP(const Contents_Fishing& data, float second, int32_t count, DataOfflineReward* reward);
    void GetEXP(const Contents_Mining& data, float second, int32_t count, DataOfflineReward* reward);
    void GetEXP(const Contents_Firemaking& data, float second, int32_t count, DataOfflineReward* reward);
    // The same where the first `bonfireCount` burns get the lit bonfire's bonus, as live.
    void GetEXP(const Contents_Firemaking& data, float second, int32_t count, int32_t bonfireCount,
                DataOfflineReward* reward);
    void GetEXP(const Contents_Smithing& data, float second, int32_t count, DataOfflineReward* reward);
    void GetEXP(const Contents_Cooking& data, float second, int32_t count, DataOfflineReward* reward);
    // Cooks as the live form pays them: the cooking experience bonus on each, failures paying
    // their failure experience.
    void GetEXP(const Contents_Cooking& data, float second, int32_t successes, int32_t failures,
                DataOfflineReward* reward);

    // Combat experience for damage dealt (Attack/Strength/Defence, whichever is the current
    // task) and for damage taken (Hitpoints). `reward` may be null.
    void GetBattleAttackEXP(float damage, DataOfflineReward* reward);
    void GetBattleHitpointsEXP(float damage, DataOfflineReward* reward);

    int32_t ApplyStatusSkillEXP(SkillType skill, int32_t exp) const;
    int32_t AppliedExp(SkillType skill, int32_t exp) const;
    int32_t ApplyStatusMasteryEXP(SkillType skill, int32_t exp) const;

    // --- Formulas (also shown by the views as the expected gain of one action) -------------
    int32_t GetMateryEXP(SkillType skillType, const std::string& key, float second);
    // The same before truncation: the fraction that the grants carry on.
    double GetMasteryEXPExact(SkillType skillType, const std::string& key, float second);
    int32_t GetProficiencyEXP(SkillType skillType, int32_t masteryExp);
    int32_t GetMaxMilestone(SkillType skillType) const;
    int32_t GetCurrentMilestone(SkillType skillType);

    // --- Reading (records are created when absent) -----------------------------------------
    int32_t GetSkillLevel(SkillType skill);
    int32_t GetSkillMasteryLevel(SkillType skillType, const std::string& key);
    int32_t GetTotalLevel() const;
    // (experience into the current level, span of the level); (0, 0) at the top level.
    std::pair<int32_t, int32_t> GetSkillExp(SkillType type);
    float GetSkillExpRate(SkillType skillType);
    float GetSkillMasteryRate(SkillType skillType, const std::string& key);
    // Pool divided by the full pool.
    float GetSkillProficiency(SkillType skillType);
    ObscuredIntReactiveProperty& ObservableSkillLevel(SkillType skillType);
    ObscuredIntReactiveProperty& ObservableMasteryLevel(SkillType skillType, const std::string& key);

    // --- Proficiency -------------------------------------------------------------------------
    ProficiencyUseType CanUseProficiency(SkillType skillType, int32_t useEXP);

    // --- Buying mastery levels -------------------------------------------------------------
    // (levels gained, mastery experience needed) to rise `levelUpCount` levels from currentXP.
    std::pair<int32_t, int32_t> GetMasteryXPToLevelUp(int32_t currentXP, int32_t levelUpCount) const;
    void TryLevelUpMastery(SkillType skillType, const std::string& target, int32_t level);

    // --- Mastery tokens --------------------------------------------------------------------
    ItemType GetTokenItemType(SkillType skillType) const;
    int32_t GetTokenCount(SkillType skillType);
    ObscuredLongReactiveProperty& ObservableTokenCount(SkillType skillType);
    // Turns `count` tokens into proficiency: each token adds 1% of the full pool.
    void TryUseTokens(SkillType skillType, int32_t count);

private:
    static DataSkillset& Skillset();
    void GrantLive(SkillType skill, const std::string& name, float second, int32_t skillExp);
    void GrantOffline(SkillType skill, const std::string& name, float second, int32_t count, int32_t xpPerAction,
                      DataOfflineReward* reward);
    void GrantBattle(SkillType skill, double exp, DataOfflineReward* reward);
    // Grants `exactMastery` mastery experience (before the status bonus) and its proficiency.
    void GrantMastery(SkillType skill, double exactMastery);
    // Adds `amount` to the carry of `kind` and takes the whole points out of it.
    int32_t TakeWhole(const std::string& kind, double amount);
    double MasteryBonusFactor(SkillType skill) const;

    std::map<std::string, double> carried_;
};

}  // namespace ag
