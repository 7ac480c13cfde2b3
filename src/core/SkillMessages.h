#pragma once
// Skills, mastery and proficiency: levels reached and experience gained.
// (Messages on the event bus: see core/Messages.h.)
#include <cstdint>
#include <string>
#include <utility>

#include "data/Enums.h"

namespace ag {

// A skill reached a higher level; `level` is the new level.
struct SkillLevelUpdate {
    SkillLevelUpdate(SkillType skill, int32_t lv) : skillType(skill), level(lv) {}
    SkillType skillType;
    int32_t level;
};

// A mastery reached a higher level; `mastery` is the task key it is stored under.
struct MasteryLevelUpdate {
    MasteryLevelUpdate(SkillType skill, std::string mastery, int32_t lv)
        : skillType(skill), mastery(std::move(mastery)), level(lv) {}
    SkillType skillType;
    std::string mastery;
    int32_t level;
};

// The number of proficiency checkpoints reached changed; isUpgrade is true when proficiency
// was added, false when it was spent.
struct SkillProficiencyUpdate {
    SkillProficiencyUpdate(SkillType skill, int32_t lv, bool isUp) : skillType(skill), level(lv), isUpgrade(isUp) {}
    SkillType skillType;
    int32_t level;
    bool isUpgrade;
};

// A skill gained experience (one action's, or a fight's hit).
struct SkillExpGained {
    SkillExpGained(SkillType skill, int32_t exp) : skillType(skill), exp(exp) {}
    SkillType skillType;
    int32_t exp;
};

}  // namespace ag
