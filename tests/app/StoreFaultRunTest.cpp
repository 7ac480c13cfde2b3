// The real binary on a store it cannot use right now: held by another
// connection, read-only, on a full disk, or a data folder another game runs
// on. Each start ends with one line naming the file or folder and the
// cause, status 1, and the store byte for byte as it was; no new game is
// ever started over the player's file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "StoreFaults.h"
#include "app/BinaryRun.h"

namespace {

namespace fs = std::filesystem;
using ag::test::BinaryRun;
using ag::test::FileBytes;
using ag::test::RunBinary;

// Each test builds a store in its own temp folder, takes a snapshot of its bytes, sets up one
// obstacle and runs the game binary against it as a separate process. The result is judged from
// outside: exit status, printed output and the files left behind. The order matters, since the
// snapshot must be taken after the store exists and before the obstacle and the run. The malformed
// store is the exception to the refusals: there the run must succeed and keep the damaged bytes
// under another name.
class StoreFaultRun : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep test processes running side by side out of each
        // other's folders. An old folder can still turn up when a process id is reused, so it is
        // cleared first. The folder is not created here.
        dir = fs::temp_directory_path() / ("ashgrove-storefault-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        store = dir / "prefs.sqlite3";
    }
    void TearDown() override { fs::remove_all(dir); }

    // A first run that leaves a player behind in `folder`.
    void MakePlayer(const fs::path& folder) {
        const BinaryRun first = RunBinary("--headless --quit-after 4 --data-dir " + folder.string());
        ASSERT_EQ(first.status, 0) << first.output;
    }

    // The run ends with status 1 and one line holding every fragment; the
    // folder holds no file moved aside.
    static void ExpectOneLineRefusal(const BinaryRun& run, const fs::path& folder,
                                     std::initializer_list<std::string> fragments) {
        EXPECT_EQ(run.status, 1) << run.output;
        // Counting newlines makes the single line strict: it must end in a newline, and one more
        // line of diagnostics fails the test.
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
        for (const std::string& fragment : fragments) EXPECT_NE(run.output.find(fragment), std::string::npos) << run.output;
        // A store set aside carries "unreadable" in its name, as the malformed-store test shows,
        // so a refusal must leave no such name.
        for (const auto& entry : fs::directory_iterator(folder))
            EXPECT_EQ(entry.path().filename().string().find("unreadable"), std::string::npos) << entry.path();
    }

    fs::path dir;
    fs::path store;
};

TEST_F(StoreFaultRun, AStoreHeldByAnotherProgramEndsTheStartUntouched) {
    fs::create_directories(dir);
    // The journal mode matters: in SQLite's rollback mode BEGIN EXCLUSIVE shuts out readers too,
    // while in WAL mode they could still read.
    ASSERT_TRUE(ag::test::MakeRollbackStore(store.string(), "{\"UserName\":{\"Value\":\"kept\",\"HasValue\":true}}"));
    // POSIX record locks fall when their process closes any descriptor of the file, so the bytes
    // are read before the lock is taken and again after its release, not in between.
    const std::string before = FileBytes(store);
    ag::test::HeldDatabase other(store.string(), "BEGIN EXCLUSIVE");
    ASSERT_TRUE(other.Held());
    const auto start = std::chrono::steady_clock::now();
    const BinaryRun run = RunBinary("--headless --quit-after 2 --data-dir " + dir.string());
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ExpectOneLineRefusal(run, dir, {store.string(), "locked"});
    // A lower bound on the whole run's time tells a start that waited for the lock from one that
    // gave up at the first busy answer.
    EXPECT_GE(waited, 4.5) << "the run did not wait for the store";
    other.Release();
    EXPECT_EQ(FileBytes(store), before);
}

TEST_F(StoreFaultRun, AReadOnlyStoreOrFolderEndsTheStartUntouched) {
    MakePlayer(dir);
    const std::string before = FileBytes(store);
    {
        ag::test::ReadOnlyPath readOnly(store);
        // The skip ends the whole test, the folder case included. Once the file case could be
        // made, the folder case has to work as well, hence the assertion there.
        if (!readOnly.Made()) GTEST_SKIP() << "cannot make a read-only file here";
        ExpectOneLineRefusal(RunBinary("--headless --quit-after 2 --data-dir " + dir.string()), dir,
                             {store.string(), "can only be read"});
    }
    EXPECT_EQ(FileBytes(store), before);
    {
        // SQLite creates its journal files beside the database, so a folder without write access
        // blocks writing even when the file itself allows it. The message must still name the
        // store file.
        ag::test::ReadOnlyPath readOnly(dir);
        ASSERT_TRUE(readOnly.Made());
        ExpectOneLineRefusal(RunBinary("--headless --quit-after 2 --data-dir " + dir.string()), dir,
                             {store.string(), "can only be read"});
    }
    EXPECT_EQ(FileBytes(store), before);
}

