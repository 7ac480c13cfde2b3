// When a desktop window counts as in the background (the game pauses and
// catches up on return) and when it keeps playing.
#include <gtest/gtest.h>

#include "app/GameWindow.h"

namespace ag {
namespace {

TEST(WindowBackground, MinimizedOrHiddenPausesAndAWindowWithoutFocusPlaysOnUnlessAsked) {
    const struct {
        bool minimized, hidden, focusLost, pauseOnFocusLoss, background;
    } cases[] = {
        {false, false, false, false, false},
        {false, false, true, false, false},  // beside other work: keeps playing
        {false, false, true, true, true},    // the setting off: pauses as on a phone
        {true, false, false, false, true},
        {true, false, true, false, true},
        {false, true, false, false, true},
        {false, true, true, true, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameWindow::InBackground(c.minimized, c.hidden, c.focusLost, c.pauseOnFocusLoss), c.background)
            << c.minimized << c.hidden << c.focusLost << c.pauseOnFocusLoss;
}

}  // namespace
}  // namespace ag
