#pragma once
// Farming: crops grow on owned plots over game-clock time. Nothing is ticked;
// every change is a player action (buy a plot, plant, add compost or weird
// gloop, start growing, harvest, destroy), and a crop is ready once its end
// time lies in the past. Plots come in three categories, and each category has
// whole-category buttons that cost a gold fee.
//
// A harvest whose product or seeds the inventory could not take is refused
// with "Announce_InventoryLack" before anything is drawn; the crop stays ready.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/AbstractManager.h"
#include "data/Enums.h"

namespace ag {

struct Contents_Farming;
struct Contents_Farming_Area;
class DataFarming;
class DataFarmingArea;
class DataInventory;
class DataSkillset;
class DataTask;

class FarmingManager : public AbstractManager<FarmingManager> {
public:
    static constexpr int32_t MaxCompost = 5;
    static constexpr int64_t PlantAllFee = 2000;
    static constexpr int64_t UseCompostFee = 2000;
    static constexpr int64_t UseWeirdGloopFee = 2000;
    static constexpr int64_t HarvestingAllFee = 5000;

    void Initialize() override;

    bool TryAddArea(const std::string& key);
    bool TrySelectSeed(const std::string& area, const std::string& seed);
    bool TrySelectSeedAll(FarmingTabType category, const std::string& seed);
    bool TryStartFarm(const std::string& area);
    bool TryDestroySeed(const std::string& area);
    bool TryHarvest(const std::string& area);
    bool TryHarvestAll(FarmingTabType category);
    bool TryAddCompost(const std::string& area, int32_t count);
    bool TryAddCompostAll(FarmingTabType category);
    bool TryAddGloop(const std::string& area);
    bool TryAddGloopAll(FarmingTabType category);

    // The plot records of a category, in design-data order.
    std::vector<const Contents_Farming_Area*> GetAreaList(FarmingTabType category) const;
    // Growth time in whole minutes.
    float GetFarmMin(const Contents_Farming& crop);
    float GetSurvivalProbability(const std::string& area);
    int32_t GetHarvestCount(const std::string& areaKey);
    // The most seeds a surviving harvest returns, the mastery-99 bonus not counted.
    int32_t GetMaxSeedCount(const Contents_Farming& crop);

    // The whole-category buttons: the gold fee of each, and the button itself
    // (fee check, action, fee removed when the action did something). For
    // PlantAll, `seed` is the crop chosen in the seed view.
    static int64_t GetSimpleFarmFee(SimpleFarmType type);
    // Whether the fee is held; announces the lack of gold otherwise.
    bool CheckSimpleFarmFee(SimpleFarmType type);
    bool TrySimpleFarm(SimpleFarmType type, FarmingTabType category, const std::string& seed = std::string());

private:
    DataFarming& Farming();
    DataInventory& Inventory();
    DataSkillset& Skillset();
    int32_t Mastery(const Contents_Farming& crop);
    // The crop record of an owned plot's planted key; null without one.
    const Contents_Farming* CropOf(const DataFarmingArea& area) const;
    bool Plant(DataFarmingArea& area, const Contents_Farming& crop);
    // The seeds of one surviving harvest (one random draw).
    int64_t DrawSeedCount(const Contents_Farming& crop);
    // Item types a harvest of the plot may add that would need a free slot.
    std::vector<ItemType> NewTypesOfHarvest(const std::string& areaKey, const Contents_Farming& crop);

    std::shared_ptr<DataTask> task_;
    std::shared_ptr<DataInventory> inventory_;
    std::shared_ptr<DataSkillset> skillset_;
};

}  // namespace ag
