#include "platform/KeyValueStore.h"

#include <sqlite3.h>

#include <climits>

#include "platform/Log.h"

namespace ag {

const std::optional<std::string>* PendingChanges::Find(std::string_view key) const {
    auto it = changes_.find(key);
    return it == changes_.end() ? nullptr : &it->second;
}

// ---- SqliteKeyValueStore ----

namespace {

void BindText(sqlite3_stmt* statement, int index, std::string_view text, sqlite3* db) {
    if (text.size() > static_cast<std::size_t>(INT_MAX))
        throw KeyValueStoreError("a key or value is too large for the store");
    // SQLITE_STATIC: the text outlives the statement's step.
    if (sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC) != SQLITE_OK)
        throw KeyValueStoreError(std::string("binding a value failed: ") + sqlite3_errmsg(db));
}

// Resets a prepared statement on every way out of a scope.
class StatementScope {
public:
    explicit StatementScope(sqlite3_stmt* statement) : statement_(statement) {}
    ~StatementScope() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementScope(const StatementScope&) = delete;
    StatementScope& operator=(const StatementScope&) = delete;

private:
    sqlite3_stmt* statement_;
};

}  // namespace

SqliteKeyValueStore::SqliteKeyValueStore(const std::string& path, int busyTimeoutMs) : path_(path) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw KeyValueStoreError("cannot open the store " + path + ": " + message);
    }
    try {
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_timeout(db_, busyTimeoutMs);
        // The write-ahead log with full synchronous commits: a committed flush
        // survives a crash or power loss, an interrupted one leaves no trace.
        Exec("PRAGMA journal_mode=WAL");
        Exec("PRAGMA synchronous=FULL");
        Exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)");
        select_ = Prepare("SELECT value FROM prefs WHERE key = ?1");
        upsert_ = Prepare(
            "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value");
        delete_ = Prepare("DELETE FROM prefs WHERE key = ?1");
    } catch (...) {
        sqlite3_finalize(select_);
        sqlite3_finalize(upsert_);
        sqlite3_finalize(delete_);
        sqlite3_close(db_);
        db_ = nullptr;
        throw;
    }
}

SqliteKeyValueStore::~SqliteKeyValueStore() {
    try {
        Flush();
    } catch (const std::exception& e) {
        PlatformLog::Error(std::string("Store flush at close failed: ") + e.what());
    }
    sqlite3_finalize(select_);
    sqlite3_finalize(upsert_);
    sqlite3_finalize(delete_);
    sqlite3_close(db_);
}

void SqliteKeyValueStore::Throw(std::string_view what) {
    throw KeyValueStoreError(std::string(what) + " (" + path_ + "): " + sqlite3_errmsg(db_));
}

void SqliteKeyValueStore::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : sqlite3_errmsg(db_);
        sqlite3_free(error);
        throw KeyValueStoreError("store statement \"" + std::string(sql) + "\" failed (" + path_ + "): " + message);
    }
}

sqlite3_stmt* SqliteKeyValueStore::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
        Throw("preparing a store statement failed");
    return statement;
}

std::optional<std::string> SqliteKeyValueStore::ReadStored(std::string_view key) {
    StatementScope scope(select_);
    BindText(select_, 1, key, db_);
    const int rc = sqlite3_step(select_);
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) Throw("reading from the store failed");
    const auto* text = static_cast<const char*>(sqlite3_column_blob(select_, 0));
    const int bytes = sqlite3_column_bytes(select_, 0);
    return text ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
}

std::optional<std::string> SqliteKeyValueStore::Get(std::string_view key) {
    if (const std::optional<std::string>* change = pending_.Find(key)) return *change;
    return ReadStored(key);
}

void SqliteKeyValueStore::Set(std::string_view key, std::string_view value) { pending_.Set(key, value); }

bool SqliteKeyValueStore::HasKey(std::string_view key) { return Get(key).has_value(); }

void SqliteKeyValueStore::Delete(std::string_view key) { pending_.Delete(key); }

void SqliteKeyValueStore::Flush() {
    if (pending_.Empty()) return;
    Exec("BEGIN IMMEDIATE");
    try {
        for (const auto& [key, value] : pending_.All()) {
            sqlite3_stmt* statement = value ? upsert_ : delete_;
            StatementScope scope(statement);
            BindText(statement, 1, key, db_);
            if (value) BindText(statement, 2, *value, db_);
            if (sqlite3_step(statement) != SQLITE_DONE) Throw("writing to the store failed");
        }
        Exec("COMMIT");
    } catch (...) {
        // Nothing of this flush reaches the file; the changes stay pending.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    pending_.Clear();
}

// ---- MemoryKeyValueStore ----

std::optional<std::string> MemoryKeyValueStore::Get(std::string_view key) {
    if (const std::optional<std::string>* change = pending_.Find(key)) return *change;
    return Flushed(key);
}

void MemoryKeyValueStore::Set(std::string_view key, std::string_view value) {
    if (failSets_) throw KeyValueStoreError("the test store refuses writes");
    ++setCount_;
    pending_.Set(key, value);
}

bool MemoryKeyValueStore::HasKey(std::string_view key) { return Get(key).has_value(); }

void MemoryKeyValueStore::Delete(std::string_view key) {
    if (failSets_) throw KeyValueStoreError("the test store refuses writes");
    pending_.Delete(key);
}

void MemoryKeyValueStore::Flush() {
    if (failFlush_) throw KeyValueStoreError("the test store cannot flush");
    for (const auto& [key, value] : pending_.All()) {
        if (value) flushed_[key] = *value;
        else if (auto it = flushed_.find(key); it != flushed_.end()) flushed_.erase(it);
    }
    pending_.Clear();
    ++flushCount_;
}

std::optional<std::string> MemoryKeyValueStore::Flushed(std::string_view key) const {
    auto it = flushed_.find(key);
    if (it == flushed_.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> MemoryKeyValueStore::Keys() const {
    std::map<std::string, bool, std::less<>> present;
    for (const auto& [key, value] : flushed_) present[key] = true;
    for (const auto& [key, value] : pending_.All()) present[key] = value.has_value();
    std::vector<std::string> keys;
    for (const auto& [key, isPresent] : present)
        if (isPresent) keys.push_back(key);
    return keys;
}

}  // namespace ag
