// Scripts played in-process in an offscreen session, where the test can open
// a popup the menus do not reach yet: its texts are read by expect-text,
// Escape closes it without confirming, a click on its OK button confirms.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/GameSession.h"
#include "app/ScriptRun.h"
#include "support/GameFixture.h"
#include "ui/UIViewManager.h"
#include "ui/draw/UiAutomation.h"
#include "ui/screens/ScreenManager.h"
#include "ui/views/common/UIViewCheck.h"
#include "ui/views/offline/UIViewOfflineReward.h"
#include "util/LocalizeFormat.h"

namespace ag {
namespace {

namespace fs = std::filesystem;

class ScriptPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder; the removal below clears what an earlier process with the same id left.
        dir = fs::temp_directory_path() / ("ashgrove-script-play-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        test::ResetGame();
        CommandLine options;
        options.dataDir = dir.string();
        options.offscreen = true;
        ASSERT_TRUE(session.Boot(options));
        ASSERT_EQ(Play("wait-for menu.woodcutting").status, 0);
    }
    void TearDown() override {
        // The session ends before its data folder is deleted, because it was booted on that
        // folder.
        session.Shutdown();
        test::ResetGame();
        fs::remove_all(dir);
    }

    ScriptPlay Play(const std::string& text) {
        const ScriptParse parsed = ParseScript(text, "play.txt");
        EXPECT_TRUE(parsed.script) << parsed.error;
        if (!parsed.script) return {2, false, parsed.error};
        return PlayScript(session, *parsed.script);
    }
    void ShowCheck() {
        CheckArgs args;
        args.onOK = [this] { ++confirmed; };
        args.descTerm = "Announce_LackProficiency";
        ASSERT_NE(UIViewManager::ShowView("Check", std::move(args)), nullptr);
    }

