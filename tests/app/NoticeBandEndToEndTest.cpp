// Notices while a task runs, on the screens a player visits meanwhile: each
// notice shows its whole text and covers no control or value of the screen.
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <string>
#include <vector>

#include "EndToEndFixture.h"
#include "core/persistence/GameSettings.h"
#include "core/persistence/SaveStatus.h"
#include "platform/StoreFault.h"
#include "ui/notices/SaveFailureNotice.h"
#include "ui/draw/UiDraw.h"

namespace ag {
namespace {

using NoticeBandEndToEnd = test::EndToEndSessionTest;

bool Overlap(const draw::WidgetRect& a, const draw::WidgetRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// Steps until a notice `id` has grown in, then holds every notice against
// every other widget drawn; returns the notice's rectangle.
draw::WidgetRect CheckNotice(GameSession& session, const std::string& id, const std::string& screen) {
    draw::UiAutomation& ui = draw::UiAutomation::Instance();
    const double until = session.FrameTime() + 8.0;
    while (!ui.IsVisible(id) && session.FrameTime() < until) session.Frame();
    EXPECT_TRUE(ui.IsVisible(id)) << screen << ": no " << id;
    for (int i = 0; i < 36; ++i) session.Frame();  // grown in, not yet fading
    std::vector<std::string> notices, others;
    for (const std::string& shown : ui.VisibleIds()) (shown.starts_with("notice.") ? notices : others).push_back(shown);
    for (const std::string& notice : notices)
        for (const std::string& other : others)
            EXPECT_FALSE(Overlap(*ui.RectOf(notice), *ui.RectOf(other))) << screen << ": " << notice << " covers " << other;
    return ui.RectOf(id).value_or(draw::WidgetRect{});
}

TEST_F(NoticeBandEndToEnd, NoticesFitTheirTextAndCoverNoWidgetOnAnyScreenVisitedWhileCutting) {
    Boot();
    ASSERT_TRUE(WaitVisible("menu.woodcutting", 5.0));
    ClickWidget("menu.woodcutting");
    ASSERT_TRUE(WaitVisible("woodcutting.tree.NormalTree"));
    ClickWidget("woodcutting.tree.NormalTree");
    CheckNotice(session, "notice.reward.NormalLogs", "woodcutting");

    for (const char* screen : {"top.shop", "top.inventory"}) {
        ClickAfterQuiet(screen);
        CheckNotice(session, "notice.reward.NormalLogs", screen);
    }
    ClickAfterQuiet("top.lobby");
    ASSERT_TRUE(WaitVisible("menu.firemaking"));
    CheckNotice(session, "notice.reward.NormalLogs", "lobby");

    // The longest announcement of the screen: it was cut by a fixed width.
    ClickAfterQuiet("menu.firemaking");
    ASSERT_TRUE(WaitVisible("firemaking.bonfire"));
    ClickAfterQuiet("firemaking.bonfire");
    const draw::WidgetRect rect = CheckNotice(session, "notice.announce", "firemaking");
    const float canvasLeft = draw::CurrentCanvasLayout().origin.x;
    EXPECT_GT(rect.max.x - rect.min.x, draw::Px(360.0f)) << "as wide as its text";
    EXPECT_GE(rect.min.x, canvasLeft);
    EXPECT_LE(rect.max.x, canvasLeft + draw::Px(draw::kCanvasWidth));
    Shot("notice-band.png");
}

// The bar of failing saves takes the notices' band: the first line under it
// stays readable on the lobby and on a skill screen, at the normal and the
// largest text size.
TEST_F(NoticeBandEndToEnd, TheFailingSaveBarCoversNoWidgetOfTheLobbyOrASkillScreen) {
    Boot();
    ASSERT_TRUE(WaitVisible("menu.woodcutting", 5.0));
    for (const char* screen : {"lobby", "woodcutting"}) {
        if (std::string(screen) == "woodcutting") {
            ClickAfterQuiet("menu.woodcutting");
            ASSERT_TRUE(WaitVisible("woodcutting.goal"));
        }
        for (const int textSize : {100, GameSettings::MaxTextSize}) {
            SCOPED_TRACE(textSize);
            GameSettings::Current().textSize = textSize;
            // Told again each time: a retry that lands takes the bar away.
            SaveStatus::ReportFailure(StoreFault::Full, "no room");
            CheckNotice(session, SaveFailureNotice::kWidgetId, screen);
            Shot(std::string("save-failed-band-") + screen + "-" + std::to_string(textSize) + ".png");
        }
        GameSettings::Current().textSize = 100;
    }
}

// Where a window's draw list comes in the frame's drawing; -1 when not drawn.
int DrawOrder(const char* window) {
    const ImGuiWindow* found = ImGui::FindWindowByName(window);
    const ImDrawData* data = ImGui::GetDrawData();
    if (!found || !data) return -1;
    for (int i = 0; i < data->CmdListsCount; ++i)
        if (data->CmdLists[i] == found->DrawList) return i;
    return -1;
}

// A popup dims the whole game under it: notices arriving while it is open
// are drawn under its dimming, never over it.
TEST_F(NoticeBandEndToEnd, NoticesArrivingUnderAPopupAreDrawnBelowItsDimming) {
    Boot();
    ASSERT_TRUE(WaitVisible("menu.woodcutting", 5.0));
    ClickWidget("menu.woodcutting");
    ASSERT_TRUE(WaitVisible("woodcutting.tree.NormalTree"));
    ClickWidget("woodcutting.tree.NormalTree");
    ClickAfterQuiet("top.settings");
    ASSERT_TRUE(WaitVisible("settings.textsize.up"));
    int framesWithBoth = 0;
    for (int i = 0; i < 60 * 8; ++i) {
        session.Frame();
        const int notices = DrawOrder("##notices");
        const int popup = DrawOrder("##popup.Settings");
        ASSERT_GE(popup, 0);
        if (notices < 0) continue;
        ++framesWithBoth;
        ASSERT_LT(notices, popup) << "frame " << i;
    }
    EXPECT_GT(framesWithBoth, 0) << "no notice arrived under the popup";
    Shot("notice-under-popup.png");
}

}  // namespace
}  // namespace ag
