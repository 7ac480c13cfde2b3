#pragma once
// One owned farming plot: which plot, the planted crop, the end of its growth
// (the empty date while growth has not started) and the compost and gloop added.
#include <optional>
#include <string>

#include "core/ObscuredReactiveProperty.h"
#include "platform/DateTime.h"
#include "platform/ReactiveProperty.h"

namespace ag {

class DataFarmingArea {
public:
    StringReactiveProperty AreaKey{std::string()};
    DateTimeReactiveProperty EndTime{DateTime::MinValue()};
    StringReactiveProperty CurrentFarm;
    ObscuredIntReactiveProperty CompostCount{0};
    ObscuredIntReactiveProperty GloopCount{0};

    // Used when loading: the stored members fill the record.
    DataFarmingArea() = default;
    explicit DataFarmingArea(std::string areaKey) : AreaKey(std::optional<std::string>(std::move(areaKey))) {}

    // --- Behaviour (core/persistence/DataFarmingRules.cpp); "now" is the game clock ---
    // No crop is planted.
    bool IsEmpty() const;
    // Growth has not ended yet (EndTime >= now).
    bool IsFarming() const;
    // A crop whose started growth has ended.
    bool IsAbleToHarvest() const;
    // Back to an empty plot: no crop, growth not started, no compost or gloop.
    void Reset();

    template <class V>
    void VisitFields(V& v) {
        v("AreaKey", AreaKey);
        v("EndTime", EndTime);
        v("CurrentFarm", CurrentFarm);
        v("CompostCount", CompostCount);
        v("GloopCount", GloopCount);
    }
};

}  // namespace ag
