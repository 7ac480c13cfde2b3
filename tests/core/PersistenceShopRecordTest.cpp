// The shop record of the player document: series lookup, purchase counting
// and what counts as bought.
#include <gtest/gtest.h>

#include "PersistenceFixture.h"
#include "core/persistence/DataShopPurchased.h"

namespace ag {
namespace {

// Two series of one type (told apart by Shop_Index) and a one-entry series.
constexpr const char* ShopDesignData = R"json({"Shop_Item":{
  "BronzeAxe":{"EnumIndex":0,"Shop_Index":0,"Index":0,"Name":"BronzeAxe","Category":"SkillUpgrades","Type":"Axe"},
  "IronAxe":{"EnumIndex":1,"Shop_Index":0,"Index":1,"Name":"IronAxe","Category":"SkillUpgrades","Type":"Axe"},
  "SteelAxe":{"EnumIndex":2,"Shop_Index":0,"Index":2,"Name":"SteelAxe","Category":"SkillUpgrades","Type":"Axe"},
  "BronzePickaxe":{"EnumIndex":3,"Shop_Index":1,"Index":0,"Name":"BronzePickaxe","Category":"SkillUpgrades","Type":"Axe"},
  "IronPickaxe":{"EnumIndex":4,"Shop_Index":1,"Index":1,"Name":"IronPickaxe","Category":"SkillUpgrades","Type":"Axe"},
  "ExtraBankSlot0":{"EnumIndex":5,"Shop_Index":0,"Index":0,"Name":"ExtraBankSlot0","Category":"GeneralUpgrades","Type":"Bank"}}})json";

// The design table goes in after the base SetUp, and before a test body looks up a series. The
// shop starts with no records.
class ShopRecordTest : public test::PersistenceTest {
protected:
    void SetUp() override {
        PersistenceTest::SetUp();
        test::LoadDesignData(ShopDesignData);
    }
    DataShopPurchased shop;
};

// A series is the entries that share Type and Shop_Index, and its base key is the entry with Index
// 0. IronPickaxe has the same Type as IronAxe, so only Shop_Index 1 leads it to BronzePickaxe. A
// key the table doesn't hold comes back unchanged.
TEST_F(ShopRecordTest, SeriesAreFoundByTypeAndShopIndex) {
    EXPECT_EQ(DataShopPurchased::GetBaseKey("SteelAxe"), "BronzeAxe");
    EXPECT_EQ(DataShopPurchased::GetBaseKey("IronPickaxe"), "BronzePickaxe");
    EXPECT_EQ(DataShopPurchased::GetBaseKey("BronzeAxe"), "BronzeAxe");
    EXPECT_EQ(DataShopPurchased::GetBaseKey("NoSuchEntry"), "NoSuchEntry");
}

TEST_F(ShopRecordTest, PurchasesAreCountedPerSeries) {
    // Asking for the index of any tier creates the series record under the base key. It starts at
    // -1, so that no tier counts as bought, since tier 0 is already a real entry.
    ObscuredIntReactiveProperty& axeIndex = shop.ObservableIndex("IronAxe");
    EXPECT_EQ(axeIndex.Value(), -1);
    EXPECT_EQ(shop.ShopItems.Keys(), (std::vector<std::string>{"BronzeAxe"}));
    EXPECT_FALSE(shop.IsPurchased("BronzeAxe"));

    clock->Set(DateTime(2025, 2, 3, 4, 5, 6, DateTimeKind::Local));
    shop.AddShopItem("BronzeAxe", 1);
    shop.AddShopItem("IronAxe", 1);
    // The property object must stay the same across purchases and tiers, or a subscriber holding
    // it would miss later changes.
    EXPECT_EQ(&shop.ObservableIndex("SteelAxe"), &axeIndex);
    const DataShop& axes = **shop.ShopItems.Find("BronzeAxe");
    EXPECT_EQ(axes.Key, "BronzeAxe");
    // The index runs one behind the amount: two purchases of 1 take the index from -1 to 1 and the
    // amount from 0 to 2.
    EXPECT_EQ(axeIndex.Value(), 1);
    EXPECT_EQ(axes.PurchasedAmount.Value(), 2);
    EXPECT_EQ(axes.LastPurchased, DateTime(2025, 2, 3, 4, 5, 6, DateTimeKind::Local));

    struct Case {
        const char* key;
        bool purchased;
    };
    // An entry is bought when its Index is not above the series index. With the index at 1,
    // BronzeAxe (0) and IronAxe (1) are bought and SteelAxe (2) is not; the pickaxes are a series
    // of their own, still without a purchase.
    for (const Case& c : {Case{"BronzeAxe", true}, Case{"IronAxe", true}, Case{"SteelAxe", false},
                          Case{"BronzePickaxe", false}, Case{"IronPickaxe", false}, Case{"NoSuchEntry", false}}) {
        EXPECT_EQ(shop.IsPurchased(c.key), c.purchased) << c.key;
    }

    shop.AddShopItem("NoSuchEntry", 1);
    EXPECT_FALSE(shop.ShopItems.ContainsKey("NoSuchEntry"));
}

TEST_F(ShopRecordTest, PurchasedAmountStopsAtTenThousand) {
    shop.AddShopItem("ExtraBankSlot0", 9999);
    shop.AddShopItem("ExtraBankSlot0", 5);
    EXPECT_EQ((*shop.ShopItems.Find("ExtraBankSlot0"))->PurchasedAmount.Value(), 10000);
    // The amount is already 10000 here, so a plain 32-bit sum with INT32_MAX would overflow; the
    // cap has to hold for this too.
    shop.AddShopItem("ExtraBankSlot0", INT32_MAX);
    EXPECT_EQ((*shop.ShopItems.Find("ExtraBankSlot0"))->PurchasedAmount.Value(), 10000);
}

}  // namespace
}  // namespace ag
