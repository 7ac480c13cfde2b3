// The settings popup in the real frame loop: text size and count style
// seen on screen and kept after a restart; a save pasted into the popup
// replaces the live game, an unreadable one is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "EndToEndFixture.h"
#include "core/persistence/GameSettings.h"
#include "core/persistence/SaveBackups.h"
#include "core/persistence/UserDataJson.h"
#include "core/persistence/UserDataManager.h"
#include "items/ItemManager.h"
#include "ui/UICanvas.h"
#include "ui/draw/UiDraw.h"
#include "ui/UIViewManager.h"
#include "ui/notices/ToastNotice.h"
#include "ui/views/common/UIViewCheck.h"
#include "ui/views/settings/UIViewSettings.h"

namespace ag::test {
namespace {

// Clicks through the settings popup in whole sessions and checks both the popup's own fields and
// the state behind it. The first test changes two settings, ends the session, resets the state in
// memory and boots again to see them come back. The second pastes save text and tells by the
// address and the JSON of the live container whether it was replaced. StepUntil with a condition
// that is never true serves as a plain delay, mainly to space out clicks.
class SettingsEndToEnd : public EndToEndTest {
protected:
    void OpenSettings(GameSession& session) {
        ASSERT_TRUE(WaitVisible(session, "top.settings", 5.0));
        // A click within a quarter second of the last one is dropped.
        StepUntil(session, [] { return false; }, 0.3);
        ClickWidget(session, "top.settings");
        ASSERT_TRUE(WaitVisible(session, "settings.textsize.up"));
    }
    // Clicks, then waits out the quarter second in which a repeated click is dropped.
    static void ClickSlowly(GameSession& session, const char* id) {
        ClickWidget(session, id);
        StepUntil(session, [] { return false; }, 0.3);
    }
    // Looks the popup up on each call, so no test holds a pointer across a restart or an import.
    // Call it only once OpenSettings has succeeded, since the callers use the result without a
    // null check.
    static UIViewSettings* View() { return UIViewManager::GetView<UIViewSettings>(UIViewSettings::kViewName); }
};

TEST_F(SettingsEndToEnd, TextSizeAndShortNumbersShowAndStayAfterARestart) {
    {
        GameSession session;
        ASSERT_TRUE(session.Boot(Options()));
        ASSERT_TRUE(WaitVisible(session, "menu.woodcutting", 5.0));
        ItemManager::Instance().AddItem(ItemType::NormalLogs, 12'344);
        OpenSettings(session);
        for (int i = 0; i < 3; ++i) ClickSlowly(session, "settings.textsize.up");
        ClickSlowly(session, "settings.numbers.short");
        EXPECT_EQ(View()->textSize, 130);
        EXPECT_TRUE(View()->shortNumbers);
        Shot(session, "settings.png");
        // At 130 % the popup still fits the canvas at other window shapes.
        AtWindowSizes(session, {{720, 960}, {540, 1200}}, [](int w, int h) {
            const draw::CanvasLayout& layout = draw::CurrentCanvasLayout();
            for (const char* id : {"settings.music", "settings.textsize.up", "settings.paste", "settings.import"}) {
                const auto rect = draw::UiAutomation::Instance().RectOf(id);
                ASSERT_TRUE(rect) << id << " at " << w << "x" << h;
                EXPECT_TRUE(rect->min.x >= layout.origin.x - 1 && rect->min.y >= layout.origin.y - 1 &&
                            rect->max.x <= layout.origin.x + layout.size.x + 1 &&
                            rect->max.y <= layout.origin.y + layout.size.y + 1)
                    << id << " leaves the canvas at " << w << "x" << h;
            }
        });
        ClickWidget(session, "Settings.close");

        // A cut log's notice counts the stack in the short style.
        ClickWidget(session, "menu.woodcutting");
        ASSERT_TRUE(WaitVisible(session, "woodcutting.tree.NormalTree"));
        ClickWidget(session, "woodcutting.tree.NormalTree");
        auto* notices = UICanvas::Get()->GetComponentInChildren<ToastNotice>(true);
        ASSERT_NE(notices, nullptr);
        auto cutNotice = [&] {
            for (const ToastNoticeItem* item : notices->Notices())
                if (item->_txtReward.text == "+1 (12.3k)") return true;
            return false;
        };
        EXPECT_TRUE(StepUntil(session, cutNotice, 10.0, 10));
        StepUntil(session, [] { return false; }, 0.6);
        Shot(session, "settings_text_130_short.png");
        session.Shutdown();
    }
    ResetGame();
    EXPECT_EQ(GameSettings::Current(), GameSettings{});
    GameSession session;
    ASSERT_TRUE(session.Boot(Options()));
    // Started again at once: the catch-up finishes no cut and opens no popup.
    ASSERT_TRUE(WaitVisible(session, "top.shop", 5.0));
    StepUntil(session, [] { return false; }, 0.5);
    EXPECT_FALSE(Visible("OfflineReward.close"));
    OpenSettings(session);
    EXPECT_EQ(GameSettings::Current().textSize, 130);
    EXPECT_EQ(GameSettings::Current().numberStyle, NumberStyle::Short);
    EXPECT_EQ(View()->textSize, 130);
    Shot(session, "settings_after_restart.png");
    session.Shutdown();
}

TEST_F(SettingsEndToEnd, APastedSaveReplacesTheLiveGameAndAnUnreadableOneIsRefused) {
    GameSession session;
    ASSERT_TRUE(session.Boot(Options()));
    ASSERT_TRUE(WaitVisible(session, "menu.woodcutting", 5.0));
    UserDataContainer* live = UserDataManager::GetData();
    ASSERT_NE(live, nullptr);
    // Gold, to see it counted as everywhere else ("12,345").
    ItemManager::Instance().AddItem(ItemType::Gold, 12345);
    const std::string before = UserDataJson::Write(*live);
    std::string renamed = before;
    const std::string name = "\"UserName\":{\"Value\":\"\"";
    ASSERT_EQ(renamed.find(name), 1u);
    renamed.replace(1, name.size(), "\"UserName\":{\"Value\":\"Rowan\"");

    OpenSettings(session);
    // An empty or blank box asks for a save instead of reporting the reader's error.
    for (const char* blank : {"", " \n\t"}) {
        View()->pasteText = blank;
        ClickSlowly(session, "settings.import");
        EXPECT_TRUE(View()->statusIsError);
        EXPECT_EQ(View()->status, "Paste an exported save into the box first.");
    }
    View()->pasteText = before.substr(0, 40);
    ClickWidget(session, "settings.import");
    EXPECT_TRUE(View()->statusIsError);
    EXPECT_NE(View()->status.find("JSON"), std::string::npos) << View()->status;
    Shot(session, "settings_import_refused.png");
    EXPECT_EQ(UserDataManager::GetData(), live) << "a refused text leaves the live game alone";
    EXPECT_EQ(UserDataJson::Write(*live), before);
    EXPECT_TRUE(SaveBackups::List(*UserDataManager::Store()).empty());

    // An accepted text is shown beside the live game and asked about; a
    // cancel changes nothing.
    StepUntil(session, [] { return false; }, 0.3);
    View()->pasteText = renamed;
    ClickWidget(session, "settings.import");
    ASSERT_TRUE(WaitVisible(session, "Check.ok"));
    auto* check = UIViewManager::GetView<UIViewCheck>("Check");
    ASSERT_NE(check, nullptr);
    EXPECT_NE(check->_textDesc.find("Replace your game (total level 20, 12,345 gold,"), std::string::npos)
        << check->_textDesc;
    EXPECT_NE(check->_textDesc.find("with the pasted save (total level 20, 12,345 gold, last played"), std::string::npos)
        << check->_textDesc;
    Shot(session, "settings_import_confirm.png");
    ClickAfterQuiet(session, "Check.close2");
    StepFor(session, 0.5);
    EXPECT_EQ(UserDataManager::GetData(), live);
    EXPECT_EQ(View()->pasteText, renamed) << "the pasted text stays for another try";

    ClickAfterQuiet(session, "settings.import");
    ASSERT_TRUE(WaitVisible(session, "Check.ok"));
    ClickAfterQuiet(session, "Check.ok");
    // The replaced game is told by its name: a new document may sit at the
    // address the old one was freed from.
    const auto named = [](const std::string& name) {
        return [name] {
            const UserDataContainer* data = UserDataManager::GetData();
            return data && data->UserName->Value() == std::optional<std::string>(name);
        };
    };
    ASSERT_TRUE(StepUntil(session, named("Rowan"), 2.0));
    ASSERT_TRUE(WaitVisible(session, "menu.woodcutting", 5.0));
    ASSERT_NE(UserDataManager::GetData(), nullptr);
    EXPECT_EQ(UserDataManager::GetData()->UserName->Value(), std::optional<std::string>("Rowan"));
    // The settings list the backups (newest first: the one before the
    // imported game's catch-up, then the one the import kept); restoring the
    // import's undoes it.
    OpenSettings(session);
    const auto& rows = View()->backups;
    const auto kept = std::find_if(rows.begin(), rows.end(), [](const auto& row) { return row->label.ends_with("import"); });
    ASSERT_NE(kept, rows.end());
    Shot(session, "settings_backups.png");
    ClickAfterQuiet(session, (*kept)->restore.id);
    ASSERT_TRUE(WaitVisible(session, "Check.ok"));
    // The import built a new canvas: the question is a new view.
    check = UIViewManager::GetView<UIViewCheck>("Check");
    ASSERT_NE(check, nullptr);
    EXPECT_NE(check->_textDesc.find("with the backup of"), std::string::npos) << check->_textDesc;
    ClickAfterQuiet(session, "Check.ok");
    ASSERT_TRUE(StepUntil(session, named(""), 2.0));
    ASSERT_TRUE(WaitVisible(session, "menu.woodcutting", 5.0));
    EXPECT_EQ(UserDataManager::GetData()->UserName->Value(), std::optional<std::string>(""));
    bool keptForRestore = false;
    for (const auto& b : SaveBackups::List(*UserDataManager::Store())) keptForRestore |= b.reason == "restore";
    EXPECT_TRUE(keptForRestore);
    session.Shutdown();
    EXPECT_EQ(session.ExitCode(), 0);
}

// A platform with its own ways (the page's download and text field): the
// export is offered with the stored document and writes no file in the
// folder; the import button asks the platform while the paste box is empty
// and reads the box when it holds text.
TEST_F(SettingsEndToEnd, APlatformsOwnTransferGetsTheExportAndIsAskedForAnImport) {
    std::vector<std::pair<std::string, std::string>> offered;
    int asked = 0;
    UIViewSettings::SetTransfer({[&](const std::string& name, const std::string& text) { offered.emplace_back(name, text); },
                                 [&] { ++asked; }});
    GameSession session;
    ASSERT_TRUE(session.Boot(Options()));
    ASSERT_TRUE(WaitVisible(session, "menu.woodcutting", 5.0));
    OpenSettings(session);
    ClickSlowly(session, "settings.export");
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0].second, UserDataManager::Store()->Get(UserDataManager::StorageKey));
    EXPECT_TRUE(offered[0].first.starts_with("ashgrove-save-") && offered[0].first.ends_with(".json")) << offered[0].first;
    EXPECT_FALSE(View()->statusIsError);
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_FALSE(entry.path().filename().string().starts_with("ashgrove-save-")) << entry.path();

    ClickSlowly(session, "settings.import");
    EXPECT_EQ(asked, 1);
    View()->pasteText = "{";
    ClickSlowly(session, "settings.import");
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(View()->statusIsError);
    UIViewSettings::SetTransfer({});
    session.Shutdown();
}

TEST_F(SettingsEndToEnd, APlatformWithoutABackgroundChoiceShowsNone) {
    for (const bool offered : {true, false}) {
        UIViewSettings::SetBackgroundChoiceOffered(offered);
        GameSession session;
        ASSERT_TRUE(session.Boot(Options()));
        ASSERT_TRUE(WaitVisible(session, "menu.woodcutting", 5.0));
        OpenSettings(session);
        EXPECT_EQ(Visible("settings.background"), offered);
        EXPECT_TRUE(Visible("settings.motion"));
        session.Shutdown();
    }
    UIViewSettings::SetBackgroundChoiceOffered(true);
}

}  // namespace
}  // namespace ag::test
