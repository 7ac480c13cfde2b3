#pragma once
// The player's item store: one stack per item type ever looked up, in the
// order of first lookup, and the number of slots.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/ObscuredReactiveProperty.h"
#include "core/persistence/DataItem.h"
#include "data/Enums.h"
#include "platform/ReactiveDictionary.h"

namespace ag {

class DataInventory {
public:
    static constexpr int32_t BaseCapacity = 10;

    ReactiveDictionary<ItemType, std::shared_ptr<DataItem>> Items;
    ObscuredIntReactiveProperty Capacity{BaseCapacity};
    ObscuredIntReactiveProperty CapacityPurchased{0};
    ObscuredIntReactiveProperty Count{0};

    DataInventory() = default;

    void Init() { InitCapacity(); }
    // Capacity follows the purchased extra slots.
    void InitCapacity() {
        int64_t capacity = static_cast<int64_t>(CapacityPurchased.Value()) + BaseCapacity;
        if (capacity > INT32_MAX) capacity = INT32_MAX;
        Capacity.SetValue(static_cast<int32_t>(capacity));
    }

    void Dispose() {
        for (auto& [type, item] : Items)
            if (item) item->Count.Dispose();
        Items.Dispose();
        Capacity.Dispose();
        Count.Dispose();
    }

    // ---- Rules (DataInventoryRules.cpp) ----
    // The stack of a type, created with count 0 on first lookup.
    DataItem& GetItem(ItemType type);
    // Count held; 0 when there is no stack (creates none). The text form takes the ItemType
    // member name; any other text gives 0.
    int64_t GetItemCount(ItemType type) const;
    int64_t GetItemCount(std::string_view itemKey) const;
    ObscuredLongReactiveProperty& GetReactiveItemCount(ItemType type);
    bool IsMoreThan(ItemType type, int64_t value) const;
    // Whether a gain of `value` fits: a type not held needs a free slot.
    bool CanAddNewItem(ItemType type, int64_t value);
    // Whether `iteration` draws, each of which may yield any type of `list`, can be stored;
    // `isSlotAdd` counts one slot the caller is about to free.
    bool CanAddNewRandomItem(const std::vector<ItemType>& list, int32_t iteration, bool isSlotAdd);
    // A gain (value > 0) or a removal (value < 0); false when refused (full, too few, 0).
    bool AddItem(ItemType type, int64_t value);
    // Recomputes Count, the number of occupied slots (held stacks other than Gold).
    void RefreshCount();

    template <class V>
    void VisitFields(V& v) {
        v("Items", Items);
        v("Capacity", Capacity);
        v("CapacityPurchased", CapacityPurchased);
        v("Count", Count);
    }
};

}  // namespace ag
