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

    // --- Task behaviour (defined in DataTaskRules.cpp) ---
    // Sets the skill (notified first), the latest focus time (now on the game
    // clock) and the task key; a combat skill (1..3) is also kept as the
    // latest battle type.
    void SetSkillType(int32_t skillType, const std::string& taskInfo);
    void SetCurrentTask(const std::string& taskInfo);
    void SetLatestFocusTime(DateTime time);
    void SetSelectedWood(const std::string& key);
    // No task: skill 0, empty key, focus time now, no trees cut together.
    void SetTaskNone();
    // The bonfire of log `key` that burns until `endTime`.
    void SetBonFire(const std::string& key, DateTime endTime);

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
