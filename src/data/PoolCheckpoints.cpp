/*
 * Filters the checkpoint table by skill name on a skill's first request and keeps each result in a
 * per-thread map, which is dropped once the generation of the loaded tables differs.
 */
#include "data/PoolCheckpoints.h"

#include <cstdint>
#include <map>

#include "data/DesignData.h"
#include "data/EnumHelper.h"
#include "data/GameData.h"

namespace ag {

const std::vector<const Pool_Checkpoints*>& GetPoolCheckpoints(SkillType skill) {
    thread_local std::uint64_t generation = 0;
    thread_local std::map<SkillType, std::vector<const Pool_Checkpoints*>> bySkill;
    if (generation != GameData::Generation()) {
        bySkill.clear();
        generation = GameData::Generation();
    }
    auto [entry, added] = bySkill.try_emplace(skill);
    // A skill without matching rows keeps its empty list, so it is not scanned for again.
    if (added) {
        const std::string& name = EnumHelper<SkillType>::GetEnumString(skill);
        for (const Pool_Checkpoints* row : GameData::GetAll<Pool_Checkpoints>())
            if (row->Skill == name) entry->second.push_back(row);
    }
    return entry->second;
}

}  // namespace ag
