#include "tasks/FishingManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "stats/StatusManager.h"
#include "core/persistence/DataInventory.h"
#include "core/persistence/DataTask.h"
#include "core/persistence/UserDataManager.h"
#include "data/DesignData.h"
#include "data/EnumParse.h"
#include "data/GameData.h"
#include "items/ItemManager.h"
#include "skills/SkillManager.h"
#include "core/persistence/DataOfflineReward.h"
#include "tasks/AwayActions.h"
#include "tasks/TaskAnnouncements.h"
#include "tasks/TaskManager.h"
#include "util/GameUtils.h"
#include "util/IntegerMath.h"

namespace ag {


namespace {

// Both thresholds are inclusive: junk can still be drawn at mastery 64 but not at 65, and the
// special bonus applies from 51 on.
constexpr int32_t kJunkFreeMasteryLevel = 65;
constexpr int32_t kSpecialBonusMasteryLevel = 51;

int32_t MasteryLevelOf(const Contents_Fishing& data) {
    return SkillManager::Instance().GetSkillMasteryLevel(SkillType::Fishing, data.Name);
}

// One bonus-item draw: 1 on success, plus the top-mastery extra.
int64_t DrawExtra(const Contents_Fishing& data, int32_t masteryLevel) {
    // The chance grows linearly with mastery: 0.002 per level at level 50 plus a status of 0.05
    // gives 0.15. The top-level extra is added whether or not this draw succeeds.
    const float chance = data.MasteryX2Percentage * static_cast<float>(masteryLevel) +
                         StatusManager::Get(StatusType::FishingX2Percentage);
    int64_t extra = GameUtils::RandomBoolFromPercent(chance) ? 1 : 0;
    if (masteryLevel >= SkillManager::MAXLevel) extra += data.MasteryAddRewardCount;
    return extra;
}

// The expected bonus items of one fish or junk catch (what DrawExtra gives on average).
double ExpectedExtra(const Contents_Fishing& data, int32_t masteryLevel) {
    const float chance = data.MasteryX2Percentage * static_cast<float>(masteryLevel) +
                         StatusManager::Get(StatusType::FishingX2Percentage);
    double extra = std::clamp(static_cast<double>(chance), 0.0, 1.0);
    if (masteryLevel >= SkillManager::MAXLevel) extra += data.MasteryAddRewardCount;
    return extra;
}

bool IsJunk(const Contents_Fishing& spot, const std::string& name) {
    return std::find(spot.JunkReward.begin(), spot.JunkReward.end(), name) != spot.JunkReward.end();
}

// The name at a drawn index; empty when the draw found no entry.
std::string NameAt(const std::vector<std::string>& names, int index) {
    // Callers draw the index from a separate weight list, which may be longer than the names, so
    // both ends are checked.
    if (index < 0 || static_cast<std::size_t>(index) >= names.size()) return std::string();
    return names[static_cast<std::size_t>(index)];
}

// Offline amounts by item name in the order first entered.
class CatchTable {
public:
    // Replaces the amount of a name already present.
    void Enter(const std::string& name, int64_t amount) {
        if (auto* entry = Find(name)) entry->second = amount;
        else entries_.emplace_back(name, amount);
    }
    void Increase(const std::string& name, int64_t amount) {
        if (auto* entry = Find(name)) entry->second += amount;
        else entries_.emplace_back(name, amount);
    }
    const std::vector<std::pair<std::string, int64_t>>& Entries() const { return entries_; }

private:
    // The pointer is valid only until the next emplace_back, so callers use it at once and do not
    // keep it.
    std::pair<std::string, int64_t>* Find(const std::string& name) {
        for (auto& entry : entries_)
            if (entry.first == name) return &entry;
        return nullptr;
    }
    std::vector<std::pair<std::string, int64_t>> entries_;
};

// Enters the items of a weighted list with `catches` catches shared out by weight.
void EnterShares(CatchTable& table, const std::vector<std::string>& names, const std::vector<int32_t>& weights,
                 double catches) {
    const std::size_t count = std::min(names.size(), weights.size());
    double total = 0;
    for (std::size_t i = 0; i < count; ++i) total += std::max(weights[i], 0);
    if (!(total > 0.0)) return;
    for (std::size_t i = 0; i < count; ++i) {
        const int64_t amount = GameUtils::RandomRound(catches * std::max(weights[i], 0) / total);
        if (amount > 0) table.Increase(names[i], amount);
    }
}

}  // namespace

// Without a player document the members stay as they were, and the accessors below try again on
// first use.
void FishingManager::Initialize() {
    if (UserDataContainer* data = UserDataManager::GetData()) {
        task_ = data->Task;
        inventory_ = data->Inventory;
    }
}

DataTask& FishingManager::Task() {
    if (!task_) Initialize();
    if (!task_) throw std::logic_error("FishingManager: no player document");
    return *task_;
}

DataInventory& FishingManager::Inventory() {
    if (!inventory_) Initialize();
    if (!inventory_) throw std::logic_error("FishingManager: no player document");
    return *inventory_;
}

// Null means that no task key is set or no fishing record was found for it; callers treat that as
// nothing to fish.
const Contents_Fishing* FishingManager::CurrentSpot() {
    const std::optional<std::string>& key = Task().CurrentTaskInfo.Value();
    if (!key || key->empty()) return nullptr;
    return GameData::Get<Contents_Fishing>(*key);
}

// The status is a signed fraction of the base time: -0.2 on a MinTime of 5 gives 4 seconds.
float FishingManager::GetMinTime(const Contents_Fishing& data) const {
    return (1.0f + StatusManager::Get(StatusType::FishingIntervalPercentage)) * static_cast<float>(data.MinTime);
}

float FishingManager::GetMaxTime(const Contents_Fishing& data) const {
    return (1.0f + StatusManager::Get(StatusType::FishingIntervalPercentage)) * static_cast<float>(data.MaxTime);
}

float FishingManager::GetAverageTime(const Contents_Fishing& data) const {
    return (GetMinTime(data) + GetMaxTime(data)) * 0.5f;
}

float FishingManager::GetRandomTime(const Contents_Fishing* data) const {
    // A missing spot still gets a positive length, so the timer has a value to count down from.
    if (!data) return 5.0f;
    return GameUtils::RandomRange(GetMinTime(*data), GetMaxTime(*data));
}

// Weights in the order fish, junk, special, which GetRandomReward's switch and the offline sums
// rely on. Suppressed junk moves to fish and the mastery bonus moves from fish to special, so the
// sum never changes. With 0.7, 0.2, 0.1 and a bonus of 0.05, level 51 gives 0.65, 0.2, 0.15 and
// level 65 gives 0.85, 0, 0.15.
std::vector<float> FishingManager::GetChances(const Contents_Fishing& data) {
    const int32_t m = MasteryLevelOf(data);
    const float bonus = m >= kSpecialBonusMasteryLevel ? data.MasterySpecialChancePercentage : 0.0f;
    const bool junkOn = StatusManager::Get(StatusType::FishingJunkSkip) < 1.0f && m < kJunkFreeMasteryLevel;
    const float fish = data.ChanceFish + (junkOn ? 0.0f : data.ChanceJunk) - bonus;
    const float junk = (junkOn ? 1.0f : 0.0f) * data.ChanceJunk;
    const float special = data.ChanceSpecial + bonus;
    return {fish, junk, special};
}

// Returns the main catch and, as a side effect, sets nextAdditionalItem_. The extra count applies
// to fish and junk; a special catch is a single item.
FishingManager::Catch FishingManager::GetRandomReward(const Contents_Fishing& data) {
    const int32_t m = MasteryLevelOf(data);
    const int64_t extra = DrawExtra(data, m);
    const int kind = GameUtils::RandomWeightedList(GetChances(data));
    // Cleared before the switch, so a fish or junk catch cannot carry the additional item of an
    // earlier special one.
    nextAdditionalItem_ = Catch{};

    switch (kind) {
        case 0:
            return Catch{data.Reward, int64_t{data.Count} + extra};
        case 1: {
            const int i = GameUtils::RandomWeightedList(data.JunkObjectPercentage);
            return Catch{NameAt(data.JunkReward, i), 1 + extra};
        }
        case 2: {
            const int i = GameUtils::RandomWeightedList(data.SpecialObjectPercentage);
            if (GameUtils::RandomBoolFromPercent(StatusManager::Get(StatusType::FishingSpecialMorePercentage))) {
                // A second, independent draw from the same weights, so it may name the same item
                // again.
                const int j = GameUtils::RandomWeightedList(data.SpecialObjectPercentage);
                nextAdditionalItem_ = Catch{NameAt(data.SpecialReward, j), 1};
            }
            return Catch{NameAt(data.SpecialReward, i), 1};
        }
        default:
            return Catch{};
    }
}

const Contents_Fishing* FishingManager::RestartCast() {
    const Contents_Fishing* spot = CurrentSpot();
    // A catch drawn at another spot must not be paid here. Emptying it makes GetReward draw a new
    // one at the current spot.
    if (spot && spot->Name != nextItemSpot_) {
        nextItem_ = Catch{};
        nextAdditionalItem_ = Catch{};
    }
    MaxTaskTime.SetValue(GetRandomTime(spot));
    TaskTime.SetValue(MaxTaskTime.Value());
    return spot;
}

bool FishingManager::CanStore(const Catch& item) {
    ItemType type{};
    if (item.IsEmpty() || !GameStaticUtils::TryParseEnum(item.name, type)) return true;  // yields no item
    return Inventory().CanAddNewItem(type, item.count);
}

void FishingManager::OnTaskUpdate(float deltaTime) {
    TaskTime.SetValue(TaskTime.Value() - deltaTime);
    if (TaskTime.Value() > 0) return;

    // The next cast's length is drawn now; the part of the frame past zero is dropped.
    const Contents_Fishing* spot = RestartCast();
    if (!spot) return;

    GetReward(false);
    SkillManager::Instance().GetEXP(*spot, MaxTaskTime.Value());

    nextItem_ = GetRandomReward(*spot);
    nextItemSpot_ = spot->Name;
    // Junk that finds no room is thrown back at the next catch; only a fish or a find that
    // cannot be kept ends the task. (Ten slots filled with junk ended live fishing within
    // minutes.)
    if (!CanStore(nextItem_) && !IsJunk(*spot, nextItem_.name)) StopTaskForFullInventory(SkillType::Fishing);
}

void FishingManager::GetReward(bool fromOffline) {
    // Nothing is held on the first cast or after a change of spot, so the catch is drawn at
    // payout.
    if (nextItem_.IsEmpty()) {
        const Contents_Fishing* spot = CurrentSpot();
        if (!spot) return;
        nextItem_ = GetRandomReward(*spot);
        nextItemSpot_ = spot->Name;
    }

    ItemType type{};
    // The offline path writes straight to the inventory and leaves the additional item out.
    if (fromOffline) {
        if (!nextItem_.IsEmpty() && GameStaticUtils::TryParseEnum(nextItem_.name, type))
            Inventory().AddItem(type, nextItem_.count);
        return;
    }
    if (!nextItem_.IsEmpty() && GameStaticUtils::TryParseEnum(nextItem_.name, type))
        ItemManager::Instance().AddItem(type, nextItem_.count);
    if (!nextAdditionalItem_.name.empty() && GameStaticUtils::TryParseEnum(nextAdditionalItem_.name, type))
        ItemManager::Instance().AddItem(type, nextAdditionalItem_.count);
}

void FishingManager::TryGetOfflineReward(float offlineSec, DataOfflineReward& reward) {
    const Contents_Fishing* spot = CurrentSpot();
    if (!spot) return;

    const float second = (GetMinTime(*spot) + GetMaxTime(*spot)) * 0.5f;
    // Casts without length would be endless; such data grants nothing.
    if (!(second > 0.0f)) return;
    // The cast under way goes on while away, and the time past the last catch is kept for the next.
    const AwayActions casts = CountAwayActions(TaskTime.Value(), second, offlineSec);
    TaskTime.SetValue(casts.remaining);
    if (casts.count > 0) MaxTaskTime.SetValue(std::max(second, casts.remaining));
    const int32_t n = casts.count;
    const int32_t m = MasteryLevelOf(*spot);

    // Each kind's expected share of the casts, as the live casts draw them: the kind by its chance
    // among the three, the item by its weight within the kind's list, the bonus item of a fish or
    // junk catch with its chance. (The shares were once the weights times the casts, which paid
    // junk and special items a hundred times too often.) Fractions are paid at random, so short
    // returns pay what live casts pay on average.
    const std::vector<float> c = GetChances(*spot);
    const double kindTotal = static_cast<double>(c[0]) + c[1] + c[2];
    if (!(kindTotal > 0.0)) return;
    const double casting = static_cast<double>(n) / kindTotal;
    const double extra = ExpectedExtra(*spot, m);

    CatchTable table;
    const int64_t fish = GameUtils::RandomRound(casting * c[0] * (spot->Count + extra));
    if (fish > 0) table.Enter(spot->Reward, fish);
    EnterShares(table, spot->JunkReward, spot->JunkObjectPercentage, casting * c[1] * (1.0 + extra));
    const double more = std::clamp(static_cast<double>(StatusManager::Get(StatusType::FishingSpecialMorePercentage)), 0.0, 1.0);
    EnterShares(table, spot->SpecialReward, spot->SpecialObjectPercentage, casting * c[2] * (1.0 + more));

    // Granted in table order until one entry does not fit.
    bool inventoryFull = false;
    DataInventory& inventory = Inventory();
    for (const auto& [name, amount] : table.Entries()) {
        ItemType type{};
        if (amount <= 0 || !GameStaticUtils::TryParseEnum(name, type)) continue;
        if (!inventory.CanAddNewItem(type, amount)) {
            if (IsJunk(*spot, name)) continue;  // thrown back, as live
            inventoryFull = true;
            break;
        }
        if (inventory.AddItem(type, amount)) reward.rewardList.Add(type, amount);
    }

    // Experience for every cast, whether or not its items fitted. It is granted before the
    // task is stopped, so the mastery goes to this spot and not to an empty task key.
    SkillManager::Instance().GetEXP(*spot, second, n, &reward);
    if (inventoryFull) StopTaskForFullInventory(SkillType::Fishing);
}

}  // namespace ag
