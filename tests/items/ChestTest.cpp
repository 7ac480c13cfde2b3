// Opening chests: the draws of each chest in order, totals granted once per dropped type in
// the order of first appearance, the space check that counts the chest stack's own slot.
#include <gtest/gtest.h>

#include <vector>

#include "items/EquipmentTestSupport.h"
#include "core/ItemMessages.h"

namespace ag::test {
namespace {

using I = ItemType;

class Chest : public ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        gains_ = MessageBroker::Default().Receive<AddItemMsg>().Subscribe(
            [this](const AddItemMsg& m) { gains.push_back(m); });
    }
    void TearDown() override {
        gains_.Dispose();
        ItemTest::TearDown();
    }
    std::vector<AddItemMsg> gains;

private:
    Subscription gains_;
};

TEST_F(Chest, EachChestDrawsChanceRowAndCountInTurn) {
    Give(I::TreasureChest, 5);
    // Rows: Topaz [2, 6), a name that is no item [5, 9), Sapphire [4, 4]; weights 1, 1, 2.
    Script({0.4, 0.1, 0.99,   // Topaz 2 + trunc(0.99 x 4) = 5
            0.6,              // no drop
            0.5, 0.6, 0.3,    // chance exactly met; Sapphire, exactly its minimum 4
            0.2, 0.3, 0.5,    // the unknown name: drawn but never granted
            0.0, 0.05, 0.0}); // Topaz 2
    ASSERT_TRUE(Items().UseChest(I::TreasureChest, 5));

    EXPECT_EQ(Held(I::TreasureChest), 0);
    EXPECT_EQ(Held(I::Topaz), 7);
    EXPECT_EQ(Held(I::Sapphire), 4);
    ASSERT_EQ(gains.size(), 2u);
    EXPECT_EQ(gains[0].itemType, I::Topaz);
    EXPECT_EQ(gains[0].count, 7);
    EXPECT_EQ(gains[1].itemType, I::Sapphire);
    EXPECT_EQ(gains[1].count, 4);
    EXPECT_EQ(Bag().GetItemCount(static_cast<ItemType>(0)), 0);
    EXPECT_TRUE(PlatformLog::CapturedContains("#Item# [상자 열기] TreasureChest, count: 5"));
}

TEST_F(Chest, OpeningTheWholeStackCountsItsSlotAsFree) {
    Give(I::TreasureChest, 2);
    Give(I::Topaz, 1);
    Give(I::Sapphire, 1);
    FillBag();  // the only type not held is the unknown name, which still needs a place

    EXPECT_FALSE(Items().UseChest(I::TreasureChest, 1));
    EXPECT_TRUE(AnnouncedLack(I::TreasureChest));
    EXPECT_EQ(Held(I::TreasureChest), 2);

    Script({0.9, 0.9});  // neither chest drops anything
    EXPECT_TRUE(Items().UseChest(I::TreasureChest, 2));
    EXPECT_EQ(Held(I::TreasureChest), 0);
    EXPECT_TRUE(gains.empty());
}

TEST_F(Chest, RefusedOpeningsChangeNothing) {
    Give(I::TreasureChest, 2);
    Give(I::ChestofWitwix, 2);
    Give(I::Topaz, 2);
    Script({});  // any draw would throw
    EXPECT_FALSE(Items().UseChest(I::TreasureChest, 3));
    EXPECT_FALSE(Items().UseChest(I::TreasureChest, 0));
    EXPECT_FALSE(Items().UseChest(I::ChestofWitwix, 1));  // no Chest record
    EXPECT_FALSE(Items().UseChest(I::Topaz, 1));          // not a chest
    EXPECT_EQ(Held(I::TreasureChest), 2);
    EXPECT_EQ(Held(I::ChestofWitwix), 2);
    EXPECT_EQ(Held(I::Topaz), 2);
    EXPECT_TRUE(announcements.empty());
}

}  // namespace
}  // namespace ag::test
