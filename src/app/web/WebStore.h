#pragma once
// The player's store in the browser: the same SQLite file as on the desktop,
// kept in a folder that Emscripten's IDBFS mirrors into the page's IndexedDB.
// The file is read back from IndexedDB before the game opens it (WebMain) and
// written back after every flush, so a reload or a new visit continues the
// game.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/KeyValueStore.h"

namespace ag::web {

// The folder of the store and the log inside the page's file system.
inline constexpr const char* kDataDir = "/ashgrove";
// Where the page puts the play script of ?script= (in memory only).
inline constexpr const char* kScriptFile = "/play-script.txt";

// Copies the page's in-memory files under kDataDir to IndexedDB. Calls that
// come while a copy runs are joined into one more copy after it. Each
// copy's outcome comes later (ReportSyncOutcomes).
void PersistDataDir();

// Keeps the outcome of one copy (called by the page).
void RecordSyncOutcome(bool landed, bool full);

// Hands the outcomes of the copies that ended since the last call to
// SaveStatus, in order; called between frames, where rules may run.
void ReportSyncOutcomes();

// Shows a start failure on the page (the desktop shows a dialog).
void ShowFailure(const std::string& line);

// A store that persists the data folder after each flush.
class PersistingStore final : public IKeyValueStore {
public:
    explicit PersistingStore(std::shared_ptr<IKeyValueStore> inner) : inner_(std::move(inner)) {}

    std::optional<std::string> Get(std::string_view key) override { return inner_->Get(key); }
    void Set(std::string_view key, std::string_view value) override { inner_->Set(key, value); }
    bool HasKey(std::string_view key) override { return inner_->HasKey(key); }
    void Delete(std::string_view key) override { inner_->Delete(key); }
    std::vector<std::string> KeysWithPrefix(std::string_view prefix) override { return inner_->KeysWithPrefix(prefix); }
    void Flush() override {
        inner_->Flush();
        PersistDataDir();
    }
    bool FlushCompletesLater() const override { return true; }

private:
    std::shared_ptr<IKeyValueStore> inner_;
};

}  // namespace ag::web
