// The bank without a window: the grid follows capacity and the held stacks
// (in first-lookup order, never Gold), a slot click selects, the panels show
// for what the item is, amounts are clamped to what is held, a sale waits for
// its confirmation, and using the last piece clears the selection.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/persistence/DataEquipment.h"
#include "core/persistence/DataInventory.h"
#include "data/DesignData.h"
#include "data/GameData.h"
#include "items/EquipmentTestSupport.h"
#include "items/ItemManager.h"
#include "platform/FrameScheduler.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "ui/UICanvas.h"
#include "ui/UIViewManager.h"
#include "ui/ViewRegistration.h"
#include "ui/views/common/UIViewDoubleCheck.h"
#include "ui/views/inventory/UIViewChestContents.h"
#include "ui/views/inventory/UIViewInventory.h"

namespace ag {
namespace {

// Runs the bank screen as a player would: items go in through the managers, slots and buttons are
// clicked, and texts, panel flags and counts are read back from the screen and the bag. SetUp
// starts the game data first, then the text table, the canvas and the screen, and each test fills
// the bag only after that, so what it sees came through updates and not through the first fill.
// Selecting a slot is the gate to the rest, because the sell, equip, food and chest panels work on
// the selected item. The managers are shared by the whole process, so each test starts and resets
// them.
class InventoryScreenTest : public ::testing::Test {
protected:
    // An ASSERT that fails here skips the test body, but TearDown still runs; by then canvas and
    // holder both exist.
    void SetUp() override {
        test::StartItemGame();
        // The texts expected below are built from these patterns: "{0}/{1}" with 3 and 12 gives
        // "3/12". Desc_Topaz is empty so that a test can see Desc_Empty take its place.
        Localization::Instance().SetTable({{"Text_SellItemPrice", "{0} each"},
                                           {"Text_SellGold", "for {0}"},
                                           {"Text_SellItemDesc", "Sell {0} {1}?"},
                                           {"Name_NormalLogs", "Normal Logs"},
                                           {"Text_ItemName", "Bank"},
                                           {"Text_ItemDesc", "Pick an item"},
                                           {"Text_BankSlots", "{0}/{1}"},
                                           {"Text_ChestDropRange", "{0}-{1}"},
                                           {"Name_Shrimp", "Shrimp"},
                                           {"Desc_Shrimp", "A small fish."},
                                           {"Desc_Topaz", ""},
                                           {"Desc_Empty", "-"}});
        canvas = GameObject::CreateRoot(UICanvas::kName);
        ListenToRuleMessages(*canvas);
        holder = GameObject::CreateRoot("ScreenHolder");
        // The screen comes from the registry by its skill type, so a missing registration or a
        // factory for another view fails here and not later on a null pointer.
        const ScreenRegistry::Factory* factory = ScreenRegistry::Find(SkillType::Inventory);
        ASSERT_NE(factory, nullptr);
        screen = dynamic_cast<UIViewInventory*>((*factory)(*holder));
        ASSERT_NE(screen, nullptr);
        holder->StartComponents();
        screen->Initialize();
    }
    // Takes things down in the reverse order: the screen and the canvas go while the texts and the
    // game data they use still exist.
    void TearDown() override {
        GameObject::Destroy(holder);
        GameObject::Destroy(canvas);
        Localization::Instance().Reset();
        test::ResetGame();
    }

    static ItemManager& Items() { return ItemManager::Instance(); }
    static DataInventory& Bag() { return ItemManager::Inventory(); }
    // A click after the quiet period of the previous one.
    static void Click(UIButton& button) {
        // Without this tick a second click could fall into the quiet period of the first and be
        // dropped. Other scheduled work gets the same 0.3 s.
        FrameScheduler::Instance().Tick(0.3f);
        button.Click();
    }
    // Lists the filled slots from first to last and skips empty ones, so a gap between two stacks
    // would not show here; tests that care about a position look at the slot itself.
    std::vector<ItemType> Shown() const {
        std::vector<ItemType> types;
        for (const auto& slot : screen->items)
            if (slot->HasItem()) types.push_back(slot->_data->Type);
        return types;
    }
    // Returns void because a failed ASSERT leaves with a plain return. That ends only this helper,
    // and the calling test goes on.
    void SelectSlotOf(ItemType type) {
        UIItemInventorySlot* slot = screen->SlotOf(type);
        ASSERT_NE(slot, nullptr);
        Click(slot->button);
        ASSERT_EQ(screen->SelectedItem.Value(), static_cast<int32_t>(type));
    }

