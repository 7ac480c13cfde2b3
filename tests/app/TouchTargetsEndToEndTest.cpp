// Every widget a finger taps or drags is at least 44 pixels wide and high in
// a 390 x 844 window, the CSS pixels of a phone held upright, and so are those
// shown with the phone turned and on a tablet: each screen,
// its tabs and its popups are opened as a player would, and every tappable
// widget drawn there is measured whole (a list row partly scrolled away
// counts at its full size).
#include <SDL.h>
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <memory>
#include <sstream>
#include <string>

#include "EndToEndFixture.h"
#include "core/persistence/DataOfflineReward.h"
#include "items/ItemManager.h"
#include "ui/UIViewManager.h"
#include "ui/views/combat/UIViewCombatDefeat.h"
#include "ui/views/common/UIViewCheck.h"
#include "ui/views/offline/UIViewOfflineReward.h"
#include "ui/draw/UiAutomation.h"
#include "ui/draw/UiDraw.h"

namespace ag {
namespace {

constexpr int kPhoneWidth = 390;
constexpr int kPhoneHeight = 844;
// The shapes each screen is measured in: a phone held upright (where it is
// played through), the phone turned, and a tablet.
constexpr std::pair<int, int> kShapes[] = {{kPhoneWidth, kPhoneHeight}, {844, 390}, {768, 1024}};
constexpr float kFingerPixels = 44.0f;

// Where a visit starts: on the screen as the last one left it, with its
// popups closed, or in the lobby.
enum class From { Here, NoPopup, Lobby };
struct Visit {
    From from;
    const char* tap;
    const char* shows;
};
// Every screen, its tabs and its popups, in the order a player could tap them.
constexpr Visit kVisits[] = {
    {From::Lobby, "menu.woodcutting", "woodcutting.tree.NormalTree"},
    {From::Here, "skill.mastery", "MasteryLevel.close2"},
    {From::NoPopup, "skill.unlocks", "SkillLevelUnlocked.close2"},
    {From::NoPopup, "skill.useproficiency", "UseProficiency.close2"},
    {From::NoPopup, "skill.checkpoint", "ProficiencyCheckPoint.close2"},
    {From::NoPopup, "woodcutting.tree.NormalTree", "woodcutting.stop"},
    {From::Lobby, "menu.firemaking", "firemaking.selectWood"},
    {From::Here, "firemaking.selectWood", "SelectWood.item.NormalLogs"},
    {From::Here, "SelectWood.item.NormalLogs", "firemaking.burn"},
    {From::Here, "firemaking.burn", "firemaking.stop"},
    {From::Lobby, "menu.smithing", "smithing.recipe.BronzeBar"},
    {From::Here, "smithing.craft", "smithing.stop"},
    {From::Here, "smithing.categories", "smithing.category.Bronze"},
    {From::Here, "smithing.category.Bronze", "smithing.recipe.BronzeDagger"},
    {From::Here, "smithing.recipe.BronzeDagger", "smithing.info"},
    {From::Here, "smithing.info", "SmithingInfo.close"},
    {From::Lobby, "menu.cooking", "cooking.CookingFire.recipe"},
    {From::Here, "cooking.CookingFire.recipe", "SelectCookingRecipe.recipe.Shrimp"},
    {From::Here, "SelectCookingRecipe.recipe.Shrimp", "cooking.CookingFire.cook"},
    {From::Here, "cooking.CookingFire.cook", "cooking.stop"},
    {From::Lobby, "menu.farming", "farming.plot.Allotments_1.seed"},
    {From::Here, "farming.plot.Allotments_1.seed", "SelectSeed.seed.Potatoes"},
    {From::Here, "SelectSeed.seed.Potatoes", "farming.plot.Allotments_1.start"},
    {From::Here, "farming.plot.Allotments_1.start", "farming.plot.Allotments_1.destroy"},
    {From::Here, "farming.shop.Compost", "PurchaseItem.close"},
    {From::Lobby, "menu.fishing", "fishing.spot.RawShrimp"},
    {From::Here, "fishing.spot.RawShrimp", "fishing.fish"},
    {From::Here, "fishing.fish", "fishing.detail.stop"},
    {From::Lobby, "menu.mining", "mining.rock.CopperOre"},
    {From::Here, "mining.rock.CopperOre", "mining.stop"},
    {From::Lobby, "top.inventory", "bank.item.NormalLogs"},
    {From::Here, "bank.item.NormalLogs", "bank.sell.button"},
    {From::Here, "bank.sell.button", "DoubleCheck.sell"},
    {From::NoPopup, "bank.item.Shrimp", "bank.food.button"},
    {From::Here, "bank.item.TreasureChest", "bank.chest.contents"},
    {From::Here, "bank.chest.contents", "ChestContents.close"},
    {From::NoPopup, "bank.item.BronzeDagger", "bank.equip.button"},
    {From::Here, "bank.equip.button", "bank.item.NormalLogs"},
    {From::Lobby, "menu.attack", "combat.area.GolbinVillage"},
    {From::Here, "combat.area.GolbinVillage", "combat.monster.Golbin"},
    {From::Here, "combat.monster.Golbin.drops", "MonsterDrop.close2"},
    {From::NoPopup, "combat.monster.Golbin", "combat.stop"},
    {From::Here, "combat.food", "SelectFood.close2"},
    {From::NoPopup, "combat.tabs.2", "combat.slot.Weapon"},
    {From::Here, "combat.slot.Weapon", "combat.tooltip.unequip"},
    {From::Here, "combat.equipinfo", "EquipInfo.close2"},
    {From::Lobby, "top.shop", "shop.tabs.1"},
    {From::Here, "shop.buy.ExtraBankSlot0", "PurchaseItem.close"},
    {From::Lobby, "top.settings", "settings.textsize.up"},
    {From::Here, "settings.stats", "Statistics.close"},
};

class TouchTargetsEndToEnd : public test::EndToEndSessionTest {
protected:
    void TearDown() override {
        if (SDL_Window* window = SDL_GL_GetCurrentWindow()) SDL_SetWindowSize(window, 540, 960);
        EndToEndSessionTest::TearDown();
    }

