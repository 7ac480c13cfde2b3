// The bank and the shop in the real frame loop, drawn offscreen and clicked
// through the UI automation: a stack sold through the confirmation, a dagger
// equipped from the bank, the first bank slot bought in the shop and seen as
// one more empty slot. Screenshots go to <build>/screenshots/.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EndToEndFixture.h"
#include "core/persistence/DataInventory.h"
#include "core/persistence/UserDataManager.h"
#include "items/ItemManager.h"
#include "ui/UICanvas.h"
#include "ui/draw/UiAutomation.h"
#include "ui/draw/UiDraw.h"
#include "ui/views/inventory/UIViewInventory.h"

namespace ag {
namespace {

class BankShopEndToEnd : public test::EndToEndTest {
protected:
    // The notices of the gains fade first, so the picture shows the screen.
    void SettledShot(GameSession& session, const std::string& name) {
        StepUndrawn(session, 4.0);
        Shot(session, name);
    }
    // At other window sizes the canvas scales as a whole: every widget drawn
    // stays inside it. (An offscreen surface keeps its first size, so the
    // pictures are taken at 540 x 960 only.)
    static void CheckSizes(GameSession& session) {
        AtWindowSizes(session, {{720, 960}, {540, 1200}}, [](int w, int h) {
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
        });
    }

    static ItemManager& Items() { return ItemManager::Instance(); }
    static DataInventory& Inventory() { return ItemManager::Inventory(); }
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
    ClickAfterQuiet(session, "top.inventory");
    ASSERT_TRUE(WaitVisible(session, "bank.item.NormalLogs"));
    ClickAfterQuiet(session, "bank.item.NormalLogs");
    ASSERT_TRUE(WaitVisible(session, "bank.sell.button"));
    UIViewInventory* bank = UIViewInventory::Instance();
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(bank->sell._amount.Value(), 50);

    // Selling asks first; confirming sells the stack and clears the selection.
    ClickAfterQuiet(session, "bank.sell.button");
    ASSERT_TRUE(WaitVisible(session, "DoubleCheck.sell"));
    EXPECT_EQ(Items().GetItemCount(ItemType::NormalLogs), 50) << "sold before the confirmation";
    ClickAfterQuiet(session, "DoubleCheck.sell");
    EXPECT_EQ(Items().GetItemCount(ItemType::NormalLogs), 0);
    EXPECT_EQ(Items().GetItemCount(ItemType::Gold), 500 + logGold);
    EXPECT_EQ(bank->SelectedItem.Value(), UIViewInventory::kNoSelection);
    EXPECT_FALSE(Visible("DoubleCheck.sell"));
    EXPECT_FALSE(Visible("bank.item.NormalLogs"));

    // The dagger goes into its slot, one piece.
    ClickAfterQuiet(session, "bank.item.BronzeDagger");
    ASSERT_TRUE(WaitVisible(session, "bank.equip.button"));
    EXPECT_TRUE(Visible("bank.sell.button"));
    SettledShot(session, "bank.png");
    CheckSizes(session);
    ClickAfterQuiet(session, "bank.equip.button");
    EXPECT_TRUE(Items().IsEquippedItem(ItemType::BronzeDagger));
    EXPECT_EQ(Items().GetItemCount(ItemType::BronzeDagger), 0);
    EXPECT_EQ(bank->SelectedItem.Value(), UIViewInventory::kNoSelection);

    // The first bank slot from the shop: one more slot, and the next one offered.
    const int32_t capacity = Inventory().Capacity.Value();
    ClickAfterQuiet(session, "top.shop");
    ASSERT_TRUE(WaitVisible(session, "shop.buy.ExtraBankSlot0"));
    ClickAfterQuiet(session, "shop.buy.ExtraBankSlot0");
    ASSERT_TRUE(WaitVisible(session, "PurchaseItem.buy"));
    ClickAfterQuiet(session, "PurchaseItem.buy");
    EXPECT_EQ(Inventory().Capacity.Value(), capacity + 1);
    EXPECT_FALSE(Visible("PurchaseItem.buy"));
    ASSERT_TRUE(WaitVisible(session, "shop.buy.ExtraBankSlot1"));
    SettledShot(session, "shop.png");
    CheckSizes(session);

    // Back in the bank the new slot is there, empty.
    ClickAfterQuiet(session, "top.inventory");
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
