// A fault inside a frame, in a headless session stepped in-process: the
// exception is caught where the frame ends, logged, the document is saved
// as at any shutdown and the run ends with status 1.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>

#include "app/GameSession.h"
#include "core/GameManager.h"
#include "core/persistence/UserDataManager.h"
#include "platform/FrameScheduler.h"
#include "platform/KeyValueStore.h"
#include "support/GameFixture.h"

namespace ag {
namespace {

namespace fs = std::filesystem;

// Reads the whole file in one go. A file that can't be opened gives an empty string, so a missing
// log shows up as a failed search in the caller and not as an error here.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Gives each test a data folder named after the process id and the test, so parallel runs don't
// share a store or a log. The folder is removed before the test as well as after it, because a run
// that crashed may have left one behind.
class FrameFault : public test::GameTest {
protected:
    void SetUp() override {
        test::GameTest::SetUp();
        dir = fs::temp_directory_path() / ("ashgrove-frame-fault-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
    }
    void TearDown() override {
        test::GameTest::TearDown();
        fs::remove_all(dir);
    }

    CommandLine Options() const {
        CommandLine options;
        options.dataDir = dir.string();
        options.headless = true;
        return options;
    }

    // Boots and steps until the lobby's root is up.
    static void BootToTheLobby(GameSession& session, const CommandLine& options) {
        ASSERT_TRUE(session.Boot(options));
        // Bounds the wait at 1800 frames, so a boot that stalls fails the test instead of hanging
        // it.
        for (int frame = 0; frame < 60 * 30; ++frame) {
            if (GameManager::Instance() && GameManager::Instance()->IsInitialized()) return;
            ASSERT_TRUE(session.Frame()) << "the run ended before the lobby";
        }
        FAIL() << "the lobby did not come up";
    }

    // Opens the database file afresh instead of asking UserDataManager, whose copy in memory would
    // hold the change even if no save had run. A missing key reads as an empty string.
    std::string StoredDocument() const {
        SqliteKeyValueStore store((dir / "prefs.sqlite3").string());
        return store.Get(UserDataManager::StorageKey).value_or("");
    }

    fs::path dir;
};

// Where in a frame the fault happens: a callback queued for the next frame,
// a timer, or the end-of-frame work.
struct Schedule {
    const char* name;
    std::function<void(std::function<void()>)> schedule;
};

TEST_F(FrameFault, AnExceptionEscapingAFrameIsLoggedSavedAndEndsWithStatusOne) {
    const Schedule schedules[] = {
        {"next frame", [](std::function<void()> fn) { FrameScheduler::Instance().NextFrame(std::move(fn)); }},
        {"timer", [](std::function<void()> fn) { FrameScheduler::Instance().Delay(0.5, std::move(fn)); }},
        {"end of frame", [](std::function<void()> fn) { FrameScheduler::Instance().AtEndOfFrame(std::move(fn)); }},
    };
    for (const Schedule& where : schedules) {
        SCOPED_TRACE(where.name);
        // Every round starts from an empty folder and a reset game; otherwise the log lines and
        // the document of the round before could satisfy the checks below.
        fs::remove_all(dir);
        test::ResetGame();
        GameSession session;
        ASSERT_NO_FATAL_FAILURE(BootToTheLobby(session, Options()));

        const std::string mark = std::string("changed just before the fault: ") + where.name;
        where.schedule([mark] {
            // The change comes right before the throw, in the same callback, so no earlier save
            // can have stored it.
            UserDataManager::GetData()->UserName->SetValue(mark);
            throw std::runtime_error("the test's frame fault");
        });
        bool ended = false;
        // The timer case needs its 0.5 seconds to pass first, so the fault may come many frames
        // later; 120 frames is the limit.
        for (int frame = 0; frame < 120 && !ended; ++frame) ended = !session.Frame();
        ASSERT_TRUE(ended) << "the fault did not end the run";
        EXPECT_EQ(session.ExitCode(), 1);
        EXPECT_FALSE(session.Frame()) << "a failed run steps no further";
        session.Shutdown();
        // Checked again because Shutdown must not replace the failure status with a success.
        EXPECT_EQ(session.ExitCode(), 1);

        // The change made in the faulting frame is in the store: the
        // shutdown save ran after the fault.
        EXPECT_NE(StoredDocument().find(mark), std::string::npos) << StoredDocument();
        const std::string log = ReadFile(dir / "ashgrove.log");
        static const std::regex errorLine(
            R"((^|\n)\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} ERROR Frame: the run ends on an uncaught exception: the test's frame fault\n)");
        EXPECT_TRUE(std::regex_search(log, errorLine)) << log;
        // Searching on from this offset proves the order: the shutdown lines must follow the
        // fault. If the fault was not logged, the offset is npos and both searches fail too.
        const size_t fault = log.find("uncaught exception");
        EXPECT_NE(log.find("Shutdown: quitting", fault), std::string::npos) << log;
        EXPECT_NE(log.find("Shutdown: done", fault), std::string::npos) << log;
    }
}

TEST_F(FrameFault, AFaultOfAnUnknownTypeEndsTheRunTheSameWay) {
    GameSession session;
    ASSERT_NO_FATAL_FAILURE(BootToTheLobby(session, Options()));
    // An int does not derive from std::exception, so a handler for that type alone would miss it.
    FrameScheduler::Instance().NextFrame([] { throw 42; });
    EXPECT_FALSE(session.Frame());
    session.Shutdown();
    EXPECT_EQ(session.ExitCode(), 1);
    EXPECT_NE(ReadFile(dir / "ashgrove.log").find("ERROR Frame: the run ends on an uncaught exception of an unknown type"),
              std::string::npos);
}

}  // namespace
}  // namespace ag
