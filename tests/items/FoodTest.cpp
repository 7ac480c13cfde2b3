// The food slot: equipping and replacing food, handing it back (refused beforehand when it
// would not fit), eating with the healing bonus and the maximum, and the offline use.
#include <gtest/gtest.h>

#include "items/EquipmentTestSupport.h"

namespace ag::test {
namespace {

using I = ItemType;

// Uses the accessors and event recorders of ItemTest. The healing tests call RaiseMaxHp first, so
// that there is a known gap of 100 to heal into.
class Food : public ItemTest {
protected:
    // MaxHp 100 on top of the Hitpoints share; returns the player's maximum.
    static float RaiseMaxHp() {
        // SetBonus recomputes the totals before it returns, so the FinalMaxHp read next already
        // includes the 100.
        SetBonus(StatusType::MaxHp, 100.0f);
        return Stat(StatusType::FinalMaxHp);
    }
    static ObscuredFloatReactiveProperty& Hp() { return StatusManager::Instance().PlayerStatus().HP; }
};

// One Shrimp stack is built from 6 + 4 = 10 pieces, then replaced by Trout, which sends all 10
// back to the bag.
TEST_F(Food, FoodStacksAndOtherFoodGoesBack) {
    Give(I::Shrimp, 10);
    Give(I::Trout, 4);
    ASSERT_TRUE(Items().EquipFood(I::Shrimp, 6));
    ASSERT_TRUE(Items().EquipFood(I::Shrimp, 4));
    EXPECT_EQ(Worn().FoodSlot->Count.Value(), 10);
    EXPECT_EQ(Held(I::Shrimp), 0);
    EXPECT_TRUE(PlatformLog::CapturedContains("#Item# [음식 장착] Shrimp, count: 4"));

    ASSERT_TRUE(Items().EquipFood(I::Trout, 4));
    EXPECT_EQ(Worn().FoodSlot->Type, I::Trout);
    EXPECT_EQ(Worn().GetFoodCount(), 4);
    EXPECT_EQ(Held(I::Shrimp), 10);
    // Two Shrimp calls and one swap give three events, so a swap notifies once, with no null in
    // between.
    ASSERT_EQ(foodSlotEvents.size(), 3u);
    EXPECT_EQ(foodSlotEvents.back(), Worn().FoodSlot);

    Items().UnequipFood();
    EXPECT_EQ(Worn().FoodSlot, nullptr);
    EXPECT_EQ(Held(I::Trout), 4);
    ASSERT_EQ(foodSlotEvents.size(), 4u);
    EXPECT_EQ(foodSlotEvents.back(), nullptr);
    EXPECT_TRUE(PlatformLog::CapturedContains("#Item# [음식 장착해제]"));
}

TEST_F(Food, RefusedFoodChangesNothing) {
    Give(I::Shrimp, 2);
    Give(I::Bones, 2);
    EXPECT_FALSE(Items().EquipFood(I::Shrimp, 3));
    EXPECT_FALSE(Items().EquipFood(I::Shrimp, 0));
    EXPECT_FALSE(Items().EquipFood(I::Bones, 1));  // heals nothing
    EXPECT_FALSE(Items().EquipFood(I::Topaz, 0));
    EXPECT_EQ(Worn().FoodSlot, nullptr);
    EXPECT_EQ(Held(I::Shrimp), 2);
    EXPECT_TRUE(foodSlotEvents.empty());
}

// The whole Shrimp stack is equipped before the bag is filled, so its old slot is taken and
// returning it needs a new one. Equipping 2 of 3 Trout leaves a Trout stack in place, while
// equipping all 3 makes room.
TEST_F(Food, FoodThatCouldNotGoBackStaysInTheSlot) {
    Give(I::Shrimp, 5);
    ASSERT_TRUE(Items().EquipFood(I::Shrimp, 5));
    Give(I::Trout, 3);
    FillBag();

    Items().UnequipFood();
    EXPECT_EQ(Worn().GetFoodCount(), 5);
    EXPECT_TRUE(AnnouncedLack(I::Shrimp));
    EXPECT_FALSE(Items().EquipFood(I::Trout, 2));  // the trout stack stays, no slot for the shrimps
    EXPECT_EQ(Worn().FoodSlot->Type, I::Shrimp);
    EXPECT_EQ(Held(I::Trout), 3);
    EXPECT_EQ(foodSlotEvents.size(), 1u);

    EXPECT_TRUE(Items().EquipFood(I::Trout, 3));  // the whole stack frees its slot
    EXPECT_EQ(Held(I::Shrimp), 5);
}

TEST_F(Food, EatingHealsWithTheBonusUpToTheMaximum) {
    const float maxHp = RaiseMaxHp();
    SetBonus(StatusType::CookingHealingPercentage, 0.1f);
    Give(I::Shrimp, 3);
    ASSERT_TRUE(Items().EquipFood(I::Shrimp, 3));

    Hp().SetValue(maxHp);
    EXPECT_FALSE(Items().UseEquippedFood(1, 1.0f));  // full health wastes nothing
    EXPECT_EQ(Worn().GetFoodCount(), 3);

    // With these numbers the heal is 1.1 * 30 * 0.5 = 16.5; the last factor is the argument passed
    // to the call.
    const float heal = (1.0f + 0.1f) * 30.0f * 0.5f;
    EXPECT_FLOAT_EQ(Items().GetEquippedFoodHeal(0.5f), heal);
    Hp().SetValue(maxHp - 100.0f);
    ASSERT_TRUE(Items().UseEquippedFood(1, 0.5f));
    EXPECT_EQ(Hp().Value(), maxHp - 100.0f + heal);
    EXPECT_EQ(Worn().GetFoodCount(), 2);
    EXPECT_TRUE(PlatformLog::CapturedContains("#Item# [음식 사용] Shrimp, count: 1, remain: 2"));

    // Only 1 point is missing while a full piece heals 33, so the result is cut to the maximum.
    Hp().SetValue(maxHp - 1.0f);
    ASSERT_TRUE(Items().UseEquippedFood(1, 1.0f));
    EXPECT_EQ(Hp().Value(), maxHp);

    EXPECT_FALSE(Items().UseEquippedFood(2, 1.0f));  // one piece left
    // A sum below the heal is raised to the heal; the last piece empties the slot.
    Hp().SetValue(-5.0f);
    // -5 + 33 would give 28, which is below the heal of 33, so the health ends at 33.
    ASSERT_TRUE(Items().UseEquippedFood(1, 1.0f));
    EXPECT_EQ(Hp().Value(), (1.0f + 0.1f) * 30.0f);
    EXPECT_EQ(Worn().FoodSlot, nullptr);
    EXPECT_EQ(foodSlotEvents.back(), nullptr);
    EXPECT_EQ(Items().GetEquippedFoodHeal(1.0f), 0.0f);
    EXPECT_FALSE(Items().UseEquippedFood(1, 1.0f));
}

// Unlike normal eating, offline use accepts a request larger than the stack: 7 from the remaining
// 3 succeeds and empties the slot. The log then shows the requested count, 7, not the 3 pieces
// taken. An empty slot is still refused.
TEST_F(Food, OfflineUseTakesPiecesWithoutHealing) {
    const float maxHp = RaiseMaxHp();
    EXPECT_FALSE(Items().UseEquippedFoodOffline(1));
    Give(I::Trout, 5);
    ASSERT_TRUE(Items().EquipFood(I::Trout, 5));
    Hp().SetValue(maxHp - 60.0f);

    ASSERT_TRUE(Items().UseEquippedFoodOffline(2));
    EXPECT_EQ(Items().GetEquippedFoodCount(), 3);
    EXPECT_EQ(Hp().Value(), maxHp - 60.0f);
    EXPECT_TRUE(PlatformLog::CapturedContains("#Item# [오프라인 음식 사용] Trout, count: 2, remain: 3"));

    ASSERT_TRUE(Items().UseEquippedFoodOffline(7));
    EXPECT_EQ(Worn().FoodSlot, nullptr);
    EXPECT_EQ(foodSlotEvents.back(), nullptr);
    EXPECT_TRUE(PlatformLog::CapturedContains("#Item# [오프라인 음식 사용] Trout, count: 7, remain: 0"));
}

}  // namespace
}  // namespace ag::test
