/*
 * Checks a store of text values under text keys, in one form backed by an SQLite file and one held
 * in memory. Changes stay pending until Flush, yet reads see them at once; a failed flush throws
 * and keeps them for another try. Each SQLite test works in its own temporary directory, and
 * several read the file through a separate connection, so they see what was committed and not what
 * the store holds in memory.
 */
#include "platform/KeyValueStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace ag {
namespace {

namespace fs = std::filesystem;

class SqliteStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep test runs at the same time apart. The directory is
        // still removed first, since a process id can come round again and find leftovers.
        dir = fs::temp_directory_path() /
              ("ag-kv-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "prefs.sqlite3").string();
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs one statement on a separate connection and returns the first column of the first row.
    std::string QueryOther(const std::string& sql) {
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        std::string result;
        sqlite3_exec(
            db, sql.c_str(),
            [](void* out, int, char** values, char**) {
                // SQLite calls this for each row and passes a null pointer for an SQL NULL. Once
                // the result holds text, later rows leave it alone; returning zero lets the query
                // go on.
                if (values[0] && static_cast<std::string*>(out)->empty()) *static_cast<std::string*>(out) = values[0];
                return 0;
            },
            &result, nullptr);
        sqlite3_close(db);
        return result;
    }

    fs::path dir;
    std::string path;
};

TEST_F(SqliteStoreTest, ChangesAreSeenAtOnceAndKeptAfterFlush) {
    // Quotes, a comment mark, a newline, UTF-8 text, a zero byte and a mebibyte of padding must
    // all come back unchanged. The length 4 is needed to keep the zero byte, which would otherwise
    // end the literal before its first letter.
    const std::string awkward = std::string("it's \"quoted\"; DROP TABLE prefs; --\n\xEB\x82\x98\xEB\xAC\xB4 ") +
                                std::string("\0nul", 4) + std::string(1 << 20, 'x');
    {
        SqliteKeyValueStore store(path);
        EXPECT_FALSE(store.HasKey("userdata"));
        EXPECT_EQ(store.Get("userdata"), std::nullopt);
        store.Set("userdata", "first");
        store.Set("userdata", awkward);
        store.Set("'; DELETE FROM prefs; --", "key text is data too");
        store.Set("gone", "soon");
        EXPECT_EQ(store.Get("userdata"), awkward);
        EXPECT_TRUE(store.HasKey("gone"));
        // This flush writes "gone" to the file, so the next one has to remove a stored row and not
        // just forget a pending change.
        store.Flush();
        store.Delete("gone");
        EXPECT_FALSE(store.HasKey("gone"));
        store.Flush();
    }
    SqliteKeyValueStore reopened(path);
    EXPECT_EQ(reopened.Get("userdata"), awkward);
    EXPECT_EQ(reopened.Get("'; DELETE FROM prefs; --"), "key text is data too");
    EXPECT_FALSE(reopened.HasKey("gone"));
}

TEST_F(SqliteStoreTest, KeysWithAPrefixIncludeThePendingChangesAndTakeThePrefixLiterally) {
    SqliteKeyValueStore store(path);
    // In an SQL LIKE pattern % and _ are wildcards, so "b_" would match "bb" and "b.1" as well.
    // The keys are picked so that such a match would return too many.
    for (const char* key : {"b.2", "b.1", "b_x", "b%", "bb", "a.1", "b.gone"}) store.Set(key, "v");
    store.Flush();
    store.Set("b.3", "pending");
    store.Delete("b.gone");
    // The result joins stored and pending keys in sorted order and leaves out b.gone, whose
    // deletion has not been flushed.
    EXPECT_EQ(store.KeysWithPrefix("b."), (std::vector<std::string>{"b.1", "b.2", "b.3"}));
    EXPECT_EQ(store.KeysWithPrefix("b%"), std::vector<std::string>{"b%"});
    EXPECT_EQ(store.KeysWithPrefix("b_"), std::vector<std::string>{"b_x"});
    // Seven keys were stored, one was added and one deleted, which leaves 7 + 1 - 1 = 7.
    EXPECT_EQ(store.KeysWithPrefix("").size(), 7u);
    MemoryKeyValueStore memory;
    memory.Set("b.1", "v");
    memory.Flush();
    memory.Set("b.2", "v");
    memory.Set("c", "v");
    EXPECT_EQ(memory.KeysWithPrefix("b."), (std::vector<std::string>{"b.1", "b.2"}));
}

TEST_F(SqliteStoreTest, UsesTheAgreedTableWithDurableCommits) {
    { SqliteKeyValueStore store(path); }
    // sqlite_master keeps the text of the CREATE statement, so even a change of spacing between
    // the columns would fail here.
    EXPECT_EQ(QueryOther("SELECT sql FROM sqlite_master WHERE name = 'prefs'"),
              "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)");
    // Write-ahead logging is recorded in the database file itself, so a new connection reports it
    // as well.
    EXPECT_EQ(QueryOther("PRAGMA journal_mode"), "wal");
}

// A folder copied file by file after each flush (the browser's) holds only
// the file between flushes: a store written with the log before, even one
// whose last commit is still in the log, keeps every value.
TEST_F(SqliteStoreTest, TheRollbackJournalFoldsInAnEarlierLogAndLeavesOnlyTheFile) {
    sqlite3* logged = nullptr;
    {
        SqliteKeyValueStore store(path);
        store.Set("userdata", "in the file");
        store.Flush();
        // A second connection holds the log open, so the last commit stays in it.
        ASSERT_EQ(sqlite3_open(path.c_str(), &logged), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(logged, "PRAGMA wal_autocheckpoint=0; SELECT * FROM prefs", nullptr, nullptr, nullptr), SQLITE_OK);
        store.Set("userdata", "in the log");
        store.Flush();
    }
    sqlite3_close(logged);
    const auto beside = [&] {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
        // Directory iteration has no fixed order, so the names are sorted before they are
        // compared.
        std::sort(names.begin(), names.end());
        return names;
    };
    {
        SqliteKeyValueStore store(path, 5000, SqliteKeyValueStore::Journal::Rollback);
        EXPECT_EQ(store.Get("userdata"), "in the log");
        store.Set("userdata", "after");
        store.Flush();
        // Checked while the store is still open, because closing it could remove files that lie
        // beside the database during use.
        EXPECT_EQ(beside(), std::vector<std::string>{"prefs.sqlite3"});
    }
    // "delete" is SQLite's name for a rollback journal that is removed at the end of each
    // transaction.
    EXPECT_EQ(QueryOther("PRAGMA journal_mode"), "delete");
    EXPECT_EQ(QueryOther("SELECT value FROM prefs WHERE key = 'userdata'"), "after");
}

TEST_F(SqliteStoreTest, AFailedFlushLeavesTheStoredValueIntactAndKeepsTheChange) {
    {
        SqliteKeyValueStore store(path);
        store.Set("userdata", "old");
        store.Flush();
    }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // This holds the write lock until the ROLLBACK below, so the store cannot commit. With
    // write-ahead logging others can still read, which lets the store open meanwhile.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        SqliteKeyValueStore store(path, 20);
        store.Set("userdata", "new");
        EXPECT_THROW(store.Flush(), KeyValueStoreError);
        EXPECT_EQ(store.Get("userdata"), "new");
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        EXPECT_EQ(QueryOther("SELECT value FROM prefs WHERE key = 'userdata'"), "old");
        // No Set comes before this second flush, so it can only write "new" if the failed one kept
        // the change.
        store.Flush();
    }
    sqlite3_close(other);
    EXPECT_EQ(QueryOther("SELECT value FROM prefs WHERE key = 'userdata'"), "new");
}

