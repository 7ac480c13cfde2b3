#pragma once
// The mastery of one task of a skill. The dictionary key under which it is
// stored names the task; its own Key stays empty.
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

    template <class V>
    void VisitFields(V& v) {
        v("Key", Key);
        v("Level", Level);
        v("Exp", Exp);
    }
};

}  // namespace ag
