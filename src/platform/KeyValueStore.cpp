/*
 * Keeps string values under string keys, either in a SQLite table or in memory for tests. Writes
 * and deletes collect in a pending overlay that lookups consult before the stored data, and Flush
 * moves the whole overlay over: in one transaction for SQLite, entry by entry into a map for the
 * memory store. SQLite result codes and system error numbers become a StoreFault carried by the
 * thrown KeyValueStoreError. The static readers open a connection of their own on a path, so they
 * see flushed rows and nothing of an open store's pending changes.
 */
#include "platform/KeyValueStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <thread>

#include "platform/Log.h"

namespace ag {

// Null means the key has no pending change and the stored value counts; a pointer to an empty
// optional means a pending delete. Folding the two would bring a deleted key back until the next
// flush. The pointer leads into changes_, so use it before that entry changes or is cleared.
const std::optional<std::string>* PendingChanges::Find(std::string_view key) const {
    auto it = changes_.find(key);
    return it == changes_.end() ? nullptr : &it->second;
}

// Merges through a sorted map, so a key both stored and pending appears once. With stored a1, a2
// and prefix "a", a pending delete of a2 and pending sets of a3 and b1, the map holds a1 true, a2
// false, a3 true and the result is a1, a3.
std::vector<std::string> PendingChanges::KeysOver(const std::vector<std::string>& stored, std::string_view prefix) const {
    std::map<std::string, bool, std::less<>> present;
    for (const std::string& key : stored)
        if (key.starts_with(prefix)) present[key] = true;
    // Must run after the stored keys: the pending state has the last word on whether a key is
    // present.
    for (const auto& [key, value] : changes_)
        if (key.starts_with(prefix)) present[key] = value.has_value();
    std::vector<std::string> keys;
    for (const auto& [key, isPresent] : present)
        if (isPresent) keys.push_back(key);
    return keys;
}

const char* DescribeStoreFault(StoreFault fault) {
    switch (fault) {
        case StoreFault::Damaged:
            return "the file is damaged";
        case StoreFault::Busy:
            return "another program keeps the file locked";
        case StoreFault::ReadOnly:
            return "the file or its folder can only be read";
        case StoreFault::Full:
            return "the disk is full";
        case StoreFault::TooLarge:
            return "the game is too large to store";
        case StoreFault::Other:
            break;
    }
    return "the file cannot be used";
}

// ---- SqliteKeyValueStore ----

namespace {

// The steady clock keeps deadlines unaffected by changes of the machine's clock. The value has no
// meaning as a date, only in comparison with another call.
double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The low byte of an extended result code is its primary code. SQLITE_BUSY_SNAPSHOT, for example,
// is 517, and 517 & 0xff gives 5, SQLITE_BUSY.
bool IsBusy(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }

// The system's error number matters only where SQLite reports a failed
// file operation; elsewhere it is a leftover of an earlier call.
int SystemErrno(sqlite3* db, int rc) {
    const int primary = rc & 0xff;
    // Zero stands for "no system error" in both Classify and WithSystemError. The null test covers
    // an open that failed before there was a connection.
    return db && (primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN) ? sqlite3_system_errno(db) : 0;
}

// SQLite's own code decides first; the system error only refines codes that say too little.
// SQLITE_IOERR with ENOSPC becomes Full, SQLITE_CANTOPEN with EACCES becomes ReadOnly, and either
// one with 0 stays Other.
StoreFault Classify(int rc, int systemErrno) {
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            return StoreFault::Damaged;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return StoreFault::Busy;
        case SQLITE_READONLY:
        case SQLITE_PERM:
            return StoreFault::ReadOnly;
        case SQLITE_FULL:
            return StoreFault::Full;
        case SQLITE_TOOBIG:
            return StoreFault::TooLarge;
        default:
            break;
    }
    switch (systemErrno) {
        case ENOSPC:
        case EDQUOT:
            return StoreFault::Full;
        case EROFS:
        case EACCES:
        case EPERM:
            return StoreFault::ReadOnly;
        default:
            return StoreFault::Other;
    }
}

std::string WithSystemError(std::string message, int systemErrno) {
    if (systemErrno != 0) message += std::string(" (") + std::strerror(systemErrno) + ")";
    return message;
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text, sqlite3* db) {
    // SQLite takes the length as an int here, so a larger size has to be refused before the cast
    // below.
    if (text.size() > static_cast<std::size_t>(INT_MAX))
        throw KeyValueStoreError("a key or value is too large for the store", StoreFault::TooLarge);
    // SQLITE_STATIC: the text outlives the statement's step.
    if (sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC) != SQLITE_OK)
        throw KeyValueStoreError(std::string("binding a value failed: ") + sqlite3_errmsg(db));
}

