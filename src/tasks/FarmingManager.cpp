/*
 * Runs farm plots from purchase to harvest, keeping each plot's crop, end time and compost in the
 * player's saved DataFarmingArea records. A plot is bought, planted, started as a separate step,
 * then harvested or cleared, after which it can be planted again. Planting, compost, gloop and
 * harvesting each have a one-plot method and one that walks the owned plots of a category;
 * TrySimpleFarm puts a gold fee on the latter. Timing, survival and yield are worked out on demand
 * from the crop record, the crop's mastery and the plot, so both kinds of harvest follow the same
 * rules. Refusals come back as false, often with an announcement.
 */
#include "tasks/FarmingManager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/persistence/DataFarming.h"
#include "core/persistence/DataFarmingArea.h"
#include "core/persistence/DataInventory.h"
#include "core/persistence/DataSkillset.h"
#include "core/persistence/DataTask.h"
#include "core/persistence/UserDataManager.h"
#include "data/DesignData.h"
#include "data/EnumHelper.h"
#include "data/EnumParse.h"
#include "data/GameData.h"
#include "data/NameManager.h"
#include "items/ItemManager.h"
#include "platform/MessageBroker.h"
#include "skills/SkillManager.h"
#include "tasks/TaskAnnouncements.h"
#include "util/GameUtils.h"
#include "util/IntegerMath.h"
#include "util/LocalizeFormat.h"

namespace ag {
namespace {

// Mastery of a crop from which its MasteryFailureSkip is added to the survival probability.
constexpr int32_t kSurvivalMasteryLevel = 50;

std::string ItemName(ItemType type) { return LocalizeFormat(NameManager::GetName(type)); }
std::string SkillName(SkillType type) { return LocalizeFormat(NameManager::GetName(type)); }

void AnnounceCantAdd(ItemType type) {
    AnnounceSkill(false, SkillType::Farming, LocalizeFormat("Announce_CantAddFarm", ItemName(type)));
}

// False when the key names no item; callers then leave out that product or seed rather than fail.
bool ParseItem(const std::string& key, ItemType& out) { return GameStaticUtils::TryParseEnum(key, out); }

// Item totals of a walk over several plots, in the order of first collection.
class ItemTotals {
public:
    // Merges counts by type so that a harvest of several plots hands each type to the inventory
    // once. The linear search is enough for the few types a walk collects.
    void Add(ItemType type, int64_t count) {
        for (auto& [t, total] : totals_)
            if (t == type) {
                total += count;
                return;
            }
        totals_.emplace_back(type, count);
    }
    const std::vector<std::pair<ItemType, int64_t>>& Entries() const { return totals_; }

private:
    std::vector<std::pair<ItemType, int64_t>> totals_;
};

// Free inventory slots still available to a walk of harvests, and the new item
// types the walk has already claimed a slot for.
class SlotPlan {
public:
    // Free slots are read once here. The plan stays right only while the inventory is unchanged,
    // which is why TryHarvestAll holds its items back until its walk is over.
    explicit SlotPlan(const DataInventory& inventory)
        : free_(int64_t{inventory.Capacity.Value()} - inventory.Count.Value()) {}

