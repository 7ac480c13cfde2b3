#pragma once
// The records of the player's document that views read and bind to. Each is
// null while no document is loaded (or when the record is missing), so a view
// asks for the one record it needs and checks only that.
#include <memory>
#include <string>

#include "core/persistence/UserDataContainer.h"
#include "data/Enums.h"

namespace ag::player {

// A document is loaded.
bool IsLoaded();

DataTask* Task();
DataInventory* Inventory();
DataEquipment* Equipment();
DataSkillset* Skillset();
DataShopPurchased* ShopPurchased();
DataFarming* Farming();
BoolReactiveProperty* PlaySound();
StringReactiveProperty* UserName();

// The task key of the current task when it is a task of `skill`; empty otherwise.
std::string TaskKeyOf(SkillType skill);

}  // namespace ag::player
