#include "core/persistence/DataFarming.h"

#if __has_include("data/GameData.h")
#include "data/DesignData.h"
#include "data/GameData.h"
#define AG_HAS_GAME_DATA 1
#endif

namespace ag {

DataFarming::DataFarming() {
#ifdef AG_HAS_GAME_DATA
    for (const Contents_Farming_Area* area : GameData::GetAll<Contents_Farming_Area>()) {
        if (!area || !area->FirstOpen || FarmingAreas.ContainsKey(area->Name)) continue;
        FarmingAreas.Add(area->Name, std::make_shared<DataFarmingArea>(area->Name));
    }
#endif
}

}  // namespace ag
