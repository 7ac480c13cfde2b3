// The store tells real damage apart from a file it merely cannot use now:
// only a foreign or malformed file is Damaged; a file held by another
// connection, a read-only file or folder and a full disk each give their
// own fault and leave the file byte for byte as it was.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "StoreFaults.h"
#include "platform/KeyValueStore.h"

namespace ag {
namespace {

namespace fs = std::filesystem;
using test::FileBytes;

// Gives each test an empty folder of its own, named after the process and the test, so that
// parallel runs do not share a database.
class StoreFaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("ag-kvfault-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "prefs.sqlite3").string();
    }
    void TearDown() override {
        // The hook is static, so one left set by an assertion that ended the test early would
        // reach the next test's stores.
        SqliteKeyValueStore::SetFaultHookForTests(nullptr);
        fs::remove_all(dir);
    }

    void WriteStore(const std::string& value) {
        // The store closes on return. SQLite then folds the write-ahead log into the main file, so
        // a later byte comparison sees the complete data.
        SqliteKeyValueStore store(path);
        store.Set("userdata", value);
        store.Flush();
    }

    // The fault of opening the store at `at`, or nullopt when it opened.
    static std::optional<StoreFault> OpenFault(const std::string& at, int busyTimeoutMs = 5000) {
        // A store that opens is closed again before the caller gets nullopt. Exceptions of other
        // types pass through and fail the test.
        try {
            SqliteKeyValueStore store(at, busyTimeoutMs);
            return std::nullopt;
        } catch (const KeyValueStoreError& e) {
            return e.Fault();
        }
    }

