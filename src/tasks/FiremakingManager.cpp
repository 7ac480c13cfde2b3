#include "tasks/FiremakingManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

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
#include "tasks/AwayActions.h"
#include "tasks/TaskManager.h"
#include "util/GameUtils.h"
#include "util/IntegerMath.h"

namespace ag {


namespace {

constexpr const char* kChooseALog = "Announce_ChooseALog";

const std::string& TextOf(const std::optional<std::string>& value) {
    static const std::string empty;
    return value ? *value : empty;
}

}  // namespace

void FiremakingManager::Initialize() {
    if (UserDataContainer* data = UserDataManager::GetData()) {
        task_ = data->Task;
        inventory_ = data->Inventory;
    }
}

DataTask& FiremakingManager::Task() {
    if (!task_) Initialize();
    if (!task_) throw std::logic_error("FiremakingManager: no player document");
    return *task_;
}

DataInventory& FiremakingManager::Inventory() {
    if (!inventory_) Initialize();
    if (!inventory_) throw std::logic_error("FiremakingManager: no player document");
    return *inventory_;
}

const Contents_Firemaking* FiremakingManager::CurrentLog() {
    const std::string& key = TextOf(Task().CurrentTaskInfo.Value());
    if (key.empty()) return nullptr;
    return GameData::Get<Contents_Firemaking>(key);
}

float FiremakingManager::GetBurnTime(const Contents_Firemaking& log) {
    const int32_t m = SkillManager::Instance().GetSkillMasteryLevel(SkillType::Firemaking, log.Name);
    return (log.MasteryBurningInterval * static_cast<float>(m) +
            StatusManager::Get(StatusType::FiremakingIntervalPercentage) + 1.0f) *
           static_cast<float>(log.BurnTime);
}

float FiremakingManager::GetCoalChance(const Contents_Firemaking& log) const {
    return log.CoalPercentage + StatusManager::Get(StatusType::FiremakingCoalPercentage);
}

const Contents_Firemaking* FiremakingManager::RestartBurn() {
    const Contents_Firemaking* log = CurrentLog();
    if (!log) return nullptr;
    MaxTaskTime.SetValue(GetBurnTime(*log));
    TaskTime.SetValue(MaxTaskTime.Value());
    return log;
}

void FiremakingManager::AdvanceBonfireClock(float deltaTime) {
    if (!(BonfireTime.Value() >= 0)) return;
    BonfireTime.SetValue(BonfireTime.Value() - deltaTime);
    if (BonfireTime.Value() > 0) return;
    BonfireTime.SetValue(0.0f);
    // The count re-reads the saved end time whenever it runs out, so a bonfire lit meanwhile is picked up.
    DataTask& task = Task();
    const DateTime now = GameUtils::GetGameTime();
    if (!(task.BonfireEndTime.Value() > now)) return;
    BonfireTime.SetValue(static_cast<float>((task.BonfireEndTime.Value() - now).TotalSeconds()));
    if (const auto* bonfire = GameData::Get<Contents_Firemaking>(TextOf(task.CurrentBonfireInfo.Value())))
        MaxBonfireTime.SetValue(static_cast<float>(bonfire->BonfireTime));
}

void FiremakingManager::OnTaskUpdate(float deltaTime) {
    TaskTime.SetValue(TaskTime.Value() - deltaTime);
    AdvanceBonfireClock(deltaTime);
    if (TaskTime.Value() > 0) return;

    // The next burn starts at once with the full time; the overshoot is dropped.
    const Contents_Firemaking* log = RestartBurn();
    if (!log) return;

    // A burn pays only for a log it uses up; without one the task ends unpaid.
    ItemType logType{};
    if (!HoldsLog(*log, logType)) {
        TaskManager::Instance().SetTaskNone();
        return;
    }
    ConsumeLog(logType, 1, nullptr);
    GetReward(*log, 1, nullptr);
    SkillManager::Instance().GetEXP(*log, MaxTaskTime.Value(), BonfireTime.Value() > 0);

    if (Inventory().GetItemCount(logType) <= 0) TaskManager::Instance().SetTaskNone();
}

bool FiremakingManager::HoldsLog(const Contents_Firemaking& log, ItemType& logType) {
    return GameStaticUtils::TryParseEnum(log.Name, logType) && Inventory().GetItemCount(logType) > 0;
}

void FiremakingManager::ConsumeLog(ItemType itemType, int32_t repeatCount, DataOfflineReward* reward) {
    if (!Inventory().IsMoreThan(itemType, repeatCount)) return;
    ItemManager::Instance().ConsumeItem(itemType, -int64_t{repeatCount});
    if (reward) reward->consumeList.Add(itemType, repeatCount);
}

void FiremakingManager::AddGold(int64_t gold, DataOfflineReward* reward) {
    // The front door refuses (and logs) a gain of 0; the record lists only gold that arrived.
    const bool accepted = gold > 0 && Inventory().CanAddNewItem(ItemType::Gold, gold);
    ItemManager::Instance().AddItem(ItemType::Gold, gold);
    if (reward && accepted) reward->rewardList.Add(ItemType::Gold, gold);
}

void FiremakingManager::GetReward(const Contents_Firemaking& log, int32_t count, DataOfflineReward* reward) {
    const float price = StatusManager::Get(StatusType::FiremakingGetPricePercentage);
    if (count <= 1) {
        if (GameUtils::RandomBoolFromPercent(GetCoalChance(log))) {
            const bool accepted = Inventory().CanAddNewItem(ItemType::CoalOre, 1);
            ItemManager::Instance().AddItem(ItemType::CoalOre, 1);
            if (reward && accepted) reward->rewardList.Add(ItemType::CoalOre, 1);
        }
        AddGold(TakeWholeGold(static_cast<double>(GetBurnTime(log) * price)), reward);
        return;
    }

    // Expected amounts for several burns, as the live burns draw them (coal status included),
    // the fraction paid at random. (Truncated without the status, the coal of short returns and
    // of the coal bonus was lost.)
    const int64_t coal = GameUtils::RandomRound(
        std::clamp(static_cast<double>(GetCoalChance(log)), 0.0, 1.0) * static_cast<double>(count));
    if (coal > 0) {
        const bool accepted = Inventory().CanAddNewItem(ItemType::CoalOre, coal);
        ItemManager::Instance().AddItem(ItemType::CoalOre, coal);
        if (reward && accepted) reward->rewardList.Add(ItemType::CoalOre, coal);
    }
    AddGold(TakeWholeGold(static_cast<double>(GetBurnTime(log) * price) * static_cast<double>(count)), reward);
}

// The gold of burning is a fraction of a coin per second; what falls below a whole coin is kept
// for the next burn. (Rounded per burn, a 2-second log at a price of 0.2 paid nothing live
// while the catch-up paid the total.)
int64_t FiremakingManager::TakeWholeGold(double gold) {
    if (!(gold > 0.0)) return 0;
    goldCarry_ += gold;
    const double whole = std::floor(std::min(goldCarry_, 9.0e18));
    goldCarry_ -= whole;
    return static_cast<int64_t>(whole);
}

void FiremakingManager::TryGetOfflineReward(float offlineSec, DataOfflineReward& reward) {
    const Contents_Firemaking* log = CurrentLog();
    if (!log) return;
    const float second = GetBurnTime(*log);
    ItemType logType{};
    const int64_t held = GameStaticUtils::TryParseEnum(log->Name, logType) ? Inventory().GetItemCount(logType) : 0;

    // A log without burn time would burn endlessly; such data grants nothing.
    if (!(second > 0.0f)) return;

    // The burn under way goes on while away and the time past the last finished burn is kept
    // for the next; burns stop with the logs held. (Once every started burn counted, so a return
    // a moment after leaving burned and paid a whole log.)
    const AwayActions away = CountAwayActions(TaskTime.Value(), second, offlineSec);
    // As live, the task ends with the last log.
    const bool ranOut = held <= away.count;
    const int32_t burns = ranOut ? SaturateToInt32(std::max<int64_t>(held, 0)) : away.count;
    TaskTime.SetValue(ranOut ? 0.0f : away.remaining);
    if (burns > 0) MaxTaskTime.SetValue(second);

    if (burns > 0) {
        ConsumeLog(logType, burns, &reward);
        GetReward(*log, burns, &reward);
        // The burns made while the bonfire still burns get its bonus, as live burns do.
        const double bonfireLeft = std::max(0.0f, BonfireTime.Value());
        const int32_t warmed = static_cast<int32_t>(std::min<double>(burns, std::floor(bonfireLeft / second)));
        SkillManager::Instance().GetEXP(*log, second, burns, warmed, &reward);
    }
    AdvanceBonfireClock(offlineSec);
    // Ended after the grant, so the mastery goes to this log and not to an emptied task key.
    if (ranOut) TaskManager::Instance().SetTaskNone();
}

void FiremakingManager::StartBonfire(const std::string& key) {
    const Contents_Firemaking* log = GameData::Get<Contents_Firemaking>(key);
    if (!log) return;
    Task().SetBonFire(key, GameUtils::GetGameTime().AddSeconds(static_cast<double>(log->BonfireTime)));
}

void FiremakingManager::AnnounceChooseALog() {
    AnnounceSkill(false, SkillType::Firemaking, kChooseALog);
}

void FiremakingManager::TryStartBonfire() {
    DataTask& task = Task();
    const std::string& selected = TextOf(task.SelectedWood.Value());
    if (selected.empty() || task.BonfireEndTime.Value() > GameUtils::GetGameTime()) {
        AnnounceChooseALog();
        return;
    }
    // The logs are a requirement only; lighting uses none.
    if (Inventory().GetItemCount(selected) >= BonfireLogRequirement) {
        StartBonfire(selected);
        return;
    }
    ItemType logType{};
    if (GameStaticUtils::TryParseEnum(selected, logType)) AnnounceLackItems(logType);
}

void FiremakingManager::TryStartBurning() {
    const std::string selected = TextOf(Task().SelectedWood.Value());
    if (selected.empty()) {
        AnnounceChooseALog();
        return;
    }
    // The chosen log stays chosen after the last one burnt; a log not held is refused.
    ItemType logType{};
    if (const Contents_Firemaking* log = GameData::Get<Contents_Firemaking>(selected); log && !HoldsLog(*log, logType)) {
        if (GameStaticUtils::TryParseEnum(selected, logType)) AnnounceLackItems(logType);
        return;
    }
    TaskManager::Instance().SetTask(SkillType::Firemaking, selected);
}

std::string FiremakingManager::GetBonfire() { return TextOf(Task().CurrentBonfireInfo.Value()); }

StringReactiveProperty& FiremakingManager::ObservableBonfire() { return Task().CurrentBonfireInfo; }

}  // namespace ag
