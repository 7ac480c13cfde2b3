// The whole game in the real frame loop, drawn offscreen and clicked through
// the UI automation: from the title through the lobby to woodcutting, cutting
// the first tree until the first level-up, back to the lobby and quit; then a
// restart two hours later shows what the time away earned. Screenshots of
// each step go to <build>/screenshots/.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/GameSession.h"
#include "core/NoticeMessages.h"
#include "core/SkillMessages.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/MessageBroker.h"
#include "EndToEndFixture.h"
#include "support/GameFixture.h"
#include "ui/UICanvas.h"
#include "ui/UIViewManager.h"
#include "ui/draw/UiAutomation.h"
#include "ui/notices/ToastLevelUp.h"
#include "ui/notices/ToastNotice.h"
#include "ui/views/offline/UIViewOfflineReward.h"
#include "ui/screens/ScreenManager.h"

namespace ag {
namespace {

namespace fs = std::filesystem;

using WindowEndToEnd = test::EndToEndTest;

TEST_F(WindowEndToEnd, LobbyToWoodcuttingToALevelUpThenTheOfflineRewardOnReturn) {
    {
        GameSession session;
        ASSERT_TRUE(session.Boot(Options()));
        // The title holds the lobby back for three seconds.
        ASSERT_TRUE(WaitVisible(session, "menu.woodcutting", 5.0));
        Shot(session, "lobby.png");

        ClickWidget(session, "menu.woodcutting");
        ASSERT_TRUE(WaitVisible(session, "woodcutting.tree.NormalTree")) << "woodcutting screen not drawn";
        ClickWidget(session, "woodcutting.tree.NormalTree");
        Shot(session, "woodcutting.png");

        // A new player reaches Woodcutting level 2 after a few cuts.
        int reachedLevel = 0;
        auto levels = MessageBroker::Default().Receive<SkillLevelUpdate>().Subscribe([&](const SkillLevelUpdate& m) {
            if (m.skillType == SkillType::Woodcutting) reachedLevel = m.level;
        });
        ASSERT_TRUE(StepUntil(session, [&] { return reachedLevel >= 2; }, 120.0, 15)) << "no level-up while cutting";
        session.Frame();
        GameObject* canvas = UICanvas::Get();
        ASSERT_NE(canvas, nullptr);
        auto* banner = canvas->GetComponentInChildren<ToastLevelUp>(true);
        ASSERT_NE(banner, nullptr);
        StepUntil(session, [&] { return banner->IsVisible(); }, 0.5);
        EXPECT_TRUE(banner->IsVisible());
        EXPECT_FALSE(banner->_text.text.empty());
        auto* notices = canvas->GetComponentInChildren<ToastNotice>(true);
        ASSERT_NE(notices, nullptr);
        EXPECT_FALSE(notices->Notices().empty()) << "the logs of the last cut give a notice";
        // Let the notice grow and the banner come down before the picture.
        StepFor(session, 0.8);
        EXPECT_FALSE(notices->Notices().empty());
        Shot(session, "notices.png");

        ClickWidget(session, "top.lobby");
        EXPECT_TRUE(WaitVisible(session, "menu.woodcutting"));
        session.RequestQuit();
        EXPECT_FALSE(session.Frame());
        session.Shutdown();
        EXPECT_EQ(session.ExitCode(), 0);
    }

    // Two hours later, the same data folder.
    const DateTime quitTime = clock->Now();
    auto later = test::ResetGame();
    later->Set(quitTime.AddSeconds(2 * 3600.0));
    GameSession session;
    ASSERT_TRUE(session.Boot(Options()));
    ASSERT_TRUE(WaitVisible(session, "OfflineReward.close", 5.0)) << "no offline reward view";
    auto* view = UIViewManager::CheckView<UIViewOfflineReward>(UIViewOfflineReward::kViewName);
    ASSERT_NE(view, nullptr);
    EXPECT_NE(view->_textTime.text.find("2"), std::string::npos) << view->_textTime.text;
    const auto lines = view->ShownLines();
    ASSERT_GE(lines.size(), 2u);
    bool experience = false, logs = false;
    for (const UIItemOfflineReward* line : lines) {
        experience = experience || line->_text.text.find("XP") != std::string::npos;
        // A log every 3 s, 2,400, and the doubles of the mastery gained on the way.
        logs = logs || (line->_text.text.find("+2,") != std::string::npos && line->_text.text.find("XP") == std::string::npos);
    }
    EXPECT_TRUE(experience);
    EXPECT_TRUE(logs);
    Shot(session, "offline_reward.png");

    ClickWidget(session, "OfflineReward.close");
    StepUntil(session, [] { return !Visible("OfflineReward.close"); }, 2.0);
    EXPECT_FALSE(Visible("OfflineReward.close"));
    session.Shutdown();
    EXPECT_EQ(session.ExitCode(), 0);
}

TEST_F(WindowEndToEnd, AFrameGapCatchesUpFromTheLastFrameBeforeIt) {
    GameSession session;
    ASSERT_NO_FATAL_FAILURE(StartCuttingTheFirstTree(session));

    PlatformLog::StartCapture();
    // The machine sleeps for an hour between two frames.
    clock->Advance(3600.0);
    session.ReturnAfterGap(3600.0);
    session.Frame();
    EXPECT_TRUE(PlatformLog::CapturedContains("TryGetOfflineReward Woodcutting 3600"));
    EXPECT_TRUE(WaitVisible(session, "OfflineReward.close"));
    EXPECT_FALSE(session.Paused());
    session.Shutdown();
}

TEST_F(WindowEndToEnd, QuittingInTheBackgroundCatchesUpTheTimeAwayBeforeTheShutdownSave) {
    GameSession session;
    ASSERT_NO_FATAL_FAILURE(StartCuttingTheFirstTree(session));

    PlatformLog::StartCapture();
    // Minimized for an hour, then closed from outside (the taskbar, a logout's SIGTERM).
    session.SetPaused(true);
    clock->Advance(3600.0);
    session.RequestQuit();
    EXPECT_FALSE(session.Frame());
    session.Shutdown();
    EXPECT_EQ(session.ExitCode(), 0);
    // The line index of the first line containing `fragment`, or -1.
    const auto lineOf = [](std::string_view fragment) {
        const auto& lines = PlatformLog::Captured();
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].text.find(fragment) != std::string::npos) return static_cast<long>(i);
        return -1L;
    };
    const long reward = lineOf("TryGetOfflineReward Woodcutting 3600");
    ASSERT_GE(reward, 0) << "the hour in the background was not caught up";
    EXPECT_LT(reward, lineOf("Shutdown: quitting"));
}

