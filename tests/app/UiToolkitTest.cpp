// The drawing toolkit in a real offscreen window: buttons are clicked by the
// automation's mouse exactly as by a player's, only when drawn, visible and
// interactable, and screenshots show the frame the right way up.
#include <GL/gl.h>
#include <SDL.h>
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/GameWindow.h"
#include "platform/UIElements.h"
#include "ui/draw/Fonts.h"
#include "ui/draw/UiAutomation.h"
#include "ui/draw/UiDraw.h"

namespace ag {
namespace {

namespace fs = std::filesystem;

class UiToolkit : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(window.Open(true)); }
    void TearDown() override { window.Close(); }

    void Frames(int n, const std::function<void()>& content) {
        for (int i = 0; i < n; ++i) window.DrawFrame(content);
    }

    GameWindow window;
    draw::UiAutomation& automation = draw::UiAutomation::Instance();
};

TEST_F(UiToolkit, AClickPressesForOneFrameAndCountsOnTheRelease) {
    UIButton ok("test.ok"), dimmed("test.dimmed"), hidden("test.hidden");
    dimmed.interactable = false;
    hidden.visible = false;
    int okClicks = 0, dimmedClicks = 0;
    auto s1 = ok.OnClick().Subscribe([&](const Unit&) { ++okClicks; });
    auto s2 = dimmed.OnClick().Subscribe([&](const Unit&) { ++dimmedClicks; });
    const auto content = [&] {
        draw::Button(ok, "OK");
        draw::Button(dimmed, "Dimmed", ImVec2(200, 0));
        draw::Button(hidden, "Hidden");
    };

    Frames(1, content);
    EXPECT_TRUE(automation.IsVisible("test.ok"));
    EXPECT_TRUE(automation.IsVisible("test.dimmed"));  // drawn, only not interactable
    EXPECT_FALSE(automation.IsVisible("test.hidden"));
    EXPECT_FALSE(automation.Click("test.hidden"));
    EXPECT_FALSE(automation.Click("no.such.widget"));

    ASSERT_TRUE(automation.Click("test.ok"));
    Frames(1, content);
    EXPECT_EQ(okClicks, 0);  // pressed, not yet released
    Frames(1, content);
    EXPECT_EQ(okClicks, 1);
    Frames(3, content);
    EXPECT_EQ(okClicks, 1);
    EXPECT_FALSE(automation.Busy());

    ASSERT_TRUE(automation.Click("test.dimmed"));
    Frames(3, content);
    EXPECT_EQ(dimmedClicks, 0);
}

TEST_F(UiToolkit, WidgetsScrolledOutOfTheirListAreNotVisible) {
    UIButton near("test.near"), far("test.far");
    const auto content = [&] {
        ImGui::BeginChild("list", draw::Px(ImVec2(300, 120)));
        draw::Button(near, "Near");
        ImGui::Dummy(draw::Px(ImVec2(10, 400)));
        draw::Button(far, "Far");
        ImGui::EndChild();
    };
    Frames(2, content);
    EXPECT_TRUE(automation.IsVisible("test.near"));
    EXPECT_FALSE(automation.IsVisible("test.far"));
}

TEST_F(UiToolkit, AScreenshotShowsTheFrameUprightAtPixelSize) {
    const fs::path shot = fs::path(ASHGROVE_BUILD_DIR) / "screenshots" / "toolkit.png";
    fs::remove(shot);
    UIButton button("test.top");
    int panelBottom = 0;
    const auto content = [&] {
        draw::Button(button, "Top", draw::Px(ImVec2(540, 100)));
        draw::BeginPanel("panel", ImVec2(0, 0));
        draw::Text("Panel text that grows the panel with its content");
        draw::Image(std::nullopt, draw::Px(ImVec2(48, 48)));
        draw::ProgressBar(0.5f, ImVec2(0, 0));
        draw::EndPanel();
        panelBottom = static_cast<int>(ImGui::GetItemRectMax().y);
    };
    Frames(1, content);
    ASSERT_TRUE(window.DrawFrame(content, shot.string()));

    int w = 0, h = 0, n = 0;
    unsigned char* pixels = stbi_load(shot.c_str(), &w, &h, &n, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(w, window.PixelWidth());
    EXPECT_EQ(h, window.PixelHeight());
    const auto rgb = [&](int x, int y) {
        const unsigned char* p = pixels + (static_cast<size_t>(y) * w + x) * 4;
        return draw::theme::Rgba(p[0], p[1], p[2]);
    };
    // The button fills the top band; the bottom of the picture is bare ground.
    EXPECT_EQ(rgb(w / 2, 20), draw::theme::PanelRaised);
    EXPECT_EQ(rgb(w / 2, h - 5), draw::theme::Ground);
    EXPECT_GT(panelBottom, 150);  // the panel grew with its text, picture and bar
    stbi_image_free(pixels);
}

// The window's GL textures that are alive (names 1..255 cover every test here).
int LiveTextures() {
    int live = 0;
    for (GLuint id = 1; id < 256; ++id) live += glIsTexture(id) == GL_TRUE;
    return live;
}

TEST_F(UiToolkit, TheFontAtlasIsOneTextureRebuiltOnlyForAClearlyNewScale) {
    SDL_Window* sdl = SDL_GL_GetCurrentWindow();
    ASSERT_NE(sdl, nullptr);
    const auto normalPixels = [] { return draw::fonts::Get(draw::FontSize::Normal)->FontSize; };
    struct Case {
        int width, height;
        float normalPixels;
    };
    const Case cases[] = {
        {540, 960, 22.0f},
        {556, 989, 22.0f},    // 3 per cent larger: the fonts are kept
        {1080, 1920, 44.0f},  // twice the size: built again at twice the pixels
        {1600, 960, 22.0f},   // wide: the height decides the scale
    };
    for (const Case& c : cases) {
        SDL_SetWindowSize(sdl, c.width, c.height);
        float drawnSize = 0.0f;
        Frames(2, [&] {
            draw::Text("Aa");
            drawnSize = ImGui::GetFontSize();
        });
        EXPECT_FLOAT_EQ(normalPixels(), c.normalPixels) << c.width << "x" << c.height;
        // The text follows the canvas scale even while the atlas is kept.
        EXPECT_NEAR(drawnSize, draw::Px(22.0f), 0.01f) << c.width << "x" << c.height;
        // No picture was drawn: the font atlas is the only texture, however often it was built.
        EXPECT_EQ(LiveTextures(), 1) << c.width << "x" << c.height;
    }
}

}  // namespace
}  // namespace ag
