#pragma once
// One record per skill, created on first use.
#include <cstdint>
#include <memory>
#include <utility>

#include "core/persistence/DataSkill.h"
#include "data/Enums.h"
#include "platform/ReactiveDictionary.h"

namespace ag {

class DataSkillset {
public:
    ReactiveDictionary<SkillType, std::shared_ptr<DataSkill>> Skills;

    DataSkillset() = default;

    void Dispose() {
        for (auto& [type, skill] : Skills)
            if (skill) skill->Dispose();
    }

    // ---- Rules (DataSkillsetRules.cpp) ----
    // The record of a skill, created on first access.
    DataSkill& GetSkill(SkillType type);
    // True for level 1; otherwise only when the skill has a record at `level` or above.
    // Never creates a record.
    bool IsHigherLevel(SkillType type, int32_t level) const;
    // Proficiency pool: the stored checkpoint count, the checkpoints reached now (which also
    // caps the pool at the full value), (pool, full pool), and a change of the pool.
    int32_t GetProficiencyPointLevel(SkillType type);
    int32_t GetProficiencyPoint(SkillType type);
    std::pair<int32_t, int32_t> GetProficiencyRate(SkillType type);
    void AddProficiency(SkillType type, int32_t exp);

    template <class V>
    void VisitFields(V& v) {
        v("Skills", Skills);
    }
};

}  // namespace ag
