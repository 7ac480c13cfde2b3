// Slot access of the equipment record: every access goes through the preset in use, so the
// preset's dictionary exists with all slot types once a slot has been looked at.
#include <utility>

#include "core/persistence/DataEquipment.h"

namespace ag {

std::shared_ptr<DataItem> DataEquipment::GetCurrentSlot(EquipmentSlotType slot) {
    const std::shared_ptr<DataItem>* item = GetCurrentSlots().Find(slot);
    return item ? *item : nullptr;
}

void DataEquipment::SetCurrentSlot(EquipmentSlotType slot, std::shared_ptr<DataItem> item) {
    GetCurrentSlots().Set(slot, std::move(item));
}

int64_t DataEquipment::GetFoodCount() const { return FoodSlot ? FoodSlot->Count.Value() : 0; }

}  // namespace ag
