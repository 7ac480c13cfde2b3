#include "app/web/WebStore.h"

#include <emscripten.h>

#include <vector>

#include "core/persistence/SaveStatus.h"

namespace ag::web {
namespace {

struct SyncOutcome {
    bool landed = false;
    StoreFault fault = StoreFault::Other;
    std::string detail;
};

std::vector<SyncOutcome>& Outcomes() {
    static std::vector<SyncOutcome> outcomes;
    return outcomes;
}

// The copy itself, its time-out, retries and the player's notice are the
// page's (store.js).
EM_JS(void, persist_data_dir, (const char* dir), { ashgroveStore.write(UTF8ToString(dir)); });

// The browser's words for the copy that failed last.
EM_JS(void, last_sync_error, (char* out, int size), { stringToUTF8(Module.ashgroveSync.lastError || "", out, size); });

EM_JS(void, show_failure, (const char* line), { ashgrovePage.showFailure(UTF8ToString(line)); });

}  // namespace

void PersistDataDir() { persist_data_dir(kDataDir); }

void RecordSyncOutcome(bool landed, bool full) {
    SyncOutcome outcome{landed, full ? StoreFault::Full : StoreFault::Other, {}};
    if (!landed) {
        char detail[256];
        last_sync_error(detail, sizeof detail);
        outcome.detail = std::string("the copy to the browser's storage failed: ") + detail;
    }
    Outcomes().push_back(std::move(outcome));
}

void ReportSyncOutcomes() {
    std::vector<SyncOutcome> outcomes;
    outcomes.swap(Outcomes());
    for (const SyncOutcome& outcome : outcomes) {
        if (outcome.landed) SaveStatus::ReportSuccess();
        else SaveStatus::ReportFailure(outcome.fault, outcome.detail);
    }
}

void ShowFailure(const std::string& line) { show_failure(line.c_str()); }

}  // namespace ag::web

extern "C" {

// Called by the page when a copy to IndexedDB has ended: `landed` 1, or 0
// with `full` 1 for a refused quota.
EMSCRIPTEN_KEEPALIVE void ashgrove_web_sync_outcome(int landed, int full) {
    ag::web::RecordSyncOutcome(landed != 0, full != 0);
}

}
