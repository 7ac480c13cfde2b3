#pragma once
// The item manager. Its front door, AddItem and ConsumeItem, is what game code uses to gain
// and spend items in the player's inventory; AddItem announces every accepted gain with
// AddItemMsg. The readers below are thin shortcuts to the same inventory.
//
// Beside the front door it owns what is done with items otherwise: wearing equipment in the
// slots of the current preset, the food slot and eating from it, opening chests, and pricing
// and selling. Every equipment change rebuilds the equipment stats, then fires
// ObservableEquipmentChange; every food slot change fires ObservableFoodSlot with the slot's
// new content (null when emptied). Items moved back into the inventory are checked first: an
// operation whose returning items would not fit is refused as a whole, with the
// "Announce_InventoryLack" notice for the item.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/AbstractManager.h"
#include "core/ObscuredReactiveProperty.h"
#include "data/Enums.h"
#include "platform/Observable.h"

namespace ag {

class DataInventory;
class DataEquipment;
class DataItem;

class ItemManager : public AbstractManager<ItemManager> {
public:
    // --- Front door --------------------------------------------------------------------------
    // Gain of `value` (> 0) items. A non-positive value is logged as an error and passed on
    // as it is: the inventory refuses 0 and treats a negative value as a removal. Publishes
    // AddItemMsg only when the inventory accepted the change; a gain refused by a full
    // inventory is dropped silently, so callers that must not lose items check CanAddNewItem
    // first.
    void AddItem(ItemType type, int64_t value);
    // Removal; `value` is the NEGATIVE amount to remove. A non-negative value is logged as an
    // error and passed on. Publishes nothing. Callers check HasItem/GetItemCount first.
    void ConsumeItem(ItemType type, int64_t value);

    // --- Readers of the player's inventory -------------------------------------------------
    int64_t GetItemCount(ItemType type) const;
    int64_t GetItemCount(std::string_view itemKey) const;
    // At least `value` held (DataInventory::IsMoreThan).
    bool HasItem(ItemType type, int64_t value) const;
    bool CanAddNewItem(ItemType type, int64_t value) const;
    bool CanAddNewRandomItem(const std::vector<ItemType>& list, int32_t iteration, bool isSlotAdd) const;
    ObscuredLongReactiveProperty& GetReactiveItemCount(ItemType type) const;

    // The player's inventory record. Throws std::logic_error when no document is loaded.
    static DataInventory& Inventory();
    // The player's equipment record. Throws std::logic_error when no document is loaded.
    static DataEquipment& Equipment();

    // --- Subjects ----------------------------------------------------------------------------
    // After every change of the current preset's equipment or of the preset in use.
    Subject<Unit> ObservableEquipmentChange;
    // After every change of the food slot, with its new content (null when emptied).
    Subject<std::shared_ptr<DataItem>> ObservableFoodSlot;

    // --- Equipment (slots of the current preset) -------------------------------------------
    // Moves `count` of `type` from the inventory into its slot. A worn item of another type
    // goes back to the inventory; ammunition of the same type is stacked. False when fewer
    // are held, the type is no equipment, the same item is already worn (other than
    // ammunition), or the replaced item could not go back (announced).
    bool Equip(ItemType type, int64_t count);
    // Moves the slot's item back into the inventory; nothing when the slot is empty or when
    // the inventory cannot take it back (announced).
    void Unequip(EquipmentSlotType slot);
    // Takes `count` from the worn stack of `type`, emptying the slot when none remain.
    bool UseEquippedItem(ItemType type, int64_t count);
    bool IsEquippedItem(ItemType type) const;
    // Switches to preset `index` when it differs from the current one and is unlocked.
    void SetEquipmentPreset(int32_t index);
    // On defeat: destroys the item of one uniformly drawn slot (if that slot holds one) and
    // asks for the view "CombatDefeat" with the lost item's key (an empty argument when the
    // drawn slot was empty).
    void LostRandomEquipment();

    // --- Food ----------------------------------------------------------------------------------
    // Moves `count` of food `type` into the food slot (stacked with the same food; other food
    // goes back to the inventory, refused and announced when it could not).
    bool EquipFood(ItemType type, int64_t count);
    // Moves the food back into the inventory (refused and announced when it could not).
    void UnequipFood();
    // Eats from the food slot: heals GetEquippedFoodHeal(efficiency), at most to the maximum,
    // and takes `count` pieces. False (nothing eaten) without `count` pieces or at full HP.
    bool UseEquippedFood(int64_t count, float efficiency);
    // Takes `count` pieces without healing (the offline fight heals by its own account);
    // the slot is emptied when none remain. False only when the slot is empty.
    bool UseEquippedFoodOffline(int64_t count);
    // The heal of one piece of the equipped food: (1 + CookingHealingPercentage) x FoodHP x
    // efficiency in 32-bit floats; 0 when the slot is empty or the food has no record.
    float GetEquippedFoodHeal(float efficiency) const;
    // Pieces in the food slot (0 when empty).
    int64_t GetEquippedFoodCount() const;

    // --- Chests --------------------------------------------------------------------------------
    // Opens `count` chests of `type` and adds what they drop, one AddItem per dropped type.
    // Refused as a whole (announced) when the drops might not fit.
    bool UseChest(ItemType type, int32_t count);

    // --- Prices and selling --------------------------------------------------------------------
    // The record's price after sale bonuses; 0 without a record.
    int32_t GetPrice(ItemType itemType) const;
    // Logs sell for (1 + WoodcuttingGoldPercentage) x price, truncated; others for price.
    int32_t ApplyStatusToSell(ItemType itemType, int32_t price) const;
    // GetPrice x count in 64 bits (the gold a sale of `count` pieces pays).
    int64_t GetSellGold(ItemType itemType, int64_t count) const;
    // Sells: `amount` is the NEGATIVE number sold, `sell` the gold paid. The gold is paid
    // only when the items were removed.
    void SellItem(ItemType type, int64_t amount, int64_t sell);

    // --- Kinds of items (by item key, or by type) --------------------------------------------
    static bool IsEquipment(std::string_view key);
    static bool IsEquipment(ItemType type);
    static bool IsFood(std::string_view key);
    static bool IsFood(ItemType type);
    static bool IsChest(std::string_view key);
    static bool IsChest(ItemType type);

private:
    // Rebuilds the equipment stats, then fires ObservableEquipmentChange.
    void NotifyEquipmentChange();
    // Empties the food slot and fires ObservableFoodSlot with null.
    void ClearFoodSlot();
};

}  // namespace ag
