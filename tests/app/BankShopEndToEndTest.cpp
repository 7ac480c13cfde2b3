// The bank and the shop in the real frame loop, drawn offscreen and clicked
// through the UI automation: a stack sold through the confirmation, a dagger
// equipped from the bank, the first bank slot bought in the shop and seen as
// one more empty slot. Screenshots go to <build>/screenshots/.
#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "core/persistence/DataInventory.h"
#include "core/persistence/UserDataManager.h"
#include "items/ItemManager.h"
#include "support/GameFixture.h"
#include "ui/UICanvas.h"
#include "ui/draw/UiAutomation.h"
#include "ui/draw/UiDraw.h"
#include "ui/views/inventory/UIViewInventory.h"

namespace ag {
namespace {

namespace fs = std::filesystem;

class BankShopEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("ashgrove-bankshop-e2e-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        shots = fs::path(ASHGROVE_BUILD_DIR) / "screenshots";
        fs::create_directories(shots);
        test::ResetGame();
    }
    void TearDown() override {
        test::ResetGame();
        fs::remove_all(dir);
    }

    CommandLine Options() const {
        CommandLine options;
        options.dataDir = dir.string();
        options.offscreen = true;
        options.fps = 60;
        return options;
    }

    static bool StepUntil(GameSession& session, const std::function<bool()>& done, double seconds) {
        const double until = session.FrameTime() + seconds;
        while (!done()) {
            if (session.FrameTime() > until || !session.Frame()) return done();
        }
        return true;
    }
    static bool Visible(const std::string& id) { return draw::UiAutomation::Instance().IsVisible(id); }
    static bool WaitVisible(GameSession& session, const std::string& id, double seconds = 2.0) {
        return StepUntil(session, [id] { return Visible(id); }, seconds);
    }
    // Clicks a widget drawn in the last frame, steps until the press went
    // through and lets the click's quiet period pass.
    static void ClickWidget(GameSession& session, const std::string& id) {
        ASSERT_TRUE(draw::UiAutomation::Instance().Click(id)) << id << " is not drawn";
        ASSERT_TRUE(StepUntil(session, [] { return !draw::UiAutomation::Instance().Busy(); }, 1.0));
        const double quiet = session.FrameTime() + 0.3;
        StepUntil(session, [&] { return session.FrameTime() >= quiet; }, 1.0);
    }
    // The notices of the gains fade first, so the picture shows the screen.
    void Shot(GameSession& session, const std::string& name) {
        const double quiet = session.FrameTime() + 4.0;
        while (session.FrameTime() < quiet && session.Frame(false)) {
        }
        EXPECT_TRUE(session.SaveScreenshot((shots / name).string())) << name;
    }
    // At other window sizes the canvas scales as a whole: every widget drawn
    // stays inside it. (An offscreen surface keeps its first size, so the
    // pictures are taken at 540 x 960 only.)
    void CheckSizes(GameSession& session) {
        SDL_Window* window = SDL_GL_GetCurrentWindow();
        ASSERT_NE(window, nullptr);
        for (const auto& [w, h] : {std::pair{720, 960}, std::pair{540, 1200}}) {
            SDL_SetWindowSize(window, w, h);
            for (int i = 0; i < 3; ++i) session.Frame();
            const draw::CanvasLayout& layout = draw::CurrentCanvasLayout();
            const ImVec2 min = layout.origin;
            const ImVec2 max(layout.origin.x + layout.size.x, layout.origin.y + layout.size.y);
            const std::vector<std::string> ids = draw::UiAutomation::Instance().VisibleIds();
            EXPECT_FALSE(ids.empty());
            for (const std::string& id : ids) {
                const draw::WidgetRect rect = *draw::UiAutomation::Instance().RectOf(id);
                EXPECT_TRUE(rect.min.x >= min.x - 1 && rect.min.y >= min.y - 1 && rect.max.x <= max.x + 1 &&
                            rect.max.y <= max.y + 1)
                    << id << " leaves the canvas at " << w << "x" << h;
            }
        }
        SDL_SetWindowSize(window, 540, 960);
        for (int i = 0; i < 3; ++i) session.Frame();
    }

