// Behaviour of the farming records. A plot's growth is measured only against
// the game clock: its end time lies in the future while it grows.
#include "core/persistence/DataFarming.h"
#include "core/persistence/DataFarmingArea.h"
#include "util/GameUtils.h"

namespace ag {

void DataFarming::Add(const std::string& key) {
    if (FarmingAreas.ContainsKey(key)) return;
    FarmingAreas.Add(key, std::make_shared<DataFarmingArea>(key));
}

DataFarmingArea* DataFarming::TryGetFarmingArea(const std::string& key) {
    std::shared_ptr<DataFarmingArea>* found = FarmingAreas.Find(key);
    return found ? found->get() : nullptr;
}

bool DataFarmingArea::IsEmpty() const {
    const std::optional<std::string>& crop = CurrentFarm.Value();
    return !crop || crop->empty();
}

bool DataFarmingArea::IsFarming() const { return EndTime.Value() >= GameUtils::GetGameTime(); }

bool DataFarmingArea::IsAbleToHarvest() const {
    return !IsEmpty() && EndTime.Value() != DateTime::MinValue() && EndTime.Value() < GameUtils::GetGameTime();
}

void DataFarmingArea::Reset() {
    EndTime.SetValue(DateTime::MinValue());
    CurrentFarm.SetValue(std::string());
    CompostCount.SetValue(0);
    GloopCount.SetValue(0);
}

}  // namespace ag
