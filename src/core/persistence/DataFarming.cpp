/*
 * Gives the player a farming record for each design area marked FirstOpen.
 */
#include "core/persistence/DataFarming.h"

#include "data/DesignData.h"
#include "data/GameData.h"

namespace ag {

DataFarming::DataFarming() {
    for (const Contents_Farming_Area* area : GameData::GetAll<Contents_Farming_Area>()) {
        // A repeated name keeps its first record.
        if (!area || !area->FirstOpen || FarmingAreas.ContainsKey(area->Name)) continue;
        FarmingAreas.Add(area->Name, std::make_shared<DataFarmingArea>(area->Name));
    }
}

}  // namespace ag
