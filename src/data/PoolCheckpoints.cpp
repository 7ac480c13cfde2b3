/*
 * Scans the whole checkpoint table by the skill's enum string on each call and returns pointers to
 * the table's records, or an empty vector when none match.
 */
#include "data/PoolCheckpoints.h"

#include "data/DesignData.h"
#include "data/EnumHelper.h"
#include "data/GameData.h"

namespace ag {

std::vector<const Pool_Checkpoints*> GetPoolCheckpoints(SkillType skill) {
    const std::string& name = EnumHelper<SkillType>::GetEnumString(skill);
    std::vector<const Pool_Checkpoints*> checkpoints;
    for (const Pool_Checkpoints* row : GameData::GetAll<Pool_Checkpoints>())
        if (row->Skill == name) checkpoints.push_back(row);
    return checkpoints;
}

}  // namespace ag
