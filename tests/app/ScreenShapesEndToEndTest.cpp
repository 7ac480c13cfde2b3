// The canvas on screens of other shapes than the desktop's window: a phone
// held upright uses its whole height, a turned phone keeps its widgets large
// enough to touch and scrolls what does not fit under a finger's drag.
#include <SDL.h>
#include <gtest/gtest.h>

#include <imgui_internal.h>

#include <string>
#include <string_view>

#include "EndToEndFixture.h"
#include "tasks/TaskManager.h"
#include "ui/draw/UiDraw.h"
#include "ui/screens/BottomUIView.h"

namespace ag::test {
namespace {

class ScreenShapesEndToEnd : public EndToEndSessionTest {
protected:
    // Frames at 60 a second longer than the glide's speed window.
    static constexpr int kRestFrames = 8;
    void BootAt(int width, int height) {
        ASSERT_NO_FATAL_FAILURE(Boot());
        SDL_Window* window = SDL_GL_GetCurrentWindow();
        ASSERT_NE(window, nullptr);
        SDL_SetWindowMinimumSize(window, 1, 1);
        SDL_SetWindowSize(window, width, height);
        ASSERT_TRUE(WaitVisible("menu.woodcutting", 5.0));
        StepFor(0.5);
    }
    static draw::WidgetRect Rect(const std::string& id) {
        const auto rect = draw::UiAutomation::Instance().RectOf(id);
        EXPECT_TRUE(rect) << id << " is not drawn";
        return rect.value_or(draw::WidgetRect{});
    }
    // A drag of `dy` pixels that starts on the widget and rests before it
    // lifts (nothing glides on), then the frames until it settled.
    void DragUp(const std::string& id, float dy) {
        ASSERT_TRUE(draw::UiAutomation::Instance().DragBy(id, ImVec2(0.0f, -dy), 8, kRestFrames));
        ASSERT_TRUE(StepUntil([] { return !draw::UiAutomation::Instance().Busy(); }, 1.0));
        StepFor(0.1);
    }
    static bool Cutting() { return TaskManager::Instance().TaskType() == SkillType::Woodcutting; }
    static float MenuShown() { return BottomUIView::Instance()->_sliderBottomMenu->_slider.normalized(); }
    // How far the skill screen shown is scrolled, in pixels.
    static float ScreenScroll() {
        for (const ImGuiWindow* window : GImGui->Windows)
            if (window->WasActive && std::string_view(window->Name).find("screen.scroll") != std::string_view::npos)
                return window->Scroll.y;
        ADD_FAILURE() << "no skill screen scrolls";
        return 0.0f;
    }
    // Frames drawn while `seconds` of frame time pass.
    long long DrawnOver(double seconds) {
        const long long before = session.DrawnFrames();
        StepFor(seconds);
        return session.DrawnFrames() - before;
    }
};

TEST_F(ScreenShapesEndToEnd, APhoneHeldUprightUsesItsWholeHeight) {
    ASSERT_NO_FATAL_FAILURE(BootAt(390, 844));
    const draw::CanvasLayout& layout = draw::CurrentCanvasLayout();
    EXPECT_FLOAT_EQ(layout.origin.y, 0.0f);
    EXPECT_FLOAT_EQ(layout.size.y, 844.0f);
    // The bottom menu sits on the bottom edge, the top bar on the top one.
    EXPECT_NEAR(Rect("menu.cooking").max.y, 844.0f, draw::Px(20.0f));
    EXPECT_LT(Rect("top.settings").min.y, draw::Px(draw::TopBarHeight()) / 2);
    // A skill screen's list takes the height gained: a third row of trees shows whole.
    ClickWidget("menu.woodcutting");
    ASSERT_TRUE(WaitVisible("woodcutting.tree.MapleTree"));
    EXPECT_FALSE(Rect("woodcutting.tree.MapleTree").cut);
    Shot("phone_upright_woodcutting.png");
}

TEST_F(ScreenShapesEndToEnd, ATurnedPhoneKeepsItsWidgetsLargeAndScrollsUnderADrag) {
    ASSERT_NO_FATAL_FAILURE(BootAt(844, 390));
    // 44 points at least for a menu button (the window's points are a page's CSS pixels).
    const draw::WidgetRect menu = Rect("menu.woodcutting");
    EXPECT_GE(menu.max.y - menu.min.y, 44.0f);
    EXPECT_GE(menu.max.x - menu.min.x, 44.0f);

    // The lobby's panels scroll out from under the open bottom menu.
    Shot("phone_turned_lobby.png");
    const float overviewTop = Rect("lobby.totalLevel").min.y;
    DragUp("lobby.task", 150.0f);
    EXPECT_NEAR(Rect("lobby.totalLevel").min.y, overviewTop - 150.0f, 1.0f) << "the panels follow the finger";
    EXPECT_NEAR(Rect("menu.woodcutting").min.y, menu.min.y, 0.5f) << "the menu stays where it is";

    // The screen below the top bar scrolls as one, and a drag that begins on
    // a tree chooses no tree.
    ClickWidget("menu.woodcutting");
    ASSERT_TRUE(WaitVisible("woodcutting.state"));
    StepFor(0.5);
    EXPECT_FALSE(Visible("woodcutting.tree.NormalTree") && !Rect("woodcutting.tree.NormalTree").cut)
        << "the trees start below the turned screen's edge";
    const float goalTop = Rect("woodcutting.goal").min.y;
    DragUp("woodcutting.state", 150.0f);
    ASSERT_TRUE(Visible("woodcutting.tree.NormalTree"));
    const float treeTop = Rect("woodcutting.tree.NormalTree").min.y;
    DragUp("woodcutting.tree.NormalTree", 100.0f);
    EXPECT_FALSE(Cutting()) << "the drag chose the tree it began on";
    const draw::WidgetRect tree = Rect("woodcutting.tree.NormalTree");
    EXPECT_LT(tree.min.y, treeTop - 90.0f);
    EXPECT_FALSE(tree.cut);
    Shot("phone_turned_woodcutting.png");
    ClickWidget("woodcutting.tree.NormalTree");
    EXPECT_TRUE(Cutting()) << "a tap after the drag chooses it";

    // A popup higher than the turned screen scrolls too: the buttons at its
    // end come into reach.
    ClickAfterQuiet("top.settings");
    ASSERT_TRUE(WaitVisible("settings.music"));
    StepFor(0.5);
    EXPECT_FALSE(Visible("settings.export") && !Rect("settings.export").cut) << "the popup ends below the screen";
    DragUp("settings.music", 250.0f);
    const draw::WidgetRect exportButton = Rect("settings.export");
    EXPECT_LT(exportButton.max.y, 390.0f);
    EXPECT_FALSE(exportButton.cut);
    Shot("phone_turned_settings.png");

    // Another screen starts at its top, not where woodcutting was scrolled to.
    SDL_Event escape{};
    escape.type = SDL_KEYDOWN;
    escape.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&escape);
    ASSERT_TRUE(StepUntil([] { return !Visible("settings.music"); }, 1.0));
    ClickAfterQuiet("top.menu");
    ASSERT_TRUE(WaitVisible("menu.mining"));
    StepFor(0.5);
    ClickWidget("menu.mining");
    ASSERT_TRUE(WaitVisible("mining.goal"));
    StepFor(0.5);
    EXPECT_NEAR(Rect("mining.goal").min.y, goalTop, 1.0f);
}

// The open menu leaves a turned phone's lobby its card: it shows its first
// row whole and the top of the second, which a drag in the menu brings up. A
// tap where the lobby has no widget closes it, a tap on its handle opens it.
TEST_F(ScreenShapesEndToEnd, ATurnedPhonesMenuLeavesTheLobbyUsableAndClosesOnATap) {
    ASSERT_NO_FATAL_FAILURE(BootAt(844, 390));
    const float handleTop = Rect("menu.slider").min.y;
    EXPECT_GE(handleTop, 390.0f * 2.0f / 3.0f - 1.0f) << "the menu takes a third of the height";
    EXPECT_LE(Rect("lobby.recommend").max.y, handleTop) << "the lobby's card shows whole above it";
    EXPECT_FALSE(Rect("menu.smithing").cut);
    EXPECT_TRUE(Rect("menu.cooking").cut) << "the second row peeks";

    DragUp("menu.fishing", 80.0f);
    EXPECT_FALSE(Rect("menu.cooking").cut) << "the rows scroll inside the menu";
    EXPECT_NEAR(Rect("menu.slider").min.y, handleTop, 0.5f) << "the handle stays";
    EXPECT_FLOAT_EQ(MenuShown(), 1.0f);

    ClickAfterQuiet("lobby.task");  // a text, no widget of its own to tap
    StepFor(0.5);
    EXPECT_FLOAT_EQ(MenuShown(), 0.0f);
    EXPECT_FALSE(Visible("lobby.outside")) << "a closed menu has no outside";
    Shot("phone_turned_lobby_menu_closed.png");
    ClickAfterQuiet("menu.slider");
    StepFor(0.5);
    EXPECT_FLOAT_EQ(MenuShown(), 1.0f);
    ClickAfterQuiet("menu.slider");
    StepFor(0.5);
    EXPECT_FLOAT_EQ(MenuShown(), 0.0f) << "a tap on the handle closes it too";
}

// A flick glides on after the lift and slows to a stop, drawn at the moving
// rate while it moves and at rest after; a new press stops it where it is.
TEST_F(ScreenShapesEndToEnd, AFlickedScreenGlidesOnUntilItStopsOrIsTouched) {
    ASSERT_NO_FATAL_FAILURE(BootAt(844, 390));
    ClickWidget("menu.woodcutting");
    ASSERT_TRUE(WaitVisible("woodcutting.state"));
    StepFor(0.5);
    const auto flickUp = [this](const std::string& id) {
        ASSERT_TRUE(draw::UiAutomation::Instance().DragBy(id, ImVec2(0.0f, -40.0f)));
        ASSERT_TRUE(StepUntil([] { return !draw::UiAutomation::Instance().Busy(); }, 1.0));
        ASSERT_TRUE(draw::Gliding());
    };
    const float lifted = ScreenScroll();
    ASSERT_NO_FATAL_FAILURE(flickUp("woodcutting.state"));
    StepFor(0.6);
    ASSERT_TRUE(draw::Gliding());
    EXPECT_GT(ScreenScroll() - lifted, 60.0f) << "it went on past the finger's 40 pixels";
    EXPECT_GE(DrawnOver(0.2), 5) << "drawn at the moving rate while it glides";
    ASSERT_TRUE(draw::UiAutomation::Instance().DragBy("top.task", ImVec2(0.0f, 0.0f), 1, 2));
    ASSERT_TRUE(StepUntil([] { return !draw::UiAutomation::Instance().Busy(); }, 1.0));
    EXPECT_FALSE(draw::Gliding());
    const float stopped = ScreenScroll();
    StepFor(0.3);
    EXPECT_EQ(ScreenScroll(), stopped) << "the press stopped it where it was";
    EXPECT_FALSE(Cutting()) << "the press that stopped it chose nothing";

    // Left alone, a glide slows to a stop (or the screen's end) and the
    // frames come to rest.
    ASSERT_NO_FATAL_FAILURE(flickUp(Visible("woodcutting.state") ? "woodcutting.state" : "woodcutting.tree.NormalTree"));
    ASSERT_TRUE(StepUntil([] { return !draw::Gliding(); }, 3.0));
    StepFor(0.6);
    EXPECT_LE(DrawnOver(1.0), 5) << "at rest once stopped";
}

}  // namespace
}  // namespace ag::test
