#pragma once
// The player's current task: which skill works on which content record (or
// which monster is fought). The manager validates and sets the task, resets
// the skill's manager, forwards every frame's elapsed seconds to it, and
// simulates the time the player was away in one call when the game starts or
// comes back from the background.
//
// Skill managers take part through ITaskSkillManager and TaskSkillRegistry
// (tasks/ITaskSkillManager.h); the battle engine through ITaskBattleManager.
#include <functional>
#include <string>

#include "platform/AbstractManager.h"
#include "data/Enums.h"
#include "platform/DateTime.h"
#include "platform/Disposable.h"
#include "platform/Observable.h"
#include "platform/ReactiveProperty.h"

namespace ag {

class DataInventory;
class DataOfflineReward;
class DataSkillset;
class DataTask;

class TaskManager : public AbstractManager<TaskManager> {
public:
    // The longest absence that is simulated (18 hours); the rest is lost.
    static constexpr double MaxOfflineSeconds = 64800.0;

    // Takes the task, skill and inventory records of the loaded document,
    // subscribes the per-frame step and catches up on the time away.
    void Initialize() override;
    void Dispose() override;

    SkillType TaskType() const;
    // The current skill type; emits the current value at once and on every change.
    Observable<SkillType> ObservableTaskType() const;
    // The current task key (reactive, may hold null).
    StringReactiveProperty& ObservableTaskInfo() const;

    // Attack through Slayer (1..8) is a fight.
    bool IsBattleType() const;
    static bool IsBattleType(SkillType type);

    bool CanSettingTask(SkillType skillType, const std::string& task);
    void SetTask(SkillType skillType, const std::string& taskInfo);
    // Replaces the task key only (no check, no reset).
    void SetCurrentTask(const std::string& taskInfo);
    void SetLatestFocusTime(DateTime time);
    void SetTaskNone();

    // The per-frame step: idle regeneration outside fights, then the current
    // task's skill (or the fight) advanced by `deltaTime` seconds.
    void Tick(float deltaTime);

    // Measures the time since the latest focus time and simulates it
    // (clamped to 0..64800 s; a negative time is logged and gives nothing).
    void TryGetOfflineReward();
    // Simulates `totalSec` seconds of the current task; a non-empty result is
    // shown in the view "OfflineReward".
    void TryGetOfflineReward(float totalSec);

private:
    DataTask& Task() const;
    void PlaySkillMusic(SkillType skill);
    void PlayMainMusic();

    DataTask* task_ = nullptr;
    DataSkillset* skillset_ = nullptr;
    DataInventory* inventory_ = nullptr;
    CompositeDisposable subscriptions_;
    // The measured time away of the catch-up under way, for its record.
    double measuredAwaySec_ = 0;
};

}  // namespace ag