TEST_F(SqliteStoreTest, AFileThatIsNotADatabaseIsRefused) {
    // These bytes carry no SQLite header. sqlite3_open alone does not notice that, so the
    // constructor has to look into the file to refuse it.
    std::ofstream(path) << std::string(4096, 'g');
    EXPECT_THROW(SqliteKeyValueStore store(path), KeyValueStoreError);
    // SQLite creates a missing file but not a missing directory, so this open fails.
    EXPECT_THROW(SqliteKeyValueStore store((dir / "missing" / "prefs.sqlite3").string()), KeyValueStoreError);
}

TEST(MemoryStoreTest, SeparatesFlushedFromPendingAndFailsOnRequest) {
    MemoryKeyValueStore store;
    store.Set("a", "1");
    EXPECT_EQ(store.Get("a"), "1");
    EXPECT_EQ(store.Flushed("a"), std::nullopt);
    store.Flush();
    EXPECT_EQ(store.Flushed("a"), "1");

    store.SetFailFlush(true);
    store.Set("a", "2");
    EXPECT_THROW(store.Flush(), KeyValueStoreError);
    EXPECT_EQ(store.Flushed("a"), "1");
    store.SetFailSets(true);
    // A refused Set changes nothing: the earlier pending "2" is still what Get returns.
    EXPECT_THROW(store.Set("a", "3"), KeyValueStoreError);
    EXPECT_EQ(store.Get("a"), "2");

    store.SetFailSets(false);
    store.SetFailFlush(false);
    store.Delete("a");
    store.Set("b", "x");
    EXPECT_EQ(store.Keys(), std::vector<std::string>{"b"});
    store.Flush();
    EXPECT_EQ(store.Flushed("a"), std::nullopt);
    // Three flushes were asked for, and the one that threw is not counted.
    EXPECT_EQ(store.FlushCount(), 2);
}

}  // namespace
}  // namespace ag
