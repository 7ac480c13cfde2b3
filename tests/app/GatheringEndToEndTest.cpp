// Fishing and mining in the real frame loop, drawn offscreen and clicked
// through the UI automation: open the screen from the bottom menu, start the
// activity as a player would, see the catch or the ore arrive, stop, and keep
// a screenshot in <build>/screenshots/.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "EndToEndFixture.h"
#include "app/BinaryRun.h"
#include "app/GameSession.h"
#include "core/persistence/DataInventory.h"
#include "core/persistence/DataTask.h"
#include "core/persistence/UserDataManager.h"
#include "data/DesignData.h"
#include "data/GameData.h"
#include "skills/SkillManager.h"
#include "tasks/FishingManager.h"
#include "tasks/MiningManager.h"
#include "ui/UICanvas.h"
#include "ui/UIViewManager.h"
#include "ui/draw/UiAutomation.h"
#include "ui/draw/UiDraw.h"
#include "ui/notices/ToastNotice.h"
#include "ui/views/common/UIViewCheck.h"
#include "ui/views/fishing/UIViewFishing.h"

namespace ag {
namespace {

class GatheringEndToEnd : public test::EndToEndTest {
protected:
    static bool Visible(const std::string& id) { return draw::UiAutomation::Instance().IsVisible(id); }
    static bool WaitVisible(GameSession& session, const std::string& id, double seconds = 2.0) {
        return StepUntil(session, [id] { return Visible(id); }, seconds);
    }
    // Lets queued input go through, then draws the result.
    static void Settle(GameSession& session) {
        ASSERT_TRUE(StepUntil(session, [] { return !draw::UiAutomation::Instance().Busy(); }, 1.0));
        session.Frame();
    }
    // Clicks after the quiet period of the previous click (quicker repeats are ignored).
    static void Click(GameSession& session, const std::string& id) {
        StepUntil(session, [] { return false; }, 0.3, 6);
        session.Frame();
        ClickWidget(session, id.c_str());
    }
    void OpenFromMenu(GameSession& session, const std::string& skill) {
        ASSERT_TRUE(session.Boot(Options()));
        ASSERT_TRUE(WaitVisible(session, "menu." + skill, 5.0));
        Click(session, "menu." + skill);
    }
    // A picture with the running action under way, once the notices of the last
    // gains have gone (actions quicker than a notice's life keep one showing).
    void ShotUnderWay(GameSession& session, const std::string& name, const std::function<float()>& progress) {
        auto* notices = UICanvas::Get() ? UICanvas::Get()->GetComponentInChildren<ToastNotice>(true) : nullptr;
        const auto underWay = [&] { return progress() >= 0.4f && progress() <= 0.8f; };
        if (!StepUntil(session, [&] { return (!notices || notices->Notices().empty()) && underWay(); }, 3.0, 3))
            StepUntil(session, underWay, 4.0);
        Shot(session, name);
    }

    // At the default, a wider and a taller window, every widget of the screen
    // drawn now (ids beginning with `prefix`) lies inside the canvas; `scrolls`:
    // the screen scrolls, so only its width is checked.
    static void ExpectInsideTheCanvasAtEveryWindowSize(GameSession& session, const std::string& prefix, bool scrolls) {
        SDL_Window* window = SDL_GL_GetCurrentWindow();
        ASSERT_NE(window, nullptr);
        const struct {
            int width, height;
        } sizes[] = {{720, 960}, {540, 1200}, {540, 960}};
        for (const auto& size : sizes) {
            SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
            SDL_SetWindowSize(window, size.width, size.height);
            session.Frame();
            session.Frame();
            const draw::CanvasLayout& canvas = draw::CurrentCanvasLayout();
            const ImVec2 min = canvas.origin;
            const ImVec2 max(canvas.origin.x + canvas.size.x, canvas.origin.y + canvas.size.y);
            int checked = 0;
            for (const std::string& id : draw::UiAutomation::Instance().VisibleIds()) {
                if (id.rfind(prefix, 0) != 0) continue;
                const draw::WidgetRect rect = *draw::UiAutomation::Instance().RectOf(id);
                ++checked;
                EXPECT_GE(rect.min.x, min.x - 0.5f) << id;
                EXPECT_LE(rect.max.x, max.x + 0.5f) << id;
                if (scrolls) continue;
                EXPECT_GE(rect.min.y, min.y - 0.5f) << id;
                EXPECT_LE(rect.max.y, max.y + 0.5f) << id;
            }
            EXPECT_GT(checked, 0);
        }
    }