// Resets a prepared statement on every way out of a scope.
class StatementScope {
public:
    // Borrows the statement; the store still finalizes it. Create the scope before binding, so
    // that a throw from BindText also leaves the statement reset.
    explicit StatementScope(sqlite3_stmt* statement) : statement_(statement) {}
    // The reset ends the statement's hold on the database, and clearing the bindings drops the
    // pointers to the caller's text, which may be gone after this scope.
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

// Either the store is fully usable afterwards or everything is released before the throw, because
// the destructor does not run for an object whose constructor throws.
SqliteKeyValueStore::SqliteKeyValueStore(const std::string& path, int busyTimeoutMs, Journal journal) : path_(path) {
    // NOMUTEX leaves out SQLite's lock on the connection, so two threads must not use one store at
    // the same time.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (const int rc = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr); rc != SQLITE_OK) {
        // A failed open usually still yields a handle that holds the error. Code and message are
        // read from it before it is closed.
        const int systemErrno = SystemErrno(db_, rc);
        std::string message = WithSystemError(db_ ? sqlite3_errmsg(db_) : "out of memory", systemErrno);
        sqlite3_close(db_);
        db_ = nullptr;
        throw KeyValueStoreError("cannot open the store " + path + ": " + message, Classify(rc, systemErrno));
    }
    try {
        Open(busyTimeoutMs, journal);
    } catch (...) {
        // sqlite3_finalize ignores null, so the statement members must be null until Prepare sets
        // them. They go before the connection, which sqlite3_close will not close while statements
        // are left.
        sqlite3_finalize(select_);
        sqlite3_finalize(upsert_);
        sqlite3_finalize(delete_);
        sqlite3_finalize(keys_);
        sqlite3_close(db_);
        db_ = nullptr;
        throw;
    }
}

// The order matters: refusals and the integrity check come before the first write, and the
// statements are prepared last because preparing them fails while the table does not exist.
void SqliteKeyValueStore::Open(int busyTimeoutMs, Journal journal) {
    sqlite3_extended_result_codes(db_, 1);
    // Set before the first statement, so every lock the opening needs waits.
    sqlite3_busy_timeout(db_, busyTimeoutMs);
    // One deadline is shared by the opening statements, so the retries do not add up per
    // statement: 5000 ms ends new tries 5 seconds from here. The retries also cover cases where
    // SQLite reports busy without using its own timeout.
    const double deadline = SteadySeconds() + busyTimeoutMs / 1000.0;
    // SQLite falls back to reading a file it may not write; such a file is
    // refused before anything could try to change it.
    if (sqlite3_db_readonly(db_, "main") == 1)
        throw KeyValueStoreError("the store " + path_ + " can only be read", StoreFault::ReadOnly);
    // The write-ahead log and its index live next to the file. Without a
    // writable folder SQLite would read the file in the rollback mode and
    // every later save would fail; it is refused at once instead.
    std::string folder = std::filesystem::path(path_).parent_path().string();
    // A bare file name such as "game.db" has no parent path and lives in the current folder.
    if (folder.empty()) folder = ".";
    // AT_EACCESS asks for the effective user, the one that counts when files are created. Errors
    // other than these three say nothing about write permission and let the opening go on.
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) != 0 && (errno == EROFS || errno == EACCES || errno == EPERM))
        throw KeyValueStoreError("the folder of the store " + path_ + " can only be read (" + std::strerror(errno) + ")",
                                 StoreFault::ReadOnly);
    // Damage is told apart from every other failure here, before anything
    // is written: a malformed page fails the check, a foreign file fails as
    // not a database.
    const std::string check = QueryText("PRAGMA integrity_check", deadline);
    // A sound file yields the single row "ok". Otherwise the rows describe problems, of which
    // QueryText returns the first, cut to 200 characters for the message.
    if (check != "ok")
        throw KeyValueStoreError("the store " + path_ + " failed its integrity check: " + check.substr(0, 200),
                                 StoreFault::Damaged);
    // Full synchronous commits: a committed flush survives a crash or power
    // loss, an interrupted one leaves no trace. A file written with the
    // other journal is converted (a log left beside it folded in first).
    Exec(journal == Journal::WriteAheadLog ? "PRAGMA journal_mode=WAL" : "PRAGMA journal_mode=DELETE", deadline);
    Exec("PRAGMA synchronous=FULL", deadline);
    Exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)", deadline);
    select_ = Prepare("SELECT value FROM prefs WHERE key = ?1");
    // The primary key on key makes a second insert conflict, which turns it into an update;
    // excluded.value is the value the insert brought.
    upsert_ = Prepare("INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    delete_ = Prepare("DELETE FROM prefs WHERE key = ?1");
    // Compares the leading characters instead of using LIKE, so % and _ in a prefix stand for
    // themselves and case counts: "a_" finds "a_1" but not "ab1".
    keys_ = Prepare("SELECT key FROM prefs WHERE substr(key, 1, length(?1)) = ?1 ORDER BY key");
}

