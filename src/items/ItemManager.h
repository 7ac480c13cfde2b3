#pragma once
// The item manager. Its front door, AddItem and ConsumeItem, is what game code uses to gain
// and spend items in the player's inventory; AddItem announces every accepted gain with
// AddItemMsg. The readers below are thin shortcuts to the same inventory.
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/AbstractManager.h"
#include "core/ObscuredReactiveProperty.h"
#include "data/Enums.h"

namespace ag {

class DataInventory;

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

    // Equipment, food, chests and selling are added here later.
};

}  // namespace ag
