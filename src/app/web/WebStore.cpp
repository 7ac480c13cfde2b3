#include "app/web/WebStore.h"

#include <emscripten.h>

namespace ag::web {
namespace {

// One copy at a time: IDBFS copies every changed file, and two at once would
// do the same work twice. A request during a copy runs once after it.
EM_JS(void, persist_data_dir, (const char* dir), {
    const state = Module.ashgroveSync || (Module.ashgroveSync = {running: false, again: false, done: 0});
    if (state.running) {
        state.again = true;
        return;
    }
    const run = () => {
        state.running = true;
        state.again = false;
        FS.syncfs(false, (err) => {
            state.running = false;
            if (err) console.error("ashgrove: cannot write the store to IndexedDB: " + err);
            else state.done++;
            if (window.ashgrove) window.ashgrove.saves = state.done;
            if (state.again) run();
        });
    };
    run();
});

EM_JS(void, show_failure, (const char* line), {
    const text = UTF8ToString(line);
    const box = document.getElementById("failure");
    if (box) {
        box.textContent = text;
        box.hidden = false;
    }
});

}  // namespace

void PersistDataDir() { persist_data_dir(kDataDir); }

void ShowFailure(const std::string& line) { show_failure(line.c_str()); }

}  // namespace ag::web
