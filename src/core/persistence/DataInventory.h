#pragma once
// The player's item store: one stack per item type ever looked up, in the
// order of first lookup, and the number of slots.
#include <memory>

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

    template <class V>
    void VisitFields(V& v) {
        v("Items", Items);
        v("Capacity", Capacity);
        v("CapacityPurchased", CapacityPurchased);
        v("Count", Count);
    }
};

}  // namespace ag
