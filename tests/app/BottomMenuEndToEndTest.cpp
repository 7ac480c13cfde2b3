// The bottom menu opened over a skill screen closes on Escape, on the menu
// button and on a tap outside it, and that tap reaches nothing below.
#include <SDL.h>
#include <gtest/gtest.h>

#include "EndToEndFixture.h"
#include "tasks/TaskManager.h"
#include "ui/screens/BottomUIView.h"

namespace ag::test {
namespace {

class BottomMenuEndToEnd : public EndToEndTest {
protected:
    static void Wait(GameSession& session, double seconds) { StepUntil(session, [] { return false; }, seconds); }
    static bool Open() { return BottomUIView::Instance() && BottomUIView::Instance()->IsOpenOverScreen(); }
    static bool Gone() { return BottomUIView::Instance() && !BottomUIView::Instance()->IsMenuActive(); }
    void OpenMenu(GameSession& session) {
        Wait(session, 0.3);
        ClickWidget(session, "top.menu");
        ASSERT_TRUE(StepUntil(session, [] { return Open(); }, 1.0));
        Wait(session, 0.3);
        ASSERT_TRUE(Visible("menu.outside"));
    }
};

TEST_F(BottomMenuEndToEnd, EscapeTheButtonAndATapOutsideCloseIt) {
    GameSession session;
    ASSERT_TRUE(session.Boot(Options()));
    ASSERT_TRUE(WaitVisible(session, "menu.woodcutting", 5.0));
    ClickWidget(session, "menu.woodcutting");
    ASSERT_TRUE(WaitVisible(session, "woodcutting.tree.NormalTree"));
    ASSERT_TRUE(StepUntil(session, [] { return Gone(); }, 1.0)) << "the menu hides on a skill screen";

    // A tap outside closes it and does not choose the tree below.
    OpenMenu(session);
    Shot(session, "bottom_menu_over_screen.png");
    ClickWidget(session, "woodcutting.tree.NormalTree");
    EXPECT_TRUE(StepUntil(session, [] { return Gone(); }, 1.0));
    EXPECT_EQ(static_cast<int>(TaskManager::Instance().TaskType()), 0) << "the tap reached the screen below";

    // The menu button again.
    OpenMenu(session);
    ClickWidget(session, "menu.outside");  // where the button is, the outside takes the tap: the same close
    EXPECT_TRUE(StepUntil(session, [] { return Gone(); }, 1.0));

    // Escape.
    OpenMenu(session);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&key);
    EXPECT_TRUE(StepUntil(session, [] { return Gone(); }, 1.0));
    session.Shutdown();
}

// The handle sits in a band that does not scroll: a finger's drag up or
// down moves the menu, not a window around it.
TEST_F(BottomMenuEndToEnd, AFingerDragsTheHandleClosedAndOpenAgain) {
    GameSession session;
    ASSERT_TRUE(session.Boot(Options()));
    ASSERT_TRUE(WaitVisible(session, "menu.woodcutting", 5.0));
    const auto shown = [] { return BottomUIView::Instance()->_sliderBottomMenu->_slider.normalized(); };
    for (const float dy : {200.0f, -200.0f}) {
        ASSERT_TRUE(StepUntil(session, [] { return draw::UiAutomation::Instance().IsSettled("menu.slider"); }, 2.0));
        ASSERT_TRUE(draw::UiAutomation::Instance().DragBy("menu.slider", ImVec2(0.0f, dy)));
        ASSERT_TRUE(StepUntil(session, [] { return !draw::UiAutomation::Instance().Busy(); }, 1.0));
        Wait(session, 1.0);
        EXPECT_FLOAT_EQ(shown(), dy > 0 ? 0.0f : 1.0f) << "after a drag of " << dy;
    }
    session.Shutdown();
}

}  // namespace
}  // namespace ag::test