TEST_F(StoreFaultRun, AFullDiskEndsTheStartUntouched) {
    const fs::path folder = dir / "small";
    // The mount point lies inside dir. As a local, disk is destroyed before TearDown removes that
    // tree.
    ag::test::SmallFileSystem disk(folder, 400);
    if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a small file system here (the store's own test injects it)";
    // The player has to be written while there is still room; the disk is filled after the
    // snapshot.
    MakePlayer(folder);
    const std::string before = FileBytes(folder / "prefs.sqlite3");
    disk.Fill();
    ExpectOneLineRefusal(RunBinary("--headless --quit-after 2 --data-dir " + folder.string()), folder,
                         {(folder / "prefs.sqlite3").string(), "disk is full"});
    EXPECT_EQ(FileBytes(folder / "prefs.sqlite3"), before);
}

TEST_F(StoreFaultRun, AMalformedStoreIsKeptAsideWithItsBytesAndANewGameStarts) {
    MakePlayer(dir);
    {
        // Opening with both in and out keeps the existing content, where out alone would truncate
        // the file.
        std::fstream f(store, std::ios::in | std::ios::out | std::ios::binary);
        // Bytes 4096 to 8191 are overwritten. SQLite's header sits in the first 100 bytes, so the
        // file still looks like a database and the damage shows up further in.
        f.seekp(4096);
        const std::string garbage(4096, '\x5a');
        f.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    }
    const std::string damaged = FileBytes(store);
    const BinaryRun run = RunBinary("--headless --quit-after 4 --data-dir " + dir.string());
    EXPECT_EQ(run.status, 0) << run.output;
    int kept = 0;
    // rfind with position 0 is a prefix test. SQLite's -wal and -shm companions may share the
    // prefix but do not hold the store's bytes, so they are left out of the count.
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().rfind("prefs.sqlite3.unreadable.", 0) == 0 &&
            entry.path().string().find("-wal") == std::string::npos && entry.path().string().find("-shm") == std::string::npos) {
            ++kept;
            EXPECT_EQ(FileBytes(entry.path()), damaged);
        }
    EXPECT_EQ(kept, 1);
    EXPECT_NE(run.output.find("it was kept as"), std::string::npos) << run.output;
}

// A player who sees no terminal is told in the game where the file went: a
// message with its OK button alone, over the new game's lobby, which plays on
// once it is closed.
TEST_F(StoreFaultRun, AStoreKeptAsideIsToldInTheGameOverTheNewLobby) {
    fs::create_directories(dir);
    std::ofstream(store) << "this is not a database, but it is the player's file";
    const fs::path script = dir / "told.txt";
    std::ofstream(script) << "wait-for Check.ok 10\nclick Check.ok\nwait 0.5\nclick menu.woodcutting\n"
                             "wait-for woodcutting.tree.NormalTree\n";
    const BinaryRun told = RunBinary("--offscreen --data-dir " + dir.string() + " --script " + script.string());
    EXPECT_EQ(told.status, 0) << told.output;
    std::ofstream(script) << "wait-for menu.woodcutting 10\nwait 1\n";
    const BinaryRun again = RunBinary("--offscreen --list-widgets --data-dir " + dir.string() + " --script " +
                                      script.string());
    EXPECT_EQ(again.status, 0) << again.output;
    EXPECT_EQ(again.output.find("Check.ok"), std::string::npos) << "told once, not at every start\n" << again.output;
}

TEST_F(StoreFaultRun, ASecondGameOnTheSameFolderEndsWithOneLine) {
    MakePlayer(dir);
    // The first game runs until told to stop.
    const pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        // The child's output is discarded so that it does not mix with the test's own.
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::execl(ASHGROVE_BINARY, ASHGROVE_BINARY, "--headless", "--data-dir", dir.c_str(), static_cast<char*>(nullptr));
        // Reached when execl fails. _exit skips the exit handlers and buffered output inherited
        // from the test process.
        _exit(127);
    }
    // Wait until it holds the folder.
    const fs::path lock = dir / "prefs.sqlite3.lock";
    bool held = false;
    // At most 500 tries with 10 ms between them, about five seconds. Opening without O_CREAT
    // leaves a missing lock file missing, which counts as not yet held.
    for (int i = 0; i < 500 && !held; ++i) {
        const int fd = ::open(lock.c_str(), O_RDONLY);
        if (fd >= 0) {
            // A failed non-blocking lock means another process has it. If the probe gets the lock
            // itself, the close below gives it back.
            held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
            ::close(fd);
        }
        if (!held) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Not an assertion, because returning here would leave the first game running without the kill
    // and wait below.
    EXPECT_TRUE(held) << "the first game never locked its folder";
    const BinaryRun second = RunBinary("--headless --quit-after 2 --data-dir " + dir.string());
    EXPECT_EQ(second.status, 1) << second.output;
    EXPECT_EQ(std::count(second.output.begin(), second.output.end(), '\n'), 1) << second.output;
    EXPECT_NE(second.output.find("data folder " + dir.string() + " is in use"), std::string::npos) << second.output;

    ::kill(first, SIGTERM);
    int status = 0;
    // Waiting for the process to end also makes sure its lock is gone before the third start.
    ASSERT_EQ(::waitpid(first, &status, 0), first);
    // SIGTERM must lead to an orderly exit with status 0; WIFEXITED is false for a process the
    // signal killed.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    // The lock ends with the game: the next start runs.
    const BinaryRun third = RunBinary("--headless --quit-after 2 --data-dir " + dir.string());
    EXPECT_EQ(third.status, 0) << third.output;
}

}  // namespace
