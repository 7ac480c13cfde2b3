#include "tasks/MiningManager.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <vector>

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
#include "tasks/TaskAnnouncements.h"
#include "tasks/TaskManager.h"
#include "util/GameUtils.h"
#include "util/IntegerMath.h"

namespace ag {


namespace {


int32_t MasteryLevelOf(const std::string& key) {
    return SkillManager::Instance().GetSkillMasteryLevel(SkillType::Mining, key);
}

// Whole cycles of a rock just respawned with `full` hit points (its swings, then its wait),
// counted at once but for the last two, which the caller swings one by one; returns the
// swings counted and takes their time from `t`.
int32_t SkipWholeCycles(int64_t full, double swing, float respawn, int32_t n, double& t) {
    const double cycle = static_cast<double>(full) * swing + std::max(static_cast<double>(respawn), 0.0);
    if (full <= 0 || !(cycle > 0.0)) return n;
    const double cycles = std::floor(t / cycle) - 2.0;
    if (cycles < 1.0) return n;
    const double swings = std::min(cycles * static_cast<double>(full), static_cast<double>(INT32_MAX - n));
    t -= std::floor(swings / static_cast<double>(full)) * cycle;
    return n + static_cast<int32_t>(std::floor(swings / static_cast<double>(full)) * static_cast<double>(full));
}

}  // namespace

void MiningManager::Initialize() {
    if (UserDataContainer* data = UserDataManager::GetData()) {
        task_ = data->Task;
        inventory_ = data->Inventory;
    }
}

void MiningManager::Dispose() {
    for (auto& [key, value] : MaxHP) value->Dispose();
    for (auto& [key, value] : HP) value->Dispose();
    for (auto& [key, value] : RespawnTime) value->Dispose();
    MaxHP.Dispose();
    HP.Dispose();
    RespawnTime.Dispose();
}

DataTask& MiningManager::Task() {
    // The document may not have existed when Initialize first ran, so a missing pointer is fetched
    // again here before giving up.
    if (!task_) Initialize();
    if (!task_) throw std::logic_error("MiningManager: no player document");
    return *task_;
}

DataInventory& MiningManager::Inventory() {
    if (!inventory_) Initialize();
    if (!inventory_) throw std::logic_error("MiningManager: no player document");
    return *inventory_;
}

const Contents_Mining* MiningManager::CurrentRock() {
    const std::optional<std::string>& key = Task().CurrentTaskInfo.Value();
    if (!key || key->empty()) return nullptr;
    return GameData::Get<Contents_Mining>(*key);
}

float MiningManager::GetMaxTime(const Contents_Mining& data) const {
    // The flat status is added before the percentage scales the sum: an interval of 3 with -0.5
    // flat and -0.2 percentage gives 2.5 x 0.8 = 2 seconds.
    return (static_cast<float>(data.Interval) + StatusManager::Get(StatusType::MiningIntervalFlat)) *
           (1.0f + StatusManager::Get(StatusType::MiningIntervalPercentage));
}

float MiningManager::GetRespawnTime(const Contents_Mining& data) const {
    return (1.0f + StatusManager::Get(StatusType::MiningRespawnPercentage)) * static_cast<float>(data.RespawnTime);
}

int32_t MiningManager::GetMaxHP(const std::string& key) {
    const Contents_Mining* data = GameData::Get<Contents_Mining>(key);
    if (!data) return 0;
    // Summed in 64 bits so that level times bonus cannot overflow before the result is saturated.
    // With 5 HP, level 10, 1 HP per level and a status of 2.7, the result is 5 + 10 + 2 = 17.
    const int64_t hp = int64_t{data->HP} + int64_t{MasteryLevelOf(key)} * data->MasteryHPFlat +
                       TruncateToInt32(StatusManager::Get(StatusType::MiningHPFlat));
    return SaturateToInt32(hp);
}

void MiningManager::EnsureRock(const std::string& key) {
    // HP alone is tested for the key, so the three dictionaries must gain and lose keys together;
    // the accessors dereference their Find result without a check.
    if (HP.ContainsKey(key)) return;
    const int32_t full = GetMaxHP(key);
    MaxHP.Set(key, std::make_shared<ObscuredIntReactiveProperty>(full));
    HP.Set(key, std::make_shared<ObscuredIntReactiveProperty>(full));
    RespawnTime.Set(key, std::make_shared<ObscuredFloatReactiveProperty>(0.0f));
}

ObscuredIntReactiveProperty& MiningManager::GetTaskMaxHP(const std::string& key) {
    EnsureRock(key);
    return **MaxHP.Find(key);
}

ObscuredIntReactiveProperty& MiningManager::GetTaskHP(const std::string& key) {
    EnsureRock(key);
    return **HP.Find(key);
}

ObscuredFloatReactiveProperty& MiningManager::GetTaskRespawnTime(const std::string& key) {
    EnsureRock(key);
    return **RespawnTime.Find(key);
}

void MiningManager::ResetTask() {
    const Contents_Mining* rock = CurrentRock();
    if (!rock) return;
    MaxTaskTime.SetValue(GetMaxTime(*rock));
    TaskTime.SetValue(MaxTaskTime.Value());
}

void MiningManager::AdvanceRespawns(float deltaTime) {
    // The keys first: a respawn reads the mastery level, which may notify views.
    std::vector<std::string> depleted;
    // Covers all emptied rocks seen so far, not just the current one. A timer of 0.5 with frames
    // of 0.2 goes to 0.3, 0.1 and -0.1, and the third frame refills the rock.
    for (const auto& [key, hp] : HP)
        if (hp->Value() <= 0) depleted.push_back(key);
    for (const std::string& key : depleted) {
        ObscuredFloatReactiveProperty& timer = GetTaskRespawnTime(key);
        timer.SetValue(timer.Value() - deltaTime);
        if (timer.Value() > 0) continue;
        // Recomputed, so mastery and status changes since the rock was emptied apply.
        GetTaskMaxHP(key).SetValue(GetMaxHP(key));
        GetTaskHP(key).SetValue(GetTaskMaxHP(key).Value());
    }
}

float MiningManager::DoubleChance(const Contents_Mining& data) {
    const int32_t m = MasteryLevelOf(data.Name);
    // Integer division drops the remainder, so adding 9 first rounds positive levels up: level 25
    // gives 34 / 10 = 3 shares. For zero or negative levels, truncation towards zero is already
    // the ceiling.
    const int32_t shares = m > 0 ? (m + 9) / 10 : m / 10;  // ceil(m / 10)
    return data.MasteryX2Percentage * static_cast<float>(shares) +
           (m == SkillManager::MAXLevel ? data.MasteryLastX2Percentage : 0.0f) +
           StatusManager::Get(StatusType::MiningX2Percentage);
}

bool MiningManager::UpdateSwing(float deltaTime) {
    // Runs before the depletion test, so a rock whose timer ends in this frame can take part in
    // the swing at once. It also runs when no rock is selected.
    AdvanceRespawns(deltaTime);

    const Contents_Mining* rock = CurrentRock();
    if (!rock) return false;
    // A depleted rock holds the swing timer until it is back.
    if (GetTaskHP(rock->Name).Value() <= 0 && GetTaskRespawnTime(rock->Name).Value() > 0) return false;

    TaskTime.SetValue(TaskTime.Value() - deltaTime);
    if (TaskTime.Value() > 0) return false;
    // The next swing starts at once with the full time; the overshoot is dropped.
    MaxTaskTime.SetValue(GetMaxTime(*rock));
    TaskTime.SetValue(MaxTaskTime.Value());

    ItemType ore{};
    // Tested before the hit point is taken, so a refused swing costs the rock nothing, although
    // the swing timer has already restarted. A reward that names no item skips the test, and the
    // swing still costs a hit point and gives experience.
    if (GameStaticUtils::TryParseEnum(rock->Reward, ore) && !Inventory().CanAddNewItem(ore, 1)) {
        StopTaskForFullInventory(SkillType::Mining);
        return false;
    }

    ObscuredIntReactiveProperty& hp = GetTaskHP(rock->Name);
    hp.SetValue(hp.Value() - 1);
    // The respawn countdown starts on the hit that empties the rock. AdvanceRespawns has already
    // run in this call, so it first shrinks on the next one.
    if (hp.Value() == 0) GetTaskRespawnTime(rock->Name).SetValue(GetRespawnTime(*rock));

    GrantSwing(*rock);
    SkillManager::Instance().GetEXP(*rock, MaxTaskTime.Value());
    return true;
}

void MiningManager::GrantSwing(const Contents_Mining& data) {
    // The double draw affects only the ore; the special item has its own draw and comes singly.
    const bool isDouble = GameUtils::RandomBoolFromPercent(DoubleChance(data));
    ItemType ore{};
    if (GameStaticUtils::TryParseEnum(data.Reward, ore)) ItemManager::Instance().AddItem(ore, isDouble ? 2 : 1);

    if (!GameUtils::RandomBoolFromPercent(data.ChanceSpecial)) return;
    const int i = GameUtils::RandomWeightedList(data.SpecialObjectPercentage);
    ItemType special{};
    // The weights and the rewards are separate lists, so a negative index or one past the end of
    // the rewards grants nothing.
    if (i >= 0 && static_cast<std::size_t>(i) < data.SpecialReward.size() &&
        GameStaticUtils::TryParseEnum(data.SpecialReward[static_cast<std::size_t>(i)], special))
        ItemManager::Instance().AddItem(special, 1);
}

void MiningManager::TryGetOfflineReward(float offlineSec, DataOfflineReward& reward) {
    const Contents_Mining* rock = CurrentRock();
    if (!rock) return;
    const float second = GetMaxTime(*rock);
    if (offlineSec <= 0 || !(second > 0.0f)) return;

    // The rock and the swing under way go on while away, as live: the swing keeps its progress,
    // an emptied rock waits for its respawn, and what they are at the end is what the player
    // finds. (Once the catch-up worked on copies and dropped the time past the last swing, so
    // short returns found the rock full every time and never lost the respawn wait.)
    ObscuredIntReactiveProperty& liveHp = GetTaskHP(rock->Name);
    ObscuredFloatReactiveProperty& liveWait = GetTaskRespawnTime(rock->Name);
    int64_t hp = liveHp.Value();
    double wait = liveWait.Value();
    double need = TaskTime.Value() > 0.0f && TaskTime.Value() <= second ? TaskTime.Value() : second;
    double t = offlineSec;
    int32_t n = 0;
    while (t > 0 && n < INT32_MAX) {
        if (hp <= 0) {
            if (wait >= t) {
                wait -= t;
                break;
            }
            // A respawn time below zero is over at once, as live; it never gives time back.
            t -= std::max(wait, 0.0);
            wait = 0;
            hp = GetMaxHP(rock->Name);
            n = SkipWholeCycles(hp, second, GetRespawnTime(*rock), n, t);
        }
        if (t < need) {
            need -= t;
            break;
        }
        t -= need;
        need = second;
        hp = hp - 1;
        ++n;
        if (hp == 0) wait = GetRespawnTime(*rock);
    }
    liveHp.SetValue(SaturateToInt32(hp));
    liveWait.SetValue(static_cast<float>(wait));
    TaskTime.SetValue(static_cast<float>(need));
    if (n > 0) MaxTaskTime.SetValue(second);
    if (n == 0) return;

    DataInventory& inventory = Inventory();
    ItemType ore{};
    const bool hasOre = GameStaticUtils::TryParseEnum(rock->Reward, ore);
    // As a live swing, a swing whose ore cannot be stored yields nothing.
    if (hasOre && !inventory.CanAddNewItem(ore, 1)) {
        StopTaskForFullInventory(SkillType::Mining);
        return;
    }

    // Doubles and special finds as n live swings make them on average, each swing drawing its
    // chance once; the fractions are paid at random. (Rounded up, every short return doubled
    // and found a gem; counted on the ores, the doubles drew specials as well.)
    const double swings = n;
    int64_t ores = n + GameUtils::RandomRound(std::clamp(static_cast<double>(DoubleChance(*rock)), 0.0, 1.0) * swings);
    const int32_t finishAdd = TruncateToInt32(StatusManager::Get(StatusType::MiningFinishAddFlat));
    if (rock->Reward == "CoalOre" && finishAdd > 0) ores += int64_t{n} * finishAdd;

    // Only what the inventory took is entered in the record.
    bool refused = false;
    if (hasOre) {
        if (ores > 0 && inventory.AddItem(ore, ores)) reward.rewardList.Add(ore, ores);
        else if (ores > 0) refused = true;
    }

    const int64_t draws =
        GameUtils::RandomRound(std::clamp(static_cast<double>(rock->ChanceSpecial), 0.0, 1.0) * swings);
    std::map<int, int64_t> hitsByIndex;
    for (int64_t k = 0; k < draws; ++k) {
        const int i = GameUtils::RandomWeightedList(rock->SpecialObjectPercentage);
        if (i >= 0 && static_cast<std::size_t>(i) < rock->SpecialReward.size()) ++hitsByIndex[i];
    }
    // Counted per item type, in the order of the special list.
    std::vector<std::pair<ItemType, int64_t>> specials;
    for (const auto& [i, hits] : hitsByIndex) {
        ItemType type{};
        if (!GameStaticUtils::TryParseEnum(rock->SpecialReward[static_cast<std::size_t>(i)], type)) continue;
        auto it = std::find_if(specials.begin(), specials.end(), [&](const auto& e) { return e.first == type; });
        if (it == specials.end()) specials.emplace_back(type, hits);
        else it->second += hits;
    }
    for (const auto& [type, count] : specials) {
        if (inventory.AddItem(type, count)) reward.rewardList.Add(type, count);
        else refused = true;
    }

    // Experience first, so the mastery goes to this rock and not to an emptied task key.
    SkillManager::Instance().GetEXP(*rock, second, n, &reward);
    if (refused) StopTaskForFullInventory(SkillType::Mining);
}

}  // namespace ag
