// The real binary killed (SIGKILL) at random moments of a woodcutting run,
// again and again on one data folder. After every kill the store passes
// SQLite's integrity check, the document loads and its experience never went
// back; every restart pays only the time truly away plus what the kill lost
// since the last save, never the play the store already holds.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <regex>
#include <string>
#include <thread>

#include "StoreFaults.h"
#include "app/BinaryRun.h"
#include "core/persistence/UserDataJson.h"
#include "platform/DateTime.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using ag::test::BinaryRun;
using ag::test::RunBinary;

double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// Runs one statement on its own connection; the first column of the first row.
std::string Query(const fs::path& store, const char* sql) {
    sqlite3* db = nullptr;
    std::string result;
    if (sqlite3_open(store.c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW &&
            sqlite3_column_text(s, 0))
            result = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return result;
}

void Put(const fs::path& store, const std::string& document) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(store.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "UPDATE prefs SET value=?1 WHERE key='userdata'", -1, &s, nullptr);
    sqlite3_bind_text(s, 1, document.c_str(), -1, SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(s), SQLITE_DONE);
    sqlite3_finalize(s);
    sqlite3_close(db);
}

int WoodcuttingExp(const Json& doc) { return doc["Skillset"]["Skills"]["Woodcutting"]["Exp"]["Value"].get<int>(); }

// The seconds the run caught up on, once it printed them, or -1.
double CaughtUp(const std::string& output) {
    static const std::regex line("TryGetOfflineReward Woodcutting ([0-9]+\\.[0-9]+)");
    std::smatch m;
    return std::regex_search(output, m, line) ? std::stod(m[1].str()) : -1.0;
}

TEST(CrashRun, KilledAtRandomMomentsTheStoreHoldsAndNothingIsPaidTwice) {
    const fs::path dir = fs::temp_directory_path() / ("ashgrove-crash-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const fs::path store = dir / "prefs.sqlite3";
    const BinaryRun first = RunBinary("--headless --quit-after 4 --data-dir " + dir.string());
    ASSERT_EQ(first.status, 0) << first.output;
    {
        Json doc = Json::parse(Query(store, "SELECT value FROM prefs WHERE key='userdata'"));
        doc["Task"]["CurrentSkillType"]["Value"] = 9;
        doc["Task"]["CurrentTaskInfo"]["Value"] = "NormalTree";
        doc["Task"]["LatestFocusTime"]["Value"] = ag::DateTime::SystemNow().ToJsonText();
        Put(store, doc.dump());
    }
    // The player's absence begins when the document was last written: here,
    // then at every kill.
    double absentSince = Now();
    int exp = 0;

    // A save period lasts milliseconds of wall time in a stepped run; the
    // margin allows a slow disk. A run lives far longer than the margin,
    // so paying a run's time again would show.
    constexpr double kLostMargin = 0.4;
    std::mt19937 random(20261224);
    std::uniform_real_distribution<double> lifetime(0.6, 1.2);
    const int rounds = 24;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const double awaySince = absentSince;
        const fs::path out = dir / ("round-" + std::to_string(round) + ".out");
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(fd, 1);
            ::dup2(fd, 2);
            ::execl(ASHGROVE_BINARY, ASHGROVE_BINARY, "--headless", "--verbose", "--seed", "7", "--data-dir", dir.c_str(),
                    static_cast<char*>(nullptr));
            _exit(127);
        }
        double caughtUp = -1;
        double seen = 0;
        for (int i = 0; i < 1000 && caughtUp < 0; ++i) {
            caughtUp = CaughtUp(ag::test::FileBytes(out));
            seen = Now();
            if (caughtUp < 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::this_thread::sleep_for(std::chrono::duration<double>(lifetime(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        absentSince = Now();
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the run ended on its own, status " << status << "\n"
                                         << ag::test::FileBytes(out);
        ASSERT_GE(caughtUp, 0) << "the run never caught up\n" << ag::test::FileBytes(out);
        // The catch-up ran before `seen`; the absence began at the last
        // save of the run before, at most a save period before its kill.
        EXPECT_LE(caughtUp, seen - awaySince + kLostMargin) << "the restart paid more than the time away";

        ASSERT_EQ(Query(store, "PRAGMA integrity_check"), "ok");
        const std::string text = Query(store, "SELECT value FROM prefs WHERE key='userdata'");
        EXPECT_NO_THROW(ag::UserDataJson::Read(text));
        const int now = WoodcuttingExp(Json::parse(text));
        EXPECT_GE(now, exp) << "experience went back";
        exp = now;
        fs::remove(out);
    }

    // A last run plays 30 s and quits: what it adds never exceeds the cuts
    // of the time away plus the time played (NormalTree: 9 experience per
    // 3-second cut, 5 % faster once the mastery pool reaches a quarter).
    const BinaryRun last = RunBinary("--headless --verbose --seed 7 --quit-after 30 --data-dir " + dir.string());
    const double away = Now() - absentSince;
    ASSERT_EQ(last.status, 0) << last.output;
    const double caughtUp = CaughtUp(last.output);
    ASSERT_GE(caughtUp, 0) << last.output;
    EXPECT_LE(caughtUp, away + kLostMargin);
    ASSERT_EQ(Query(store, "PRAGMA integrity_check"), "ok");
    const int final = WoodcuttingExp(Json::parse(Query(store, "SELECT value FROM prefs WHERE key='userdata'")));
    EXPECT_GE(final, exp);
    EXPECT_LE(final - exp, 9 * (static_cast<int>((caughtUp + 30.0) / (3.0 * 0.95)) + 1));
    fs::remove_all(dir);
}

}  // namespace
