#pragma once
// The game's own life: the document loaded, focus left and returned, stat totals
// rebuilt, saves failed and recovered, an offline reward to show.
// (Messages on the event bus: see core/Messages.h.)
#include <memory>
#include <string>
#include <utility>

#include "platform/StoreFault.h"

namespace ag {

class DataOfflineReward;

// The player document is loaded; published once by GameManager.
struct ManagerInitialized {};

// The application went to the background or is quitting: the moment of leaving
// counts as the task's latest focus time.
struct FocusLeft {};

// The application came back after a pause: the time away is caught up.
struct FocusReturned {};

// The player's summed stat totals were rebuilt from their sources (at start and
// after a shop purchase changed them); values derived from a total follow.
struct StatusTotalsUpdated {};

// An offline catch-up produced something to show; the views open "OfflineReward".
struct OfflineRewardReady {
    explicit OfflineRewardReady(std::shared_ptr<DataOfflineReward> reward) : reward(std::move(reward)) {}
    std::shared_ptr<DataOfflineReward> reward;
};

// A save of the player document did not reach permanent storage: published
// for every failed save, whichever store failed (SaveStatus::ReportFailure).
// The document stays whole in memory and the saves are retried; `detail` is
// the store's own words for the log.
struct SaveFailed {
    SaveFailed(StoreFault fault, std::string detail) : fault(fault), detail(std::move(detail)) {}
    StoreFault fault;
    std::string detail;
};

// A save succeeded after one or more failed: everything is saved again.
struct SaveRecovered {};

}  // namespace ag
