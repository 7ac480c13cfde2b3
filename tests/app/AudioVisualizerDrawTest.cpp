// The sound display's bars in a real offscreen window: one bar per value,
// taller for a larger value, the loudest in the accent colour.
#include <gtest/gtest.h>
#include <imgui.h>
#include <stb/stb_image.h>

#include <filesystem>
#include <vector>

#include "app/GameWindow.h"
#include "audio/AudioVisualizer.h"
#include "ui/draw/AudioVisualizerDraw.h"
#include "ui/draw/UiDraw.h"

namespace ag {
namespace {

namespace fs = std::filesystem;

// Finds the bars by colour in a saved screenshot, so the check does not depend on where they are
// placed.
TEST(AudioVisualizerDrawTest, BarsRiseWithTheirValues) {
    GameWindow window;
    ASSERT_TRUE(window.Open(true));
    AudioVisualizer display(48000);
    // Rising values from 0 in steps of 0.06, so the last bar is the loudest.
    for (std::size_t i = 0; i < display.visualScale.size(); ++i) display.visualScale[i] = 0.06f * static_cast<float>(i);
    const fs::path shot = fs::path(ASHGROVE_BUILD_DIR) / "screenshots" / "audio-bars.png";
    fs::create_directories(shot.parent_path());
    const auto content = [&] { draw::DrawAudioVisualizer(display, 400, 120); };
    ASSERT_TRUE(window.DrawFrame(content, shot.string()));
    window.Close();

    int w = 0, h = 0, n = 0;
    // Asking for 4 channels fixes the pixel step at 4 bytes, whatever n reports for the file.
    unsigned char* pixels = stbi_load(shot.c_str(), &w, &h, &n, 4);
    ASSERT_NE(pixels, nullptr);
    // Per column, the pixels of a bar's colour; columns of one bar form a run.
    auto barPixels = [&](int x, bool& accent) {
        int count = 0;
        for (int y = 0; y < h; ++y) {
            const unsigned char* p = pixels + (static_cast<std::size_t>(y) * w + x) * 4;
            const ImU32 c = draw::theme::Rgba(p[0], p[1], p[2]);
            // Only exact colour matches count; a pixel blended with the background is ignored.
            if (c == draw::theme::ProgressFill || c == draw::theme::Accent) ++count;
            if (c == draw::theme::Accent) accent = true;
        }
        return count;
    };
    std::vector<int> heights;
    std::vector<bool> accents;
    bool inBar = false;
    for (int x = 0; x < w; ++x) {
        bool accent = false;
        const int count = barPixels(x, accent);
        // A bar column right after an empty one starts a new bar, so bars need a gap between them
        // to be counted apart.
        if (count > 0 && !inBar) heights.push_back(count), accents.push_back(accent);
        // The tallest column stands for the bar, and one accent pixel in any column marks the
        // whole bar.
        if (count > 0) heights.back() = std::max(heights.back(), count), accents.back() = accents.back() || accent;
        inBar = count > 0;
    }
    stbi_image_free(pixels);
    // Even the bar for value 0 must show a pixel, or the count falls short; stopping here also
    // keeps front() and back() off an empty vector.
    ASSERT_EQ(heights.size(), display.visualScale.size());
    // Equal neighbours pass, as close values may round to the same pixel height.
    for (std::size_t i = 1; i < heights.size(); ++i) EXPECT_GE(heights[i], heights[i - 1]) << "bar " << i;
    // Rules out bars of equal height, which the loop above would accept.
    EXPECT_GT(heights.back(), 4 * heights.front());
    EXPECT_FALSE(accents.front());
    EXPECT_TRUE(accents.back());
}

}  // namespace
}  // namespace ag
