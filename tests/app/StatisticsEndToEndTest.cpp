// The statistics popup after a few cuts, and the counts kept after a restart.
#include <gtest/gtest.h>

#include "EndToEndFixture.h"
#include "core/persistence/GameSettings.h"
#include "core/persistence/GameStatistics.h"
#include "skills/SkillManager.h"
#include "items/ItemManager.h"
#include "ui/UICanvas.h"
#include "util/LocalizeFormat.h"
#include "ui/UIViewManager.h"
#include "ui/views/woodcutting/UIViewWoodcutting.h"
#include "ui/widgets/SkillGoal.h"
#include "ui/views/settings/UIViewStatistics.h"

namespace ag::test {
namespace {

// Plays real game sessions and checks that the counts in GameStatistics reach the statistics
// popup, follow the game while it is open and survive a restart. Counts come in through actual
// cuts or through direct calls to the item and skill managers. They are read back from the view's
// rows and from the text and rectangles of the drawn widgets. The popup opens from the settings,
// so each test clicks through those first. Steps of game time between clicks and checks let the
// frame loop catch up.
class StatisticsEndToEnd : public EndToEndTest {};

TEST_F(StatisticsEndToEnd, AFewCutsShowInThePopupAndAreKept) {
    StatisticsRecord after;
    {
        GameSession session;
        StartCuttingTheFirstTree(session);
        // A log every 3 seconds.
        ASSERT_TRUE(StepUntil(session, [] {
            const auto& items = GameStatistics::Current().itemsGained;
            // The count comes first because at() throws for a key that is missing, as it is until
            // the first log is gained.
            return items.count("NormalLogs") && items.at("NormalLogs") >= 3;
        }, 15.0, 30));
        // The header's pace: 9 XP every 3 s.
        auto* screen = UICanvas::Get()->GetComponentInChildren<UIViewWoodcutting>(true);
        // Both pointers are checked here because the next lines read through them.
        ASSERT_TRUE(screen && screen->_skillGoal);
        // 3600 s / 3 s = 1,200 cuts an hour, times 9 XP = 10,800.
        EXPECT_EQ(screen->_skillGoal->textRate, "10,800 XP/h");
        // Three cuts gave 3 x 9 = 27 XP, and 27 + 53 puts level 2 at 80 XP.
        EXPECT_EQ(screen->_skillGoal->textNeeded, "53 XP to level 2");
        EXPECT_FALSE(screen->_skillGoal->textTime.empty());
        // The condition is never true, so this runs the full 0.3 s and outlasts the quarter second
        // in which a second click is dropped.
        StepUntil(session, [] { return false; }, 0.3);
        ClickWidget(session, "top.settings");
        ASSERT_TRUE(WaitVisible(session, "settings.stats"));
        StepUntil(session, [] { return false; }, 0.3);
        ClickWidget(session, "settings.stats");
        ASSERT_TRUE(WaitVisible(session, "statistics.rows"));
        auto* view = UIViewManager::GetView<UIViewStatistics>(UIViewStatistics::kViewName);
        ASSERT_NE(view, nullptr);
        bool woodcutting = false, logs = false;
        for (const auto& row : view->rows) {
            // The value must be exactly 3 although the wait above accepts more, so the popup has
            // to be read before a fourth cut finishes.
            woodcutting = woodcutting || ((row.name == "  Woodcutting" || row.name == "Woodcutting") && row.value == "3");
            logs = logs || (row.name.find("Logs") != std::string::npos && row.value == "3");
        }
        EXPECT_TRUE(woodcutting);
        EXPECT_TRUE(logs);
        // Three cuts of 3 s each take 9 s of play.
        EXPECT_GT(GameStatistics::Current().secondsPlayed, 9.0);
        Shot(session, "statistics.png");
        // Closing it goes back to the settings below.
        ClickWidget(session, "Statistics.close");
        EXPECT_TRUE(WaitVisible(session, "settings.stats"));
        session.Shutdown();
        // Copied after the shutdown and before ResetGame, so it holds the first session's final
        // counts for the comparison below.
        after = GameStatistics::Current();
    }
    ResetGame();
    GameSession session;
    ASSERT_TRUE(session.Boot(Options()));
    // The limit of 1 s is shorter than one 3 s cut, so waiting for the loaded counts leaves little
    // room for new ones.
    ASSERT_TRUE(StepUntil(session, [] { return GameStatistics::Current().actions.count("Woodcutting") > 0; }, 1.0));
    EXPECT_EQ(GameStatistics::Current().actions, after.actions);
    EXPECT_EQ(GameStatistics::Current().itemsGained, after.itemsGained);
    session.Shutdown();
}

// At the largest text size: the popup follows the counts while it is open, and
// the highest level's long value is shown whole inside the list.
TEST_F(StatisticsEndToEnd, TheOpenPopupFollowsTheCountsAndShowsTheHighestLevelWhole) {
    GameSession session;
    ASSERT_TRUE(session.Boot(Options()));
    // Set after Boot, which loads the stored settings.
    GameSettings::Current().textSize = GameSettings::MaxTextSize;
    ASSERT_TRUE(WaitVisible(session, "top.settings", 5.0));
    // Gives the highest level row a real value, so that it does not show the Stats_None text
    // checked for below.
    SkillManager::Instance().AddExp(SkillType::Woodcutting, 5000);
    ClickAfterQuiet(session, "top.settings");
    ASSERT_TRUE(WaitVisible(session, "settings.stats"));
    ClickAfterQuiet(session, "settings.stats");
    ASSERT_TRUE(WaitVisible(session, "statistics.rows"));
    StepFor(session, 0.5);

    draw::UiAutomation& ui = draw::UiAutomation::Instance();
    const std::string highest = "statistics.value." + LocalizeFormat("Stats_HighestLevel");
    const auto list = ui.RectOf("statistics.rows");
    const auto value = ui.RectOf(highest);
    // A rectangle is there only for a drawn widget, so both are checked before they are read.
    ASSERT_TRUE(list && value) << highest;
    const auto name = ui.RectOf("statistics.name." + LocalizeFormat("Stats_HighestLevel"));
    ASSERT_TRUE(name);
    // Too long for the name's line at this size: on its own line, inside the list.
    EXPECT_GE(value->min.y, name->max.y - 1.0f) << "the value is cut beside its name";
    EXPECT_GE(value->min.x, list->min.x);
    EXPECT_NE(ui.TextOf(highest).value_or(""), LocalizeFormat("Stats_None"));

    const std::string played = "statistics.value." + LocalizeFormat("Stats_TimePlayed");
    const std::string before = ui.TextOf(played).value_or("");
    ItemManager::Instance().AddItem(ItemType::NormalLogs, 7);
    StepFor(session, 2.2);
    EXPECT_NE(ui.TextOf(played).value_or(""), before) << "the time played stood still";
    auto* view = UIViewManager::GetView<UIViewStatistics>(UIViewStatistics::kViewName);
    ASSERT_NE(view, nullptr);
    bool logs = false;
    // No tree is cut in this test, so the 7 logs added above are the whole count.
    for (const auto& row : view->rows) logs = logs || (row.name.find("Logs") != std::string::npos && row.value == "7");
    EXPECT_TRUE(logs) << "the gained logs are not listed";
    Shot(session, "statistics-live.png");
    session.Shutdown();
    GameSettings::Current().textSize = 100;
}

}  // namespace
}  // namespace ag::test