    GameObject* canvas = nullptr;
    GameObject* holder = nullptr;
    // Made on the holder, so TearDown destroys only the holder.
    UIViewInventory* screen = nullptr;
};

TEST_F(InventoryScreenTest, TheGridFollowsCapacityAndTheHeldStacksInFirstLookupOrderWithoutGold) {
    // Two bought slots on top of ten give the 12 checked below; a third later makes 13.
    Bag().CapacityPurchased.SetValue(2);
    Bag().GetItem(ItemType::Topaz);  // looked up, never held: no slot
    Items().AddItem(ItemType::Shrimp, 4);
    // Gold is added between two other stacks, so if it took a slot it would stand before the logs
    // and the count would read "4/12".
    Items().AddItem(ItemType::Gold, 100);
    Items().AddItem(ItemType::NormalLogs, 7);
    Items().AddItem(ItemType::BronzeHelmet, 1);
    Items().AddItem(ItemType::Shrimp, 1);  // more of a held stack keeps its place

    ASSERT_EQ(screen->items.size(), 12u);
    EXPECT_EQ(Shown(), (std::vector<ItemType>{ItemType::Shrimp, ItemType::NormalLogs, ItemType::BronzeHelmet}));
    EXPECT_FALSE(screen->items[3]->HasItem());
    // The shrimp came in two parts, 4 and 1, and share the one slot.
    EXPECT_EQ(screen->items[0]->_textCount.text, "5");
    EXPECT_EQ(screen->_textSlots.text, "3/12");

    // A used-up stack leaves the grid; the ones after it move up.
    Items().ConsumeItem(ItemType::Shrimp, -5);
    // ConsumeItem takes a signed change, so the -5 above uses up all 4 + 1 shrimp.
    EXPECT_EQ(Shown(), (std::vector<ItemType>{ItemType::NormalLogs, ItemType::BronzeHelmet}));

    // One more bought slot is one more empty slot at once; slots are never removed.
    Bag().CapacityPurchased.SetValue(3);
    EXPECT_EQ(screen->items.size(), 13u);
    EXPECT_FALSE(screen->items.back()->HasItem());
    // Slot ids count from 0, so the thirteenth slot ends in 12.
    EXPECT_EQ(screen->items.back()->button.id, "bank.slot.12");
}

// The items are selected one after another on the same screen, so each round also proves that the
// panels of the item before are hidden again.
TEST_F(InventoryScreenTest, ASlotClickSelectsAndThePanelsFollowWhatTheItemIs) {
    Items().AddItem(ItemType::Shrimp, 3);
    Items().AddItem(ItemType::BronzeHelmet, 1);
    Items().AddItem(ItemType::TreasureChest, 2);
    Items().AddItem(ItemType::Topaz, 1);

    // With nothing selected the name and description lines carry the general bank texts.
    EXPECT_EQ(screen->_textSelectedName.text, "Bank");
    EXPECT_EQ(screen->_textSelectedDesc.text, "Pick an item");
    EXPECT_FALSE(screen->_goItemSelll || screen->_goItemEquip || screen->_goItemFood || screen->_goItemChest);
    // An empty slot does nothing.
    Click(screen->items.back()->button);
    EXPECT_EQ(screen->SelectedItem.Value(), UIViewInventory::kNoSelection);

    struct Case {
        ItemType type;
        bool sell, equip, food, chest;
    };
    // Topaz has to stay last, since the description check after the loop reads the text of the
    // item selected at that point. The chest is the one item here that cannot be sold.
    for (const Case& c : {Case{ItemType::Shrimp, true, false, true, false},
                          Case{ItemType::BronzeHelmet, true, true, false, false},
                          Case{ItemType::TreasureChest, false, false, false, true},
                          Case{ItemType::Topaz, true, false, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        SelectSlotOf(c.type);
        EXPECT_EQ(screen->_goItemSelll, c.sell);
        EXPECT_EQ(screen->_goItemEquip, c.equip);
        EXPECT_EQ(screen->_goItemFood, c.food);
        EXPECT_EQ(screen->_goItemChest, c.chest);
        // Checks the whole grid and not just the clicked slot: the mark must be gone from the
        // earlier selection and must not appear on empty slots.
        for (const auto& slot : screen->items) EXPECT_EQ(slot->_goSelect, slot->HasItem() && slot->_data->Type == c.type);
    }
    // A description term without text shows the empty description.
    EXPECT_EQ(screen->_textSelectedDesc.term, std::optional<std::string>("Desc_Empty"));
    // Going back to an item with a text must replace the Desc_Empty term left by the topaz.
    SelectSlotOf(ItemType::Shrimp);
    EXPECT_EQ(screen->_textSelectedName.text, "Shrimp");
    EXPECT_EQ(screen->_textSelectedDesc.text, "A small fish.");
}

// The slider, the field and the buttons all change one amount. The steps run in order on the same
// panel with no reset, so each starts from what the one before left.
TEST_F(InventoryScreenTest, AmountsFromTheSliderAndTheFieldAreClampedToWhatIsHeld) {
    Items().AddItem(ItemType::Topaz, 7);
    SelectSlotOf(ItemType::Topaz);
    UIItemInventorySell& sell = screen->sell;
    EXPECT_EQ(sell._amount.Value(), 7);  // all held at first
    EXPECT_FLOAT_EQ(sell._sliderItemAmount.value(), 1.0f);

    // One action on the panel, with the amount and the field text it must leave. The field shows
    // the clamped amount and not what was typed: "100" with 7 held turns into "7".
    struct Step {
        const char* what;
        std::function<void()> act;
        int32_t amount;
        std::string field;
    };
    // The slider's share is multiplied by the 7 held and cut to a whole number. Typed text must be
    // a number as a whole, so "4x" counts as 0 and not as 4, while a number too large to parse
    // still means all that is held.
    const std::vector<Step> steps = {
        {"slider half way", [&] { sell._sliderItemAmount.SetValue(0.5f); }, 3, "3"},  // trunc(3.5)
        {"slider at 0", [&] { sell._sliderItemAmount.SetValue(0.0f); }, 0, "0"},
        {"field within", [&] { sell.OnInputChanged("5"); }, 5, "5"},
        {"field above", [&] { sell.OnInputChanged("100"); }, 7, "7"},
        {"field too large for 64 bits", [&] { sell.OnInputChanged("99999999999999999999999"); }, 7, "7"},
        {"field negative", [&] { sell.OnInputChanged("-4"); }, 0, "0"},
        {"field not a number", [&] { sell.OnInputChanged("4x"); }, 0, "0"},
        {"field emptied", [&] { sell.OnInputChanged(""); }, 0, "0"},
        {"all but one", [&] { Click(sell._btnAllButOne); }, 6, "6"},
        {"all", [&] { Click(sell._btnAll); }, 7, "7"},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(sell._amount.Value(), step.amount) << step.what;
        EXPECT_EQ(sell._inputField, step.field) << step.what;
    }
    // The last step chose all 7 of 7, so the handle stands at the end.
    EXPECT_FLOAT_EQ(sell._sliderItemAmount.value(), 1.0f);
    sell.OnInputChanged("2");
    // 2/7 has no exact float value. If the moved handle set the amount in turn, cutting 7 times
    // that share could give 1, which the next check rules out.
    EXPECT_NEAR(sell._sliderItemAmount.value(), 2.0f / 7.0f, 1e-6f);
    EXPECT_EQ(sell._amount.Value(), 2);  // moving the slider with the field does not round the amount again
}

TEST_F(InventoryScreenTest, ASaleWaitsForTheConfirmationAndTheLastUnitClearsTheSelection) {
    StatusManager& status = StatusManager::Instance();
    // The bonus goes into the cache of one origin, and UpdateStatus runs before the logs are
    // selected, so the totals below include it.
    status.GetStatusCache(StatusOriginType::Pet)->Set(StatusType::WoodcuttingGoldPercentage, 0.1f);
    status.UpdateStatus();
    Items().AddItem(ItemType::NormalLogs, 3);
    SelectSlotOf(ItemType::NormalLogs);
    UIItemInventorySell& sell = screen->sell;
    // The price line shows the record's price, the total the price with the log bonus.
    EXPECT_EQ(sell._textPrice.text, "100 each");
    // 3 logs at 100 make 300, and the 10% bonus makes 330. The price line above stays at 100
    // because it leaves the bonus out.
    EXPECT_EQ(sell._textGold.text, "for 330");

    // Nothing is sold for an amount of 0, and nothing before the confirmation.
    sell._sliderItemAmount.SetValue(0.0f);
    Click(sell._btnAction);
    auto* check = UIViewManager::CheckView<UIViewDoubleCheck>("DoubleCheck");
    // The dialog may not exist before the first real request, so null also counts as not shown,
    // and the lookup is repeated after the next click.
    EXPECT_TRUE(check == nullptr || !check->IsShown());

    sell.OnInputChanged("2");
    Click(sell._btnAction);
    check = UIViewManager::CheckView<UIViewDoubleCheck>("DoubleCheck");
    ASSERT_NE(check, nullptr);
    ASSERT_TRUE(check->IsShown());
    EXPECT_EQ(check->_textDesc, "Sell 2 Normal Logs?");
    EXPECT_EQ(Items().GetItemCount(ItemType::NormalLogs), 3);
    Click(check->_btnClose1);  // cancelled: nothing sold
    EXPECT_EQ(Items().GetItemCount(ItemType::NormalLogs), 3);
    EXPECT_EQ(Items().GetItemCount(ItemType::Gold), 0);

    // Cancelling left the amount at 2, so this sale takes 2 of the 3 logs and pays 2 x 110 = 220.
    // The same dialog object is used again.
    Click(sell._btnAction);
    Click(check->_btnSell);
    EXPECT_EQ(Items().GetItemCount(ItemType::NormalLogs), 1);
    EXPECT_EQ(Items().GetItemCount(ItemType::Gold), 220);
    // Some are left: the panel is filled again with all that is held.
    EXPECT_EQ(screen->SelectedItem.Value(), static_cast<int32_t>(ItemType::NormalLogs));
    EXPECT_EQ(sell._amount.Value(), 1);
    EXPECT_FLOAT_EQ(sell._sliderItemAmount.value(), 1.0f);
    // More arrive (a task's gains): the amount stays and the handle moves to its share.
    Items().AddItem(ItemType::NormalLogs, 3);
    // One of now 1 + 3 = 4 logs puts the handle at 0.25, and the total stays that of a single log.
    EXPECT_EQ(sell._amount.Value(), 1);
    EXPECT_FLOAT_EQ(sell._sliderItemAmount.value(), 0.25f);
    EXPECT_EQ(sell._textGold.text, "for 110");
    // Takes the three new logs out of the bag again, so the next sale is of the last one and
    // clears the selection.
    Bag().AddItem(ItemType::NormalLogs, -3);

    Click(sell._btnAction);
    Click(check->_btnSell);
    EXPECT_EQ(Items().GetItemCount(ItemType::NormalLogs), 0);
    // 220 from the first sale and 110 for the last log.
    EXPECT_EQ(Items().GetItemCount(ItemType::Gold), 330);
    EXPECT_EQ(screen->SelectedItem.Value(), UIViewInventory::kNoSelection);
    EXPECT_EQ(screen->SlotOf(ItemType::NormalLogs), nullptr);
}

// Both kinds go through the same panel, which is filled anew on each selection. Ammunition starts
// with the whole stack as its amount, other equipment with one piece.
TEST_F(InventoryScreenTest, ArrowsEquipAsAWholeStackAHelmetOnePieceNamingWhatItReplaces) {
    Items().AddItem(ItemType::BronzeArrows, 40);
    Items().AddItem(ItemType::BronzeHelmet, 2);
    UIItemInventoryEquip& equip = screen->equip;

    SelectSlotOf(ItemType::BronzeArrows);
    EXPECT_TRUE(equip.isAmmunition);
    EXPECT_EQ(equip._amount.Value(), 40);
    Click(equip._btnAction);
    // All 40 arrows left the bank with one click, so no stack remains and the selection is
    // cleared.
    EXPECT_EQ(ItemManager::Equipment().GetCurrentSlot(EquipmentSlotType::Ammunition)->Count.Value(), 40);
    EXPECT_EQ(screen->SelectedItem.Value(), UIViewInventory::kNoSelection);

    SelectSlotOf(ItemType::BronzeHelmet);
    EXPECT_FALSE(equip.isAmmunition);
    EXPECT_EQ(equip.slot, EquipmentSlotType::Head);
    // One piece even though two are held.
    EXPECT_EQ(equip._amount.Value(), 1);
    // The head slot is still empty, so there is nothing to replace yet.
    EXPECT_FALSE(equip.hasReplaced);
    Click(equip._btnAction);
    EXPECT_TRUE(Items().IsEquippedItem(ItemType::BronzeHelmet));
    // One piece is left: still selected, and now the worn helmet is the one it would replace.
    EXPECT_EQ(Items().GetItemCount(ItemType::BronzeHelmet), 1);
    EXPECT_EQ(screen->SelectedItem.Value(), static_cast<int32_t>(ItemType::BronzeHelmet));
    EXPECT_TRUE(equip.hasReplaced);
    EXPECT_TRUE(equip._imageReplaced.has_value());
}

TEST_F(InventoryScreenTest, FoodGoesIntoTheFoodSlotAndAChestOpensOrShowsItsContents) {
    Items().AddItem(ItemType::Shrimp, 6);
    SelectSlotOf(ItemType::Shrimp);
    // 4 of the 6 go to the food slot; the panel stays open and starts again with the 2 that are
    // left.
    screen->food.OnInputChanged("4");
    Click(screen->food._btnAction);
    EXPECT_EQ(ItemManager::Equipment().GetFoodCount(), 4);
    EXPECT_EQ(screen->food._amount.Value(), 2);

    Items().AddItem(ItemType::TreasureChest, 2);
    SelectSlotOf(ItemType::TreasureChest);
    Click(screen->chest._btnContents);
    auto* contents = UIViewManager::CheckView<UIViewChestContents>("ChestContents");
    ASSERT_NE(contents, nullptr);
    ASSERT_TRUE(contents->IsShown());
    // The likeliest drop first (equal weights keep their order); a roll gives min to max - 1.
    ASSERT_EQ(contents->rows.size(), 3u);
    EXPECT_EQ(contents->rows[0].itemKey, "Sapphire");
    // A drop with only one possible count shows a single number, a wider one the range pattern:
    // "2-5" stands for a minimum of 2 and an exclusive maximum of 6.
    EXPECT_EQ(contents->rows[0].count, "4");
    EXPECT_EQ(contents->rows[1].itemKey, "Topaz");
    EXPECT_EQ(contents->rows[1].count, "2-5");
    EXPECT_EQ(contents->rows[2].itemKey, "NotAnItem");
    contents->Hide(false);

    // One click opens both chests, so the stack is used up and the selection goes with it.
    Click(screen->chest._btnAction);
    EXPECT_EQ(Items().GetItemCount(ItemType::TreasureChest), 0);
    EXPECT_EQ(screen->SelectedItem.Value(), UIViewInventory::kNoSelection);
}

}  // namespace
}  // namespace ag