    static ItemManager& Items() { return ItemManager::Instance(); }
    static DataInventory& Inventory() { return ItemManager::Inventory(); }

    fs::path dir;
    fs::path shots;
};

TEST_F(BankShopEndToEnd, SellAStackEquipADaggerAndBuyABankSlot) {
    GameSession session;
    ASSERT_TRUE(session.Boot(Options()));
    ASSERT_TRUE(WaitVisible(session, "top.inventory", 5.0));
    // Stock the bank: logs to sell, a dagger to wear, gold for the shop.
    Items().AddItem(ItemType::NormalLogs, 50);
    Items().AddItem(ItemType::BronzeDagger, 1);
    Items().AddItem(ItemType::Gold, 500);
    const int64_t logGold = Items().GetSellGold(ItemType::NormalLogs, 50);
    ASSERT_GT(logGold, 0);

    // The bank from the top bar; the logs' slot selects them with the whole stack to sell.
    ClickWidget(session, "top.inventory");
    ASSERT_TRUE(WaitVisible(session, "bank.item.NormalLogs"));
    ClickWidget(session, "bank.item.NormalLogs");
    ASSERT_TRUE(WaitVisible(session, "bank.sell.button"));
    UIViewInventory* bank = UIViewInventory::Instance();
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(bank->sell._amount.Value(), 50);

    // Selling asks first; confirming sells the stack and clears the selection.
    ClickWidget(session, "bank.sell.button");
    ASSERT_TRUE(WaitVisible(session, "DoubleCheck.sell"));
    EXPECT_EQ(Items().GetItemCount(ItemType::NormalLogs), 50) << "sold before the confirmation";
    ClickWidget(session, "DoubleCheck.sell");
    EXPECT_EQ(Items().GetItemCount(ItemType::NormalLogs), 0);
    EXPECT_EQ(Items().GetItemCount(ItemType::Gold), 500 + logGold);
    EXPECT_EQ(bank->SelectedItem.Value(), UIViewInventory::kNoSelection);
    EXPECT_FALSE(Visible("DoubleCheck.sell"));
    EXPECT_FALSE(Visible("bank.item.NormalLogs"));

    // The dagger goes into its slot, one piece.
    ClickWidget(session, "bank.item.BronzeDagger");
    ASSERT_TRUE(WaitVisible(session, "bank.equip.button"));
    EXPECT_TRUE(Visible("bank.sell.button"));
    Shot(session, "bank.png");
    CheckSizes(session);
    ClickWidget(session, "bank.equip.button");
    EXPECT_TRUE(Items().IsEquippedItem(ItemType::BronzeDagger));
    EXPECT_EQ(Items().GetItemCount(ItemType::BronzeDagger), 0);
    EXPECT_EQ(bank->SelectedItem.Value(), UIViewInventory::kNoSelection);

    // The first bank slot from the shop: one more slot, and the next one offered.
    const int32_t capacity = Inventory().Capacity.Value();
    ClickWidget(session, "top.shop");
    ASSERT_TRUE(WaitVisible(session, "shop.buy.ExtraBankSlot0"));
    ClickWidget(session, "shop.buy.ExtraBankSlot0");
    ASSERT_TRUE(WaitVisible(session, "PurchaseItem.buy"));
    ClickWidget(session, "PurchaseItem.buy");
    EXPECT_EQ(Inventory().Capacity.Value(), capacity + 1);
    EXPECT_FALSE(Visible("PurchaseItem.buy"));
    ASSERT_TRUE(WaitVisible(session, "shop.buy.ExtraBankSlot1"));
    Shot(session, "shop.png");
    CheckSizes(session);

    // Back in the bank the new slot is there, empty.
    ClickWidget(session, "top.inventory");
    ASSERT_TRUE(WaitVisible(session, "bank.slot." + std::to_string(capacity)));
    EXPECT_EQ(bank->items.size(), static_cast<std::size_t>(capacity + 1));
    EXPECT_FALSE(bank->items.back()->HasItem());

    session.RequestQuit();
    EXPECT_FALSE(session.Frame());
    session.Shutdown();
    EXPECT_EQ(session.ExitCode(), 0);
}

}  // namespace
}  // namespace ag
