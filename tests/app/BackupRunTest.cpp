// Backups a running game keeps: every 10 minutes of play and before each
// catch-up on a return.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EndToEndFixture.h"
#include "core/persistence/SaveBackups.h"
#include "core/persistence/UserDataManager.h"

namespace ag::test {
namespace {

class BackupRun : public EndToEndTest {
protected:
    std::vector<std::string> Reasons() {
        std::vector<std::string> reasons;
        for (const auto& b : SaveBackups::List(*UserDataManager::Store())) reasons.push_back(b.reason);
        return reasons;
    }
};

TEST_F(BackupRun, PlayTimeAndReturnsKeepBackups) {
    CommandLine options = Options();
    options.offscreen = false;
    options.headless = true;
    {
        GameSession session;
        ASSERT_TRUE(session.Boot(options));
        // A new player: nothing stored, nothing to keep at the start.
        ASSERT_TRUE(StepUntil(session, [] { return UserDataManager::GetData() != nullptr; }, 10.0));
        EXPECT_TRUE(Reasons().empty());
        // Ten minutes of play since the start.
        ASSERT_TRUE(StepUntil(session, [&] { return session.FrameTime() >= 599.0; }, 600.0));
        EXPECT_TRUE(Reasons().empty());
        ASSERT_TRUE(StepUntil(session, [&] { return session.FrameTime() >= 601.0; }, 3.0));
        EXPECT_EQ(Reasons(), std::vector<std::string>{"periodic"});

        // Time in the background does not count as play; the return keeps one.
        session.SetPaused(true);
        clock->Advance(3600);
        session.SetPaused(false);
        EXPECT_EQ(Reasons(), (std::vector<std::string>{"periodic", "offline"}));
        session.Shutdown();
    }
    // The next start keeps the stored document before its catch-up.
    ResetGame();
    GameSession again;
    ASSERT_TRUE(again.Boot(options));
    ASSERT_TRUE(StepUntil(again, [] { return UserDataManager::GetData() != nullptr; }, 10.0));
    EXPECT_EQ(Reasons(), (std::vector<std::string>{"periodic", "offline", "offline"}));
    again.Shutdown();
}

}  // namespace
}  // namespace ag::test
