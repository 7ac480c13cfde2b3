// Frames drawn only where they changed are the frames a full redraw gives,
// pixel for pixel: each frame of a running task, a popup opening over it and
// closing, and the screenshots, compared with the same draw data drawn whole.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "EndToEndFixture.h"
#include "app/CanvasFrame.h"
#include "app/CanvasRenderer.h"
#include "app/GameSession.h"
#include "app/GameWindow.h"

namespace ag {
namespace {

using DamageRedraw = test::EndToEndSessionTest;

std::vector<unsigned char> KeptPixels(GameWindow& window) {
    const int w = window.PixelWidth(), h = window.PixelHeight();
    std::vector<unsigned char> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    window.Renderer()->BindForReading();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

// Pixels of the kept frame that differ from the same draw data drawn whole.
long DifferingFromFullRedraw(GameWindow& window) {
    const std::vector<unsigned char> limited = KeptPixels(window);
    RenderCanvasFrame(*window.Renderer(), window.PixelWidth(), window.PixelHeight(), true);
    const std::vector<unsigned char> full = KeptPixels(window);
    long differing = 0;
    for (std::size_t i = 0; i < full.size(); i += 4)
        differing += full[i] != limited[i] || full[i + 1] != limited[i + 1] || full[i + 2] != limited[i + 2];
    return differing;
}

TEST_F(DamageRedraw, EveryPartlyDrawnFrameEqualsAFullRedraw) {
    ASSERT_NO_FATAL_FAILURE(StartCuttingTheFirstTree(session));
    GameWindow& window = *session.Window();
    const long long windowPixels = static_cast<long long>(window.PixelWidth()) * window.PixelHeight();
    long long partFrames = 0, partPixels = 0;
    // Steps `seconds`, comparing every frame that was drawn only in part.
    const auto compareFor = [&](double seconds) {
        const double until = session.FrameTime() + seconds;
        while (session.FrameTime() < until) {
            const CanvasRenderStats before = window.Renderer()->Stats();
            ASSERT_TRUE(session.Frame());
            const CanvasRenderStats& after = window.Renderer()->Stats();
            if (after.frames == before.frames || after.fullFrames != before.fullFrames) continue;
            ++partFrames;
            partPixels += after.pixelsDrawn - before.pixelsDrawn;
            ASSERT_EQ(DifferingFromFullRedraw(window), 0) << "at frame time " << session.FrameTime();
        }
    };
    compareFor(4.0);  // the bar, the countdowns, a notice coming and going
    ClickAfterQuiet("top.settings");
    ASSERT_TRUE(WaitVisible("Settings.close"));
    compareFor(1.0);
    ClickAfterQuiet("Settings.close");
    compareFor(1.0);

    ASSERT_GT(partFrames, 20);
    // A running task changes a small part of the window.
    EXPECT_LT(partPixels / partFrames, windowPixels / 4);
}

TEST_F(DamageRedraw, AScreenshotIsAFullFrame) {
    ASSERT_NO_FATAL_FAILURE(StartCuttingTheFirstTree(session));
    StepFor(1.0);
    GameWindow& window = *session.Window();
    const long long fullBefore = window.Renderer()->Stats().fullFrames;
    Shot("damage-redraw-woodcutting.png");
    EXPECT_EQ(window.Renderer()->Stats().fullFrames, fullBefore + 1);
    EXPECT_EQ(DifferingFromFullRedraw(window), 0);
}

}  // namespace
}  // namespace ag
