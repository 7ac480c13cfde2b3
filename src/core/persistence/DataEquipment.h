#pragma once
// The equipped items of every preset, the preset in use and the food slot.
// An empty slot holds a null item.
#include <cstdint>
#include <memory>

#include "core/ObscuredReactiveProperty.h"
#include "core/persistence/DataItem.h"
#include "data/EnumHelper.h"
#include "data/Enums.h"
#include "platform/ReactiveDictionary.h"

namespace ag {

using EquipmentSlots = ReactiveDictionary<EquipmentSlotType, std::shared_ptr<DataItem>>;

class DataEquipment {
public:
    // Preset index -> slot -> item (null when the slot is empty).
    ReactiveDictionary<int32_t, std::shared_ptr<EquipmentSlots>> Slots;
    ObscuredIntReactiveProperty CurrentPreset{0};
    ObscuredIntReactiveProperty UnlockedPreset{0};
    std::shared_ptr<DataItem> FoodSlot;

    DataEquipment() = default;

    // The slots of the preset in use, created on first use; every slot type is
    // present afterwards (empty ones as null), added in slot order.
    EquipmentSlots& GetCurrentSlots() {
        const int32_t preset = CurrentPreset.Value();
        std::shared_ptr<EquipmentSlots>* found = Slots.Find(preset);
        if (!found || !*found) {
            Slots.Set(preset, std::make_shared<EquipmentSlots>());
            found = Slots.Find(preset);
        }
        EquipmentSlots& slots = **found;
        for (EquipmentSlotType slot : EnumHelper<EquipmentSlotType>::AllValues())
            if (!slots.ContainsKey(slot)) slots.Add(slot, nullptr);
        return slots;
    }

    // ---- Rules (DataEquipmentRules.cpp) ----
    // The item in `slot` of the preset in use; null when the slot is empty.
    std::shared_ptr<DataItem> GetCurrentSlot(EquipmentSlotType slot);
    // Puts `item` (null to empty it) into `slot` of the preset in use.
    void SetCurrentSlot(EquipmentSlotType slot, std::shared_ptr<DataItem> item);
    bool HasFood() const { return FoodSlot != nullptr; }
    // Pieces in the food slot; 0 when it is empty.
    int64_t GetFoodCount() const;

    void Dispose() {
        CurrentPreset.Dispose();
        UnlockedPreset.Dispose();
        for (auto& [preset, slots] : Slots) {
            if (!slots) continue;
            for (auto& [slot, item] : *slots)
                if (item) item->Count.Dispose();
        }
        if (FoodSlot) FoodSlot->Count.Dispose();
    }

    template <class V>
    void VisitFields(V& v) {
        v("Slots", Slots);
        v("CurrentPreset", CurrentPreset);
        v("UnlockedPreset", UnlockedPreset);
        v("FoodSlot", FoodSlot);
    }
};

}  // namespace ag