// Pending changes get a last flush. A failure is only logged, since an exception leaving a
// destructor would end the program; those changes are then lost with the object.
SqliteKeyValueStore::~SqliteKeyValueStore() {
    try {
        Flush();
    } catch (const std::exception& e) {
        PlatformLog::Error(std::string("Store flush at close failed: ") + e.what());
    }
    sqlite3_finalize(select_);
    sqlite3_finalize(upsert_);
    sqlite3_finalize(delete_);
    sqlite3_finalize(keys_);
    // When the last connection closes, SQLite normally folds the write-ahead log into the file and
    // removes it. ReadOnlyQuery relies on that for its second way of opening.
    sqlite3_close(db_);
}

// The message comes from the caller because a code supplied by faultHook_ is unknown to the
// connection.
void SqliteKeyValueStore::ThrowCode(int rc, const std::string& what, const std::string& message) {
    const int systemErrno = SystemErrno(db_, rc);
    throw KeyValueStoreError(what + " (" + path_ + "): " + WithSystemError(message, systemErrno), Classify(rc, systemErrno));
}

// Reads the connection's latest error, so call it right after the failing call. A StatementScope
// around it resets only while the exception unwinds, after the error was read.
void SqliteKeyValueStore::Throw(std::string_view what) {
    ThrowCode(sqlite3_extended_errcode(db_), std::string(what), sqlite3_errmsg(db_));
}

// Runs the statement until it succeeds, fails for a reason other than a lock, or the deadline has
// passed; a deadline already past still allows one try.
void SqliteKeyValueStore::Exec(const char* sql, double deadline) {
    for (;;) {
        // A hook result other than SQLITE_OK takes the place of running the statement. The hook is
        // asked again on each retry, so it can simulate a lock that goes away.
        int rc = faultHook_ ? faultHook_(sql) : SQLITE_OK;
        std::string message;
        if (rc == SQLITE_OK) {
            char* error = nullptr;
            rc = sqlite3_exec(db_, sql, nullptr, nullptr, &error);
            if (rc != SQLITE_OK) message = error ? error : sqlite3_errmsg(db_);
            sqlite3_free(error);
        } else {
            message = sqlite3_errstr(rc);
        }
        if (rc == SQLITE_OK) return;
        if (IsBusy(rc) && SteadySeconds() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            continue;
        }
        ThrowCode(rc, "store statement \"" + std::string(sql) + "\" failed", message);
    }
}

// Follows the same retry rule as Exec but returns the first column of the first row. No row and a
// NULL column both give an empty string.
std::string SqliteKeyValueStore::QueryText(const char* sql, double deadline) {
    for (;;) {
        int rc = faultHook_ ? faultHook_(sql) : SQLITE_OK;
        std::string message;
        std::string text;
        if (rc == SQLITE_OK) {
            sqlite3_stmt* statement = nullptr;
            rc = sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr);
            if (rc == SQLITE_OK) {
                rc = sqlite3_step(statement);
                if (rc == SQLITE_ROW) {
                    const unsigned char* column = sqlite3_column_text(statement, 0);
                    // Copied here because the column's memory belongs to the statement and is gone
                    // after sqlite3_finalize.
                    if (column) text = reinterpret_cast<const char*>(column);
                    // SQLITE_ROW and SQLITE_DONE are successes with nonzero codes; they are mapped
                    // to SQLITE_OK so that the checks below do not take them for failures.
                    rc = SQLITE_OK;
                } else if (rc == SQLITE_DONE) {
                    rc = SQLITE_OK;
                }
            }
            if (rc != SQLITE_OK) message = sqlite3_errmsg(db_);
            sqlite3_finalize(statement);
        } else {
            message = sqlite3_errstr(rc);
        }
        if (rc == SQLITE_OK) return text;
        if (IsBusy(rc) && SteadySeconds() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            continue;
        }
        ThrowCode(rc, "store statement \"" + std::string(sql) + "\" failed", message);
    }
}

