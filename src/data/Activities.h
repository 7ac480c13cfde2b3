#pragma once
// The game's activities, one row per skill and per place (the bank and the
// shop, which share the skill screen switch): where each appears (the bottom
// menu, the lobby's overview), whether its screen opens, which buttons its
// screen carries and what kind of task it is. Every list of activities reads
// this table: the screens built with the canvas, the menu's buttons and its
// layout, the lobby's rows, the access rules, the task dispatch.
//
// The table is in Activities.cpp, in the order the menu, the lobby and the
// screens list them. A program may put a row of its own (Put), e.g. a test's
// sample activity, and restore the old row after.
#include <optional>
#include <vector>

#include "data/Enums.h"

namespace ag {

// What the task manager does with a task of the activity.
enum class TaskKind {
    None,         // never the current task (the bank, the shop, skills without actions)
    Fight,        // a fighting style: the battle engine runs the fight
    CombatSkill,  // counts as fighting (no regeneration outside fights), but nothing runs it
    Action,       // its skill manager runs it and checks the inventory itself
    Making,       // its skill manager runs it; the task key names the item made, so it
                  // starts only with room for one more of that item
    Plots,        // plots that grow on the clock beside the current task, never the task itself
};

// Whether the screen switch lets the activity through.
enum class ScreenAccess {
    Locked,  // refused with "wait for the update"; its menu button shows a lock
    Screen,  // opens its screen (its own when one is registered, else the placeholder)
    Open,    // let through, but nothing is built for it: the sub screen stays empty
};

struct Activity {
    SkillType skill;
    bool leveled = false;         // a skill with a level (the bank and the shop have none)
    bool menu = false;            // has a button in the bottom menu
    bool lobby = false;           // has a row in the lobby's overview
    ScreenAccess access = ScreenAccess::Locked;
    bool masteryButtons = false;  // its screen shows the mastery, unlocks and spend-pool buttons
    TaskKind task = TaskKind::None;
};

class Activities {
public:
    // Every row, in table order.
    static const std::vector<Activity>& All();
    // The row of `skill`; null for a value that names no skill.
    static const Activity* Find(SkillType skill);

    // Puts `row` in place of the skill's row (or after the last one); returns
    // the row it replaced, so the caller can put it back.
    static std::optional<Activity> Put(const Activity& row);
    // Removes the skill's row (a row Put added).
    static void Remove(SkillType skill);

    // The screen switch lets the skill through (ScreenAccess Screen or Open).
    // A value that names no skill passes when it is 0 (no skill) or above the
    // last skill, and shows the mastery buttons whatever it is.
    static bool IsAbleToAccess(SkillType skill);
    static bool HasMasteryButtons(SkillType skill);
    // A skill with a level; false for the bank, the shop and values without a row.
    static bool IsLeveled(SkillType skill);
    static TaskKind TaskKindOf(SkillType skill);

    // The skills of the rows with the column set, in table order.
    static std::vector<SkillType> MenuSkills();
    static std::vector<SkillType> LobbySkills();
    static std::vector<SkillType> ScreenSkills();  // ScreenAccess::Screen
};

}  // namespace ag
