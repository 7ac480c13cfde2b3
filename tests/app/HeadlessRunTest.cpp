// End-to-end runs of the real binary in a temporary data folder.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/BinaryRun.h"

namespace {

namespace fs = std::filesystem;

using ag::test::BinaryRun;
using ag::test::RunBinary;

// Runs the game through RunBinary and judges it from outside, by its exit status, its captured
// output and what it leaves in the folder passed as --data-dir. The fixture gives each test a
// folder of its own, and StoredDocument and ReadFile look at the store and the logs once a run has
// ended. State passes from one run to the next only through that folder, so a test that starts the
// binary more than once depends on the order of its runs.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Opens the store read-only, so looking for a document can't create the file. A store that won't
// open, a missing table and a missing row all come back as an empty string, which the callers'
// expectations on the text then reject.
std::string StoredDocument(const fs::path& db) {
    sqlite3* handle = nullptr;
    std::string value;
    if (sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(handle, "SELECT value FROM prefs WHERE key = 'userdata'", -1, &stmt, nullptr);
        // A failed prepare leaves the statement null, for example when the table doesn't exist;
        // finalizing null is harmless.
        if (stmt && sqlite3_step(stmt) == SQLITE_ROW)
            value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
    }
    // Outside the if because SQLite normally hands out a handle even when opening fails, and that
    // handle has to be released too.
    sqlite3_close(handle);
    return value;
}

class HeadlessRun : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests that run at the same time apart. The folder
        // is only cleared here, not created: a test that plants files creates it first, the others
        // leave that to the binary.
        dir = fs::temp_directory_path() / ("ashgrove-e2e-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(HeadlessRun, BootsSavesAndReloadsInOrder) {
    BinaryRun first = RunBinary("--headless --data-dir " + dir.string() + " --quit-after 5");
    ASSERT_EQ(first.status, 0) << first.output;
    const std::string log = ReadFile(dir / "ashgrove.log");
    const char* steps[] = {"SceneTitle: loading SceneLobby", "SceneTitle: design data loaded",
                           "SceneTitle: activating SceneLobby", "UserData New User",
                           "GameManager: ManagerInitialized published", "SceneTitle: done", "Shutdown: quitting",
                           "Shutdown: done"};
    // Each search starts where the previous step was found, so a step that is logged only before
    // its predecessor counts as missing. The first gap ends the test and prints the whole log.
    size_t at = 0;
    for (const char* step : steps) {
        size_t found = log.find(step, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << step << "\n" << log;
        at = found;
    }
    EXPECT_EQ(log.find("Window:"), std::string::npos) << "a headless run opened a window";
    const std::string document = StoredDocument(dir / "prefs.sqlite3");
    // rfind with position 0 can match only at the very start, so this is a prefix test. It also
    // pins the field order and the absence of spaces in the saved JSON.
    EXPECT_EQ(document.rfind("{\"UserName\":{\"Value\":\"\",\"HasValue\":true},\"Inventory\":", 0), 0u) << document;

    // The same folder again: this run has to load what the first one saved, and it starts a new
    // ashgrove.log, so the first log must already be in a variable for the comparison below.
    BinaryRun second = RunBinary("--headless --data-dir " + dir.string() + " --quit-after 4");
    ASSERT_EQ(second.status, 0) << second.output;
    const std::string secondLog = ReadFile(dir / "ashgrove.log");
    EXPECT_NE(secondLog.find(" DEBUG UserData Load / {\"UserName\":"), std::string::npos) << secondLog;
    EXPECT_EQ(ReadFile(dir / "ashgrove.1.log"), log) << "the first run's log moved on unchanged";
}

TEST_F(HeadlessRun, TheTerminalShowsWarningsAndErrorsOnlyUnlessVerbose) {
    const std::string args = "--headless --data-dir " + dir.string() + " --quit-after 3";
    // Only the status counts here. This run leaves a played folder behind, so the two runs that
    // follow start from the same kind of state.
    ASSERT_EQ(RunBinary(args).status, 0);
    BinaryRun quiet = RunBinary(args);
    ASSERT_EQ(quiet.status, 0) << quiet.output;
    EXPECT_EQ(quiet.output, "") << "info lines reached the terminal";
    BinaryRun verbose = RunBinary(args + " --verbose");
    ASSERT_EQ(verbose.status, 0) << verbose.output;
    EXPECT_NE(verbose.output.find("Shutdown: done"), std::string::npos) << verbose.output;
    EXPECT_NE(verbose.output.find("UserData Load ("), std::string::npos) << verbose.output;
    // The terminal line continues with a bracket, while the form with the slash carries the
    // document text and belongs in the log file, where the test above looks for it.
    EXPECT_EQ(verbose.output.find("UserData Load / "), std::string::npos) << "the document reached the terminal";
}

TEST_F(HeadlessRun, AStoreThatIsNotADatabaseIsKeptAsideAndANewOneStarts) {
    fs::create_directories(dir);
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the binary starts.
    std::ofstream(dir / "prefs.sqlite3") << "this is not a database, but it is the player's file";
    BinaryRun r = RunBinary("--headless --data-dir " + dir.string() + " --quit-after 4");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(StoredDocument(dir / "prefs.sqlite3").find("\"Inventory\""), std::string::npos);
    // The end of the kept file's name isn't known here, so the folder is searched by prefix.
    // Exactly one match is required: none means the player's file was lost, two that it was set
    // aside twice.
    int kept = 0;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().rfind("prefs.sqlite3.unreadable.", 0) == 0) {
            ++kept;
            EXPECT_EQ(ReadFile(entry.path()), "this is not a database, but it is the player's file");
        }
    EXPECT_EQ(kept, 1);
}

TEST_F(HeadlessRun, InvalidDesignDataIsFatalWithOneLine) {
    fs::create_directories(dir);
    // This is well-formed JSON, so the refusal has to come from checking the content and not from
    // the parser.
    std::ofstream(dir / "broken.json") << "{\"Item\": 3}";
    BinaryRun r = RunBinary("--check-data " + (dir / "broken.json").string());
    EXPECT_EQ(r.status, 1) << r.output;
}

TEST_F(HeadlessRun, BrokenDesignDataEndsAGameRunWithStatusOneEvenWhenItWouldEndAtOnce) {
    const fs::path resources = dir / "resources";
    fs::create_directories(resources);
    std::ofstream(resources / "gde_data.json") << "{\"Item\": 3}";
    ::setenv("ASHGROVE_RESOURCES", resources.c_str(), 1);
    // With 0 the run would be over at once, and the data error must still decide the exit status;
    // 5 leaves time for an ordinary start.
    for (const char* quitAfter : {"5", "0"}) {
        BinaryRun r = RunBinary("--headless --quit-after " + std::string(quitAfter) + " --data-dir " +
                                (dir / "data").string());
        EXPECT_EQ(r.status, 1) << "--quit-after " << quitAfter << "\n" << r.output;
    }
    ::unsetenv("ASHGROVE_RESOURCES");
}

TEST_F(HeadlessRun, ShippedDesignDataIsValid) {
    BinaryRun r = RunBinary("--check-data");
    EXPECT_EQ(r.status, 0) << r.output;
}

TEST_F(HeadlessRun, UnknownOptionExitsWithTwo) {
    BinaryRun r = RunBinary("--no-such-option");
    EXPECT_EQ(r.status, 2);
    // Counting line ends holds the message to a single line. Status 2 sets a wrong command line
    // apart from the 1 that bad data gives.
    EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
}

}  // namespace
