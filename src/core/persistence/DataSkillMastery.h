#pragma once
// The mastery of one task of a skill. The dictionary key under which it is
// stored names the task; its own Key stays empty.
#include <cstdint>

#include "core/ObscuredReactiveProperty.h"
#include "platform/ReactiveProperty.h"

namespace ag {

class DataSkillMastery {
public:
    StringReactiveProperty Key{std::string()};
    ObscuredIntReactiveProperty Level{1};
    ObscuredIntReactiveProperty Exp{0};

    DataSkillMastery() = default;

    void Dispose() {
        Level.Dispose();
        Exp.Dispose();
    }

    // ---- Rules (DataSkillsetRules.cpp) ----
    // Adds mastery experience and re-derives Level by the walk over the MasteryLevel table.
    void AddExp(int32_t exp);
    // Stores 1 for any level below 2.
    void SetLevel(int32_t level);

    template <class V>
    void VisitFields(V& v) {
        v("Key", Key);
        v("Level", Level);
        v("Exp", Exp);
    }
};

}  // namespace ag
