// The save actions of the real binary: export, import, backups and restore,
// on the store of a temporary data folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "StoreFaults.h"
#include "app/BinaryRun.h"
#include "app/DataFolderLock.h"

namespace {

namespace fs = std::filesystem;

using ag::test::BinaryRun;
using ag::test::RunBinary;

// Reads the bytes unconverted, so texts can be compared exactly. A file that cannot be opened
// gives an empty string instead of an error, so a missing export shows up as a failed comparison
// in the caller.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces what the file held before. The stream closes on return, so the whole text is on file
// before a test starts the binary on it.
void WriteFile(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

// Counts newline characters, not pieces of text: "a\n" gives 1, and "a" without its newline gives
// 0. A check for exactly 1 therefore also demands that the message ends its line.
int Lines(const std::string& text) {
    int n = 0;
    for (char c : text) n += c == '\n';
    return n;
}

class SaveActions : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time out of each
        // other's folders. Process ids come round again, so a folder left by an earlier run is
        // removed first.
        root = fs::temp_directory_path() / ("ashgrove-save-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }

    // Each call is a complete run of the binary, so one call hands on to the next only what it
    // left on disk. `dir` is a name under `root` and need not exist yet; some tests depend on
    // that.
    BinaryRun Run(const std::string& dir, const std::string& args) {
        return RunBinary("--data-dir " + (root / dir).string() + " " + args);
    }
    // A data folder holding the document of a short game run.
    void Play(const std::string& dir) {
        BinaryRun run = Run(dir, "--headless --quit-after 5");
        // A fatal assertion in a helper leaves only the helper: the calling test records the
        // failure and goes on with its next line.
        ASSERT_EQ(run.status, 0) << run.output;
    }
    std::string Export(const std::string& dir) {
        // The file lies beside the data folder, not in it, and a later export of the same folder
        // overwrites it. The import test reads it again by this name.
        const fs::path file = root / (dir + ".export.json");
        BinaryRun run = Run(dir, "--export-save " + file.string());
        // Not an ASSERT, because those return without a value and this function has to return a
        // string.
        EXPECT_EQ(run.status, 0) << run.output;
        return ReadFile(file);
    }
    // The backup name an import or restore reported keeping.
    static std::string KeptAs(const std::string& output) {
        const std::string marker = "kept as backup ";
        const size_t at = output.find(marker);
        if (at == std::string::npos) return {};
        const size_t start = at + marker.size();
        // With the marker at 10, the name starts at 10 + 15 = 25; a newline at 45 gives 20
        // characters. Without a newline the count is still huge, and substr stops at the end of
        // the text.
        return output.substr(start, output.find('\n', start) - start);
    }

    fs::path root;
};

TEST_F(SaveActions, ExportThenImportIntoAFreshFolderKeepsTheSameText) {
    Play("a");
    const std::string exported = Export("a");
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // test for a prefix.
    ASSERT_EQ(exported.rfind("{\"UserName\":", 0), 0u) << exported;
    // Standard output gives the same text.
    EXPECT_EQ(Run("a", "--export-save -").output, exported);

    const fs::path file = root / "a.export.json";
    BinaryRun import = Run("fresh", "--import-save " + file.string());
    ASSERT_EQ(import.status, 0) << import.output;
    EXPECT_EQ(KeptAs(import.output), "") << "a fresh folder has no document to keep";
    EXPECT_EQ(Export("fresh"), exported);

    // The game loads it, and keeps it as a backup before catching up.
    Play("fresh");
    BinaryRun list = Run("fresh", "--list-backups");
    ASSERT_EQ(list.status, 0) << list.output;
    // The spaces around the byte count make it match as a whole number: a size of 512 is not found
    // inside 5120 or 1512.
    EXPECT_NE(list.output.find(" " + std::to_string(exported.size()) + " "), std::string::npos) << list.output;
    EXPECT_NE(list.output.find("offline"), std::string::npos) << list.output;
}

TEST_F(SaveActions, ARestoreBringsBackTheBackupAndKeepsTheCurrentOne) {
    Play("a");
    const std::string original = Export("a");
    std::string renamed = original;
    const std::string name = "\"UserName\":{\"Value\":\"\"";
    // Position 1 is right behind the opening brace. The replacement below relies on that fixed
    // place, so a document with another first member stops the test here.
    ASSERT_EQ(renamed.find(name), 1u);
    renamed.replace(1, name.size(), "\"UserName\":{\"Value\":\"Rowan\"");
    WriteFile(root / "renamed.json", renamed);

    BinaryRun import = Run("a", "--import-save " + (root / "renamed.json").string());
    ASSERT_EQ(import.status, 0) << import.output;
    const std::string backup = KeptAs(import.output);
    ASSERT_FALSE(backup.empty()) << import.output;
    EXPECT_EQ(Export("a"), renamed);

    BinaryRun list = Run("a", "--list-backups");
    EXPECT_NE(list.output.find(backup), std::string::npos) << list.output;
    EXPECT_NE(list.output.find("import"), std::string::npos) << list.output;

    BinaryRun restore = Run("a", "--restore-backup " + backup);
    ASSERT_EQ(restore.status, 0) << restore.output;
    EXPECT_EQ(Export("a"), original);
    const std::string keptBeforeRestore = KeptAs(restore.output);
    ASSERT_FALSE(keptBeforeRestore.empty());
    // Restoring must file the current document under a name of its own. If it took over the name
    // just restored, one of the two documents would be lost.
    EXPECT_NE(keptBeforeRestore, backup);
    // The renamed document is a backup now; restoring it brings it back.
    ASSERT_EQ(Run("a", "--restore-backup " + keptBeforeRestore).status, 0);
    EXPECT_EQ(Export("a"), renamed);

    BinaryRun unknown = Run("a", "--restore-backup 1999-01-01T00:00:00Z");
    EXPECT_EQ(unknown.status, 1);
    EXPECT_EQ(Lines(unknown.output), 1) << unknown.output;
    EXPECT_EQ(Export("a"), renamed);
}

TEST_F(SaveActions, AnUnreadableImportIsRefusedWithOneLineAndNothingChanges) {
    Play("a");
    const std::string before = Export("a");
    // The whole listing is kept for comparison at the end, so a refused import that still added a
    // backup would be noticed.
    const std::string backupsBefore = Run("a", "--list-backups").output;
    // Each case gives the file's stem, its content, and a phrase the refusal has to contain, so
    // that a refusal for a different reason fails too.
    const struct {
        const char* name;
        std::string text;
        const char* named;
    } cases[] = {
        {"cut", before.substr(0, before.size() / 2), "not valid JSON"},
        {"null", "null", "JSON null"},
        {"wrongkind", "{\"Inventory\":{\"Capacity\":{\"Value\":\"ten\"}}}", "Capacity"},
        {"empty", "", "not valid JSON"},
        {"nomembers", "{}", "no saved game"},
        {"otherjson", "{\"version\":2,\"items\":[]}", "no saved game"},
    };
    // The cases run one after another on the same folder; the two comparisons after the loop cover
    // them all together.
    for (const auto& c : cases) {
        const fs::path file = root / (std::string(c.name) + ".json");
        WriteFile(file, c.text);
        BinaryRun run = Run("a", "--import-save " + file.string());
        EXPECT_EQ(run.status, 1) << c.name << ": " << run.output;
        EXPECT_EQ(Lines(run.output), 1) << c.name << ": " << run.output;
        EXPECT_NE(run.output.find(c.named), std::string::npos) << c.name << ": " << run.output;
        EXPECT_NE(run.output.find("nothing was changed"), std::string::npos) << run.output;
    }
    BinaryRun missing = Run("a", "--import-save " + (root / "absent.json").string());
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(Lines(missing.output), 1) << missing.output;

    EXPECT_EQ(Export("a"), before);
    EXPECT_EQ(Run("a", "--list-backups").output, backupsBefore);
}

TEST_F(SaveActions, ExportWithoutADocumentOrToAnUnwritableFileFails) {
    BinaryRun empty = Run("empty", "--export-save " + (root / "x.json").string());
    EXPECT_EQ(empty.status, 1);
    EXPECT_NE(empty.output.find("no player document"), std::string::npos) << empty.output;
    EXPECT_FALSE(fs::exists(root / "x.json"));

    Play("a");
    // The parent folder does not exist, so the file cannot be created there even by a user who may
    // write everywhere.
    BinaryRun unwritable = Run("a", "--export-save " + (root / "no-such-folder" / "x.json").string());
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_EQ(Lines(unwritable.output), 1) << unwritable.output;
}

TEST_F(SaveActions, EveryFailedExportIsAnErrorAndTheStoreIsNeverATarget) {
    Play("a");
    const std::string before = Export("a");
    fs::create_directories(root / "folder");
    const fs::path store = root / "a" / "prefs.sqlite3";
    const struct {
        const char* name;
        std::string args;
    } cases[] = {
        {"a folder (the rename fails)", "--export-save " + (root / "folder").string()},
        {"the store", "--export-save " + store.string()},
        {"the store by another path", "--export-save " + (root / "a" / "." / "prefs.sqlite3").string()},
        {"the lock file", "--export-save " + (root / "a" / "prefs.sqlite3.lock").string()},
        {"the write-ahead log", "--export-save " + (root / "a" / "prefs.sqlite3-wal").string()},
        {"a device", "--export-save /dev/null"},
    };
    for (const auto& c : cases) {
        const BinaryRun run = Run("a", c.args);
        EXPECT_EQ(run.status, 1) << c.name << ": " << run.output;
        EXPECT_EQ(Lines(run.output), 1) << c.name << ": " << run.output;
    }
    // An export that writes a temporary file into the target folder and then fails would leave it
    // here.
    EXPECT_TRUE(fs::is_empty(root / "folder"));
    // Replacing the device by a rename would leave a regular file under its name, which mere
    // existence would not reveal.
    EXPECT_TRUE(fs::exists("/dev/null") && !fs::is_regular_file("/dev/null"));

    // The standard output full or closed (its error line goes nowhere).
    for (const char* output : {">/dev/full", ">&-"}) {
        // A shell command instead of Run, since the redirections are the point: writes to
        // /dev/full fail for lack of space, and >&- starts the program with its standard output
        // closed.
        const std::string command = std::string(ASHGROVE_BINARY) + " --data-dir " + (root / "a").string() +
                                    " --export-save - " + output + " 2>/dev/null";
        const int raw = std::system(command.c_str());
        // std::system returns a wait status, not the exit code: an exit with 1 arrives as 256 on
        // Linux. The exit code means something only if the process ended by itself, hence the
        // first check.
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 1) << output << ": " << raw;
    }

    // A disk that fills: the write or its flush fails, no cut-off file stays.
    ag::test::SmallFileSystem disk(root / "small", 64);
    // Mounting may not be possible on this machine; then only this part is left out and the final
    // comparison still runs.
    if (disk.Mounted()) {
        disk.Fill();
        const BinaryRun full = Run("a", "--export-save " + (root / "small" / "x.json").string());
        EXPECT_EQ(full.status, 1) << full.output;
        EXPECT_NE(full.output.find("No space left"), std::string::npos) << full.output;
        EXPECT_FALSE(fs::exists(root / "small" / "x.json"));
        EXPECT_FALSE(fs::exists(root / "small" / "x.json.partial"));
    }
    EXPECT_EQ(Export("a"), before) << "the store is as it was";
}

TEST_F(SaveActions, ExportingAndListingNeverCreateAStoreAndReadAReadOnlyOne) {
    for (const std::string folder : {"absent", "empty"}) {
        if (folder == "empty") fs::create_directories(root / folder);
        const BinaryRun run = Run(folder, "--export-save " + (root / "x.json").string());
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_NE(run.output.find("no player document"), std::string::npos) << run.output;
        // The folder's existence has to be the same after the run as before: "absent" stays
        // absent, "empty" stays.
        EXPECT_EQ(fs::exists(root / folder), folder == "empty");
        if (folder == "empty") {
            EXPECT_TRUE(fs::is_empty(root / folder));
        }
        EXPECT_EQ(Run(folder, "--list-backups").status, 1);
    }

    Play("a");
    const std::string before = Export("a");
    WriteFile(root / "same.json", before);
    // Importing the very text already stored still keeps a backup, which gives the listing an
    // entry without changing the document.
    ASSERT_EQ(Run("a", "--import-save " + (root / "same.json").string()).status, 0);  // one backup to list
    const BinaryRun listed = Run("a", "--list-backups");
    ASSERT_EQ(listed.status, 0) << listed.output;
    ASSERT_NE(listed.output.find("import"), std::string::npos) << listed.output;
    // Made read-only only after the runs that have to write. The listing taken above is the
    // reference for the one read under these conditions.
    ag::test::ReadOnlyPath readOnly(root / "a");
    ag::test::ReadOnlyPath readOnlyStore(root / "a" / "prefs.sqlite3");
    if (!readOnly.Made() || !readOnlyStore.Made()) GTEST_SKIP() << "no read-only files here";
    // The target lies in `root`, outside the read-only folder, so only the store's side is
    // restricted.
    const BinaryRun run = Run("a", "--export-save " + (root / "ro.json").string());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(ReadFile(root / "ro.json"), before);
    const BinaryRun list = Run("a", "--list-backups");
    EXPECT_EQ(list.status, 0) << list.output;
    EXPECT_EQ(list.output, listed.output);
}

TEST_F(SaveActions, AnImportOfAnythingButASmallRegularFileIsRefusedBeforeReading) {
    Play("a");
    const std::string before = Export("a");
    // Nothing ever writes to this pipe, so a program that simply opened it for reading would wait.
    // /dev/zero below is the opposite case, with no end to its data.
    ASSERT_EQ(::mkfifo((root / "fifo").c_str(), 0600), 0);
    { std::ofstream big(root / "big.json"); }
    // Sets the length to 9 * 1048576 = 9437184 bytes without writing any content. The expected
    // message speaks of the length, not of invalid JSON.
    fs::resize_file(root / "big.json", 9u << 20);
    const struct {
        fs::path file;
        const char* named;
    } cases[] = {
        {root / "fifo", "not a regular file"},
        {"/dev/zero", "not a regular file"},
        {root, "not a regular file"},
        {root / "big.json", "bytes long"},
    };
    for (const auto& c : cases) {
        const auto started = std::chrono::steady_clock::now();
        const BinaryRun run = Run("a", "--import-save " + c.file.string());
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5)) << c.file;
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_NE(run.output.find(c.named), std::string::npos) << run.output;
        EXPECT_EQ(Lines(run.output), 1) << run.output;
    }
    EXPECT_EQ(Export("a"), before);
}

TEST_F(SaveActions, AFolderInUseByARunningGameIsRefused) {
    Play("a");
    const std::string before = Export("a");
    // The lock a running game holds on its folder.
    ag::DataFolderLock lock;
    std::string error;
    // The test process itself holds the lock, which gives a folder in use without the timing of a
    // second running game.
    ASSERT_EQ(lock.Acquire((root / "a" / "prefs.sqlite3.lock").string(), &error), ag::DataFolderLock::Result::Acquired)
        << error;
    // A valid document, so that the content cannot be the reason for the refusal.
    WriteFile(root / "other.json", before);
    for (const std::string& action : {std::string("--import-save ") + (root / "other.json").string(),
                                      std::string("--list-backups")}) {
        BinaryRun run = Run("a", action);
        EXPECT_EQ(run.status, 1) << action;
        EXPECT_NE(run.output.find("in use"), std::string::npos) << run.output;
        EXPECT_EQ(Lines(run.output), 1) << run.output;
    }
    // Released before the export, so the last check reads a folder that is free again.
    lock.Release();
    EXPECT_EQ(Export("a"), before);
}

}  // namespace
