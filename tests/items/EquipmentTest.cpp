// Wearing equipment: slots of the current preset, the ammunition stack, items handed back to
// the inventory (refused beforehand when they would not fit), presets, items used up or lost
// on defeat, the stats they feed and the item kind tests.
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "items/EquipmentTestSupport.h"

namespace ag::test {
namespace {

using I = ItemType;
using S = EquipmentSlotType;

// These tests move items between the bag and the worn slots through Items(), then check both
// sides: Held for the bag, InSlot for the slot. Stat shows whether the worn items' bonuses were
// recalculated, and equipmentChanges counts change notifications, so a refused call must leave it
// as it was. Items have to be given before they can be equipped, and the bag is filled only after
// that where lack of space is the point. Scripted random draws make the loss on defeat
// predictable.
class Equipment : public ItemTest {};

TEST_F(Equipment, ASecondRingReplacesTheFirstAndTheSameRingIsRefused) {
    Give(I::PiratesLostRing, 1);
    Give(I::AncientRingofSkills, 1);

    ASSERT_TRUE(Items().Equip(I::PiratesLostRing, 1));
    EXPECT_EQ(Held(I::PiratesLostRing), 0);
    EXPECT_FLOAT_EQ(Stat(StatusType::StabAttack), 5.0f);
    EXPECT_TRUE(Items().IsEquippedItem(I::PiratesLostRing));
    EXPECT_TRUE(PlatformLog::CapturedContains("#Item# [장착] PiratesLostRing, count: 1"));

    ASSERT_TRUE(Items().Equip(I::AncientRingofSkills, 1));
    EXPECT_EQ(InSlot(S::Ring)->Type, I::AncientRingofSkills);
    EXPECT_EQ(InSlot(S::Ring)->Count.Value(), 1);
    EXPECT_EQ(Held(I::PiratesLostRing), 1);
    EXPECT_EQ(Held(I::AncientRingofSkills), 0);
    // The new ring's 7 replaces the old ring's 5; a bonus left behind would give 12.
    EXPECT_FLOAT_EQ(Stat(StatusType::StabAttack), 7.0f);
    EXPECT_FALSE(Items().IsEquippedItem(I::PiratesLostRing));
    // A swap counts as one change, not as a removal plus an equip.
    EXPECT_EQ(equipmentChanges, 2);

    // The worn ring has left the bag, so a second one is needed to show that the refusal comes
    // from wearing it and not from holding none.
    Give(I::AncientRingofSkills, 1);
    EXPECT_FALSE(Items().Equip(I::AncientRingofSkills, 1));  // already worn
    EXPECT_EQ(Held(I::AncientRingofSkills), 1);
    EXPECT_EQ(InSlot(S::Ring)->Count.Value(), 1);
    EXPECT_EQ(equipmentChanges, 2);
}

TEST_F(Equipment, SlotsAreIndependentAndTheirStatsAddUp) {
    Give(I::BronzeSword, 1);
    Give(I::BronzeHelmet, 1);
    Give(I::BronzeShield, 1);
    ASSERT_TRUE(Items().Equip(I::BronzeSword, 1));
    ASSERT_TRUE(Items().Equip(I::BronzeShield, 1));  // a weapon never blocks the offhand
    ASSERT_TRUE(Items().Equip(I::BronzeHelmet, 1));
    // The sword gives 10 and the other two give 7 together, which is what remains once the weapon
    // comes off below.
    EXPECT_FLOAT_EQ(Stat(StatusType::StabAttack), 17.0f);

    Items().Unequip(S::Weapon);
    EXPECT_EQ(InSlot(S::Weapon), nullptr);
    EXPECT_EQ(Held(I::BronzeSword), 1);
    EXPECT_FLOAT_EQ(Stat(StatusType::StabAttack), 7.0f);
    EXPECT_TRUE(PlatformLog::CapturedContains("#Item# [장착해제] slot: Weapon"));
    // Three equips and one removal.
    EXPECT_EQ(equipmentChanges, 4);

    Items().Unequip(S::Weapon);  // empty: nothing happens
    EXPECT_EQ(equipmentChanges, 4);
}

TEST_F(Equipment, AmmunitionStacksAndOtherArrowsReturnTheWholeStack) {
    Give(I::BronzeArrows, 150);
    Give(I::IronArrows, 10);
    ASSERT_TRUE(Items().Equip(I::BronzeArrows, 100));
    // Equipping the type already worn is refused for a ring, but for ammunition it adds to the
    // stack: 100 + 50 = 150.
    ASSERT_TRUE(Items().Equip(I::BronzeArrows, 50));
    EXPECT_EQ(InSlot(S::Ammunition)->Count.Value(), 150);
    EXPECT_EQ(Held(I::BronzeArrows), 0);

    ASSERT_TRUE(Items().Equip(I::IronArrows, 10));
    EXPECT_EQ(InSlot(S::Ammunition)->Type, I::IronArrows);
    EXPECT_EQ(InSlot(S::Ammunition)->Count.Value(), 10);
    // All 150 come back, although they were put on in two steps.
    EXPECT_EQ(Held(I::BronzeArrows), 150);
}

TEST_F(Equipment, RefusedEquipsChangeNothing) {
    Give(I::BronzeSword, 1);
    Give(I::IronSword, 1);
    Give(I::Topaz, 1);
    struct Case {
        ItemType type;
        int64_t count;
    };
    // One piece of each type is held, so a count of 2 is one too many, and the loop can expect
    // exactly 1 left after every refusal.
    for (const Case& c : {Case{I::BronzeSword, 2},    // fewer held
                          Case{I::BronzeSword, 0},    // nothing to equip
                          Case{I::BronzeSword, -1},   // a negative count would add items
                          Case{I::IronSword, 1},      // its slot is a number, not a slot type
                          Case{I::Topaz, 1}}) {       // no Equipment record
        EXPECT_FALSE(Items().Equip(c.type, c.count)) << EnumHelper<ItemType>::GetEnumString(c.type) << " " << c.count;
        EXPECT_EQ(Held(c.type), 1);
    }
    EXPECT_EQ(equipmentChanges, 0);
    for (const auto& [slot, item] : Worn().GetCurrentSlots()) EXPECT_EQ(item, nullptr);
    // An empty slot is an entry holding null, not a missing entry, so the number of entries always
    // matches the number of slot types.
    EXPECT_EQ(static_cast<std::size_t>(Worn().GetCurrentSlots().Count()), EnumHelper<EquipmentSlotType>::Count());
}

TEST_F(Equipment, ItemsThatCouldNotGoBackAreNotTakenOff) {
    Give(I::PiratesLostRing, 1);
    ASSERT_TRUE(Items().Equip(I::PiratesLostRing, 1));
    // Two rings are given so that equipping one still leaves the stack in its bag slot.
    Give(I::AncientRingofSkills, 2);
    // The worn ring is no longer in the bag, so once the bag is full it has no place to return to.
    FillBag();

    Items().Unequip(S::Ring);
    EXPECT_EQ(InSlot(S::Ring)->Type, I::PiratesLostRing);
    EXPECT_TRUE(AnnouncedLack(I::PiratesLostRing));

    // One of two rings leaves its stack held, so the worn ring would find no slot.
    EXPECT_FALSE(Items().Equip(I::AncientRingofSkills, 1));
    EXPECT_EQ(InSlot(S::Ring)->Type, I::PiratesLostRing);
    EXPECT_EQ(Held(I::AncientRingofSkills), 2);
    // Still only the first equip: both the refused removal and the refused swap were stopped
    // before anything moved.
    EXPECT_EQ(equipmentChanges, 1);

    // Equipping the whole stack frees its slot for the ring that comes back.
    EXPECT_TRUE(Items().Equip(I::AncientRingofSkills, 2));
    EXPECT_EQ(Held(I::PiratesLostRing), 1);
    EXPECT_EQ(InSlot(S::Ring)->Type, I::AncientRingofSkills);
}

TEST_F(Equipment, PresetsKeepTheirOwnSlots) {
    Give(I::BronzeSword, 1);
    ASSERT_TRUE(Items().Equip(I::BronzeSword, 1));
    // Later checks compare with this count, so the equip above does not matter to them.
    const int changes = equipmentChanges;

    Items().SetEquipmentPreset(0);  // already in use
    Items().SetEquipmentPreset(1);  // not unlocked
    Items().SetEquipmentPreset(-1);
    // All three calls are ignored without a notification: the index in use, a locked one and a
    // negative one.
    EXPECT_EQ(Worn().CurrentPreset.Value(), 0);
    EXPECT_EQ(equipmentChanges, changes);

    // An unlocked value of 1 makes index 1 selectable, next to index 0.
    Worn().UnlockedPreset.SetValue(1);
    Items().SetEquipmentPreset(1);
    EXPECT_EQ(Worn().CurrentPreset.Value(), 1);
    EXPECT_EQ(equipmentChanges, changes + 1);
    // Preset 1 starts empty, so the sword's bonus is gone even though the sword stays in preset 0
    // and does not return to the bag.
    EXPECT_FLOAT_EQ(Stat(StatusType::StabAttack), 0.0f);
    EXPECT_FALSE(Items().IsEquippedItem(I::BronzeSword));

    Items().SetEquipmentPreset(0);
    // Switching back restores the 10 without equipping again.
    EXPECT_FLOAT_EQ(Stat(StatusType::StabAttack), 10.0f);
    EXPECT_TRUE(Items().IsEquippedItem(I::BronzeSword));
}

TEST_F(Equipment, UsingAWornStackEmptiesTheSlotWithTheLastPiece) {
    Give(I::BronzeArrows, 3);
    ASSERT_TRUE(Items().Equip(I::BronzeArrows, 3));
    const int changes = equipmentChanges;

    // Refused in turn: more than the 3 worn, a type that is not worn, and a negative count, which
    // would otherwise enlarge the stack.
    EXPECT_FALSE(Items().UseEquippedItem(I::BronzeArrows, 4));
    EXPECT_FALSE(Items().UseEquippedItem(I::IronArrows, 1));
    EXPECT_FALSE(Items().UseEquippedItem(I::BronzeArrows, -1));
    EXPECT_TRUE(Items().UseEquippedItem(I::BronzeArrows, 2));
    EXPECT_EQ(InSlot(S::Ammunition)->Count.Value(), 1);
    // Using up part of a stack sends no change; only the use that empties the slot does.
    EXPECT_EQ(equipmentChanges, changes);
    EXPECT_TRUE(PlatformLog::CapturedContains("#Item# [장비 사용] BronzeArrows, count: 2, remain: 1"));

    EXPECT_TRUE(Items().UseEquippedItem(I::BronzeArrows, 1));
    EXPECT_EQ(InSlot(S::Ammunition), nullptr);
    EXPECT_EQ(equipmentChanges, changes + 1);
    EXPECT_FLOAT_EQ(Stat(StatusType::StabAttack), 0.0f);
}

TEST_F(Equipment, ADefeatDestroysTheItemOfTheDrawnSlotOrNothing) {
    Give(I::BronzeSword, 1);
    ASSERT_TRUE(Items().Equip(I::BronzeSword, 1));
    const int changes = equipmentChanges;
    // Eleven slots in value order; Weapon is the ninth.
    Script({0.0, 8.5 / 11.0, 8.5 / 11.0});

    Items().LostRandomEquipment();  // Head: empty
    EXPECT_EQ(InSlot(S::Weapon)->Type, I::BronzeSword);
    EXPECT_EQ(equipmentChanges, changes);

    Items().LostRandomEquipment();  // Weapon: destroyed, not returned
    EXPECT_EQ(InSlot(S::Weapon), nullptr);
    EXPECT_EQ(Held(I::BronzeSword), 0);
    EXPECT_FLOAT_EQ(Stat(StatusType::StabAttack), 0.0f);
    EXPECT_EQ(equipmentChanges, changes + 1);
    EXPECT_TRUE(PlatformLog::CapturedContains("#Item# [장비손실] slot: Weapon"));

    Items().LostRandomEquipment();  // Weapon again, now empty

    const auto& lost = defeats->messages;
    // Every defeat sends a message, even when the drawn slot was empty; an empty key then means
    // that nothing was lost.
    ASSERT_EQ(lost.size(), 3u);
    EXPECT_EQ(lost[0].lostItemKey, "");
    EXPECT_EQ(lost[1].lostItemKey, "BronzeSword");
    EXPECT_EQ(lost[2].lostItemKey, "");
}

// The kind tests are not the same question as whether Equip accepts an item: BronzeShield is no
// equipment here, yet another test wears it.
TEST_F(Equipment, ItemKinds) {
    struct Case {
        const char* key;
        bool equipment, food, chest;
    };
    for (const Case& c : {Case{"PiratesLostRing", true, false, false},
                          Case{"IronSword", false, false, false},     // slot names no slot type
                          Case{"BronzeShield", false, false, false},  // not of kind "equipment"
                          Case{"Shrimp", false, true, false},
                          Case{"Bones", false, false, false},  // consumable without healing
                          Case{"TreasureChest", false, false, true},
                          Case{"ChestofWitwix", false, false, false},  // no Chest record
                          Case{"NoSuchItem", false, false, false}}) {
        // A key without any record must answer false to all three rather than fail.
        EXPECT_EQ(ItemManager::IsEquipment(c.key), c.equipment) << c.key;
        EXPECT_EQ(ItemManager::IsFood(c.key), c.food) << c.key;
        EXPECT_EQ(ItemManager::IsChest(c.key), c.chest) << c.key;
    }
    // The same tests asked by item type instead of by key.
    EXPECT_TRUE(ItemManager::IsEquipment(I::BronzeArrows));
    EXPECT_TRUE(ItemManager::IsFood(I::Trout));
    EXPECT_TRUE(ItemManager::IsChest(I::TreasureChest));
}

}  // namespace
}  // namespace ag::test
