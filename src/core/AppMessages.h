#pragma once
// The game's own life: the document loaded, focus left and returned, stat totals
// rebuilt, saves failed and recovered, a document to replace the live one, an
// offline reward to show.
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

// The player confirmed replacing the live document by `text` (an import, or
// a backup restored: `reason` names which, "import" or "restore"); the text
// has passed the document check. The running game carries it out between
// frames, the live document kept as a backup first.
struct DocumentReplaceRequested {
    DocumentReplaceRequested(std::string text, std::string reason) : text(std::move(text)), reason(std::move(reason)) {}
    std::string text;
    std::string reason;
};

}  // namespace ag
