#pragma once
// What the task manager needs from the manager of a skilling activity, and the
// registry through which those managers join its dispatch.
//
// A skill manager implements ITaskSkillManager and is listed, with its skill
// type, in TaskSkillManagers.cpp; the registry hands out `Manager::Instance()`,
// so the manager is created (and initialized) the first time the task manager
// reaches it. Tests replace entries with Register and restore them after.
#include <cstddef>
#include <functional>
#include <map>
#include <string>

#include "data/Activities.h"
#include "data/Enums.h"

namespace ag {

class DataOfflineReward;

class ITaskSkillManager {
public:
    virtual ~ITaskSkillManager() = default;

    // Starts the current action over; called when a task of this skill is set.
    // (Smithing's implementation starts over without its extra reset: ResetTask(false).)
    virtual void ResetTask() = 0;
    // Advances the current action by one frame of `deltaTime` seconds.
    virtual void OnTaskUpdate(float deltaTime) = 0;
    // Simulates `totalSec` seconds of the current task at once, changing the
    // player document and writing what happened into `reward`.
    virtual void TryGetOfflineReward(float totalSec, DataOfflineReward& reward) = 0;

    // Checks that only this skill makes before `task` may become the current
    // task (cooking: the ingredients of one cook; it announces a refusal
    // itself). The inventory test of the task manager runs after it.
    virtual bool CanStartTask(const std::string& task) {
        (void)task;
        return true;
    }
};

// The fight side of the dispatch (combat skills Attack, Strength, Defence).
class ITaskBattleManager {
public:
    virtual ~ITaskBattleManager() = default;

    // Hit-point regeneration outside fights; runs every frame while the task is not a fight.
    virtual void OnIdleTaskUpdate(float deltaTime) = 0;
    // One frame of the current fight.
    virtual void OnBattleTaskUpdate(float deltaTime) = 0;
    // Simulates `totalSec` seconds of the current fight into `reward`.
    virtual void TryGetOfflineReward(float totalSec, DataOfflineReward& reward) = 0;
};

class TaskSkillRegistry {
public:
    using SkillAccessor = std::function<ITaskSkillManager&()>;
    using BattleAccessor = std::function<ITaskBattleManager&()>;

    // Registers (or replaces) the accessor of a skill's manager; returns the
    // accessor it replaced (empty if none), so tests can restore it.
    static SkillAccessor Register(SkillType skill, SkillAccessor accessor);
    static BattleAccessor RegisterBattle(BattleAccessor accessor);

    static bool IsRegistered(SkillType skill);
    static bool IsBattleRegistered();

    // The skill's manager (created on first use through its accessor), or
    // null when no manager is registered for the skill.
    static ITaskSkillManager* Find(SkillType skill);
    static ITaskBattleManager* FindBattle();

    // The kind of the skill's tasks (the activity table's task column) and
    // what follows from it for the dispatch.
    static TaskKind KindOf(SkillType skill) { return Activities::TaskKindOf(skill); }
    // The battle engine runs it (Attack, Strength, Defence).
    static bool IsFight(SkillType skill) { return KindOf(skill) == TaskKind::Fight; }
    // Counts as fighting: a fight or one of the other combat skills.
    static bool IsCombat(SkillType skill) { return IsFight(skill) || KindOf(skill) == TaskKind::CombatSkill; }
    // A skill manager of this registry runs it.
    static bool IsSkilling(SkillType skill) {
        return KindOf(skill) == TaskKind::Action || KindOf(skill) == TaskKind::Making;
    }
    // The task key names the item the task makes: it starts only with room for one more.
    static bool NeedsInventoryRoom(SkillType skill) { return KindOf(skill) == TaskKind::Making; }
};

namespace detail {
// The game's skill managers, one accessor per skilling activity (TaskSkillManagers.cpp).
std::map<SkillType, TaskSkillRegistry::SkillAccessor> DefaultTaskSkillManagers();

// The battle engine of the dispatch before the combat layer joins it (as the
// program starts, from combat/BattleManager.cpp): empty.
TaskSkillRegistry::BattleAccessor DefaultTaskBattleManager();
}  // namespace detail

}  // namespace ag
