#pragma once
// The progress of one skill: level, experience, proficiency pool and the
// masteries of its tasks (keyed by task key).
#include <memory>
#include <string>

#include "core/ObscuredReactiveProperty.h"
#include "core/persistence/DataSkillMastery.h"
#include "platform/ReactiveDictionary.h"

namespace ag {

class DataSkill {
public:
    ReactiveDictionary<std::string, std::shared_ptr<DataSkillMastery>> Mastery;
    ObscuredIntReactiveProperty Level{1};
    ObscuredIntReactiveProperty Exp{0};
    ObscuredIntReactiveProperty Proficiency{0};
    ObscuredIntReactiveProperty ProficiencyLevel{0};

    DataSkill() = default;

    void Dispose() {
        for (auto& [key, mastery] : Mastery)
            if (mastery) mastery->Dispose();
        Level.Dispose();
        Exp.Dispose();
        Proficiency.Dispose();
    }

    template <class V>
    void VisitFields(V& v) {
        v("Mastery", Mastery);
        v("Level", Level);
        v("Exp", Exp);
        v("Proficiency", Proficiency);
        v("ProficiencyLevel", ProficiencyLevel);
    }
};

}  // namespace ag
