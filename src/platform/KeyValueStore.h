#pragma once
// The player's key-value store: string values under string keys. Set and
// Delete change what Get and HasKey see at once; Flush makes every change since
// the last flush permanent in one step, so a crash or a failed flush never
// leaves part of a change on disk. Failures throw KeyValueStoreError.
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/StoreFault.h"

struct sqlite3;
struct sqlite3_stmt;

namespace ag {

class KeyValueStoreError : public std::runtime_error {
public:
    explicit KeyValueStoreError(const std::string& what, StoreFault fault = StoreFault::Other)
        : std::runtime_error(what), fault_(fault) {}
    StoreFault Fault() const { return fault_; }

private:
    StoreFault fault_;
};

class IKeyValueStore {
public:
    virtual ~IKeyValueStore() = default;
    virtual std::optional<std::string> Get(std::string_view key) = 0;
    virtual void Set(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) = 0;
    virtual void Delete(std::string_view key) = 0;
    virtual void Flush() = 0;
    // Every key that begins with `prefix` (pending changes included), in key order.
    virtual std::vector<std::string> KeysWithPrefix(std::string_view prefix) = 0;
    // True for a store whose Flush only starts the write (the browser's
    // storage finishes later): its saves report their outcome through
    // SaveStatus (core/persistence/SaveStatus.h) when it is known, and a
    // Flush that returns says nothing yet. Failures known at once still throw.
    virtual bool FlushCompletesLater() const { return false; }
};

// Changes not yet flushed: key -> new value, or nullopt for a deletion.
class PendingChanges {
public:
    // `stored` (keys in order) with these changes applied, cut to `prefix`.
    std::vector<std::string> KeysOver(const std::vector<std::string>& stored, std::string_view prefix) const;
    void Set(std::string_view key, std::string_view value) { changes_[std::string(key)] = std::string(value); }
    void Delete(std::string_view key) { changes_[std::string(key)] = std::nullopt; }
    // Null when the key has no pending change; else the change.
    const std::optional<std::string>* Find(std::string_view key) const;
    bool Empty() const { return changes_.empty(); }
    void Clear() { changes_.clear(); }
    const std::map<std::string, std::optional<std::string>, std::less<>>& All() const { return changes_; }

private:
    std::map<std::string, std::optional<std::string>, std::less<>> changes_;
};

// The SQLite database file with one table
// prefs(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL). Every flush is
// one committed transaction written with full synchronous writes.
class SqliteKeyValueStore final : public IKeyValueStore {
public:
    // How a flush is made safe against a crash. The write-ahead log keeps
    // the file and a log beside it that grows to megabytes before SQLite
    // folds it back; the rollback journal keeps every commit in the file
    // itself and its journal only while the commit runs, for a folder that
    // is copied elsewhere file by file after each flush (the browser's).
    enum class Journal { WriteAheadLog, Rollback };

    // Opens or creates the database and checks its integrity; throws
    // KeyValueStoreError when that fails, with the fault Damaged only for a
    // file that is not a database or fails the check. Opening and every
    // flush wait up to `busyTimeoutMs` for another connection to release the
    // file (Busy after that). Nothing is written to a file that cannot be
    // written (ReadOnly) or that another connection holds.
    explicit SqliteKeyValueStore(const std::string& path, int busyTimeoutMs = 5000,
                                 Journal journal = Journal::WriteAheadLog);
    ~SqliteKeyValueStore() override;  // flushes what is pending; errors are logged
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    std::optional<std::string> Get(std::string_view key) override;
    void Set(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) override;
    void Delete(std::string_view key) override;
    void Flush() override;
    std::vector<std::string> KeysWithPrefix(std::string_view prefix) override;

    const std::string& Path() const { return path_; }

    // The value of `key` in the database at `path`, read without writing
    // anything (for a file or folder that can only be read). Throws
    // KeyValueStoreError when the file cannot be read.
    static std::optional<std::string> ReadOnlyGet(const std::string& path, std::string_view key);
    // The same for every row whose key starts with `prefix`, in key order.
    static std::vector<std::pair<std::string, std::string>> ReadOnlyRows(const std::string& path,
                                                                         std::string_view prefix);

    // Tests make faults that cannot be made for real on their machine: while
    // set, every statement the store runs first asks the hook, and a result
    // other than 0 (an SQLite result code such as SQLITE_FULL) fails the
    // statement as if SQLite had returned it.
    using FaultHook = int (*)(const char* sql);
    static void SetFaultHookForTests(FaultHook hook) { faultHook_ = hook; }

private:
    void Open(int busyTimeoutMs, Journal journal);
    // Runs `sql`; at open a busy file is retried until `deadline` (SQLite
    // does not wait by itself where waiting could deadlock, e.g. a read
    // becoming a write while another connection holds a write lock).
    void Exec(const char* sql, double deadline = 0);
    std::string QueryText(const char* sql, double deadline);
    [[noreturn]] void ThrowCode(int rc, const std::string& what, const std::string& message);
    sqlite3_stmt* Prepare(const char* sql);
    [[noreturn]] void Throw(std::string_view what);
    std::optional<std::string> ReadStored(std::string_view key);

    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* keys_ = nullptr;
    PendingChanges pending_;
    static inline FaultHook faultHook_ = nullptr;
};

// An in-memory store, for tests and for reading a copy of rows of a store
// that can only be read. It keeps flushed and pending values apart so tests
// can see what a flush made permanent, and can be told to fail.
class MemoryKeyValueStore final : public IKeyValueStore {
public:
    std::optional<std::string> Get(std::string_view key) override;
    void Set(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) override;
    void Delete(std::string_view key) override;
    void Flush() override;
    std::vector<std::string> KeysWithPrefix(std::string_view prefix) override;

    // The flushed value of `key` (what a restart would find).
    std::optional<std::string> Flushed(std::string_view key) const;
    // Keys present after pending changes, in key order.
    std::vector<std::string> Keys() const;
    int FlushCount() const { return flushCount_; }
    int SetCount() const { return setCount_; }
    // While set, Set (and Flush) throw KeyValueStoreError of `fault` without
    // changing anything.
    void SetFailSets(bool fail) { failSets_ = fail; }
    void SetFailFlush(bool fail, StoreFault fault = StoreFault::Other) {
        failFlush_ = fail;
        flushFault_ = fault;
    }

private:
    std::map<std::string, std::string, std::less<>> flushed_;
    PendingChanges pending_;
    int flushCount_ = 0;
    int setCount_ = 0;
    bool failSets_ = false;
    bool failFlush_ = false;
    StoreFault flushFault_ = StoreFault::Other;
};

}  // namespace ag
