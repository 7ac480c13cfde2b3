// Behaviour of the inventory: stacks created on first lookup, the slot limit (Gold never
// occupies a slot, but a new Gold stack still needs a free one), gains and removals.
#include <cstdint>
#include <string>

#include "core/persistence/DataInventory.h"
#include "data/EnumHelper.h"
#include "data/EnumParse.h"
#include "util/GameUtils.h"

namespace ag {

DataItem& DataInventory::GetItem(ItemType type) {
    // A key holding a null stack counts as missing and gets a fresh one.
    if (std::shared_ptr<DataItem>* found = Items.Find(type); found && *found) return **found;
    auto created = std::make_shared<DataItem>(type);
    Items.Set(type, created);
    return *created;
}

int64_t DataInventory::GetItemCount(ItemType type) const {
    const std::shared_ptr<DataItem>* found = Items.Find(type);
    return found && *found ? (*found)->Count.Value() : 0;
}

int64_t DataInventory::GetItemCount(std::string_view itemKey) const {
    ItemType type{};
    if (!EnumHelper<ItemType>::TryParseName(itemKey, type)) return 0;
    return GetItemCount(type);
}

ObscuredLongReactiveProperty& DataInventory::GetReactiveItemCount(ItemType type) { return GetItem(type).Count; }

bool DataInventory::IsMoreThan(ItemType type, int64_t value) const { return GetItemCount(type) >= value; }

bool DataInventory::CanAddNewItem(ItemType type, int64_t value) {
    // This lookup adds a zero-count stack even when the answer is false.
    const DataItem& item = GetItem(type);
    if (value <= 0) return false;
    // More of a type already held needs no further slot.
    if (item.Count.Value() != 0) return true;
    return Count.Value() < Capacity.Value();
}

bool DataInventory::CanAddNewRandomItem(const std::vector<ItemType>& list, int32_t iteration, bool isSlotAdd) {
    int64_t free = static_cast<int64_t>(Capacity.Value()) - Count.Value() + (isSlotAdd ? 1 : 0);
    // Each draw can open at most one new slot.
    if (free >= iteration) return true;
    // However many draws there are, they cannot yield more new types than the list has entries.
    if (free >= static_cast<int64_t>(list.size())) return true;
    // Worst case: every draw yields another type not yet held, each taking a slot. With 1 free
    // slot, 3 draws and a list of A (held), B and C, A is skipped, B brings free to 0 and C to -1,
    // so the answer is false. If B were held too, C would take the last slot and the answer would
    // be true.
    for (ItemType type : list) {
        if (GetItem(type).Count.Value() != 0) continue;
        if (--free < 0) return false;
        if (iteration == 1) break;
        --iteration;
    }
    return true;
}

bool DataInventory::AddItem(ItemType type, int64_t value) {
    DataItem& item = GetItem(type);
    const std::string& name = EnumHelper<ItemType>::GetEnumString(type);
    const int64_t held = item.Count.Value();
    if (value > 0) {
        if (held == 0 && Count.Value() >= Capacity.Value()) return false;
        if (held > INT64_MAX - value) return false;  // a stack cannot hold more than 64 bits count
        item.Count.SetValue(held + value);
        item.IsEarned = true;
        // Occupancy changes only when a stack goes from zero to positive or back, so other gains
        // skip the recount.
        if (held == 0) RefreshCount();
        GameUtils::Log("#Item# [Add] " + name + " +" + std::to_string(value) + " (" +
                       std::to_string(item.Count.Value()) + ")");
        return true;
    }
    // value == INT64_MIN has no positive counterpart; no stack can cover it.
    if (value == 0 || value == INT64_MIN || held < -value) return false;
    // `value` is negative here: holding 5 with value -3 passes the check, as 5 is not below 3, and
    // leaves 2.
    item.Count.SetValue(held + value);
    // The emptied stack stays in Items with count 0; only its slot is released.
    if (item.Count.Value() == 0) RefreshCount();
    GameUtils::Log("#Item# [Consume] " + name + " " + std::to_string(value) + " (" + std::to_string(item.Count.Value()) +
                   ")");
    return true;
}

void DataInventory::RefreshCount() {
    int32_t occupied = 0;
    // Stacks created by a mere lookup have count 0 and so take no slot.
    for (const auto& [type, item] : Items)
        if (type != ItemType::Gold && item && item->Count.Value() > 0) ++occupied;
    // Count is left alone when the total is the same, as after a first gain of Gold.
    if (occupied != Count.Value()) Count.SetValue(occupied);
}

}  // namespace ag