sqlite3_stmt* SqliteKeyValueStore::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
        Throw("preparing a store statement failed");
    return statement;
}

// Looks at the database only and ignores pending changes; Get puts those in front.
std::optional<std::string> SqliteKeyValueStore::ReadStored(std::string_view key) {
    StatementScope scope(select_);
    BindText(select_, 1, key, db_);
    const int rc = sqlite3_step(select_);
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) Throw("reading from the store failed");
    const auto* text = static_cast<const char*>(sqlite3_column_blob(select_, 0));
    const int bytes = sqlite3_column_bytes(select_, 0);
    // SQLite returns a null pointer for a value of length zero. The row exists, so the result is
    // an empty string, not nullopt. The explicit length keeps zero bytes inside a value.
    return text ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
}

std::optional<std::string> SqliteKeyValueStore::Get(std::string_view key) {
    // Returned even when it holds nullopt: a pending delete hides the stored value.
    if (const std::optional<std::string>* change = pending_.Find(key)) return *change;
    return ReadStored(key);
}

// Touches no file, so a full disk or a lock shows up in Flush and not here.
void SqliteKeyValueStore::Set(std::string_view key, std::string_view value) { pending_.Set(key, value); }

bool SqliteKeyValueStore::HasKey(std::string_view key) { return Get(key).has_value(); }

void SqliteKeyValueStore::Delete(std::string_view key) { pending_.Delete(key); }

void SqliteKeyValueStore::Flush() {
    if (pending_.Empty()) return;
    // IMMEDIATE takes the write lock at once, so a locked file fails before any row is written. It
    // stands outside the try because a failed BEGIN leaves nothing to roll back.
    Exec("BEGIN IMMEDIATE");
    try {
        for (const auto& [key, value] : pending_.All()) {
            sqlite3_stmt* statement = value ? upsert_ : delete_;
            StatementScope scope(statement);
            BindText(statement, 1, key, db_);
            if (value) BindText(statement, 2, *value, db_);
            // Neither statement returns rows, so SQLITE_DONE is the one success code.
            if (sqlite3_step(statement) != SQLITE_DONE) Throw("writing to the store failed");
        }
        // Inside the try, so that a failed commit is rolled back too. The scopes in the loop have
        // reset both statements by now.
        Exec("COMMIT");
    } catch (...) {
        // Nothing of this flush reaches the file; the changes stay pending.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        // Passes on the first error. The result of ROLLBACK is ignored because SQLite may already
        // have ended the transaction itself, for example on a full disk.
        throw;
    }
    // Reached only after a successful commit, so a failed flush can be repeated with the full set
    // of changes.
    pending_.Clear();
}

std::vector<std::string> SqliteKeyValueStore::KeysWithPrefix(std::string_view prefix) {
    std::vector<std::string> stored;
    StatementScope scope(keys_);
    BindText(keys_, 1, prefix, db_);
    int rc;
    while ((rc = sqlite3_step(keys_)) == SQLITE_ROW) {
        const auto* text = static_cast<const char*>(sqlite3_column_blob(keys_, 0));
        stored.emplace_back(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(keys_, 0)));
    }
    // The loop stops at the first code that is not a row. Without this check an error part way
    // would pass for a complete, shorter list.
    if (rc != SQLITE_DONE) Throw("listing the keys of the store failed");
    return pending_.KeysOver(stored, prefix);
}

