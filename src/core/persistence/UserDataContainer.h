#pragma once
// The player document: everything the player has achieved, saved as one JSON
// text. Members are held by shared pointers so managers can keep references
// and so a stored null can be repaired by Init.
#include <cstdint>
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

    // An empty document (needs the design tables for the farming plots).
    UserDataContainer();
    // The document a new player starts with: empty but for Hitpoints, which
    // starts at level 10 (its experience the level-10 row of the level table),
    // so the first fights are survivable. Without a level table reaching level
    // 10, Hitpoints starts at level 1 like every other skill.
    static std::shared_ptr<UserDataContainer> NewPlayer();
    static constexpr int32_t NewPlayerHitpointsLevel = 10;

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
