#include "tasks/TaskManager.h"

namespace ag {

void TaskManager::SetLatestFocusTime(DateTime) {}
void TaskManager::TryGetOfflineReward() {}

}  // namespace ag
