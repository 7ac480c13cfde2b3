// Prices and sales: the log bonus on the price, the gold of a sale in 64 bits, and a sale
// that pays only when its items were removed and the gold has a place.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "items/EquipmentTestSupport.h"

namespace ag::test {
namespace {

using I = ItemType;

class Sell : public ItemTest {};

TEST_F(Sell, LogsSellWithTheWoodcuttingGoldBonus) {
    SetBonus(StatusType::WoodcuttingGoldPercentage, 0.1f);
    EXPECT_EQ(Items().GetPrice(I::NormalLogs), 110);
    EXPECT_EQ(Items().GetPrice(I::Topaz), 100);
    EXPECT_EQ(Items().GetPrice(I::Sapphire), 0);  // no Item record
    EXPECT_EQ(Items().ApplyStatusToSell(I::NormalLogs, 7), static_cast<int32_t>((1.0f + 0.1f) * 7.0f));
    EXPECT_EQ(Items().ApplyStatusToSell(I::Topaz, 7), 7);
}

TEST_F(Sell, ASalePaysItsGoldOnlyWhenTheItemsWereRemoved) {
    Give(I::Topaz, 3);
    Items().SellItem(I::Topaz, -4, 400);  // more than held
    Items().SellItem(I::Topaz, 2, 200);   // a sale is a negative amount
    EXPECT_EQ(Held(I::Topaz), 3);
    EXPECT_EQ(Held(I::Gold), 0);
    EXPECT_TRUE(PlatformLog::CapturedContains("아이템 소모량이 이상함 Topaz : 2"));

    Items().SellItem(I::Topaz, -2, Items().GetSellGold(I::Topaz, 2));
    EXPECT_EQ(Held(I::Topaz), 1);
    EXPECT_EQ(Held(I::Gold), 200);
}

TEST_F(Sell, GoldThatCouldNotBeStoredStopsTheSale) {
    Give(I::Topaz, 3);
    FillBag();  // no Gold held, so new Gold needs a slot
    Items().SellItem(I::Topaz, -2, 200);
    EXPECT_EQ(Held(I::Topaz), 3);
    EXPECT_EQ(Held(I::Gold), 0);
    EXPECT_TRUE(AnnouncedLack(I::Gold));

    Items().SellItem(I::Topaz, -3, 300);  // selling the whole stack frees its slot for the Gold
    EXPECT_EQ(Held(I::Topaz), 0);
    EXPECT_EQ(Held(I::Gold), 300);
}

TEST_F(Sell, TheGoldOfALargeSaleIsCountedIn64Bits) {
    nlohmann::ordered_json data = nlohmann::ordered_json::parse(ItemDesignData());
    data["Item"]["Diamond"] = ItemRow("material", std::numeric_limits<int32_t>::max());
    LoadDesignData(data.dump());
    const int64_t count = 3;
    const int64_t gold = Items().GetSellGold(I::Diamond, count);
    EXPECT_EQ(gold, int64_t{std::numeric_limits<int32_t>::max()} * count);

    Give(I::Diamond, count);
    Items().SellItem(I::Diamond, -count, gold);
    EXPECT_EQ(Held(I::Gold), gold);
    EXPECT_EQ(Items().GetSellGold(I::Diamond, std::numeric_limits<int64_t>::max()),
              std::numeric_limits<int64_t>::max());
}

}  // namespace
}  // namespace ag::test
