// The title step shows our logo from its first frame, before the lobby's
// canvas exists, and the lobby replaces it after the hold.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/GameSession.h"
#include "support/GameFixture.h"
#include "ui/draw/UiAutomation.h"

namespace ag {
namespace {

namespace fs = std::filesystem;

TEST(Title, TheLogoShowsFromTheFirstFrameUntilTheLobby) {
    const fs::path dir = fs::temp_directory_path() / ("ashgrove-title-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    test::ResetGame();
    CommandLine options;
    options.dataDir = dir.string();
    options.offscreen = true;
    {
        GameSession session;
        ASSERT_TRUE(session.Boot(options));
        const draw::UiAutomation& ui = draw::UiAutomation::Instance();
        ASSERT_TRUE(session.Frame());
        EXPECT_TRUE(ui.IsVisible("title.logo"));
        EXPECT_FALSE(ui.IsVisible("menu.woodcutting"));
        while (!ui.IsVisible("menu.woodcutting") && session.FrameTime() < 10.0) ASSERT_TRUE(session.Frame());
        EXPECT_GE(session.FrameTime(), 2.9) << "the title holds the lobby back";
        EXPECT_FALSE(ui.IsVisible("title.logo"));
        session.Shutdown();
    }
    test::ResetGame();
    fs::remove_all(dir);
}

}  // namespace
}  // namespace ag
