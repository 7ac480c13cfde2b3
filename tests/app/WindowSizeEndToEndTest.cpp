// A window shrunk to a sliver or a dot keeps running: the frames go on being
// drawn, and back at its usual size the game plays on and quits with a save.
#include <SDL.h>
#include <gtest/gtest.h>

#include "EndToEndFixture.h"
#include "ui/draw/DeveloperPanel.h"

namespace ag {
namespace {

using WindowSizeEndToEnd = test::EndToEndTest;

TEST_F(WindowSizeEndToEnd, TinyWindowsDrawOnAndTheGamePlaysOnAtItsUsualSize) {
    GameSession session;
    ASSERT_NO_FATAL_FAILURE(StartCuttingTheFirstTree(session));
    // The panel is a window of its own, with its own minimum size.
    draw::DeveloperPanel::SetOpen(true);
    session.Frame();
    // The window asks for a minimum size, but a window manager (or none, under
    // Xvfb) may give it less.
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    ASSERT_NE(window, nullptr);
    SDL_SetWindowMinimumSize(window, 1, 1);
    AtWindowSizes(session, {{540, 12}, {12, 960}, {15, 15}, {2, 2}, {1, 1}, {540, 29}, {29, 960}},
                  [&](int width, int height) {
                      EXPECT_TRUE(session.Frame()) << width << "x" << height;
                  });
    draw::DeveloperPanel::SetOpen(false);
    ASSERT_TRUE(WaitVisible(session, "woodcutting.stop"));
    ClickWidget(session, "woodcutting.stop");
    EXPECT_FALSE(Visible("woodcutting.stop"));
    session.RequestQuit();
    EXPECT_FALSE(session.Frame());
    session.Shutdown();
    EXPECT_EQ(session.ExitCode(), 0);
}

}  // namespace
}  // namespace ag
