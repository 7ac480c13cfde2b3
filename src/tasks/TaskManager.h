#pragma once
// SKELETON by the lead, to be taken over by the task owner: only the entry
// points the focus watcher calls.
#include "core/AbstractManager.h"
#include "platform/DateTime.h"

namespace ag {

class TaskManager : public AbstractManager<TaskManager> {
public:
    void SetLatestFocusTime(DateTime time);
    void TryGetOfflineReward();
};

}  // namespace ag