    // Claims slots for the types not yet claimed; false (claiming nothing) when they do not fit.
    bool TryClaim(const std::vector<ItemType>& types) {
        // A product and a seed of the same type need one slot, and a type claimed by an earlier
        // plot needs none, so both are filtered out before counting.
        std::vector<ItemType> fresh;
        for (ItemType type : types)
            if (std::find(claimed_.begin(), claimed_.end(), type) == claimed_.end() &&
                std::find(fresh.begin(), fresh.end(), type) == fresh.end())
                fresh.push_back(type);
        // All or nothing: with 1 free slot, a harvest bringing two new types is refused and the
        // slot stays free for a later plot that brings only one.
        if (static_cast<int64_t>(fresh.size()) > free_) return false;
        free_ -= static_cast<int64_t>(fresh.size());
        claimed_.insert(claimed_.end(), fresh.begin(), fresh.end());
        return true;
    }

private:
    int64_t free_;
    std::vector<ItemType> claimed_;
};

}  // namespace

// Leaves the pointers null when there is no player data yet; the accessors below call it again on
// their next use, so an early call does no harm.
void FarmingManager::Initialize() {
    UserDataContainer* data = UserDataManager::GetData();
    if (!data) return;
    task_ = data->Task;
    inventory_ = data->Inventory;
    skillset_ = data->Skillset;
}

DataFarming& FarmingManager::Farming() {
    if (!task_) Initialize();
    if (!task_) throw std::logic_error("FarmingManager: no player document");
    // The farming record is created on first use, so callers can rely on a reference and need no
    // null check.
    if (!task_->DataFarming) task_->Init();
    return *task_->DataFarming;
}

DataInventory& FarmingManager::Inventory() {
    if (!inventory_) Initialize();
    if (!inventory_) throw std::logic_error("FarmingManager: no player document");
    return *inventory_;
}

DataSkillset& FarmingManager::Skillset() {
    if (!skillset_) Initialize();
    if (!skillset_) throw std::logic_error("FarmingManager: no player document");
    return *skillset_;
}

// Mastery is kept per crop, under the crop's Name, which is also the key Plant stores in the plot.
int32_t FarmingManager::Mastery(const Contents_Farming& crop) {
    return SkillManager::Instance().GetSkillMasteryLevel(SkillType::Farming, crop.Name);
}

// Null for an empty plot and for a stored key that has no crop record, so callers must check it.
// The emptiness test has to come before CurrentFarm is dereferenced.
const Contents_Farming* FarmingManager::CropOf(const DataFarmingArea& area) const {
    if (area.IsEmpty()) return nullptr;
    return GameData::Get<Contents_Farming>(*area.CurrentFarm.Value());
}

// Lists the category's plots in game data order, whether owned or not. The whole-category methods
// look each one up in the player's record and skip those not found.
std::vector<const Contents_Farming_Area*> FarmingManager::GetAreaList(FarmingTabType category) const {
    const std::string& name = EnumHelper<FarmingTabType>::GetEnumString(category);
    std::vector<const Contents_Farming_Area*> list;
    for (const Contents_Farming_Area* area : GameData::GetAll<Contents_Farming_Area>())
        if (area && area->Category == name) list.push_back(area);
    return list;
}

// --- Plots --------------------------------------------------------------------------------

bool FarmingManager::TryAddArea(const std::string& key) {
    const Contents_Farming_Area* record = GameData::Get<Contents_Farming_Area>(key);
    // An owned plot is not sold twice.
    if (!record || Farming().TryGetFarmingArea(key)) return false;
    // Level and gold are both checked before anything is spent, so a refusal leaves the player's
    // data as it was.
    if (!Skillset().IsHigherLevel(SkillType::Farming, record->Level)) {
        AnnounceSkill(false, SkillType::Farming,
                      LocalizeFormat("Announce_LackSkillLevels", SkillName(SkillType::Farming)));
        return false;
    }
    if (!Inventory().IsMoreThan(ItemType::Gold, record->Price)) {
        AnnounceLackItems(ItemType::Gold);
        return false;
    }
    // ConsumeItem is given a negative amount throughout this code. The price is widened before the
    // negation so that no 32-bit value can overflow.
    if (record->Price > 0) ItemManager::Instance().ConsumeItem(ItemType::Gold, -int64_t{record->Price});
    Farming().Add(key);
    return true;
}

// Shared by single and whole-category planting; the caller must have checked that the plot is
// empty, since the old crop would be overwritten. Seeds are paid before the plot changes, and a
// failure changes nothing and announces nothing, leaving the message to the caller. A crop with
// IngredientsCount 0 is planted free, even if its Ingredients names no item.
bool FarmingManager::Plant(DataFarmingArea& area, const Contents_Farming& crop) {
    ItemType seed{};
    const bool hasSeedItem = ParseItem(crop.Ingredients, seed);
    const int64_t need = crop.IngredientsCount;
    if (need > 0 && (!hasSeedItem || !Inventory().IsMoreThan(seed, need))) return false;
    if (need > 0) ItemManager::Instance().ConsumeItem(seed, -need);
    area.CurrentFarm.SetValue(crop.Name);
    // Planting does not start growth: the minimum date stands in until TryStartFarm sets the real
    // end time.
    area.EndTime.SetValue(DateTime::MinValue());
    return true;
}

// Announces a lack only when the planting itself fails; an unowned or occupied plot or an unknown
// seed returns false silently.
bool FarmingManager::TrySelectSeed(const std::string& areaKey, const std::string& seed) {
    DataFarmingArea* area = Farming().TryGetFarmingArea(areaKey);
    const Contents_Farming* crop = GameData::Get<Contents_Farming>(seed);
    if (!area || !area->IsEmpty() || !crop) return false;
    if (Plant(*area, *crop)) return true;
    ItemType seedItem{};
    if (ParseItem(crop->Ingredients, seedItem)) AnnounceLackItems(seedItem);
    return false;
}

bool FarmingManager::TrySelectSeedAll(FarmingTabType category, const std::string& seed) {
    const Contents_Farming* crop = GameData::Get<Contents_Farming>(seed);
    if (!crop) return false;
    bool planted = false;
    bool lacked = false;
    // Each Plant call checks the seeds still held, as earlier plots have used some up. With 5
    // seeds and 2 needed per plot, two plots are planted and the rest are marked as lacking; the
    // result is still true and the lack is announced once after the loop.
    for (const Contents_Farming_Area* record : GetAreaList(category)) {
        DataFarmingArea* area = Farming().TryGetFarmingArea(record->Name);
        if (!area || !area->IsEmpty()) continue;
        if (Plant(*area, *crop))
            planted = true;
        else
            lacked = true;
    }
    ItemType seedItem{};
    if (lacked && ParseItem(crop->Ingredients, seedItem)) AnnounceLackItems(seedItem);
    return planted;
}

bool FarmingManager::TryStartFarm(const std::string& areaKey) {
    DataFarmingArea* area = Farming().TryGetFarmingArea(areaKey);
    if (!area) return false;
    const Contents_Farming* crop = CropOf(*area);
    if (!crop) return false;
    // The end time is fixed here from the current mastery, so a mastery gained while the crop
    // grows does not shorten or lengthen it.
    area->EndTime.SetValue(GameUtils::GetGameTime().AddMinutes(GetFarmMin(*crop)));
    return true;
}

bool FarmingManager::TryDestroySeed(const std::string& areaKey) {
    DataFarmingArea* area = Farming().TryGetFarmingArea(areaKey);
    if (!area || area->IsEmpty()) return false;
    area->Reset();
    return true;
}

// --- Rules of a crop ----------------------------------------------------------------------

float FarmingManager::GetFarmMin(const Contents_Farming& crop) {
    // Works in seconds, then drops the part of a minute. At maximum mastery, a Time of 600 with
    // MasteryHarvestInterval -0.25 gives 450 seconds and so 7 minutes, not 7.5. Less than 60
    // seconds gives 0.
    int32_t seconds = crop.Time;
    if (Mastery(crop) >= SkillManager::MAXLevel)
        seconds = TruncateToInt32((1.0f + crop.MasteryHarvestInterval) * static_cast<float>(seconds));
    return static_cast<float>(seconds / 60);
}

float FarmingManager::GetSurvivalProbability(const std::string& areaKey) {
    DataFarmingArea* area = Farming().TryGetFarmingArea(areaKey);
    if (!area) return 0.0f;
    const float compost = static_cast<float>(area->CompostCount.Value());
    // An empty plot has no crop to take rates from, so it shows a general figure: 0.5 plus 0.1 for
    // each compost, for example 0.8 with 3.
    if (area->IsEmpty()) return std::clamp(compost * 0.1f + 0.5f, 0.0f, 1.0f);
    const Contents_Farming* crop = CropOf(*area);
    if (!crop) return 0.0f;
    // Here SurvivalProbabilityPercentage is the gain per compost and SurvivalProbability the base.
    // The clamp comes last, so compost and mastery together cannot push the result above 1.
    float survival = crop->SurvivalProbabilityPercentage * compost + crop->SurvivalProbability;
    if (Mastery(*crop) >= kSurvivalMasteryLevel) survival += static_cast<float>(crop->MasteryFailureSkip);
    return std::clamp(survival, 0.0f, 1.0f);
}

// The yield if the crop survives; 0 for an unowned or empty plot. Each stage truncates before the
// next, so merging them would change results. With alpha 0.5, mastery 25 and beta 3, 15.5 becomes
// 15; lambda 1.5 makes 22.5, cut to 22; a bonus of 0.25 makes 27.5, cut to 27.
int32_t FarmingManager::GetHarvestCount(const std::string& areaKey) {
    DataFarmingArea* area = Farming().TryGetFarmingArea(areaKey);
    if (!area) return 0;
    const Contents_Farming* crop = CropOf(*area);
    if (!crop) return 0;
    const int32_t m = Mastery(*crop);
    const int32_t base =
        TruncateToInt32(crop->HarvestQuantity_alpha * static_cast<float>(m) + static_cast<float>(crop->HarvestQuantity_beta));
    const int32_t scaled = TruncateToInt32(crop->HarvestQuantity_lambda * static_cast<float>(base));
    // The mastery and gloop bonuses are added to one factor rather than multiplied: 0.5 and 0.25
    // give 1.75. More than one gloop adds nothing further.
    float factor = 1.0f;
    if (m >= SkillManager::MAXLevel) factor += crop->MasteryHarvestPercentage;
    if (area->GloopCount.Value() >= 1) factor += crop->AdditionalProductionPercentage;
    return TruncateToInt32(factor * static_cast<float>(scaled));
}

int32_t FarmingManager::GetMaxSeedCount(const Contents_Farming& crop) {
    const int32_t m = Mastery(crop);
    // The most seeds a surviving harvest returns (before the mastery-99 bonus): one share of
    // MasteryReceiveSeeds from mastery 1 and one more at each of the levels 16, 31, 46, 61, 76
    // and 91. Harvests below mastery 16 once returned no seeds at all (and at 16 to 30 none
    // either, the draw's upper end being excluded), so a crop could only be replanted from seeds
    // found elsewhere; now every mastery returns some, more as it grows.
    const int32_t shares = std::min(7, std::max(0, m - 1) / 15 + 1);
    // For example, mastery 40 gives 39 / 15 + 1 = 3 shares, so a MasteryReceiveSeeds of 2 allows
    // up to 6 seeds.
    return SaturateToInt32(int64_t{shares} * crop.MasteryReceiveSeeds);
}

// Random, so a harvest must call it once and keep the result. The bonus at maximum mastery is
// added after the draw and is therefore a guaranteed minimum. The upper end is widened to 64 bits
// before adding 1, so a saturated maximum cannot wrap.
int64_t FarmingManager::DrawSeedCount(const Contents_Farming& crop) {
    // 0 to GetMaxSeedCount seeds, each count equally likely.
    int64_t seeds = GameUtils::RandomRange(0, SaturateToInt32(int64_t{GetMaxSeedCount(crop)} + 1));
    if (Mastery(crop) >= SkillManager::MAXLevel) seeds += crop.MasteryLastReceiveSeeds;
    return seeds;
}

// --- Harvest ------------------------------------------------------------------------------

std::vector<ItemType> FarmingManager::NewTypesOfHarvest(const std::string& areaKey, const Contents_Farming& crop) {
    std::vector<ItemType> types;
    // Lists the item types this harvest could bring that the inventory does not hold yet, each
    // needing a slot. It assumes the crop survives and counts seeds whenever some are possible,
    // because it runs before the random draws; a harvest may thus be refused for a slot it would
    // not have used.
    if (GetHarvestCount(areaKey) <= 0) return types;
    DataInventory& inventory = Inventory();
    ItemType product{};
    if (ParseItem(crop.Reward, product) && inventory.GetItemCount(product) == 0) types.push_back(product);
    const bool mayGiveSeeds = GetMaxSeedCount(crop) > 0 ||
                              (Mastery(crop) >= SkillManager::MAXLevel && crop.MasteryLastReceiveSeeds > 0);
    ItemType seed{};
    if (mayGiveSeeds && ParseItem(crop.Ingredients, seed) && inventory.GetItemCount(seed) == 0) types.push_back(seed);
    return types;
}

namespace {

// The outcome of one plot's harvest: its product and seed counts (0 when it died).
struct HarvestOutcome {
    bool survived = false;
    int32_t count = 0;
    int32_t seeds = 0;
};

}  // namespace

// Room is settled before the survival draw, so a refusal for lack of slots leaves the crop in
// place to be harvested later. Once the draw is made the plot is cleared whatever the outcome, and
// the result tells whether the crop survived, not whether the harvest took place.
bool FarmingManager::TryHarvest(const std::string& areaKey) {
    DataFarmingArea* area = Farming().TryGetFarmingArea(areaKey);
    if (!area || !area->IsAbleToHarvest()) return false;
    const Contents_Farming* crop = CropOf(*area);
    if (!crop) return false;
    SlotPlan plan(Inventory());
    if (!plan.TryClaim(NewTypesOfHarvest(areaKey, *crop))) {
        AnnounceInventoryLack(SkillType::Farming);
        return false;
    }

    const bool survived = GameUtils::RandomBoolFromPercent(GetSurvivalProbability(areaKey));
    int32_t count = 0;
    if (survived) {
        count = GetHarvestCount(areaKey);
        if (count > 0) {
            ItemType product{};
            if (ParseItem(crop->Reward, product)) ItemManager::Instance().AddItem(product, count);
            ItemType seed{};
            const int64_t seeds = DrawSeedCount(*crop);
            if (ParseItem(crop->Ingredients, seed)) ItemManager::Instance().AddItem(seed, seeds);
        }
    }
    // A dead crop still earns its XP once, and each item harvested earns it again: XP 10 with 4
    // items gives 50, with none 10. Seeds do not count.
    SkillManager::Instance().AddExp(SkillType::Farming, SaturateToInt32(int64_t{crop->XP} + int64_t{count} * crop->XP));
    // Must come last, since survival and yield are read from the plot's crop, compost and gloop.
    area->Reset();
    return survived;
}

// Follows the rules of TryHarvest for each ripe plot, but gathers items and experience and grants
// them after the walk. Unlike TryHarvest, it returns true as soon as one plot was harvested, even
// if its crop had died.
bool FarmingManager::TryHarvestAll(FarmingTabType category) {
    SlotPlan plan(Inventory());
    ItemTotals totals;
    int64_t exp = 0;
    bool harvested = false;
    bool lacked = false;
    for (const Contents_Farming_Area* record : GetAreaList(category)) {
        DataFarmingArea* area = Farming().TryGetFarmingArea(record->Name);
        if (!area || !area->IsAbleToHarvest()) continue;
        const Contents_Farming* crop = CropOf(*area);
        if (!crop) continue;
        // A plot without room is skipped and keeps its crop; later plots may still fit, as their
        // types can already be held or claimed.
        if (!plan.TryClaim(NewTypesOfHarvest(record->Name, *crop))) {
            lacked = true;
            continue;
        }

        int32_t count = 0;
        if (GameUtils::RandomBoolFromPercent(GetSurvivalProbability(record->Name))) {
            count = GetHarvestCount(record->Name);
            if (count > 0) {
                ItemType product{};
                if (ParseItem(crop->Reward, product)) totals.Add(product, count);
                ItemType seed{};
                const int64_t seeds = DrawSeedCount(*crop);
                if (ParseItem(crop->Ingredients, seed)) totals.Add(seed, seeds);
            }
        }
        area->Reset();
        // Summed in 64 bits over the plots and saturated once when granted.
        exp += int64_t{crop->XP} + int64_t{count} * crop->XP;
        harvested = true;
    }
    for (const auto& [type, total] : totals.Entries()) ItemManager::Instance().AddItem(type, total);
    SkillManager::Instance().AddExp(SkillType::Farming, SaturateToInt32(exp));
    if (lacked) AnnounceInventoryLack(SkillType::Farming);
    return harvested;
}

// --- Compost and weird gloop --------------------------------------------------------------

bool FarmingManager::TryAddCompost(const std::string& areaKey, int32_t count) {
    DataFarmingArea* area = Farming().TryGetFarmingArea(areaKey);
    if (!area || count <= 0) return false;
    if (!Inventory().IsMoreThan(ItemType::Compost, count)) {
        AnnounceLackItems(ItemType::Compost);
        return false;
    }
    // Compost is added in full or not at all: a count that would pass MaxCompost is refused, not
    // cut down. The sum is widened so that a huge count cannot wrap past the check.
    if (int64_t{area->CompostCount.Value()} + count > MaxCompost) {
        AnnounceCantAdd(ItemType::Compost);
        return false;
    }
    area->CompostCount.SetValue(area->CompostCount.Value() + count);
    ItemManager::Instance().ConsumeItem(ItemType::Compost, -int64_t{count});
    return true;
}

// One gloop fills the plot's compost to MaxCompost whatever it held before, so a plot already full
// is refused rather than wasting the item. A plot that is growing is refused silently.
bool FarmingManager::TryAddGloop(const std::string& areaKey) {
    DataFarmingArea* area = Farming().TryGetFarmingArea(areaKey);
    if (!area || area->IsFarming()) return false;
    if (!Inventory().IsMoreThan(ItemType::WeirdGloop, 1)) {
        AnnounceLackItems(ItemType::WeirdGloop);
        return false;
    }
    if (area->CompostCount.Value() >= MaxCompost) {
        AnnounceCantAdd(ItemType::WeirdGloop);
        return false;
    }
    area->CompostCount.SetValue(MaxCompost);
    ItemManager::Instance().ConsumeItem(ItemType::WeirdGloop, -1);
    return true;
}

bool FarmingManager::TryAddCompostAll(FarmingTabType category) {
    bool filled = false;
    bool lacked = false;
    for (const Contents_Farming_Area* record : GetAreaList(category)) {
        DataFarmingArea* area = Farming().TryGetFarmingArea(record->Name);
        if (!area || area->CompostCount.Value() >= MaxCompost) continue;
        const int32_t need = MaxCompost - area->CompostCount.Value();
        // Each plot is filled completely or skipped. Holding 5 compost with gaps of 7 and 3, the
        // first plot is passed over and the second takes 3, leaving 2. The lack is announced once
        // at the end.
        if (!Inventory().IsMoreThan(ItemType::Compost, need)) {
            lacked = true;
            continue;
        }
        area->CompostCount.SetValue(MaxCompost);
        ItemManager::Instance().ConsumeItem(ItemType::Compost, -int64_t{need});
        filled = true;
    }
    if (lacked) AnnounceLackItems(ItemType::Compost);
    return filled;
}

bool FarmingManager::TryAddGloopAll(FarmingTabType category) {
    bool filled = false;
    bool lacked = false;
    bool full = false;
    for (const Contents_Farming_Area* record : GetAreaList(category)) {
        DataFarmingArea* area = Farming().TryGetFarmingArea(record->Name);
        if (!area || area->IsFarming()) continue;
        // Tested before fullness, so once the gloop has run out even full plots count as lacking.
        // Both announcements can follow from one call, when full plots come before the last gloop
        // is used.
        if (!Inventory().IsMoreThan(ItemType::WeirdGloop, 1)) {
            lacked = true;
            continue;
        }
        if (area->CompostCount.Value() > MaxCompost - 1) {
            full = true;
            continue;
        }
        area->CompostCount.SetValue(MaxCompost);
        ItemManager::Instance().ConsumeItem(ItemType::WeirdGloop, -1);
        filled = true;
    }
    if (lacked) AnnounceLackItems(ItemType::WeirdGloop);
    if (full) AnnounceCantAdd(ItemType::WeirdGloop);
    return filled;
}

// --- Whole-category buttons ---------------------------------------------------------------

int64_t FarmingManager::GetSimpleFarmFee(SimpleFarmType type) {
    switch (type) {
        case SimpleFarmType::PlantAll: return PlantAllFee;
        case SimpleFarmType::UseCompost: return UseCompostFee;
        case SimpleFarmType::UseWeirdGloop: return UseWeirdGloopFee;
        case SimpleFarmType::HarvestingAll: return HarvestingAllFee;
        default: return 0;
    }
}

// Announces the lack of gold itself, so callers only need to return.
bool FarmingManager::CheckSimpleFarmFee(SimpleFarmType type) {
    if (Inventory().IsMoreThan(ItemType::Gold, GetSimpleFarmFee(type))) return true;
    AnnounceLackItems(ItemType::Gold);
    return false;
}

// The fee must be affordable before the action starts but is taken only after it achieved
// something, so pressing a button with nothing to plant, fill or harvest costs nothing. The seed
// matters for PlantAll alone.
bool FarmingManager::TrySimpleFarm(SimpleFarmType type, FarmingTabType category, const std::string& seed) {
    if (!CheckSimpleFarmFee(type)) return false;
    bool done = false;
    switch (type) {
        case SimpleFarmType::PlantAll: done = TrySelectSeedAll(category, seed); break;
        case SimpleFarmType::UseCompost: done = TryAddCompostAll(category); break;
        case SimpleFarmType::UseWeirdGloop: done = TryAddGloopAll(category); break;
        case SimpleFarmType::HarvestingAll: done = TryHarvestAll(category); break;
        default: return false;
    }
    const int64_t fee = GetSimpleFarmFee(type);
    if (done && fee > 0 && Inventory().IsMoreThan(ItemType::Gold, fee))
        ItemManager::Instance().ConsumeItem(ItemType::Gold, -fee);
    return done;
}

}  // namespace ag
