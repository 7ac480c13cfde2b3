/*
 * Updates the current task and the bonfire through reactive properties, so the order of writes is
 * the order in which subscribers hear of them. Starting a task and clearing it both stamp the
 * focus time from the game clock.
 */
#include "core/persistence/DataTask.h"
#include "util/GameUtils.h"

namespace ag {

void DataTask::SetSkillType(int32_t skillType, const std::string& taskInfo) {
    CurrentSkillType.SetValue(skillType);
    LatestFocusTime.SetValue(GameUtils::GetGameTime());
    CurrentTaskInfo.SetValue(taskInfo);
    // Going from skill 2 to skill 7 leaves 2 here, and SetTaskNone does not reset it either.
    if (skillType >= 1 && skillType <= 3) LatestBattleType = skillType;
}

void DataTask::SetCurrentTask(const std::string& taskInfo) { CurrentTaskInfo.SetValue(taskInfo); }

void DataTask::SetLatestFocusTime(DateTime time) { LatestFocusTime.SetValue(time); }

void DataTask::SetSelectedWood(const std::string& key) { SelectedWood.SetValue(key); }

void DataTask::SetTaskNone() {
    CurrentSkillType.SetValue(0);
    CurrentTaskInfo.SetValue(std::string());
    LatestFocusTime.SetValue(GameUtils::GetGameTime());
    CurrentWoodcutting.Clear();
}

void DataTask::SetBonFire(const std::string& key, DateTime endTime) {
    CurrentBonfireInfo.SetValue(key);
    BonfireEndTime.SetValue(endTime);
}

}  // namespace ag
