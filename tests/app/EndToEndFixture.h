#pragma once
// The fixture of the end-to-end tests: a game session in a data folder of its
// own, drawn offscreen in the real frame loop and clicked through the UI
// automation; screenshots go to <build>/screenshots/.
//
// `EndToEndTest` takes the session as an argument (a test makes its own, or
// several); `EndToEndSessionTest` keeps one as a member, shut down after each
// test, and offers the same helpers acting on it.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "app/GameSession.h"
#include "platform/Clock.h"
#include "support/GameFixture.h"
#include "ui/draw/UiAutomation.h"

namespace ag::test {

namespace fs = std::filesystem;

class EndToEndTest : public ::testing::Test {
protected:
    // A button ignores a click that follows the previous one within this time.
    static constexpr double kClickQuietSeconds = 0.26;

    void SetUp() override {
        dir = fs::temp_directory_path() / ("ashgrove-e2e-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        shots = fs::path(ASHGROVE_BUILD_DIR) / "screenshots";
        fs::create_directories(shots);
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
    // Steps `seconds` of frame time (drawing every `drawEvery`-th frame).
    static void StepFor(GameSession& session, double seconds, int drawEvery = 1) {
        StepUntil(session, [] { return false; }, seconds, drawEvery);
    }
    // Steps `seconds` of frame time without drawing.
    static void StepUndrawn(GameSession& session, double seconds) { StepFor(session, seconds, INT_MAX); }
    static bool Visible(const std::string& id) { return draw::UiAutomation::Instance().IsVisible(id); }
    static bool WaitVisible(GameSession& session, const std::string& id, double seconds = 2.0) {
        return StepUntil(session, [&id] { return Visible(id); }, seconds);
    }
    // Clicks a widget drawn in the last frame and steps until the press and
    // release went through and the next frame shows the result.
    static void ClickWidget(GameSession& session, const std::string& id) {
        ASSERT_TRUE(draw::UiAutomation::Instance().Click(id)) << id << " is not drawn";
        ASSERT_TRUE(StepUntil(session, [] { return !draw::UiAutomation::Instance().Busy(); }, 1.0));
        session.Frame();
    }
    // ClickWidget once the quiet time of the previous click has passed.
    static void ClickAfterQuiet(GameSession& session, const std::string& id) {
        StepFor(session, kClickQuietSeconds);
        ClickWidget(session, id);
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
    // Sets the window to each of `sizes` in turn, steps three frames and calls
    // `check(width, height)`; then back to 540 x 960. (An offscreen surface
    // keeps its first size, so these frames are checked through the widgets,
    // not through pictures.)
    static void AtWindowSizes(GameSession& session, std::initializer_list<std::pair<int, int>> sizes,
                              const std::function<void(int width, int height)>& check) {
        SDL_Window* window = SDL_GL_GetCurrentWindow();
        ASSERT_NE(window, nullptr);
        for (const auto& [width, height] : sizes) {
            SDL_SetWindowSize(window, width, height);
            for (int i = 0; i < 3; ++i) session.Frame();
            check(width, height);
        }
        SDL_SetWindowSize(window, 540, 960);
        for (int i = 0; i < 3; ++i) session.Frame();
    }

    fs::path dir;
    fs::path shots;
    std::shared_ptr<ManualClock> clock;
};

class EndToEndSessionTest : public EndToEndTest {
protected:
    void TearDown() override {
        session.Shutdown();
        EndToEndTest::TearDown();
    }

    void Boot() { ASSERT_TRUE(session.Boot(Options())); }

    using EndToEndTest::ClickAfterQuiet;
    using EndToEndTest::ClickWidget;
    using EndToEndTest::Shot;
    using EndToEndTest::StepFor;
    using EndToEndTest::StepUntil;
    using EndToEndTest::WaitVisible;
    bool StepUntil(const std::function<bool()>& done, double seconds, int drawEvery = 1) {
        return StepUntil(session, done, seconds, drawEvery);
    }
    void StepFor(double seconds, int drawEvery = 1) { StepFor(session, seconds, drawEvery); }
    bool WaitVisible(const std::string& id, double seconds = 2.0) { return WaitVisible(session, id, seconds); }
    void ClickWidget(const std::string& id) { ClickWidget(session, id); }
    void ClickAfterQuiet(const std::string& id) { ClickAfterQuiet(session, id); }
    void Shot(const std::string& name) { Shot(session, name); }
    void AtWindowSizes(std::initializer_list<std::pair<int, int>> sizes,
                       const std::function<void(int width, int height)>& check) {
        EndToEndTest::AtWindowSizes(session, sizes, check);
    }

    GameSession session;
};

}  // namespace ag::test
