/*
 * Keeps one process-wide record of the latest save outcome. The record is updated before its
 * message is published, so a subscriber that asks back sees the new state.
 */
#include "core/persistence/SaveStatus.h"

#include "core/AppMessages.h"
#include "platform/Log.h"
#include "platform/MessageBroker.h"

namespace ag::SaveStatus {
namespace {

struct State {
    std::optional<StoreFault> failure;
    std::string detail;
};

State& Current() {
    static State state;
    return state;
}

}  // namespace

void ReportFailure(StoreFault fault, const std::string& detail) {
    State& state = Current();
    state.failure = fault;
    state.detail = detail;
    MessageBroker::Default().Publish(SaveFailed(fault, detail));
}

void ReportSuccess() {
    State& state = Current();
    // With no failure on record a success stays silent: of failure, failure, success, success only
    // the third publishes SaveRecovered.
    if (!state.failure) return;
    state = State{};
    PlatformLog::Info("UserData Save: saved again after failed saves");
    MessageBroker::Default().Publish(SaveRecovered{});
}

std::optional<StoreFault> Failure() { return Current().failure; }

const std::string& FailureDetail() { return Current().detail; }

void Reset() { Current() = State{}; }

}  // namespace ag::SaveStatus
