#pragma once
// The progress of one skill: level, experience, proficiency pool and the
// masteries of its tasks (keyed by task key).
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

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

    // ---- Rules (DataSkillsetRules.cpp) ----
    // Adds skill experience and re-derives Level by the walk over the SkillLevel table.
    void AddExp(int32_t exp);
    // Stores 1 for any level below 2.
    void SetLevel(int32_t level);
    // The mastery record of a task key, created on first access.
    DataSkillMastery& GetMastery(const std::string& key);
    // (experience into the current mastery level, span of that level); (0, 0) at the top,
    // (0, 1) without a MasteryLevel table. Creates the mastery record if absent.
    std::pair<int32_t, int32_t> GetCurrentMastery(const std::string& key);
    float GetCurrentMasteryRate(const std::string& key);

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
