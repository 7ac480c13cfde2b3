/*
 * Writes real log files into a temporary directory and reads them back to check the line format
 * and the rotation of old runs. PlatformLog is used through static calls, so the open file and the
 * standard error switch are shared state that TearDown must release. A test closes the log before
 * reading it, so that the complete text is on disk.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "platform/Log.h"

namespace ag {
namespace {

namespace fs = std::filesystem;

// Returns an empty string when the file cannot be opened, so a missing log shows up as a failed
// text comparison in the caller.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class LogFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("ashgrove-log-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A directory left by an earlier process with the same id would add files to the count of
        // five in the rotation test.
        fs::remove_all(dir);
        fs::create_directories(dir);
        PlatformLog::SetStandardErrorEnabled(false);
    }
    void TearDown() override {
        // The log file lies inside the directory, so it is closed before the directory is removed.
        PlatformLog::CloseFile();
        PlatformLog::SetStandardErrorEnabled(true);
        fs::remove_all(dir);
    }
    fs::path dir;
};

TEST_F(LogFile, EveryLineCarriesTimeAndLevelAndTheTextUnchanged) {
    ASSERT_TRUE(PlatformLog::OpenRunFile((dir / "ashgrove.log").string(), 5));
    PlatformLog::Debug("a stored document {\"a\":1}");
    PlatformLog::Info("SceneTitle: done");
    PlatformLog::Warning("Term not found: X");
    // The two line breaks split this message into three lines, each with its own time and level.
    // The last one is empty after the prefix.
    PlatformLog::Error("std::invalid_argument\nbad name\n");
    PlatformLog::CloseFile();

    const std::string stamp = R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} )";
    std::istringstream lines(ReadFile(dir / "ashgrove.log"));
    // These texts are joined to the time pattern as regular expressions, so the braces are escaped
    // to keep them from being read as repeat counts. Level names are padded to five characters,
    // hence the two spaces after INFO and WARN.
    const std::string expected[] = {"DEBUG a stored document \\{\"a\":1\\}", "INFO  SceneTitle: done",
                                    "WARN  Term not found: X", "ERROR std::invalid_argument", "ERROR bad name",
                                    "ERROR "};
    std::string line;
    for (const std::string& text : expected) {
        ASSERT_TRUE(std::getline(lines, line)) << "missing: " << text;
        EXPECT_TRUE(std::regex_match(line, std::regex(stamp + text))) << line;
    }
    EXPECT_FALSE(std::getline(lines, line)) << "one line too many: " << line;
}

TEST_F(LogFile, EachRunStartsAFileAndTheLastFiveRunsAreKept) {
    const fs::path path = dir / "ashgrove.log";
    // Seven runs with a limit of five push out runs 1 and 2. The file is not closed between runs,
    // so OpenRunFile also has to cope with a log that is still open.
    for (int run = 1; run <= 7; ++run) {
        ASSERT_TRUE(PlatformLog::OpenRunFile(path.string(), 5));
        PlatformLog::Info("run " + std::to_string(run));
    }
    PlatformLog::CloseFile();
    // The newest run is ashgrove.log, the one before it ashgrove.1.log, ...
    const struct {
        const char* file;
        const char* run;
    } kept[] = {{"ashgrove.log", "run 7"},   {"ashgrove.1.log", "run 6"}, {"ashgrove.2.log", "run 5"},
                {"ashgrove.3.log", "run 4"}, {"ashgrove.4.log", "run 3"}};
    for (const auto& k : kept) {
        const std::string text = ReadFile(dir / k.file);
        EXPECT_NE(text.find(std::string("INFO  ") + k.run + "\n"), std::string::npos) << k.file << ": " << text;
        // The second search starts just behind the first match, so a hit means that two runs were
        // written to one file.
        EXPECT_EQ(text.find("run", text.find("run") + 1), std::string::npos) << k.file << " holds more than one run";
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 5);
}

}  // namespace
}  // namespace ag
