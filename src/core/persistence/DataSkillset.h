#pragma once
// One record per skill, created on first use.
#include <memory>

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

    template <class V>
    void VisitFields(V& v) {
        v("Skills", Skills);
    }
};

}  // namespace ag
