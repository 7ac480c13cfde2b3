#pragma once
// Items taken into and out of the inventory.
// (Messages on the event bus: see core/Messages.h.)
#include <cstdint>

#include "data/Enums.h"

namespace ag {

// Items were accepted by the inventory; `count` is the amount just added.
struct AddItemMsg {
    AddItemMsg(ItemType itemType, int32_t count) : itemType(itemType), count(count) {}
    ItemType itemType;
    int32_t count;
};

// Items left the inventory; `count` is the amount taken (positive).
struct ItemConsumed {
    ItemConsumed(ItemType itemType, int64_t count) : itemType(itemType), count(count) {}
    ItemType itemType;
    int64_t count;
};

}  // namespace ag
