#pragma once
// Whether the player's progress is safe: the outcome of the latest save of
// the player document, whichever store made it. Every save reports here; a
// failure publishes SaveFailed (the views show a notice that stays, the
// document manager retries with back-off) and the first success after
// failures publishes SaveRecovered. A store whose writes finish later (the
// browser's) reports its own outcomes when they are known.
#include <optional>
#include <string>

#include "platform/StoreFault.h"

namespace ag::SaveStatus {

void ReportFailure(StoreFault fault, const std::string& detail);
void ReportSuccess();

// The cause of the latest save's failure; empty while the latest save (or
// none yet) succeeded.
std::optional<StoreFault> Failure();
// The store's words for the latest failure (empty without one).
const std::string& FailureDetail();

// Forgets every outcome (a new store is set).
void Reset();

}  // namespace ag::SaveStatus