TEST_F(WindowEndToEnd, APausedWindowDrawsOnlyWhenAnEventArrives) {
    GameSession session;
    ASSERT_NO_FATAL_FAILURE(StartCuttingTheFirstTree(session));
    session.SetPaused(true);
    session.Frame();  // the frame that goes to the background may draw
    const auto drawnOver = [&session](int frames) {
        const long long before = session.DrawnFrames();
        for (int i = 0; i < frames; ++i) session.Frame();
        return session.DrawnFrames() - before;
    };
    // Nothing ticks in the background: the running task's bar stands still.
    EXPECT_EQ(drawnOver(6), 0);
    // An event (the pointer over the window, an expose) may change the
    // picture: it is drawn, with a frame after it for the hover to settle.
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    motion.motion.x = 100;
    motion.motion.y = 200;
    SDL_PushEvent(&motion);
    EXPECT_EQ(drawnOver(6), 2);
    session.SetPaused(false);
    session.Shutdown();
}

TEST_F(WindowEndToEnd, ARunningTaskDrawsAsOftenAsWhatIsOnScreenMoves) {
    GameSession session;
    ASSERT_NO_FATAL_FAILURE(StartCuttingTheFirstTree(session));
    const auto drawnPerSecond = [&session](double seconds) {
        const long long before = session.DrawnFrames();
        StepFor(session, seconds);
        return static_cast<double>(session.DrawnFrames() - before) / seconds;
    };
    StepFor(session, 1.0);  // past the full rate after the click
    // The tree's bar fills a pixel every few milliseconds: the moving rate.
    EXPECT_GT(drawnPerSecond(3.0), 25.0);
    ClickAfterQuiet(session, "top.lobby");
    StepFor(session, 1.0);
    // The lobby shows no bar of the task: the static rate, and the moving
    // rate only while a notice of the logs grows and fades (a second of three).
    EXPECT_LT(drawnPerSecond(6.0), 16.0);
    session.Shutdown();
}

TEST_F(WindowEndToEnd, ScreensToComeOpenAndLockedSkillsOnlyAnnounce) {
    GameSession session;
    ASSERT_TRUE(session.Boot(Options()));
    ASSERT_TRUE(WaitVisible(session, "menu.attack", 5.0));
    ClickWidget(session, "menu.attack");
    EXPECT_EQ(ScreenManager::GetScreenType(), ScreenType::Sub);
    EXPECT_EQ(ScreenManager::GetSkillType(), SkillType::Attack);
    ASSERT_TRUE(WaitVisible(session, "top.lobby"));
    Shot(session, "screen_to_come.png");

    ClickWidget(session, "top.lobby");
    ASSERT_TRUE(WaitVisible(session, "menu.ranged"));
    StepFor(session, 0.5);  // the menu has slid open
    int announced = 0;
    auto announcements = MessageBroker::Default().Receive<AnnounceMsg>().Subscribe([&](const AnnounceMsg& m) {
        if (m.msg == "Announce_WaitForUpdate") ++announced;
    });
    ClickWidget(session, "menu.ranged");
    EXPECT_EQ(ScreenManager::GetScreenType(), ScreenType::Lobby);
    EXPECT_EQ(announced, 1);
    announcements.Dispose();
    session.Shutdown();
    EXPECT_EQ(session.ExitCode(), 0);
}

}  // namespace
}  // namespace ag
