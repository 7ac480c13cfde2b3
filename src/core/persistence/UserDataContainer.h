#pragma once
// The player document: everything the player has achieved, saved as one JSON
// text. Members are held by shared pointers so managers can keep references
// and so a stored null can be repaired by Init.
#include <memory>
#include <string>

#include "core/persistence/DataEquipment.h"
#include "core/persistence/DataInventory.h"
#include "core/persistence/DataShopPurchased.h"
#include "core/persistence/DataSkillset.h"
#include "core/persistence/DataTask.h"
#include "platform/ReactiveProperty.h"

namespace ag {

class UserDataContainer {
public:
    std::shared_ptr<StringReactiveProperty> UserName;
    std::shared_ptr<DataInventory> Inventory;
    std::shared_ptr<DataEquipment> Equipment;
    std::shared_ptr<DataSkillset> Skillset;
    std::shared_ptr<DataShopPurchased> ShopPurchased;
    std::shared_ptr<DataTask> Task;
    std::shared_ptr<BoolReactiveProperty> PlaySound;

    // A new player's document (needs the design tables for the farming plots).
    UserDataContainer();

    // Re-creates every member that is null with its new-player value, then
    // re-derives the inventory capacity and repairs the task record.
    void Init();
    // Disposes the reactive values of inventory, equipment, skills and shop.
    void Dispose();

    template <class V>
    void VisitFields(V& v) {
        v("UserName", UserName);
        v("Inventory", Inventory);
        v("Equipment", Equipment);
        v("Skillset", Skillset);
        v("ShopPurchased", ShopPurchased);
        v("Task", Task);
        v("PlaySound", PlaySound);
    }
};

}  // namespace ag