    // Lets the screen come to rest, then measures every tappable widget of
    // the last frame in each shape; each small one is a failure, named once.
    void Measure(const std::string& where) {
        StepFor(0.6);
        SDL_Window* window = SDL_GL_GetCurrentWindow();
        for (const auto& [width, height] : kShapes) {
            SDL_SetWindowSize(window, width, height);
            // A popup centres itself by its height in the frame before.
            for (int frame = 0; frame < 3; ++frame) session.Frame();
            MeasureShown(where + " at " + std::to_string(width) + "x" + std::to_string(height));
        }
        SDL_SetWindowSize(window, kPhoneWidth, kPhoneHeight);
        for (int frame = 0; frame < 3; ++frame) session.Frame();
    }
    void MeasureShown(const std::string& where) {
        const draw::UiAutomation& automation = draw::UiAutomation::Instance();
        int tappable = 0;
        for (const std::string& id : automation.VisibleIds()) {
            const draw::WidgetRect rect = *automation.RectOf(id);
            if (!rect.Tappable()) continue;
            ++tappable;
            if (rect.tapSize.x >= kFingerPixels && rect.tapSize.y >= kFingerPixels) continue;
            std::ostringstream size;
            size << rect.tapSize.x << " x " << rect.tapSize.y;
            small.try_emplace(id, where + ": " + size.str());
        }
        EXPECT_GT(tappable, 0) << where << " shows nothing to tap";
    }

    void CloseAllPopups() {
        while (UIViewManager::HideTop()) session.Frame();
        StepFor(0.4);
    }
    // Goes to where the visit starts, taps its widget and measures what shows.
    void Play(const Visit& visit) {
        if (visit.from != From::Here) CloseAllPopups();
        if (visit.from == From::Lobby) {
            if (Visible("top.lobby")) ClickAfterQuiet("top.lobby");
            ASSERT_TRUE(WaitVisible("menu.woodcutting"));
        }
        ASSERT_TRUE(WaitVisible(visit.tap)) << visit.tap << " is not drawn";
        ClickAfterQuiet(visit.tap);
        ASSERT_TRUE(WaitVisible(visit.shows)) << visit.shows << " did not show after " << visit.tap;
        Measure(visit.tap);
    }

    void ShowAndMeasure(const std::string& view, ViewArgsPtr args) {
        CloseAllPopups();
        ASSERT_NE(UIViewManager::ShowView(view, std::move(args)), nullptr) << view;
        ASSERT_TRUE(WaitVisible(view + ".close")) << view;
        Measure(view);
    }

    // The small widgets: id -> where and its size.
    std::map<std::string, std::string> small;
};

TEST_F(TouchTargetsEndToEnd, EveryTappableWidgetIsAFingerWideOnPhonesAndTablets) {
    Boot();
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    ASSERT_NE(window, nullptr);
    SDL_SetWindowSize(window, kPhoneWidth, kPhoneHeight);
    ASSERT_TRUE(WaitVisible("menu.woodcutting", 5.0));
    // The canvas spans the phone's width: its units are the phone's CSS pixels.
    ASSERT_EQ(draw::CurrentCanvasLayout().size.x, static_cast<float>(kPhoneWidth));
    ItemManager& items = ItemManager::Instance();
    items.AddItem(ItemType::NormalLogs, 50);
    items.AddItem(ItemType::CopperOre, 20);
    items.AddItem(ItemType::TinOre, 20);
    items.AddItem(ItemType::RawShrimp, 20);
    items.AddItem(ItemType::Shrimp, 20);
    items.AddItem(ItemType::BronzeDagger, 1);
    items.AddItem(ItemType::PotatoSeeds, 5);
    items.AddItem(ItemType::TreasureChest, 1);
    items.AddItem(ItemType::Gold, 100000);
    Measure("lobby");
    for (const Visit& visit : kVisits) ASSERT_NO_FATAL_FAILURE(Play(visit));
    // The popups the game opens by itself: a lost fight, a question, a return.
    ShowAndMeasure("CombatDefeat", std::make_shared<const CombatDefeatArgs>(""));
    ShowAndMeasure("Check", std::make_shared<const CheckArgs>());
    auto away = std::make_shared<DataOfflineReward>(static_cast<int32_t>(SkillType::Woodcutting), 600.0f);
    away->rewardList.Add(ItemType::NormalLogs, 100);
    ShowAndMeasure(UIViewOfflineReward::kViewName, std::make_shared<const OfflineRewardArgs>(away));

    for (const auto& [id, where] : small) ADD_FAILURE() << id << " is smaller than a finger (" << where << ")";
}

}  // namespace
}  // namespace ag