    fs::path dir;
    GameSession session;
    int confirmed = 0;
};

TEST_F(ScriptPlayTest, EscapeClosesThePopupWithoutConfirming) {
    ShowCheck();
    // The text is looked up, not written out, so the test follows the wording. It goes into the
    // script unquoted, so it must hold no quote, comment sign or line break.
    const std::string desc = LocalizeFormat("Announce_LackProficiency");
    const ScriptPlay played = Play("wait-for Check.ok 1\n"
                                   "expect-text Check.desc " + desc + "\n"
                                   "expect-text Check.ok OK\n"
                                   "expect-text Check.close2 Cancel\n"
                                   "key escape\n"
                                   "wait 0.5\n");
    EXPECT_EQ(played.status, 0);
    // The script has no quit line: running out of lines also gives status 0, and only this flag
    // tells the two endings apart.
    EXPECT_FALSE(played.quit);
    EXPECT_FALSE(draw::UiAutomation::Instance().IsVisible("Check.ok"));
    EXPECT_TRUE(draw::UiAutomation::Instance().IsVisible("menu.woodcutting"));
    EXPECT_EQ(confirmed, 0);
}

TEST_F(ScriptPlayTest, AClickOnOkConfirmsAndQuitEndsThePlay) {
    ShowCheck();
    // The last click is a probe: if it were played after quit it would open woodcutting, and the
    // check for the lobby screen below would fail.
    const ScriptPlay played = Play("wait-for Check.ok 1\nclick Check.ok\nwait 0.5\nquit\nclick menu.woodcutting\n");
    EXPECT_EQ(played.status, 0);
    EXPECT_TRUE(played.quit);
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(draw::UiAutomation::Instance().IsVisible("Check.ok"));
    EXPECT_EQ(ScreenManager::GetScreenType(), ScreenType::Lobby) << "a line after quit was played";
}

// The popup places itself by its height in the frame before: in its first
// frame it stands elsewhere. What wait-for sees is where a click lands.
TEST_F(ScriptPlayTest, AClickInTheFrameAPopupFirstShowsReachesItsButton) {
    auto record = std::make_shared<DataOfflineReward>(static_cast<int32_t>(SkillType::Woodcutting), 600.0f);
    record->skillList.push_back({static_cast<int32_t>(SkillType::Woodcutting), 1200, 1, 12});
    for (ItemType item : {ItemType::NormalLogs, ItemType::OakLogs, ItemType::WillowLogs, ItemType::TeakLogs})
        record->rewardList.Set(item, int32_t{40});
    ASSERT_NE(UIViewManager::ShowView(UIViewOfflineReward::kViewName, OfflineRewardArgs{record}), nullptr);
    const ScriptPlay played = Play("wait-for OfflineReward.close2\nclick OfflineReward.close2\nwait 0.5\n");
    EXPECT_EQ(played.status, 0);
    EXPECT_FALSE(draw::UiAutomation::Instance().IsVisible("OfflineReward.close2"));
    EXPECT_EQ(UIViewManager::Top(), nullptr);
}

// A click aimed at a widget still moving (the bottom menu sliding open) waits
// until it rests and then presses; it never passes on the outcome of the
// click before it.
TEST_F(ScriptPlayTest, AClickOnAWidgetStillMovingPressesItOnceItRests) {
    const ScriptPlay played = Play("click menu.woodcutting\nwait-for woodcutting.tree.NormalTree\n"
                                   "click top.menu\nclick menu.fishing\nwait 0.5\n");
    EXPECT_EQ(played.status, 0) << played.failure;
    EXPECT_TRUE(draw::UiAutomation::Instance().IsVisible("fishing.area"));
}

// A popup at rest stays on its pixels frame after frame (a panel of an odd
// height once stood half a pixel off and moved by a pixel every few frames),
// at every text size the settings offer on the way up, and its X closes it.
TEST_F(ScriptPlayTest, APopupAtRestStaysOnItsPixelsAndItsCloseButtonClosesIt) {
    const auto& ui = draw::UiAutomation::Instance();
    ASSERT_EQ(Play("click top.settings\nwait 1\n").status, 0);
    for (int size = 0; size < 6; ++size) {
        const auto rested = ui.RectOf("Settings.close");
        ASSERT_TRUE(rested);
        for (int look = 0; look < 40; ++look) {
            ASSERT_EQ(Play("wait 0.05\n").status, 0);
            const auto now = ui.RectOf("Settings.close");
            ASSERT_TRUE(now) << "text size step " << size << ", look " << look;
            ASSERT_EQ(now->min.y, rested->min.y) << "text size step " << size << ", look " << look;
        }
        ASSERT_EQ(Play("click settings.textsize.up\nwait 1\n").status, 0);
    }
    const ScriptPlay played = Play("click Settings.close\nwait 0.5\n");
    EXPECT_EQ(played.status, 0) << played.failure;
    EXPECT_FALSE(ui.IsVisible("Settings.close"));
    EXPECT_EQ(UIViewManager::Top(), nullptr);
}

TEST_F(ScriptPlayTest, AClickOnAWidgetUnderAPopupFailsItsLine) {
    ShowCheck();
    testing::internal::CaptureStderr();
    const ScriptPlay played = Play("wait-for Check.ok 1\nexpect-visible menu.woodcutting\nclick menu.woodcutting\n"
                                   "wait 0.5\n");
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(played.status, 1);
    EXPECT_NE(printed.find("play.txt:3: click menu.woodcutting: the press reached nothing"), std::string::npos)
        << printed;
    EXPECT_EQ(played.failure.rfind("play.txt:3: click menu.woodcutting: the press reached nothing", 0), 0u)
        << played.failure;
    EXPECT_EQ(ScreenManager::GetScreenType(), ScreenType::Lobby);
    EXPECT_TRUE(draw::UiAutomation::Instance().IsVisible("Check.ok"));
}

// The page plays a script one step per animation frame: each step passes
// exactly one frame, lines that need none are played in the same step, and
// the end (here a failing line) is told once.
TEST_F(ScriptPlayTest, EachStepPassesOneFrame) {
    const ScriptParse parsed = ParseScript("expect-visible menu.woodcutting\nwait 0.5\nkey escape\n"
                                           "expect-visible nothing.here\nwait 1\n", "step.txt");
    ASSERT_TRUE(parsed.script) << parsed.error;
    ScriptPlayer player(session, *parsed.script);
    const double frame = 1.0 / CommandLine().fps;
    int steps = 0;
    testing::internal::CaptureStderr();
    for (double before = session.FrameTime(); player.Step(); before = session.FrameTime(), ++steps)
        ASSERT_NEAR(session.FrameTime() - before, frame, 1e-9) << "step " << steps;
    testing::internal::GetCapturedStderr();
    // Half a second of frames, then the two of the key.
    EXPECT_NEAR(steps, 0.5 / frame + 2, 1);
    EXPECT_FALSE(player.Step());
    EXPECT_EQ(player.Result().status, 1);
    EXPECT_EQ(player.Result().failure, "step.txt:4: expect-visible nothing.here: not drawn");
}

}  // namespace
}  // namespace ag
