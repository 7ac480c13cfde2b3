/*
 * Raises pause, focus and quit events through Application and checks how FocusManager reacts. A
 * pause or quit stamps LatestFocusTime in the user data, and the return from a pause triggers one
 * offline catch-up for the running task. Catch-ups are observed through the captured log, so SetUp
 * sets a task first and then starts the capture.
 */
#include <gtest/gtest.h>

#include "core/FocusManager.h"
#include "core/persistence/UserDataManager.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "support/GameFixture.h"
#include "tasks/TaskManager.h"

namespace ag {
namespace {

class FocusWatcher : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        test::LoadShippedDesignData();
        test::CreateRootWithMemoryStore();
        TaskManager::Instance().SetTask(SkillType::Woodcutting, "NormalTree");
        PlatformLog::StartCapture();
    }

    DateTime LatestFocus() { return UserDataManager::GetData()->Task->LatestFocusTime.Value(); }

    // Searching backwards from position 0 makes rfind match a prefix, so a line that mentions the
    // call further in is not counted.
    int CatchUps() {
        int n = 0;
        for (const LogLine& line : PlatformLog::Captured())
            if (line.text.rfind("TryGetOfflineReward ", 0) == 0) ++n;
        return n;
    }
};

TEST_F(FocusWatcher, FocusWithoutAPauseDoesNotCatchUp) {
    Application::Instance().RaiseFocus(true);
    EXPECT_EQ(CatchUps(), 0);
    EXPECT_TRUE(PlatformLog::CapturedContains("OnApplicationFocus True"));
}

TEST_F(FocusWatcher, PauseRecordsTheTimeAndTheNextFocusCatchesUpOnce) {
    const DateTime pausedAt = clock->Now();
    Application::Instance().RaisePause(true);
    clock->Advance(40);
    Application::Instance().RaisePause(true);  // a second pause records the later time
    clock->Advance(100);
    // The absence runs from the second pause, so 100 s are expected below, not 140.
    Application::Instance().RaisePause(false);
    Application::Instance().RaiseFocus(false);
    Application::Instance().RaiseFocus(true);
    // A repeated focus with no pause in between must not pay again.
    Application::Instance().RaiseFocus(true);
    EXPECT_EQ(CatchUps(), 1);
    EXPECT_TRUE(PlatformLog::CapturedContains("TryGetOfflineReward Woodcutting 100.00"));
    EXPECT_TRUE(PlatformLog::CapturedContains("OnApplicationPause True"));
    EXPECT_GT(LatestFocus(), pausedAt);
    EXPECT_FALSE(FocusManager::Existing()->isPaused());
}

TEST_F(FocusWatcher, QuittingRecordsTheFocusTimeLikeAPause) {
    clock->Advance(25);
    const DateTime quitAt = clock->Now();
    Application::Instance().RaiseQuit();
    EXPECT_EQ(LatestFocus(), quitAt);
    EXPECT_TRUE(FocusManager::Existing()->isPaused());
}

}  // namespace
}  // namespace ag