    fs::path dir;
    std::string path;
};

TEST_F(StoreFaultTest, OnlyAForeignOrMalformedFileIsDamaged) {
    struct Case {
        const char* name;
        void (*damage)(const std::string& path);
    };
    const Case cases[] = {
        {"not a database", [](const std::string& p) { std::ofstream(p, std::ios::binary) << std::string(4096, 'g'); }},
        {"a page overwritten",
         [](const std::string& p) {
             // Opening for both reading and writing keeps the existing content; out alone would
             // empty the file.
             std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
             // With SQLite's default page size of 4096 bytes this skips two pages and overwrites
             // the third. The file header stays valid, so the damage does not show from the first
             // bytes.
             f.seekp(4096 * 2);
             const std::string garbage(4096, '\x5a');
             f.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
         }},
        {"truncated in the middle of a page",
         [](const std::string& p) { fs::resize_file(p, fs::file_size(p) / 2 + 1000); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(path);
        {
            SqliteKeyValueStore store(path);
            // 200 values of 900 bytes make about 180,000 bytes, enough pages for the overwrite and
            // the cut to hit data in use.
            for (int i = 0; i < 200; ++i) store.Set("key" + std::to_string(i), std::string(900, static_cast<char>('a' + i % 26)));
            store.Flush();
        }
        // The data must all be in the main file before it is damaged, since a leftover log could
        // still supply intact pages.
        ASSERT_FALSE(fs::exists(path + "-wal"));
        c.damage(path);
        EXPECT_EQ(OpenFault(path), StoreFault::Damaged);
    }
    // A healthy file and a missing one (a new player) open.
    fs::remove(path);
    // The first call creates the missing file, and the second opens the one it left.
    EXPECT_EQ(OpenFault(path), std::nullopt);
    EXPECT_EQ(OpenFault(path), std::nullopt);
    // A folder that is missing is not damage either.
    EXPECT_EQ(OpenFault((dir / "missing" / "prefs.sqlite3").string()), StoreFault::Other);
}

TEST_F(StoreFaultTest, AStoreHeldByAnotherConnectionIsWaitedForThenBusyAndUntouched) {
    // In a rollback-journal database IMMEDIATE keeps out writers while readers may still enter,
    // and EXCLUSIVE keeps out readers as well. The store can therefore meet the lock at different
    // statements and must report Busy for both.
    for (const char* begin : {"BEGIN IMMEDIATE", "BEGIN EXCLUSIVE"}) {
        SCOPED_TRACE(begin);
        fs::remove(path);
        ASSERT_TRUE(test::MakeRollbackStore(path, "the document"));
        const std::string before = FileBytes(path);
        test::HeldDatabase other(path, begin);
        ASSERT_TRUE(other.Held());
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(OpenFault(path, 300), StoreFault::Busy);
        const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // The lower bound sits just under the 300 ms timeout to allow for timer rounding. The
        // upper one would catch the default of 5000 ms being used instead, or several waits adding
        // up.
        EXPECT_GE(waited, 0.28) << "the store gave up without waiting";
        EXPECT_LT(waited, 3.0);
        other.Release();
        EXPECT_EQ(FileBytes(path), before);
    }
}

TEST_F(StoreFaultTest, AStoreReleasedWithinTheWaitOpens) {
    for (const char* begin : {"BEGIN IMMEDIATE", "BEGIN EXCLUSIVE"}) {
        SCOPED_TRACE(begin);
        fs::remove(path);
        ASSERT_TRUE(test::MakeRollbackStore(path, "the document"));
        test::HeldDatabase other(path, begin);
        ASSERT_TRUE(other.Held());
        // The thread uses the connection by reference, so it must be joined before that goes out
        // of scope. Catching the store's error below lets the test reach the join; destroying a
        // joinable thread would end the process.
        std::thread release([&other] {
            // Well inside the 5000 ms the store may wait, so the open has to outlast the lock.
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            other.Release();
        });
        try {
            SqliteKeyValueStore store(path, 5000);
            EXPECT_EQ(store.Get("userdata"), "the document");
        } catch (const KeyValueStoreError& e) {
            ADD_FAILURE() << e.what();
        }
        release.join();
    }
}

TEST_F(StoreFaultTest, AReadOnlyFileOrFolderIsRefusedUntouched) {
    WriteStore("the document");
    const std::string before = FileBytes(path);
    {
        test::ReadOnlyPath readOnly(path);
        // Permission bits do not bind a privileged user such as root, so the hook supplies the
        // error when the path could not be made read-only.
        if (readOnly.Made()) {
            EXPECT_EQ(OpenFault(path), StoreFault::ReadOnly);
        } else {
            // The hook answers with an SQLite result code; this one ignores the statement text and
            // fails each statement it is asked about.
            SqliteKeyValueStore::SetFaultHookForTests([](const char*) { return SQLITE_READONLY; });
            EXPECT_EQ(OpenFault(path), StoreFault::ReadOnly);
            SqliteKeyValueStore::SetFaultHookForTests(nullptr);
        }
    }
    EXPECT_EQ(FileBytes(path), before);
    {
        test::ReadOnlyPath readOnly(dir);
        if (readOnly.Made()) {
            EXPECT_EQ(OpenFault(path), StoreFault::ReadOnly);
        } else {
            // Write-ahead logging needs extra files beside the database, so a folder that takes no
            // new files shows up at the journal_mode statement. Here only that statement fails,
            // and the check asks merely that the result is not taken for damage.
            SqliteKeyValueStore::SetFaultHookForTests(
                [](const char* sql) { return std::strstr(sql, "journal_mode") ? SQLITE_CANTOPEN : SQLITE_OK; });
            EXPECT_NE(OpenFault(path), StoreFault::Damaged);
            SqliteKeyValueStore::SetFaultHookForTests(nullptr);
        }
    }
    EXPECT_EQ(FileBytes(path), before);
    EXPECT_FALSE(fs::exists(path + "-wal"));
}

TEST_F(StoreFaultTest, AFullDiskIsRefusedAtOpenAndAtAFlushUntouched) {
    const fs::path small = dir / "small";
    test::SmallFileSystem disk(small, 256);
    if (!disk.Mounted()) {
        // No mount here: the store's hook makes the disk full.
        WriteStore("the document");
        const std::string before = FileBytes(path);
        SqliteKeyValueStore::SetFaultHookForTests([](const char*) { return SQLITE_FULL; });
        EXPECT_EQ(OpenFault(path), StoreFault::Full);
        SqliteKeyValueStore::SetFaultHookForTests(nullptr);
        // Opened with no hook set, so that the fault below strikes the flush and not the open.
        SqliteKeyValueStore store(path);
        // Fails only the exact statement COMMIT, so the new value is refused at the last step.
        SqliteKeyValueStore::SetFaultHookForTests(
            [](const char* sql) { return std::strcmp(sql, "COMMIT") == 0 ? SQLITE_FULL : SQLITE_OK; });
        store.Set("userdata", "new");
        try {
            store.Flush();
            ADD_FAILURE() << "the flush succeeded on a full disk";
        } catch (const KeyValueStoreError& e) {
            EXPECT_EQ(e.Fault(), StoreFault::Full) << e.what();
        }
        SqliteKeyValueStore::SetFaultHookForTests(nullptr);
        // A failed flush keeps the change pending, and reads still return it.
        EXPECT_EQ(store.Get("userdata"), "new");
        return;
    }
    const std::string at = (small / "prefs.sqlite3").string();
    {
        SqliteKeyValueStore store(at);
        store.Set("userdata", std::string(20000, 'd'));
        store.Flush();
    }
    const std::string before = FileBytes(at);
    disk.Fill();
    // The file is intact, yet opening it without free space fails, and that must be told as Full
    // and not as Damaged.
    EXPECT_EQ(OpenFault(at), StoreFault::Full);
    EXPECT_EQ(FileBytes(at), before);
    // Gives the space back so that the next open can succeed.
    fs::remove(small / "filler");

    // Open with room, then the disk fills: the flush fails as Full and the
    // stored document stays.
    SqliteKeyValueStore store(at);
    disk.Fill();
    // Ten times the stored 20,000 bytes, so the commit needs new space that the full disk cannot
    // give.
    store.Set("userdata", std::string(200000, 'e'));
    try {
        store.Flush();
        ADD_FAILURE() << "the flush succeeded on a full disk";
    } catch (const KeyValueStoreError& e) {
        EXPECT_EQ(e.Fault(), StoreFault::Full) << e.what();
    }
    fs::remove(small / "filler");
    // What another connection (a restart) reads is the earlier document.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(at.c_str(), &other), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(other, "SELECT length(value) FROM prefs WHERE key='userdata'", -1, &s, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(s, 0), 20000);
    // The statement goes first, because sqlite3_close refuses to close a connection that still has
    // one.
    sqlite3_finalize(s);
    sqlite3_close(other);
}

}  // namespace
}  // namespace ag