namespace {

// The statement must stand on a row. A null pointer comes with length 0 and gives an empty string.
std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = static_cast<const char*>(sqlite3_column_blob(statement, column));
    return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

// Runs `sql` with `text` bound to ?1 on a connection that writes nothing,
// handing every row to `row` (called again from the start when the first
// way of opening fails part way). A read-only connection needs the
// write-ahead log's index beside the file; without a writable folder, a file
// whose log was checkpointed (every closed game's) is read as it stands.
void ReadOnlyQuery(const std::string& path, const char* sql, std::string_view text,
                   const std::function<void(sqlite3_stmt*)>& row, const std::function<void()>& restart) {
    std::error_code ec;
    // file_size returns the largest possible value on error, which would pass the > 0 test; the
    // check of ec, made after the call, turns a missing log into false.
    const bool logLeft = std::filesystem::file_size(path + "-wal", ec) > 0 && !ec;
    std::string lastError;
    for (const char* mode : {"mode=ro", "immutable=1"}) {
        // An immutable open ignores the log, so committed changes still in it would be missed. The
        // error of the first way is reported instead.
        if (std::string_view(mode) == "immutable=1" && logLeft) break;
        // Drops rows delivered by a failed first try, so that none is handed over twice.
        restart();
        sqlite3* db = nullptr;
        std::string uri = "file:";
        for (char c : path) {
            // In a URI, ? begins the parameters, # the fragment and % an escape. The path "a#b%"
            // becomes "a%23b%25".
            if (c == '?' || c == '#' || c == '%') {
                char escaped[4];
                std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
                uri += escaped;
            } else {
                uri += c;
            }
        }
        uri += std::string("?") + mode;
        int rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
        sqlite3_stmt* statement = nullptr;
        if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
        if (rc == SQLITE_OK)
            rc = sqlite3_bind_text(statement, 1, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        // A failed open, prepare or bind skips the loop. Each row sets rc back to SQLITE_OK to go
        // on, and the loop ends with SQLITE_DONE or an error.
        while (rc == SQLITE_OK && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
            row(statement);
            rc = SQLITE_OK;
        }
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
        // Read before the connection is closed, as the message belongs to it.
        lastError = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_finalize(statement);
        sqlite3_close(db);
        if (rc == SQLITE_OK) return;
    }
    throw KeyValueStoreError("cannot read the store " + path + ": " + lastError, StoreFault::ReadOnly);
}

}  // namespace

// A missing key gives nullopt, while a file that cannot be read throws. A missing file is not
// created, since both ways open read-only.
std::optional<std::string> SqliteKeyValueStore::ReadOnlyGet(const std::string& path, std::string_view key) {
    std::optional<std::string> value;
    ReadOnlyQuery(
        path, "SELECT value FROM prefs WHERE key = ?1", key,
        [&](sqlite3_stmt* statement) { value = ColumnText(statement, 0); }, [&] { value.reset(); });
    return value;
}

// Rows come sorted by key, and the restart callback empties the list before each way of opening.
std::vector<std::pair<std::string, std::string>> SqliteKeyValueStore::ReadOnlyRows(const std::string& path,
                                                                                   std::string_view prefix) {
    std::vector<std::pair<std::string, std::string>> rows;
    ReadOnlyQuery(
        path, "SELECT key, value FROM prefs WHERE substr(key, 1, length(?1)) = ?1 ORDER BY key", prefix,
        [&](sqlite3_stmt* statement) { rows.emplace_back(ColumnText(statement, 0), ColumnText(statement, 1)); },
        [&] { rows.clear(); });
    return rows;
}

// ---- MemoryKeyValueStore ----

std::optional<std::string> MemoryKeyValueStore::Get(std::string_view key) {
    // Same precedence as in the SQLite store: a pending delete hides the flushed value.
    if (const std::optional<std::string>* change = pending_.Find(key)) return *change;
    return Flushed(key);
}

void MemoryKeyValueStore::Set(std::string_view key, std::string_view value) {
    // Refused before counting, so setCount_ holds accepted sets only. The same switch refuses
    // deletes, which are not counted.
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
    // Throws before anything moves, so flushed_ and the pending changes stay as they were, like a
    // rolled-back SQLite flush.
    if (failFlush_) throw KeyValueStoreError("the test store cannot flush", flushFault_);
    for (const auto& [key, value] : pending_.All()) {
        // Deleting a key that was never flushed changes nothing.
        if (value) flushed_[key] = *value;
        else if (auto it = flushed_.find(key); it != flushed_.end()) flushed_.erase(it);
    }
    pending_.Clear();
    // Also counts a flush with nothing pending, where the SQLite store returns early.
    ++flushCount_;
}

// Bypasses the pending changes, so a test can tell what was flushed from what was only set.
std::optional<std::string> MemoryKeyValueStore::Flushed(std::string_view key) const {
    auto it = flushed_.find(key);
    if (it == flushed_.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> MemoryKeyValueStore::KeysWithPrefix(std::string_view prefix) {
    std::vector<std::string> keys = Keys();
    std::erase_if(keys, [prefix](const std::string& key) { return !key.starts_with(prefix); });
    return keys;
}

std::vector<std::string> MemoryKeyValueStore::Keys() const {
    std::vector<std::string> stored;
    for (const auto& [key, value] : flushed_) stored.push_back(key);
    // Every key starts with the empty prefix, so this merges the pending changes over all flushed
    // keys.
    return pending_.KeysOver(stored, "");
}

}  // namespace ag