    template <class Manager>
    static float Progress(Manager& manager) {
        const float full = manager.MaxTaskTime.Value();
        return full > 0.0f ? 1.0f - manager.TaskTime.Value() / full : 0.0f;
    }

    static DataTask& Task() { return *UserDataManager::GetData()->Task; }
    static int64_t Held(ItemType item) { return UserDataManager::GetData()->Inventory->GetItemCount(item); }
    static bool Resting() { return Task().CurrentSkillType.Value() == 0; }
    static UIViewFishing* FishingScreen() {
        GameObject* canvas = UICanvas::Get();
        return canvas ? canvas->GetComponentInChildren<UIViewFishing>(true) : nullptr;
    }
};

TEST_F(GatheringEndToEnd, FishAtTheFirstSpotUntilAFishIsCaughtThenStop) {
    GameSession session;
    ASSERT_NO_FATAL_FAILURE(OpenFromMenu(session, "fishing"));
    ASSERT_TRUE(WaitVisible(session, "fishing.spot.RawShrimp")) << "fishing screen not drawn";
    EXPECT_TRUE(Visible("fishing.left"));
    EXPECT_TRUE(Visible("fishing.right"));
    EXPECT_FALSE(Visible("fishing.fish")) << "no spot is chosen yet";

    // Choosing the spot shows its details; the fish button starts the task.
    Click(session, "fishing.spot.RawShrimp");
    ASSERT_TRUE(WaitVisible(session, "fishing.fish"));
    Click(session, "fishing.fish");
    EXPECT_EQ(Task().CurrentTaskInfo.Value(), std::optional<std::string>("RawShrimp"));
    ASSERT_TRUE(WaitVisible(session, "fishing.detail.stop"));
    EXPECT_TRUE(Visible("fishing.stop"));
    EXPECT_FALSE(Visible("fishing.fish"));
    ExpectInsideTheCanvasAtEveryWindowSize(session, "fishing.", false);

    // Casts last 3 to 6 seconds; most catches are the spot's fish.
    ASSERT_TRUE(StepUntil(session, [] { return Held(ItemType::RawShrimp) > 0; }, 90.0, 15)) << "no fish caught";
    ShotUnderWay(session, "fishing.png", [] { return Progress(FishingManager::Instance()); });

    Click(session, "fishing.detail.stop");
    EXPECT_TRUE(Resting());
    EXPECT_TRUE(Visible("fishing.fish")) << "the details stay on the spot, ready to fish again";
    EXPECT_FALSE(Visible("fishing.stop"));

    // The screen's own Stop button ends it as well, and the details follow.
    Click(session, "fishing.fish");
    ASSERT_FALSE(Resting());
    Click(session, "fishing.stop");
    EXPECT_TRUE(Resting());
    EXPECT_TRUE(Visible("fishing.fish"));
    session.Shutdown();
    EXPECT_EQ(session.ExitCode(), 0);
}

TEST_F(GatheringEndToEnd, AreaPagesMoveWithTheButtonsAndWithASwipe) {
    GameSession session;
    ASSERT_NO_FATAL_FAILURE(OpenFromMenu(session, "fishing"));
    ASSERT_TRUE(WaitVisible(session, "fishing.spot.RawShrimp"));
    UIViewFishing* screen = FishingScreen();
    ASSERT_NE(screen, nullptr);
    const int pages = static_cast<int>(screen->areaList.size());
    ASSERT_GE(pages, 2);

    Click(session, "fishing.right");
    EXPECT_EQ(screen->_index, 1);
    EXPECT_TRUE(Visible("fishing.spot.RawCarp"));
    EXPECT_FALSE(Visible("fishing.spot.RawShrimp"));
    Click(session, "fishing.left");
    Click(session, "fishing.left");
    EXPECT_EQ(screen->_index, pages - 1) << "left from the first page goes to the last";
    Click(session, "fishing.right");
    EXPECT_EQ(screen->_index, 0) << "right from the last page goes to the first";

    // A swipe to the left brings the next page; the press does not choose the
    // spot under it (the second spot, in the right column, opens at level 5).
    SkillManager::Instance().AddExp(SkillType::Fishing, GameData::Get<SkillLevel>("5")->Exp);
    session.Frame();
    const auto area = draw::UiAutomation::Instance().RectOf("fishing.pages");
    ASSERT_TRUE(area.has_value());
    const float width = area->max.x - area->min.x;
    ASSERT_TRUE(draw::UiAutomation::Instance().Drag("fishing.spot.RawSardine", -0.7f * width));
    ASSERT_NO_FATAL_FAILURE(Settle(session));
    StepUntil(session, [&] { return screen->_index == 1; }, 1.0);
    EXPECT_EQ(screen->_index, 1);
    EXPECT_EQ(screen->carousel.Position(), 1.0f);
    session.Frame();
    EXPECT_TRUE(Visible("fishing.spot.RawCarp"));
    EXPECT_EQ(screen->_uiItemFishings[0]->spot, nullptr) << "the swipe chose the spot it started on";

    // A short swipe snaps back.
    ASSERT_TRUE(draw::UiAutomation::Instance().Drag("fishing.pages", 0.2f * width));
    ASSERT_NO_FATAL_FAILURE(Settle(session));
    StepUntil(session, [] { return false; }, 0.5);
    EXPECT_EQ(screen->_index, 1);
    EXPECT_EQ(screen->carousel.Position(), 1.0f);

    // A drag on a popup shown over the screen leaves the pages where they are.
    ASSERT_NE(UIViewManager::ShowView("Check", CheckArgs{}), nullptr);
    StepUntil(session, [] { return false; }, 0.5);
    ASSERT_TRUE(draw::UiAutomation::Instance().Drag("fishing.pages", -0.7f * width));
    ASSERT_NO_FATAL_FAILURE(Settle(session));
    StepUntil(session, [] { return false; }, 0.5);
    EXPECT_EQ(screen->_index, 1);
    EXPECT_EQ(screen->carousel.Position(), 1.0f);
    session.Shutdown();
}

TEST_F(GatheringEndToEnd, MineTheFirstRockUntilOreArrivesThenStop) {
    GameSession session;
    ASSERT_NO_FATAL_FAILURE(OpenFromMenu(session, "mining"));
    ASSERT_TRUE(WaitVisible(session, "mining.rock.CopperOre")) << "mining screen not drawn";
    EXPECT_FALSE(Visible("mining.stop"));

    Click(session, "mining.rock.CopperOre");
    EXPECT_EQ(Task().CurrentTaskInfo.Value(), std::optional<std::string>("CopperOre"));
    EXPECT_TRUE(Visible("mining.stop"));
    ExpectInsideTheCanvasAtEveryWindowSize(session, "mining.", true);

    // A swing takes 3 seconds.
    ASSERT_TRUE(StepUntil(session, [] { return Held(ItemType::CopperOre) > 0; }, 30.0, 15)) << "no ore mined";
    ShotUnderWay(session, "mining.png", [] { return Progress(MiningManager::Instance()); });

    Click(session, "mining.stop");
    EXPECT_TRUE(Resting());
    EXPECT_FALSE(Visible("mining.stop"));
    session.Shutdown();
    EXPECT_EQ(session.ExitCode(), 0);
}

// The same play as a script, through the real binary.
TEST(GatheringScript, FishesAndMinesFromTheMenuAndQuitsWithZero) {
    namespace fs = std::filesystem;
    const fs::path build(ASHGROVE_BUILD_DIR);
    const fs::path data = fs::temp_directory_path() / ("ashgrove-gathering-script-" + std::to_string(::getpid()));
    fs::remove_all(data);
    const fs::path shot = build / "screenshots" / "mining_script.png";
    fs::remove(shot);
    const std::string script = (fs::path(ASHGROVE_SOURCE_DIR) / "tests" / "scripts" / "gathering.txt").string();
    // The script names its screenshot relative to the folder it runs from.
    const test::BinaryRun run =
        test::RunBinary("--offscreen --seed 1 --data-dir " + data.string() + " --script " + script, build.string());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(fs::exists(shot)) << run.output;
    fs::remove_all(data);
}

}  // namespace
}  // namespace ag
