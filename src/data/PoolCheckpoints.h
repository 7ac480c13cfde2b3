#pragma once
// The proficiency checkpoints of a skill: the Pool_Checkpoints records whose Skill is the
// skill's name, in table order. PoolXP rises along that order; the last one is the full pool.
#include <vector>

#include "data/Enums.h"

namespace ag {

struct Pool_Checkpoints;

// Found once per load of the tables (a catch-up asks for them several times a step); the list
// lasts until the tables are loaded again.
const std::vector<const Pool_Checkpoints*>& GetPoolCheckpoints(SkillType skill);

}  // namespace ag
