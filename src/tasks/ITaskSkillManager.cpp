/*
 * Keeps the skill accessors and the battle accessor in function-local statics, and calls an
 * accessor only during a lookup, so registering one does not reach its manager.
 */
#include "tasks/ITaskSkillManager.h"

#include <map>

namespace ag {
namespace {

// Built on first use with the game's own managers; tests replace entries.
std::map<SkillType, TaskSkillRegistry::SkillAccessor>& SkillAccessors() {
    static std::map<SkillType, TaskSkillRegistry::SkillAccessor> accessors = detail::DefaultTaskSkillManagers();
    return accessors;
}

TaskSkillRegistry::BattleAccessor& BattleAccessorSlot() {
    static TaskSkillRegistry::BattleAccessor accessor = detail::DefaultTaskBattleManager();
    return accessor;
}

}  // namespace

TaskSkillRegistry::SkillAccessor TaskSkillRegistry::Register(SkillType skill, SkillAccessor accessor) {
    auto& accessors = SkillAccessors();
    SkillAccessor previous;
    if (auto it = accessors.find(skill); it != accessors.end()) previous = std::move(it->second);
    // An empty accessor erases the entry instead of being stored, so handing back an empty
    // previous accessor makes IsRegistered false again.
    if (accessor)
        accessors[skill] = std::move(accessor);
    else
        accessors.erase(skill);
    return previous;
}

TaskSkillRegistry::BattleAccessor TaskSkillRegistry::RegisterBattle(BattleAccessor accessor) {
    // Moving from a std::function leaves its value unspecified, so the slot must be assigned again
    // before anything reads it.
    BattleAccessor previous = std::move(BattleAccessorSlot());
    BattleAccessorSlot() = std::move(accessor);
    return previous;
}

bool TaskSkillRegistry::IsRegistered(SkillType skill) { return SkillAccessors().count(skill) != 0; }

bool TaskSkillRegistry::IsBattleRegistered() { return static_cast<bool>(BattleAccessorSlot()); }

ITaskSkillManager* TaskSkillRegistry::Find(SkillType skill) {
    auto& accessors = SkillAccessors();
    auto it = accessors.find(skill);
    // Calling an empty std::function would throw, so it counts as no manager.
    if (it == accessors.end() || !it->second) return nullptr;
    return &it->second();
}

ITaskBattleManager* TaskSkillRegistry::FindBattle() {
    auto& accessor = BattleAccessorSlot();
    return accessor ? &accessor() : nullptr;
}

}  // namespace ag
