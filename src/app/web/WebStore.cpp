#include "app/web/WebStore.h"

#include <emscripten.h>

namespace ag::web {
namespace {

// The copy itself, its time-out, retries and the player's notice are the
// page's (store.js).
EM_JS(void, persist_data_dir, (const char* dir), { ashgroveStore.write(UTF8ToString(dir)); });

EM_JS(void, show_failure, (const char* line), { ashgrovePage.showFailure(UTF8ToString(line)); });

}  // namespace

void PersistDataDir() { persist_data_dir(kDataDir); }

void ShowFailure(const std::string& line) { show_failure(line.c_str()); }

}  // namespace ag::web
