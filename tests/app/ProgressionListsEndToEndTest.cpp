// The four progression lists opened from their buttons on each skill screen
// that has them, drawn offscreen; a picture of each list on the woodcutting
// screen goes to <build>/screenshots/list-<view>.png.
#include <gtest/gtest.h>

#include <string>

#include "EndToEndFixture.h"
#include "ui/UIViewManager.h"

namespace ag {
namespace {

using ProgressionListsEndToEnd = test::EndToEndTest;

struct ListButton {
    const char* button;
    const char* view;
};
constexpr ListButton kLists[] = {
    {"skill.mastery", "MasteryLevel"},
    {"skill.unlocks", "SkillLevelUnlocked"},
    {"skill.useproficiency", "UseProficiency"},
    {"skill.checkpoint", "ProficiencyCheckPoint"},
};

TEST_F(ProgressionListsEndToEnd, EachListOpensFromItsButtonOnEverySkillScreenAndCloses) {
    GameSession session;
    ASSERT_TRUE(session.Boot(Options()));
    ASSERT_TRUE(WaitVisible(session, "menu.woodcutting", 5.0));
    const char* const screens[] = {"woodcutting", "fishing", "mining", "firemaking", "smithing", "cooking", "farming"};
    int opened = 0;
    for (const char* screen : screens) {
        SCOPED_TRACE(screen);
        const std::string menu = std::string("menu.") + screen;
        ASSERT_TRUE(WaitVisible(session, menu.c_str()));
        ClickWidget(session, menu.c_str());
        ASSERT_TRUE(WaitVisible(session, "top.lobby"));
        StepFor(session, 0.3);
        for (const ListButton& list : kLists) {
            SCOPED_TRACE(list.view);
            // A skill without checkpoints (or mastery) shows no button for that list.
            if (!Visible(list.button)) continue;
            ClickWidget(session, list.button);
            const std::string close = std::string(list.view) + ".close2";
            ASSERT_TRUE(WaitVisible(session, close.c_str()));
            EXPECT_EQ(UIViewManager::Top()->ViewName, list.view);
            if (std::string(screen) == "woodcutting") Shot(session, std::string("list-") + list.view + ".png");
            ClickWidget(session, close.c_str());
            ASSERT_TRUE(StepUntil(session, [] { return UIViewManager::IsEmpty(); }, 1.0));
            StepFor(session, 0.3);  // past the click's quiet period
            ++opened;
        }
        ClickWidget(session, "top.lobby");
        StepFor(session, 0.5);
    }
    EXPECT_GE(opened, 7 * 3);

    // The combat screen, the bank and the shop have no pool to spend and no mastery.
    for (const char* button : {"menu.attack", "top.inventory", "top.shop"}) {
        SCOPED_TRACE(button);
        if (!Visible(button)) ClickWidget(session, "top.menu");
        ASSERT_TRUE(WaitVisible(session, button));
        ClickWidget(session, button);
        ASSERT_TRUE(WaitVisible(session, "top.lobby"));
        StepFor(session, 0.3);
        for (const ListButton& list : kLists) EXPECT_FALSE(Visible(list.button)) << list.button;
    }
    session.Shutdown();
    EXPECT_EQ(session.ExitCode(), 0);
}

}  // namespace
}  // namespace ag
