/*
 * Answers questions about skills and places from a single table, by finding one row or by
 * collecting the skills whose column is set. The table can be changed while the program runs,
 * through Put and Remove, and later queries see the change at once. A value without a row gets a
 * fallback that differs from query to query. Nothing here locks the table, so changes and queries
 * must not overlap across threads.
 */
#include "data/Activities.h"

#include <algorithm>
#include <utility>

namespace ag {

namespace {

constexpr bool Y = true;
constexpr bool N = false;
constexpr ScreenAccess kLocked = ScreenAccess::Locked;
constexpr ScreenAccess kScreen = ScreenAccess::Screen;
constexpr ScreenAccess kOpen = ScreenAccess::Open;

// Built on the first call, so it is ready whoever asks first. Callers get the table itself, not a
// copy, and the row order is the order of the lists made from it.
std::vector<Activity>& Table() {
    using S = SkillType;
    using T = TaskKind;
    // clang-format off
    static std::vector<Activity> table = {
        // skill          leveled menu lobby access   mastery task
        {S::Woodcutting,  Y,      Y,   Y,    kScreen, Y,      T::Action},
        {S::Fishing,      Y,      Y,   Y,    kScreen, Y,      T::Making},
        {S::Mining,       Y,      Y,   Y,    kScreen, Y,      T::Making},
        {S::Firemaking,   Y,      Y,   Y,    kScreen, Y,      T::Making},
        {S::Smithing,     Y,      Y,   Y,    kScreen, Y,      T::Making},
        {S::Cooking,      Y,      Y,   Y,    kScreen, Y,      T::Making},
        {S::Farming,      Y,      Y,   Y,    kScreen, Y,      T::Plots},
        {S::Attack,       Y,      Y,   Y,    kScreen, N,      T::Fight},   // the combat screen
        {S::Strength,     Y,      N,   Y,    kLocked, N,      T::Fight},
        {S::Defence,      Y,      N,   Y,    kLocked, N,      T::Fight},
        {S::Hitpoints,    Y,      N,   Y,    kLocked, N,      T::CombatSkill},
        {S::Ranged,       Y,      Y,   N,    kLocked, N,      T::CombatSkill},
        {S::Magic,        Y,      Y,   N,    kLocked, N,      T::CombatSkill},
        {S::Prayer,       Y,      N,   N,    kLocked, N,      T::CombatSkill},
        {S::Slayer,       Y,      N,   N,    kLocked, N,      T::CombatSkill},
        {S::Astrology,    Y,      N,   N,    kLocked, N,      T::None},
        {S::Agility,      Y,      N,   N,    kLocked, N,      T::None},
        {S::Crafting,     Y,      N,   N,    kLocked, N,      T::None},
        {S::Fletching,    Y,      N,   N,    kLocked, N,      T::None},
        {S::Herblore,     Y,      N,   N,    kLocked, N,      T::None},
        {S::Runecrafting, Y,      N,   N,    kLocked, N,      T::None},
        {S::Summoning,    Y,      N,   N,    kLocked, N,      T::None},
        {S::Thieving,     Y,      N,   N,    kLocked, N,      T::None},
        {S::Inventory,    N,      N,   N,    kScreen, N,      T::None},    // the bank
        {S::Shop,         N,      N,   N,    kScreen, N,      T::None},
        {S::Health,       N,      N,   N,    kOpen,   Y,      T::None},
    };
    // clang-format on
    return table;
}

// Takes a plain function pointer, so the tests passed in cannot capture anything. The result is a
// copy that a later Put or Remove does not alter.
std::vector<SkillType> SkillsWhere(bool (*has)(const Activity&)) {
    std::vector<SkillType> skills;
    for (const Activity& row : Table())
        if (has(row)) skills.push_back(row.skill);
    return skills;
}

}  // namespace

const std::vector<Activity>& Activities::All() { return Table(); }

// The pointer leads into the table: appending a row with Put or removing one can leave it
// dangling, so use it at once rather than keep it.
const Activity* Activities::Find(SkillType skill) {
    const auto& table = Table();
    auto it = std::find_if(table.begin(), table.end(), [skill](const Activity& row) { return row.skill == skill; });
    return it == table.end() ? nullptr : &*it;
}

std::optional<Activity> Activities::Put(const Activity& row) {
    auto& table = Table();
    for (Activity& existing : table)
        if (existing.skill == row.skill) return std::exchange(existing, row);
    table.push_back(row);
    return std::nullopt;
}

void Activities::Remove(SkillType skill) {
    auto& table = Table();
    // The remaining rows keep their order, and a skill without a row changes nothing.
    table.erase(std::remove_if(table.begin(), table.end(), [skill](const Activity& row) { return row.skill == skill; }),
                table.end());
}

bool Activities::IsAbleToAccess(SkillType skill) {
    if (const Activity* row = Find(skill)) return row->access != ScreenAccess::Locked;
    const auto value = static_cast<int32_t>(skill);
    // Reached only without a row. The last entry is taken as the highest value: 0 and last + 1
    // pass, while -1 and a named skill whose row was removed are refused.
    return value == 0 || value > static_cast<int32_t>(EnumTable<SkillType>::entries.back().value);
}

bool Activities::HasMasteryButtons(SkillType skill) {
    const Activity* row = Find(skill);
    // Without a row the answer is true, unlike IsLeveled, which says false, and TaskKindOf, which
    // says None.
    return row ? row->masteryButtons : true;
}

bool Activities::IsLeveled(SkillType skill) {
    const Activity* row = Find(skill);
    return row && row->leveled;
}

TaskKind Activities::TaskKindOf(SkillType skill) {
    const Activity* row = Find(skill);
    return row ? row->task : TaskKind::None;
}

std::vector<SkillType> Activities::MenuSkills() {
    return SkillsWhere([](const Activity& row) { return row.menu; });
}

std::vector<SkillType> Activities::LobbySkills() {
    return SkillsWhere([](const Activity& row) { return row.lobby; });
}

std::vector<SkillType> Activities::ScreenSkills() {
    // Narrower than IsAbleToAccess: Health is Open, so it passes there but is not listed here.
    return SkillsWhere([](const Activity& row) { return row.access == ScreenAccess::Screen; });
}

}  // namespace ag
