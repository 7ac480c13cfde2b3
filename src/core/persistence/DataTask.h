#pragma once
// The current task and the few values other skills keep between runs: the
// firemaking choice and bonfire, the trees cut together, the cooking tabs and
// the farming plots.
#include <cstdint>
#include <memory>
#include <string>

#include "core/persistence/DataCooking.h"
#include "core/persistence/DataFarming.h"
#include "platform/DateTime.h"
#include "platform/ReactiveCollection.h"
#include "platform/ReactiveProperty.h"

namespace ag {

class DataTask {
public:
    IntReactiveProperty CurrentSkillType{0};
    StringReactiveProperty CurrentTaskInfo{std::string()};
    DateTimeReactiveProperty LatestFocusTime{DateTime::MinValue()};
    StringReactiveProperty SelectedWood{std::string()};
    StringReactiveProperty CurrentBonfireInfo{std::string()};
    DateTimeReactiveProperty BonfireEndTime{DateTime::MinValue()};
    ReactiveCollection<std::string> CurrentWoodcutting;
    IntReactiveProperty PerfectCooking{1};
    ReactiveCollection<std::shared_ptr<DataCooking>> DataCookings;
    std::shared_ptr<ag::DataFarming> DataFarming = std::make_shared<ag::DataFarming>();
    int32_t LatestBattleType = 1;

    DataTask() = default;

    // Re-creates the members a stored document held as null.
    void Init() {
        if (!DataFarming) DataFarming = std::make_shared<ag::DataFarming>();
    }

    template <class V>
    void VisitFields(V& v) {
        v("CurrentSkillType", CurrentSkillType);
        v("CurrentTaskInfo", CurrentTaskInfo);
        v("LatestFocusTime", LatestFocusTime);
        v("SelectedWood", SelectedWood);
        v("CurrentBonfireInfo", CurrentBonfireInfo);
        v("BonfireEndTime", BonfireEndTime);
        v("CurrentWoodcutting", CurrentWoodcutting);
        v("PerfectCooking", PerfectCooking);
        v("DataCookings", DataCookings);
        v("DataFarming", DataFarming);
        v("LatestBattleType", LatestBattleType);
    }
};

}  // namespace ag
