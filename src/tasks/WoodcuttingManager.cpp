#include "tasks/WoodcuttingManager.h"

#include <algorithm>
#include <stdexcept>

#include "stats/StatusManager.h"
#include "core/AppMessages.h"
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
#include "platform/MessageBroker.h"
#include "util/GameUtils.h"
#include "util/IntegerMath.h"

namespace ag {

namespace {

constexpr const char* kInventoryLack = "Announce_InventoryLack";

// The item type a design name stands for; names that are no item type yield no item.
bool ItemTypeOf(const std::string& name, ItemType& out) { return GameStaticUtils::TryParseEnum(name, out); }

int32_t MasteryLevelOf(const Contents_Woodcutting& data) {
    return SkillManager::Instance().GetSkillMasteryLevel(SkillType::Woodcutting, data.Name);
}

// Chance of double logs: MasteryX2Percentage per 10 whole mastery levels plus the status.
float DoubleChance(const Contents_Woodcutting& data) {
    const int32_t shares = MasteryLevelOf(data) / 10;
    return data.MasteryX2Percentage * static_cast<float>(shares) + StatusManager::Get(StatusType::WoodcuttingX2Percentage);
}

}  // namespace

void WoodcuttingManager::Initialize() {
    if (UserDataContainer* data = UserDataManager::GetData()) {
        task_ = data->Task;
        inventory_ = data->Inventory;
    }
    // The number of trees cut at once follows the stat totals whenever they are rebuilt.
    if (statusTotals_.IsEmpty())
        statusTotals_ = MessageBroker::Default().Receive<StatusTotalsUpdated>().Subscribe(
            [this](const StatusTotalsUpdated&) { UpdateMaxCuttingCount(); });
    UpdateMaxCuttingCount();
}

DataTask& WoodcuttingManager::Task() {
    if (!task_) Initialize();
    if (!task_) throw std::logic_error("WoodcuttingManager: no player document");
    return *task_;
}

DataInventory& WoodcuttingManager::Inventory() {
    if (!inventory_) Initialize();
    if (!inventory_) throw std::logic_error("WoodcuttingManager: no player document");
    return *inventory_;
}

void WoodcuttingManager::UpdateMaxCuttingCount() {
    const int64_t count = int64_t{TruncateToInt32(StatusManager::Get(StatusType::WoodcuttingMultiTree))} + 1;
    MaxCuttingCount.SetValue(SaturateToInt32(count));
}

float WoodcuttingManager::GetCutTime(const Contents_Woodcutting& data) const {
    return (1.0f + StatusManager::Get(StatusType::WoodcuttingIntervalPercentage)) * static_cast<float>(data.CutTime);
}

bool WoodcuttingManager::IsProgress(const Contents_Woodcutting& data) { return IsProgress(data.Name); }

bool WoodcuttingManager::IsProgress(const std::string& name) {
    DataTask& task = Task();
    const std::optional<std::string>& main = task.CurrentTaskInfo.Value();
    if (main && *main == name) return true;
    for (const std::string& tree : task.CurrentWoodcutting)
        if (tree == name) return true;
    return false;
}

const Contents_Woodcutting* WoodcuttingManager::MainTree() {
    const std::optional<std::string>& key = Task().CurrentTaskInfo.Value();
    if (!key || key->empty()) return nullptr;
    return GameData::Get<Contents_Woodcutting>(*key);
}

float WoodcuttingManager::SlowestCutTime(const Contents_Woodcutting* main) {
    float slowest = main ? GetCutTime(*main) : 0.0f;
    for (const std::string& name : Task().CurrentWoodcutting)
        if (const auto* tree = GameData::Get<Contents_Woodcutting>(name)) slowest = std::max(slowest, GetCutTime(*tree));
    return slowest;
}

// Room for the tree's logs is what cutting needs: a full inventory that holds
// them stacks them. The special item is a rare find; one with no room for it
// is dropped, as any gain a full inventory cannot take.
bool WoodcuttingManager::HasRoomFor(const Contents_Woodcutting& data) {
    ItemType type{};
    return !ItemTypeOf(data.Reward, type) || Inventory().CanAddNewItem(type, 1);
}

const Contents_Woodcutting* WoodcuttingManager::RestartCut() {
    const Contents_Woodcutting* main = MainTree();
    if (main || Task().CurrentWoodcutting.Count() > 0) MaxTaskTime.SetValue(SlowestCutTime(main));
    TaskTime.SetValue(MaxTaskTime.Value());
    return main;
}

void WoodcuttingManager::OnTaskUpdate(float deltaTime) {
    TaskTime.SetValue(TaskTime.Value() - deltaTime);
    if (TaskTime.Value() > 0) return;

    // The next cut starts at once with its full time; the part of the frame past zero is dropped.
    const Contents_Woodcutting* main = RestartCut();
    if (!main) return;

    GetReward(1, false, nullptr);
    SkillManager::Instance().GetEXP(*main, MaxTaskTime.Value());

    // The items of this cut were granted already; stop before a cut whose items cannot be kept.
    if (HasRoomFor(*main)) return;
    StopTaskForFullInventory(SkillType::Woodcutting);
}

void WoodcuttingManager::GetReward(int32_t repeatCount, bool fromOffline, DataOfflineReward* reward) {
    if (const Contents_Woodcutting* main = MainTree()) GrantTree(*main, repeatCount, fromOffline, reward);
    // A copy: granting items never changes the list, but the names must outlive any notice.
    const std::vector<std::string> extraTrees(Task().CurrentWoodcutting.begin(), Task().CurrentWoodcutting.end());
    for (const std::string& name : extraTrees)
        if (const auto* tree = GameData::Get<Contents_Woodcutting>(name)) GrantTree(*tree, repeatCount, fromOffline, reward);
}

void WoodcuttingManager::GrantTree(const Contents_Woodcutting& data, int32_t repeatCount, bool fromOffline,
                                   DataOfflineReward* reward) {
    const int64_t n = repeatCount;
    const bool expected = n >= 2;
    const float chance2 = DoubleChance(data);
    DataInventory& inventory = Inventory();

    // Logs.
    int64_t logs = n * data.Count;
    if (expected) {
        // The expected doubles, the fraction paid at random (truncated, short returns of a few
        // cuts never doubled).
        logs += GameUtils::RandomRound(std::clamp(static_cast<double>(chance2), 0.0, 1.0) * static_cast<double>(logs));
    } else if (GameUtils::RandomBoolFromPercent(chance2)) {
        logs *= 2;
    }
    ItemType logType{};
    if (ItemTypeOf(data.Reward, logType)) {
        if (fromOffline) {
            // The record shows only what arrived (a cut shorter than the absence shows 0 logs).
            const bool added = logs > 0 && inventory.AddItem(logType, logs);
            if (reward && (added || logs == 0)) reward->rewardList.Add(logType, logs);
        } else {
            ItemManager::Instance().AddItem(logType, logs);
        }
    }

    // Special item.
    const float birdsNest = StatusManager::Get(StatusType::WoodcuttingBirdsNestFlat);
    int64_t special = 0;
    if (expected) {
        // What n live cuts find on average, the fraction paid at random.
        const double chance = std::clamp(static_cast<double>(data.SpecialRewardPercentage), 0.0, 1.0);
        special = GameUtils::RandomRound(chance * static_cast<double>(n) *
                                         static_cast<double>(int64_t{data.SpecialRewardCount} + TruncateToInt32(birdsNest)));
    } else if (GameUtils::RandomBoolFromPercent(data.SpecialRewardPercentage)) {
        special = int64_t{data.SpecialRewardCount} + TruncateToInt32(birdsNest);
    }
    ItemType specialType{};
    if (special <= 0 || !ItemTypeOf(data.SpecialReward, specialType)) return;
    if (fromOffline) {
        // Trees sharing a special item add up in the record.
        if (inventory.AddItem(specialType, special) && reward) reward->rewardList.Add(specialType, special);
    } else {
        ItemManager::Instance().AddItem(specialType, special);
    }
}

void WoodcuttingManager::TryGetOfflineReward(float offlineSec, DataOfflineReward& reward) {
    const Contents_Woodcutting* main = MainTree();
    if (!main) return;
    const float second = SlowestCutTime(main);

    if (!HasRoomFor(*main)) {
        StopTaskForFullInventory(SkillType::Woodcutting);
        return;
    }
    // A tree without cut time would be cut endlessly; such data grants nothing.
    if (!(second > 0.0f)) return;

    // The cut under way goes on while away; the time past the last finished cut is kept for the
    // next (once it was dropped, so returns shorter than a cut paid nothing).
    const AwayActions cuts = CountAwayActions(TaskTime.Value(), second, offlineSec);
    TaskTime.SetValue(cuts.remaining);
    if (cuts.count > 0) MaxTaskTime.SetValue(second);
    const int32_t n = cuts.count;
    // No finished cut, no items (a single-cut draw for none once paid a special item now and then).
    if (n > 0) GetReward(n, true, &reward);
    SkillManager::Instance().GetEXP(*main, second, n, &reward);
}

void WoodcuttingManager::TrySetTask(const Contents_Woodcutting& data) {
    if (!HasRoomFor(data)) {
        // Refusing to start logs its own line, not the full-inventory stop's.
        GameUtils::Debug("인벤토리 부족!");
        AnnounceSkill(false, SkillType::Woodcutting, kInventoryLack);
        return;
    }

    DataTask& task = Task();
    if (MaxCuttingCount.Value() != 1) {
        if (IsProgress(data.Name)) {
            if (task.CurrentWoodcutting.Remove(data.Name)) {
                RestartCut();
            } else if (task.CurrentWoodcutting.Count() == 0) {
                TaskManager::Instance().SetTaskNone();
            } else {
                // The first additional tree becomes the main tree; every other one stops too.
                const std::string next = task.CurrentWoodcutting[0];
                TaskManager::Instance().SetCurrentTask(next);
                task.CurrentWoodcutting.Clear();
                RestartCut();
            }
            return;
        }
        if (static_cast<SkillType>(task.CurrentSkillType.Value()) == SkillType::Woodcutting) {
            if (int64_t{MaxCuttingCount.Value()} < int64_t{task.CurrentWoodcutting.Count()} + 2) {
                GameUtils::Debug("추가 벌목 못함!");
                return;
            }
            task.CurrentWoodcutting.Add(data.Name);
            RestartCut();
            return;
        }
        task.CurrentWoodcutting.Clear();
    }
    TaskManager::Instance().SetTask(SkillType::Woodcutting, data.Name);
}

}  // namespace ag
