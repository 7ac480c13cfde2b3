/*
 * Reads the player document afresh on each call and returns raw pointers into it; these don't keep
 * a record alive, so fetch one again rather than storing it.
 */
#include "ui/PlayerRecords.h"

#include "core/persistence/DataFarming.h"
#include "core/persistence/DataTask.h"
#include "core/persistence/UserDataManager.h"

namespace ag::player {

namespace {
template <class Record>
Record* Of(const std::shared_ptr<Record> UserDataContainer::*member) {
    UserDataContainer* data = UserDataManager::GetData();
    return data ? (data->*member).get() : nullptr;
}
}  // namespace

bool IsLoaded() { return UserDataManager::GetData() != nullptr; }

DataTask* Task() { return Of(&UserDataContainer::Task); }
DataInventory* Inventory() { return Of(&UserDataContainer::Inventory); }
DataEquipment* Equipment() { return Of(&UserDataContainer::Equipment); }
DataSkillset* Skillset() { return Of(&UserDataContainer::Skillset); }
DataShopPurchased* ShopPurchased() { return Of(&UserDataContainer::ShopPurchased); }
BoolReactiveProperty* PlaySound() { return Of(&UserDataContainer::PlaySound); }
StringReactiveProperty* UserName() { return Of(&UserDataContainer::UserName); }

// The farming record hangs off the task record, so a missing task also gives null.
DataFarming* Farming() {
    DataTask* task = Task();
    return task ? task->DataFarming.get() : nullptr;
}

std::string TaskKeyOf(SkillType skill) {
    const DataTask* task = Task();
    // The stored skill type is a plain integer, hence the cast: with 3 stored, asking for skill 4
    // returns empty even when a task key is set.
    if (!task || task->CurrentSkillType.Value() != static_cast<int32_t>(skill)) return {};
    return task->CurrentTaskInfo.Value().value_or(std::string());
}

}  // namespace ag::player
