// The developer panel in the real frame loop: F12 opens it, its offline test
// shows the offline reward view, F12 closes it; --developer opens it at start.
#include <SDL.h>
#include <gtest/gtest.h>

#include "EndToEndFixture.h"
#include "ui/UIViewManager.h"
#include "debug/SROptions.h"
#include "skills/SkillManager.h"
#include "ui/draw/DeveloperPanel.h"

namespace ag {
namespace {

class DeveloperPanelEndToEnd : public test::EndToEndTest {
protected:
    // Boots with --developer: the panel is open from the start.
    bool BootWithPanel(GameSession& session) {
        CommandLine options = Options();
        options.developer = true;
        return session.Boot(options);
    }
};

void PressF12() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_F12;
    e.key.keysym.scancode = SDL_SCANCODE_F12;
    SDL_PushEvent(&e);
}

TEST_F(DeveloperPanelEndToEnd, F12OpensThePanelAndItsOfflineTestShowsTheRewardView) {
    GameSession session;
    ASSERT_NO_FATAL_FAILURE(StartCuttingTheFirstTree(session));
    EXPECT_FALSE(Visible("dev.offlineTest"));
    PressF12();
    ASSERT_TRUE(WaitVisible(session, "dev.offlineTest"));
    Shot(session, "developer-panel.png");
    ClickWidget(session, "dev.offlineTest");
    ASSERT_TRUE(WaitVisible(session, "OfflineReward.close2"));
    ASSERT_NE(UIViewManager::Top(), nullptr);
    EXPECT_EQ(UIViewManager::Top()->ViewName, "OfflineReward");
    PressF12();
    session.Frame();
    session.Frame();
    EXPECT_FALSE(draw::DeveloperPanel::IsOpen());
    EXPECT_FALSE(Visible("dev.offlineTest"));
    session.Shutdown();
    EXPECT_EQ(session.ExitCode(), 0);
}

TEST_F(DeveloperPanelEndToEnd, TheDeveloperOptionOpensThePanelAtStart) {
    GameSession session;
    ASSERT_TRUE(BootWithPanel(session));
    ASSERT_TRUE(WaitVisible(session, "dev.addItem", 5.0));
    session.Shutdown();
    draw::DeveloperPanel::SetOpen(false);
}

// The skill box opens and stays open: experience goes to the skill chosen in it.
TEST_F(DeveloperPanelEndToEnd, TheSkillBoxChoosesTheSkillThatGetsTheExperience) {
    GameSession session;
    ASSERT_TRUE(BootWithPanel(session));
    ASSERT_TRUE(WaitVisible(session, "dev.skill", 5.0));
    ClickWidget(session, "dev.skill");
    StepFor(session, 0.3);
    ASSERT_TRUE(Visible("dev.skill.Fishing")) << "the skill box closed again";
    ClickWidget(session, "dev.skill.Fishing");
    ASSERT_NE(SROptions::Current(), nullptr);
    EXPECT_EQ(SROptions::Current()->SkillType(), SkillType::Fishing);
    StepFor(session, 0.3);
    const int32_t before = SkillManager::Instance().GetSkillLevel(SkillType::Fishing);
    ClickAfterQuiet(session, "dev.addSkillExp");
    EXPECT_GT(SkillManager::Instance().GetSkillLevel(SkillType::Fishing), before);
    session.Shutdown();
    draw::DeveloperPanel::SetOpen(false);
}

}  // namespace
}  // namespace ag
