// End-to-end catch-up: a document whose task is woodcutting on the first tree
// and whose latest focus time lies some hours back, run through the real
// binary and its SQLite store.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>

#include "app/BinaryRun.h"
#include "platform/DateTime.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

using ag::test::BinaryRun;
using ag::test::RunBinary;

class Store {
public:
    explicit Store(const fs::path& path) { sqlite3_open(path.c_str(), &db_); }
    ~Store() { sqlite3_close(db_); }
    std::string Get() {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db_, "SELECT value FROM prefs WHERE key='userdata'", -1, &s, nullptr);
        std::string v = sqlite3_step(s) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(s, 0)) : "";
        sqlite3_finalize(s);
        return v;
    }
    void Put(const std::string& value) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db_, "UPDATE prefs SET value=?1 WHERE key='userdata'", -1, &s, nullptr);
        sqlite3_bind_text(s, 1, value.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(s);
        sqlite3_finalize(s);
    }

private:
    sqlite3* db_ = nullptr;
};

class OfflineRun : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("ashgrove-offline-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        const BinaryRun first = RunBinary("--headless --data-dir " + dir.string() + " --quit-after 4");
        ASSERT_EQ(first.status, 0) << first.output;
    }
    void TearDown() override { fs::remove_all(dir); }

    // Sets the task to woodcutting on NormalTree with the focus time `hours`
    // back, runs past the title hold (too short for a live cut to finish)
    // and returns the saved document and the output.
    Json RunAway(double hours, std::string* output) {
        {
            Store store(dir / "prefs.sqlite3");
            Json doc = Json::parse(store.Get());
            Json& task = doc["Task"];
            task["CurrentSkillType"]["Value"] = 9;
            task["CurrentTaskInfo"]["Value"] = "NormalTree";
            // Half a cut more, so the delay before the run measures it
            // leaves the count of whole cuts well inside one cut.
            ag::DateTime away = ag::DateTime::SystemNow().AddSeconds(-hours * 3600.0 - 1.5);
            task["LatestFocusTime"]["Value"] = away.ToJsonText();
            store.Put(doc.dump());
        }
        const BinaryRun run = RunBinary("--headless --verbose --data-dir " + dir.string() + " --quit-after 3.5");
        *output = run.output;
        EXPECT_EQ(run.status, 0) << *output;
        Store store(dir / "prefs.sqlite3");
        return Json::parse(store.Get());
    }

    fs::path dir;
};

int64_t ItemCount(const Json& doc, const char* item) {
    const Json& items = doc["Inventory"]["Items"];
    return items.contains(item) ? items[item]["Count"]["Value"].get<int64_t>() : 0;
}

// The seconds the run caught up on, as logged, or -1.
double CaughtUpSeconds(const std::string& output) {
    std::smatch m;
    static const std::regex line("TryGetOfflineReward Woodcutting ([0-9]+\\.[0-9]+)");
    return std::regex_search(output, m, line) ? std::stod(m[1].str()) : -1.0;
}

// NormalTree: 3-second cuts, 1 log and 9 experience a cut, a 0.5 % nest.
TEST_F(OfflineRun, TwoHoursAwayCutTheExpectedAmountsOfTheFirstTree) {
    std::string output;
    Json doc = RunAway(2.0, &output);
    // The time away is measured when the run starts, a moment after the
    // document was written (longer on a loaded machine or under sanitizers).
    const double seconds = CaughtUpSeconds(output);
    ASSERT_GE(seconds, 7200.0) << output;
    ASSERT_LT(seconds, 7260.0) << output;
    const int cuts = static_cast<int>(seconds / 3.0);
    // Every cut yields a log; the doubles begin as the mastery rises on the way, each cut at
    // most at the chance of the mastery reached at the end (4 % per ten levels on this tree).
    const int mastery = doc["Skillset"]["Skills"]["Woodcutting"]["Mastery"]["NormalTree"]["Level"]["Value"].get<int>();
    EXPECT_GE(ItemCount(doc, "NormalLogs"), cuts);
    EXPECT_LE(ItemCount(doc, "NormalLogs"), cuts + cuts * (mastery / 10) * 4 / 100);
    EXPECT_LE(ItemCount(doc, "BirdsNest"), cuts / 50);  // 0.005 a cut on average
    EXPECT_EQ(doc["Skillset"]["Skills"]["Woodcutting"]["Exp"]["Value"].get<int>(), cuts * 9);
    EXPECT_NE(output.find("OfflineReward"), std::string::npos);
}

TEST_F(OfflineRun, TwentyHoursAwaySimulateEighteen) {
    std::string output;
    Json doc = RunAway(20.0, &output);
    EXPECT_NE(output.find("TryGetOfflineReward Woodcutting 64800.00"), std::string::npos) << output;
    // A cut every 3 s at least (the cut time shrinks with what the player reaches on the way).
    EXPECT_GE(doc["Skillset"]["Skills"]["Woodcutting"]["Exp"]["Value"].get<int>(), 64800 / 3 * 9);
}

}  // namespace
