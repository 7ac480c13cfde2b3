/*
 * Keeps the shown flag and text of the save notice in step with the outcome of saving. Start()
 * takes over a failure already on record, then subscribes to later failures and recoveries. The
 * subscriptions capture `this`, so OnDestroy() has to end them.
 */
#include "ui/notices/SaveFailureNotice.h"

#include "core/AppMessages.h"
#include "core/persistence/SaveStatus.h"
#include "platform/MessageBroker.h"
#include "util/LocalizeFormat.h"

namespace ag {

const char* SaveFaultTerm(StoreFault fault) {
    switch (fault) {
        case StoreFault::Full:
            return "Notice_SaveFault_Full";
        case StoreFault::ReadOnly:
            return "Notice_SaveFault_ReadOnly";
        case StoreFault::Busy:
            return "Notice_SaveFault_Busy";
        case StoreFault::Damaged:
            return "Notice_SaveFault_Damaged";
        case StoreFault::TooLarge:
            return "Notice_SaveFault_TooLarge";
        case StoreFault::Other:
            // Leaves the switch for the shared return below, which also answers for a value
            // outside the list.
            break;
    }
    return "Notice_SaveFault_Other";
}

void SaveFailureNotice::Start() {
    if (std::optional<StoreFault> fault = SaveStatus::Failure()) ShowFailure(*fault);
    MessageBroker& bus = MessageBroker::Default();
    bus.Receive<SaveFailed>().Subscribe([this](const SaveFailed& m) { ShowFailure(m.fault); }).AddTo(lifetime_);
    bus.Receive<SaveRecovered>()
        .Subscribe([this](const SaveRecovered&) {
            shown = false;
            text.clear();
        })
        .AddTo(lifetime_);
}

void SaveFailureNotice::OnDestroy() { lifetime_.Dispose(); }

void SaveFailureNotice::ShowFailure(StoreFault fault) {
    shown = true;
    // The fault's term is localized first and then put into the sentence. A later failure replaces
    // the text.
    text = LocalizeFormat("Notice_SaveFailed", LocalizeFormat(SaveFaultTerm(fault)));
}

}  // namespace ag
