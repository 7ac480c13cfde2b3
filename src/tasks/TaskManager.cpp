/*
 * Dispatches the player's current task: frames and absences both go through TaskSkillRegistry to
 * the manager or battle engine that the current skill type selects. Initialize borrows the records
 * of the loaded document, subscribes to frames and focus messages, and runs the first catch-up;
 * until it succeeds, and after Dispose, task_ is null and Tick, the setters and the catch-up do
 * nothing. Leaving stores a focus time, returning measures from it, and the time is replayed in
 * short steps that add to one DataOfflineReward. That record is published as OfflineRewardReady
 * unless it is empty.
 */
#include "tasks/TaskManager.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include <memory>
#include <string>
#include <stdexcept>

#include "core/persistence/UserDataManager.h"
#include "data/EnumHelper.h"
#include "platform/FrameScheduler.h"
#include "platform/Log.h"
#include "core/persistence/DataOfflineReward.h"
#include "tasks/ITaskSkillManager.h"
#include "tasks/TaskAnnouncements.h"
#include "core/AppMessages.h"
#include "platform/MessageBroker.h"
#include "util/Format.h"
#include "audio/SoundManager.h"
#include "util/GameUtils.h"
#include "util/IntegerMath.h"

namespace ag {
namespace {

// Null for a type that is no skilling activity, without asking Find; callers take null as nothing
// to run.
ITaskSkillManager* SkillingManager(SkillType type) {
    return TaskSkillRegistry::IsSkilling(type) ? TaskSkillRegistry::Find(type) : nullptr;
}

// The time of one catch-up step: short enough that levels, mastery and unlocks rise within an
// hour as they do live (a new player's mastery grows with its own level, so ten-minute steps
// paid a third less of it than the open game), long enough that 18 hours take a few
// milliseconds.
constexpr double kCatchUpStep = 10.0;

// One experience entry per skill, in the order of the skills' first grants: the experience of
// all steps, the level before the first and after the last.
void MergeSkillEntries(DataOfflineReward& reward) {
    std::vector<DataOfflineReward::Skill> merged;
    for (const DataOfflineReward::Skill& entry : reward.skillList) {
        auto same = std::find_if(merged.begin(), merged.end(),
                                 [&](const DataOfflineReward::Skill& m) { return m.skillType == entry.skillType; });
        if (same == merged.end()) {
            // The first entry is copied whole, so its prevLevel stays the level before the first
            // step; later ones change only exp and currentLevel. For example +30 (4 -> 4) and +30
            // (4 -> 5) become +60 (4 -> 5).
            merged.push_back(entry);
            continue;
        }
        // Added in 64 bits, since the sum of two int32 values could overflow, then capped to the
        // int32 range.
        same->exp = SaturateToInt32(int64_t{same->exp} + entry.exp);
        same->currentLevel = entry.currentLevel;
    }
    reward.skillList = std::move(merged);
}

// One line for the whole catch-up (its steps log nothing of their own).
void LogCatchUp(const DataOfflineReward& reward, int32_t steps, float step) {
    std::string text = Format("Catch-up: {0} steps of {1:F2}s", steps, step);
    for (const DataOfflineReward::Skill& entry : reward.skillList)
        text += Format(", {0} +{1} exp (level {2} -> {3})",
                       EnumHelper<SkillType>::GetEnumString(static_cast<SkillType>(entry.skillType)), entry.exp,
                       entry.prevLevel, entry.currentLevel);
    if (!reward.monsterKey.empty()) text += Format(", Monster: {0}, Kill: {1}", reward.monsterKey, reward.monsterKillCount);
    for (const auto& [item, count] : reward.rewardList)
        text += Format(", +{0} {1}", count, EnumHelper<ItemType>::GetEnumString(item));
    for (const auto& [item, count] : reward.consumeList)
        text += Format(", -{0} {1}", count, EnumHelper<ItemType>::GetEnumString(item));
    GameUtils::Log(text);
}

}  // namespace

void TaskManager::Initialize() {
    UserDataContainer* data = UserDataManager::GetData();
    if (!data || !data->Task || !data->Skillset || !data->Inventory) {
        GameUtils::Error("TaskManager: no player document to work on");
        return;
    }
    // Plain pointers: the document keeps owning the records, and Dispose clears them here.
    task_ = data->Task.get();
    skillset_ = data->Skillset.get();
    inventory_ = data->Inventory.get();

    FrameScheduler::Instance().EveryUpdate().Subscribe([this](const float& dt) { Tick(dt); }).AddTo(subscriptions_);
    // Leaving the application marks the moment the next catch-up counts from;
    // coming back catches up on the time away.
    MessageBroker::Default()
        .Receive<FocusLeft>()
        .Subscribe([this](const FocusLeft&) { SetLatestFocusTime(GameUtils::GetGameTime()); })
        .AddTo(subscriptions_);
    MessageBroker::Default()
        .Receive<FocusReturned>()
        .Subscribe([this](const FocusReturned&) { TryGetOfflineReward(); })
        .AddTo(subscriptions_);

    // Last, because the catch-up needs task_ and returns at once without it.
    TryGetOfflineReward();
}

void TaskManager::Dispose() {
    subscriptions_.Dispose();
    task_ = nullptr;
    skillset_ = nullptr;
    inventory_ = nullptr;
}

DataTask& TaskManager::Task() const {
    if (!task_) throw std::logic_error("TaskManager has no player document");
    return *task_;
}

SkillType TaskManager::TaskType() const {
    return task_ ? static_cast<SkillType>(task_->CurrentSkillType.Value()) : static_cast<SkillType>(0);
}

Observable<SkillType> TaskManager::ObservableTaskType() const {
    return Task().CurrentSkillType.AsObservable().Select([](const int32_t& v) { return static_cast<SkillType>(v); });
}

StringReactiveProperty& TaskManager::ObservableTaskInfo() const { return Task().CurrentTaskInfo; }

bool TaskManager::IsBattleType() const { return IsBattleType(TaskType()); }

bool TaskManager::IsBattleType(SkillType type) { return TaskSkillRegistry::IsCombat(type); }

bool TaskManager::CanSettingTask(SkillType skillType, const std::string& task) {
    if (!TaskSkillRegistry::NeedsInventoryRoom(skillType)) return true;

    // The manager's own refusal comes before the room check, and no announcement is made here for
    // it.
    if (ITaskSkillManager* manager = TaskSkillRegistry::Find(skillType); manager && !manager->CanStartTask(task))
        return false;

    // The task key doubles as the item's name for these skills, so a key that parses to no
    // ItemType is refused.
    ItemType item{};
    if (!EnumHelper<ItemType>::TryParseName(task, item)) {
        GameUtils::Error("SetTask: the task key names no item: " + task);
        return false;
    }
    if (!inventory_ || !inventory_->CanAddNewItem(item, 1)) {
        AnnounceInventoryLack(skillType);
        return false;
    }
    return true;
}

void TaskManager::SetTask(SkillType skillType, const std::string& taskInfo) {
    if (!task_) return;
    if (!CanSettingTask(skillType, taskInfo)) return;
    task_->SetSkillType(static_cast<int32_t>(skillType), taskInfo);
    // Only after the type and key are stored: a manager's reset may read them, as
    // WoodcuttingManager takes the tree and its cut time from the key.
    if (ITaskSkillManager* manager = SkillingManager(skillType)) manager->ResetTask();
    PlaySkillMusic(skillType);
}

void TaskManager::SetCurrentTask(const std::string& taskInfo) {
    if (task_) task_->SetCurrentTask(taskInfo);
}

void TaskManager::SetLatestFocusTime(DateTime time) {
    if (task_) task_->SetLatestFocusTime(time);
}

void TaskManager::SetTaskNone() {
    if (!task_) return;
    task_->SetTaskNone();
    PlayMainMusic();
}

void TaskManager::Tick(float deltaTime) {
    if (!task_) return;
    if (!IsBattleType())
        if (ITaskBattleManager* battle = TaskSkillRegistry::FindBattle()) battle->OnIdleTaskUpdate(deltaTime);

    const SkillType type = TaskType();
    if (TaskSkillRegistry::IsFight(type)) {
        if (ITaskBattleManager* battle = TaskSkillRegistry::FindBattle()) battle->OnBattleTaskUpdate(deltaTime);
    } else if (ITaskSkillManager* manager = SkillingManager(type)) {
        manager->OnTaskUpdate(deltaTime);
    }
}

void TaskManager::TryGetOfflineReward() {
    if (!task_) return;
    // Skill type 0 means no task, and MinValue that no focus time is stored; both return with the
    // mark untouched.
    if (task_->CurrentSkillType.Value() == 0 || task_->LatestFocusTime.Value() == DateTime::MinValue()) return;

    const double seconds = (GameUtils::GetGameTime() - task_->LatestFocusTime.Value()).TotalSeconds();
    // The mark moves before anything is simulated, and also when the time is negative, so a second
    // call does not pay the same absence again or keep measuring from a time in the future.
    task_->SetLatestFocusTime(GameUtils::GetGameTime());
    if (seconds < 0) {
        GameUtils::Error(Format("오프라인 시간이 이상함 ({0:F2}초)", seconds));
        return;
    }
    // Kept unclamped for the record: after 20 hours away it holds 72000 while 64800 seconds are
    // simulated. It is zeroed afterwards, so a direct call of the overload records 0.
    measuredAwaySec_ = seconds;
    TryGetOfflineReward(static_cast<float>(std::clamp(seconds, 0.0, MaxOfflineSeconds)));
    measuredAwaySec_ = 0;
}

void TaskManager::TryGetOfflineReward(float totalSec) {
    if (!task_) return;
    const SkillType type = TaskType();
    auto reward = std::make_shared<DataOfflineReward>(static_cast<int32_t>(type), totalSec);
    reward->awaySec = measuredAwaySec_;
    GameUtils::Log(Format("TryGetOfflineReward {0} {1:F2}", EnumHelper<SkillType>::GetEnumString(type), totalSec));

    // Absences are caught up in equal short steps, each with the levels, mastery and statuses
    // that the steps before reached, as live play reaches them on the way. (In one step, 18
    // hours paid at the rates of the moment of leaving.)
    const int32_t steps = std::max(1, static_cast<int32_t>(std::ceil(static_cast<double>(totalSec) / kCatchUpStep)));
    // 25 s gives ceil(2.5) = 3 steps of about 8.33 s, and 64800 s gives 6480 steps of 10 s. At 0 s
    // the lower bound of one step keeps this division valid.
    const float step = totalSec / static_cast<float>(steps);
    int32_t stepsRun = 0;
    {
        // Lives only for the loop's block, so it is gone before LogCatchUp writes its line.
        const QuietRoutineLines quiet;
        // A step may end the task, as woodcutting does when its logs no longer fit; the type then
        // differs and the remaining steps are dropped. The step that ended it still counts in
        // stepsRun.
        for (; stepsRun < steps && TaskType() == type; ++stepsRun) {
            if (TaskSkillRegistry::IsFight(type)) {
                if (ITaskBattleManager* battle = TaskSkillRegistry::FindBattle()) battle->TryGetOfflineReward(step, *reward);
            } else if (ITaskSkillManager* manager = SkillingManager(type)) {
                manager->TryGetOfflineReward(step, *reward);
            }
        }
    }
    MergeSkillEntries(*reward);
    LogCatchUp(*reward, stepsRun, step);

    if (!reward->IsEmpty()) MessageBroker::Default().Publish(OfflineRewardReady{reward});
}

void TaskManager::PlaySkillMusic(SkillType skill) {
    SoundManager::Instance().PlayBGM(skill);
}

void TaskManager::PlayMainMusic() {
    SoundManager::Instance().PlayBGM(BGM::main_bgm_loop);
}

}  // namespace ag
