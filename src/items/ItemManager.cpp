#include "items/ItemManager.h"

#include <stdexcept>
#include <string>

#include "core/Messages.h"
#include "core/persistence/DataInventory.h"
#include "core/persistence/UserDataContainer.h"
#include "core/persistence/UserDataManager.h"
#include "data/EnumHelper.h"
#include "platform/MessageBroker.h"
#include "util/GameUtils.h"
#include "util/IntegerMath.h"

namespace ag {

DataInventory& ItemManager::Inventory() {
    UserDataContainer* data = UserDataManager::GetData();
    if (!data || !data->Inventory) throw std::logic_error("the player document is not loaded");
    return *data->Inventory;
}

void ItemManager::AddItem(ItemType type, int64_t value) {
    if (value <= 0)
        GameUtils::Error("아이템 획득량이 이상함 " + EnumHelper<ItemType>::GetEnumString(type) + " : " +
                         std::to_string(value));
    if (!Inventory().AddItem(type, value)) return;
    // The message carries a 32-bit count; a larger gain is reported as the largest count.
    MessageBroker::Default().Publish(AddItemMsg(type, SaturateToInt32(value)));
}

void ItemManager::ConsumeItem(ItemType type, int64_t value) {
    if (value >= 0)
        GameUtils::Error("아이템 소모량이 이상함 " + EnumHelper<ItemType>::GetEnumString(type) + " : " +
                         std::to_string(value));
    Inventory().AddItem(type, value);
}

int64_t ItemManager::GetItemCount(ItemType type) const { return Inventory().GetItemCount(type); }

int64_t ItemManager::GetItemCount(std::string_view itemKey) const { return Inventory().GetItemCount(itemKey); }

bool ItemManager::HasItem(ItemType type, int64_t value) const { return Inventory().IsMoreThan(type, value); }

bool ItemManager::CanAddNewItem(ItemType type, int64_t value) const { return Inventory().CanAddNewItem(type, value); }

bool ItemManager::CanAddNewRandomItem(const std::vector<ItemType>& list, int32_t iteration, bool isSlotAdd) const {
    return Inventory().CanAddNewRandomItem(list, iteration, isSlotAdd);
}

ObscuredLongReactiveProperty& ItemManager::GetReactiveItemCount(ItemType type) const {
    return Inventory().GetReactiveItemCount(type);
}

}  // namespace ag

// ---- Equipment, food, chests and selling (filled in by the following change) ----
namespace ag {
DataEquipment& ItemManager::Equipment() {
    UserDataContainer* data = UserDataManager::GetData();
    if (!data || !data->Equipment) throw std::logic_error("the player document is not loaded");
    return *data->Equipment;
}
bool ItemManager::Equip(ItemType, int64_t) { return false; }
void ItemManager::Unequip(EquipmentSlotType) {}
bool ItemManager::UseEquippedItem(ItemType, int64_t) { return false; }
bool ItemManager::IsEquippedItem(ItemType) const { return false; }
void ItemManager::SetEquipmentPreset(int32_t) {}
void ItemManager::LostRandomEquipment() {}
bool ItemManager::EquipFood(ItemType, int64_t) { return false; }
void ItemManager::UnequipFood() {}
bool ItemManager::UseEquippedFood(int64_t, float) { return false; }
bool ItemManager::UseEquippedFoodOffline(int64_t) { return false; }
float ItemManager::GetEquippedFoodHeal(float) const { return 0.0f; }
int64_t ItemManager::GetEquippedFoodCount() const { return 0; }
bool ItemManager::UseChest(ItemType, int32_t) { return false; }
int32_t ItemManager::GetPrice(ItemType) const { return 0; }
int32_t ItemManager::ApplyStatusToSell(ItemType, int32_t price) const { return price; }
int64_t ItemManager::GetSellGold(ItemType, int64_t) const { return 0; }
void ItemManager::SellItem(ItemType, int64_t, int64_t) {}
bool ItemManager::IsEquipment(std::string_view) { return false; }
bool ItemManager::IsEquipment(ItemType) { return false; }
bool ItemManager::IsFood(std::string_view) { return false; }
bool ItemManager::IsFood(ItemType) { return false; }
bool ItemManager::IsChest(std::string_view) { return false; }
bool ItemManager::IsChest(ItemType) { return false; }
}  // namespace ag
