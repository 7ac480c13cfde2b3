#pragma once
// The fixture of the end-to-end tests: a game session in a data folder of its
// own, drawn offscreen in the real frame loop and clicked through the UI
// automation; screenshots go to <build>/screenshots/.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/GameSession.h"
#include "platform/Clock.h"
#include "support/GameFixture.h"
#include "ui/draw/UiAutomation.h"

namespace ag::test {

namespace fs = std::filesystem;

class EndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("ashgrove-e2e-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        shots = fs::path(ASHGROVE_BUILD_DIR) / "screenshots";
        clock = ResetGame();
    }
    void TearDown() override {
        ResetGame();
        fs::remove_all(dir);
    }

    CommandLine Options() const {
        CommandLine options;
        options.dataDir = dir.string();
        options.offscreen = true;
        options.fps = 60;
        return options;
    }

    // Steps frames until `done` holds, for at most `seconds` of frame time.
    // With `drawEvery` above 1 only every n-th frame is drawn.
    static bool StepUntil(GameSession& session, const std::function<bool()>& done, double seconds,
                          int drawEvery = 1) {
        const double until = session.FrameTime() + seconds;
        for (int frame = 1; !done(); ++frame) {
            if (session.FrameTime() > until || !session.Frame(frame % drawEvery == 0)) return done();
        }
        return true;
    }
    static bool Visible(const char* id) { return draw::UiAutomation::Instance().IsVisible(id); }
    static bool WaitVisible(GameSession& session, const char* id, double seconds = 2.0) {
        return StepUntil(session, [id] { return Visible(id); }, seconds);
    }
    // Clicks a widget drawn in the last frame and steps until the press and
    // release went through and the next frame shows the result.
    static void ClickWidget(GameSession& session, const char* id) {
        ASSERT_TRUE(draw::UiAutomation::Instance().Click(id)) << id << " is not drawn";
        ASSERT_TRUE(StepUntil(session, [] { return !draw::UiAutomation::Instance().Busy(); }, 1.0));
        session.Frame();
    }
    // Boots, opens woodcutting from the menu and starts the first tree.
    void StartCuttingTheFirstTree(GameSession& session) {
        ASSERT_TRUE(session.Boot(Options()));
        ASSERT_TRUE(WaitVisible(session, "menu.woodcutting", 5.0));
        ClickWidget(session, "menu.woodcutting");
        ASSERT_TRUE(WaitVisible(session, "woodcutting.tree.NormalTree"));
        ClickWidget(session, "woodcutting.tree.NormalTree");
        session.Frame();
    }
    void Shot(GameSession& session, const std::string& name) {
        EXPECT_TRUE(session.SaveScreenshot((shots / name).string())) << name;
    }

    fs::path dir;
    fs::path shots;
    std::shared_ptr<ManualClock> clock;
};

}  // namespace ag::test
