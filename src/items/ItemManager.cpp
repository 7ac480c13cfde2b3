/*
 * Moves items between the player's inventory, the worn slots and the food slot, and turns chests
 * and sold goods into new items. The counts live in the loaded player document, which Inventory
 * and Equipment look up on each call. Equipping, opening chests and selling share one order:
 * validate, ask whether the result fits, take from the inventory, then write the slot or grant the
 * gain, and notify last, so a refusal leaves everything as it was. Using up worn items or food
 * changes the stack's count and notifies only when the slot is emptied.
 */
#include "items/ItemManager.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/CombatMessages.h"
#include "core/ItemMessages.h"
#include "core/NoticeMessages.h"
#include "stats/StatusManager.h"
#include "core/persistence/DataEquipment.h"
#include "core/persistence/DataInventory.h"
#include "core/persistence/UserDataContainer.h"
#include "core/persistence/UserDataManager.h"
#include "data/EnumHelper.h"
#include "data/EnumParse.h"
#include "data/GameData.h"
#include "platform/MessageBroker.h"
#include "util/GameUtils.h"
#include "util/IntegerMath.h"

namespace ag {
namespace {

// The design tables are keyed by enum names, so the name of an item type is also its key in the
// Item, Equipment and Chest tables.
const std::string& KeyOf(ItemType type) { return EnumHelper<ItemType>::GetEnumString(type); }
const std::string& NameOf(EquipmentSlotType slot) { return EnumHelper<EquipmentSlotType>::GetEnumString(slot); }

const Item* ItemRecord(std::string_view key) { return GameData::Get<Item>(key); }
const Item* ItemRecord(ItemType type) { return ItemRecord(KeyOf(type)); }

// The slot an item is worn in: its Item and Equipment records exist and the Equipment
// record's Type names a slot. Only real slot types count, so a record naming a number that
// is no slot cannot add a stray key to the saved slots.
bool TryGetSlot(std::string_view key, EquipmentSlotType& slot) {
    if (!ItemRecord(key)) return false;
    const Equipment* equipment = GameData::Get<Equipment>(key);
    if (!equipment) return false;
    return GameStaticUtils::TryParseEnum(equipment->Type, slot) && EnumHelper<EquipmentSlotType>::IsDefined(slot);
}
bool TryGetSlot(ItemType type, EquipmentSlotType& slot) { return TryGetSlot(KeyOf(type), slot); }

// Whether the inventory can take back `count` of `type`; `freesSlot` counts the slot that
// a removal made just before would free. Nothing to take back always fits.
bool CanReturn(ItemType type, int64_t count, bool freesSlot) {
    if (count <= 0) return true;
    DataInventory& inventory = ItemManager::Inventory();
    if (inventory.CanAddNewItem(type, count)) return true;
    // CanAddNewItem judges the inventory as it stands, before the caller's removal. The freed slot
    // can only help a type that is not held yet, because a held type already has its stack.
    return freesSlot && inventory.GetItemCount(type) == 0;
}

void AnnounceInventoryLack(ItemType type) {
    MessageBroker::Default().Publish(AnnounceMsg(false, type, "Announce_InventoryLack"));
}

// Hands a stack back to the inventory (the caller made sure it fits).
void ReturnToInventory(const DataItem& item) {
    const int64_t count = item.Count.Value();
    // An empty stack is skipped because the inventory refuses a gain of 0.
    if (count > 0) ItemManager::Inventory().AddItem(item.Type, count);
}

void UpdateEquipmentStatus() { StatusManager::Instance().UpdateStatusCache(StatusOriginType::Equipment, true); }

int64_t SaturatingMultiply(int64_t a, int64_t b) {
    int64_t product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    // An overflow needs two nonzero factors, so their signs alone tell the direction: 2 x the
    // 64-bit maximum gives the maximum, -2 x the maximum gives the minimum.
    return (a < 0) == (b < 0) ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

}  // namespace

DataInventory& ItemManager::Inventory() {
    UserDataContainer* data = UserDataManager::GetData();
    if (!data || !data->Inventory) throw std::logic_error("the player document is not loaded");
    return *data->Inventory;
}

void ItemManager::AddItem(ItemType type, int64_t value) {
    // Nothing gained is routine (a burn without the tool that pays gold, a
    // harvest that returns no seeds); a negative gain is a caller's fault.
    if (value == 0) GameUtils::Debug("Item: nothing gained of " + EnumHelper<ItemType>::GetEnumString(type));
    if (value < 0)
        GameUtils::Error("아이템 획득량이 이상함 " + EnumHelper<ItemType>::GetEnumString(type) + " : " +
                         std::to_string(value));
    if (!Inventory().AddItem(type, value)) return;
    // The message carries a 32-bit count; a larger gain is reported as the largest count.
    MessageBroker::Default().Publish(AddItemMsg(type, SaturateToInt32(value)));
}

void ItemManager::ConsumeItem(ItemType type, int64_t value) {
    if (value == 0) GameUtils::Debug("Item: nothing used of " + EnumHelper<ItemType>::GetEnumString(type));
    if (value > 0)
        GameUtils::Error("아이템 소모량이 이상함 " + EnumHelper<ItemType>::GetEnumString(type) + " : " +
                         std::to_string(value));
    // An accepted removal is published with its amount turned positive, so a value of -5 is
    // reported as 5. The 64-bit minimum is left out because its negation does not fit the type.
    if (Inventory().AddItem(type, value) && value < 0 && value > std::numeric_limits<int64_t>::min())
        MessageBroker::Default().Publish(ItemConsumed(type, -value));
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

DataEquipment& ItemManager::Equipment() {
    UserDataContainer* data = UserDataManager::GetData();
    if (!data || !data->Equipment) throw std::logic_error("the player document is not loaded");
    return *data->Equipment;
}

// ---- Equipment ------------------------------------------------------------------------------

void ItemManager::NotifyEquipmentChange() {
    // The stats are rebuilt first so that a subscriber reading them during the notice already gets
    // the values of the new equipment.
    UpdateEquipmentStatus();
    ObservableEquipmentChange.OnNext(Unit{});
}

bool ItemManager::Equip(ItemType type, int64_t count) {
    DataInventory& inventory = Inventory();
    EquipmentSlotType slot{};
    // IsMoreThan also accepts exactly `count`, so a whole stack can be equipped.
    if (count <= 0 || !inventory.IsMoreThan(type, count) || !TryGetSlot(type, slot)) return false;

    DataEquipment& equipment = Equipment();
    std::shared_ptr<DataItem> worn = equipment.GetCurrentSlot(slot);
    const bool sameType = worn && worn->Type == type;
    // Only ammunition stacks onto what is worn; any other item of the same type would change
    // nothing.
    if (sameType && slot != EquipmentSlotType::Ammunition) return false;
    // Tested before anything leaves the inventory. The limit is lowered by `count` instead of
    // adding the two counts, since the sum itself could overflow; `count` is positive here, so the
    // subtraction cannot.
    if (sameType && worn->Count.Value() > std::numeric_limits<int64_t>::max() - count) return false;
    // The replaced item must fit back; removing the whole held stack frees its slot for it.
    if (worn && !sameType && !CanReturn(worn->Type, worn->Count.Value(), inventory.GetItemCount(type) == count)) {
        AnnounceInventoryLack(worn->Type);
        return false;
    }
    // This is the last step that can refuse; the slot is still untouched here.
    if (!inventory.AddItem(type, -count)) return false;

    if (!worn) {
        auto item = std::make_shared<DataItem>(type);
        item->Count.SetValue(count);
        equipment.SetCurrentSlot(slot, std::move(item));
    } else if (sameType) {
        worn->Count.SetValue(worn->Count.Value() + count);
    } else {
        // The old stack goes back after the removal above, which may have opened its slot, and
        // before Type and Count are overwritten. The same DataItem object is then reused for the
        // new item, so whoever shares the pointer sees the new content.
        ReturnToInventory(*worn);
        worn->Type = type;
        worn->Count.SetValue(count);
    }
    NotifyEquipmentChange();
    GameUtils::Log("#Item# [장착] " + KeyOf(type) + ", count: " + std::to_string(count));
    return true;
}

void ItemManager::Unequip(EquipmentSlotType slot) {
    DataEquipment& equipment = Equipment();
    std::shared_ptr<DataItem> worn = equipment.GetCurrentSlot(slot);
    if (!worn) return;
    // Nothing leaves the inventory here, so no slot can be counted as freed. The check has to come
    // first because ReturnToInventory does not look at the result of AddItem, and a refused stack
    // would be lost when the slot is cleared.
    if (!CanReturn(worn->Type, worn->Count.Value(), false)) {
        AnnounceInventoryLack(worn->Type);
        return;
    }
    ReturnToInventory(*worn);
    equipment.SetCurrentSlot(slot, nullptr);
    NotifyEquipmentChange();
    GameUtils::Log("#Item# [장착해제] slot: " + NameOf(slot));
}

bool ItemManager::UseEquippedItem(ItemType type, int64_t count) {
    EquipmentSlotType slot{};
    if (count <= 0 || !TryGetSlot(type, slot)) return false;
    DataEquipment& equipment = Equipment();
    std::shared_ptr<DataItem> worn = equipment.GetCurrentSlot(slot);
    // Only the slot this type belongs to is looked at, and a stack that is too small is refused
    // whole: asking 5 of 3 takes nothing.
    if (!worn || worn->Type != type || worn->Count.Value() < count) return false;

    const int64_t remain = worn->Count.Value() - count;
    worn->Count.SetValue(remain);
    // What is worn changes only when the stack runs out, so taking 3 of 10 leaves 7 without a stat
    // rebuild or a notice.
    if (remain <= 0) {
        equipment.SetCurrentSlot(slot, nullptr);
        NotifyEquipmentChange();
    }
    GameUtils::Log("#Item# [장비 사용] " + KeyOf(type) + ", count: " + std::to_string(count) +
                   ", remain: " + std::to_string(remain));
    return true;
}

bool ItemManager::IsEquippedItem(ItemType type) const {
    EquipmentSlotType slot{};
    // The type decides its slot, so one comparison is enough and the other slots need no search.
    if (!TryGetSlot(type, slot)) return false;
    std::shared_ptr<DataItem> worn = Equipment().GetCurrentSlot(slot);
    return worn && worn->Type == type;
}

void ItemManager::SetEquipmentPreset(int32_t index) {
    DataEquipment& equipment = Equipment();
    // UnlockedPreset is the highest index allowed, not a count: at 2, the presets 0, 1 and 2 can
    // be chosen. Choosing the current preset again ends here, which spares a needless rebuild.
    if (index < 0 || index == equipment.CurrentPreset.Value() || index > equipment.UnlockedPreset.Value()) return;
    equipment.CurrentPreset.SetValue(index);
    // The slots read elsewhere are those of the current preset, so a switch counts as a change of
    // everything worn.
    NotifyEquipmentChange();
}

void ItemManager::LostRandomEquipment() {
    // Empty slots take part in the draw, so the chance of a loss follows how many are filled: with
    // 3 of 10 slots filled, 3 draws in 10 cost an item on average.
    const EquipmentSlotType slot = GameUtils::RandomItem(EnumHelper<EquipmentSlotType>::AllValues());
    DataEquipment& equipment = Equipment();
    std::string lostKey;  // empty: the drawn slot held nothing
    if (std::shared_ptr<DataItem> worn = equipment.GetCurrentSlot(slot)) {
        lostKey = KeyOf(worn->Type);
        // The whole stack is dropped and nothing goes back to the inventory.
        equipment.SetCurrentSlot(slot, nullptr);
        NotifyEquipmentChange();
        GameUtils::Log("#Item# [장비손실] slot: " + NameOf(slot));
    }
    // Published for every defeat, also when the drawn slot was empty, so the defeat is shown
    // either way.
    MessageBroker::Default().Publish(CombatDefeated{std::move(lostKey)});
}

// ---- Food -----------------------------------------------------------------------------------

bool ItemManager::EquipFood(ItemType type, int64_t count) {
    DataInventory& inventory = Inventory();
    const Item* record = ItemRecord(type);
    // What counts as food here is a record with a nonzero FoodHP; the record's Type is not asked
    // for.
    if (count <= 0 || !inventory.IsMoreThan(type, count) || !record || record->FoodHP == 0) return false;

    DataEquipment& equipment = Equipment();
    std::shared_ptr<DataItem> food = equipment.FoodSlot;
    const bool sameType = food && food->Type == type;
    if (sameType && food->Count.Value() > std::numeric_limits<int64_t>::max() - count) return false;
    // The same rule as in Equip: the old food may use the slot that is freed when the whole held
    // stack of the new food is moved.
    if (food && !sameType && !CanReturn(food->Type, food->Count.Value(), inventory.GetItemCount(type) == count)) {
        AnnounceInventoryLack(food->Type);
        return false;
    }
    if (!inventory.AddItem(type, -count)) return false;

    if (!food) {
        food = std::make_shared<DataItem>(type);
        food->Count.SetValue(count);
        // Only a new stack has to be stored. The other two branches edit the object that FoodSlot
        // already points to.
        equipment.FoodSlot = food;
    } else if (sameType) {
        food->Count.SetValue(food->Count.Value() + count);
    } else {
        ReturnToInventory(*food);
        food->Type = type;
        food->Count.SetValue(count);
    }
    // After an edit in place this passes the same pointer as before, so a subscriber cannot detect
    // a change by comparing pointers and has to read the content.
    ObservableFoodSlot.OnNext(food);
    GameUtils::Log("#Item# [음식 장착] " + KeyOf(type) + ", count: " + std::to_string(count));
    return true;
}

void ItemManager::UnequipFood() {
    DataEquipment& equipment = Equipment();
    if (!equipment.HasFood()) return;
    const DataItem& food = *equipment.FoodSlot;
    if (!CanReturn(food.Type, food.Count.Value(), false)) {
        AnnounceInventoryLack(food.Type);
        return;
    }
    // Has to come before ClearFoodSlot, because `food` refers into the object the slot holds,
    // which may be destroyed once the slot lets go of it.
    ReturnToInventory(food);
    ClearFoodSlot();
    GameUtils::Log("#Item# [음식 장착해제]");
}

void ItemManager::ClearFoodSlot() {
    // Emptied before the notice, so a subscriber that reads the slot in response finds no food.
    Equipment().FoodSlot = nullptr;
    ObservableFoodSlot.OnNext(nullptr);
}

bool ItemManager::UseEquippedFood(int64_t count, float efficiency) {
    DataEquipment& equipment = Equipment();
    // `count` is at least 1 past this line, so enough pieces also means that the slot is not
    // empty, which the dereference further down relies on.
    if (count <= 0 || equipment.GetFoodCount() < count) return false;
    Status& player = StatusManager::Instance().PlayerStatus();
    const float maxHp = player.Get(StatusType::FinalMaxHp);
    // The negated comparison also refuses when either value is NaN.
    if (!(player.HP.Value() < maxHp)) return false;

    // The heal is taken once, whatever `count` is; `count` decides only how many pieces leave the
    // stack.
    const float heal = GetEquippedFoodHeal(efficiency);
    float hp = player.HP.Value() + heal;
    // HP below zero counts as zero: from -5 a heal of 20 gives 15, which is raised to 20. At the
    // other end, 90 plus 20 with a maximum of 100 ends at 100.
    if (hp < heal)
        hp = heal;
    else if (hp > maxHp)
        hp = maxHp;
    player.HP.SetValue(hp);

    DataItem& food = *equipment.FoodSlot;
    // The type and the remaining count are copied out because ClearFoodSlot may destroy the stack
    // before the log line needs them.
    const ItemType type = food.Type;
    const int64_t remain = food.Count.Value() - count;
    food.Count.SetValue(remain);
    if (remain <= 0) ClearFoodSlot();
    GameUtils::Log("#Item# [음식 사용] " + KeyOf(type) + ", count: " + std::to_string(count) +
                   ", remain: " + std::to_string(remain));
    return true;
}

bool ItemManager::UseEquippedFoodOffline(int64_t count) {
    DataEquipment& equipment = Equipment();
    // A count of 0 or less is refused as well as an empty slot.
    if (!equipment.HasFood() || count <= 0) return false;
    DataItem& food = *equipment.FoodSlot;
    const ItemType type = food.Type;
    // Unlike UseEquippedFood, asking for more than there is succeeds: 5 of 3 gives -2, which is
    // logged as 0, and the slot is emptied.
    int64_t remain = food.Count.Value() - count;
    if (remain <= 0) {
        remain = 0;
        ClearFoodSlot();
    } else {
        food.Count.SetValue(remain);
    }
    GameUtils::Log("#Item# [오프라인 음식 사용] " + KeyOf(type) + ", count: " + std::to_string(count) +
                   ", remain: " + std::to_string(remain));
    return true;
}

float ItemManager::GetEquippedFoodHeal(float efficiency) const {
    const DataEquipment& equipment = Equipment();
    if (!equipment.HasFood()) return 0.0f;
    const Item* record = ItemRecord(equipment.FoodSlot->Type);
    if (!record) return 0.0f;
    // The percentage is held as a fraction: 0.2 with a FoodHP of 50 and an efficiency of 0.5 gives
    // 1.2 x 50 x 0.5 = 30.
    const float healing = 1.0f + StatusManager::Get(StatusType::CookingHealingPercentage);
    return healing * static_cast<float>(record->FoodHP) * efficiency;
}

int64_t ItemManager::GetEquippedFoodCount() const { return Equipment().GetFoodCount(); }

// ---- Chests ---------------------------------------------------------------------------------

bool ItemManager::UseChest(ItemType type, int32_t count) {
    DataInventory& inventory = Inventory();
    const Item* record = ItemRecord(type);
    const Chest* chest = GameData::Get<Chest>(KeyOf(type));
    if (count <= 0 || !inventory.IsMoreThan(type, count) || !record || record->Type != "chest" || !chest)
        return false;

    // Names that are no item type keep their place in the list (as type 0) so the space
    // check counts them, but they are never granted.
    std::vector<ItemType> drops;
    // The list stays parallel to DropWeights, DropPropCountMin and DropPropCountMax, because the
    // row drawn below indexes all of them. Leaving out a name would shift every row after it.
    drops.reserve(chest->DropItems.size());
    for (const std::string& key : chest->DropItems) {
        ItemType drop{};
        drops.push_back(GameStaticUtils::TryParseEnum(key, drop) ? drop : static_cast<ItemType>(0));
    }
    // Opening the whole held stack frees its slot for the drops.
    const bool isSlotAdd = inventory.GetItemCount(type) == count;
    // Asked before any roll is made, so whether the chests can be opened does not depend on luck,
    // and a refusal keeps them.
    if (!inventory.CanAddNewRandomItem(drops, count, isSlotAdd)) {
        AnnounceInventoryLack(type);
        return false;
    }
    if (!inventory.AddItem(type, -count)) return false;

    // Totals per dropped type, in the order of first appearance.
    std::vector<std::pair<ItemType, int64_t>> totals;
    for (int32_t i = 0; i < count; ++i) {
        // Each chest is rolled on its own. One that fails the roll gives nothing but is used up
        // all the same, as the removal above covers them all.
        if (!GameUtils::RandomBoolFromPercent(chest->DropProbability)) continue;
        const int k = GameUtils::RandomWeightedList(chest->DropWeights);
        if (k < 0) continue;
        const auto row = static_cast<std::size_t>(k);
        // The lists come from the design table and may differ in length, so a row that one of them
        // lacks is treated as no drop.
        if (row >= drops.size() || row >= chest->DropPropCountMin.size() || row >= chest->DropPropCountMax.size())
            continue;
        const int32_t n = GameUtils::RandomRange(chest->DropPropCountMin[row], chest->DropPropCountMax[row]);
        auto found = std::find_if(totals.begin(), totals.end(), [&](const auto& t) { return t.first == drops[row]; });
        if (found == totals.end()) {
            totals.emplace_back(drops[row], n);
        } else {
            found->second += n;
        }
    }
    // Granted after all rolls, so three chests giving 2, 1 and 3 of one type make a single gain of
    // 6. IsDefined holds back values that are no item type.
    for (const auto& [drop, total] : totals)
        if (total > 0 && EnumHelper<ItemType>::IsDefined(drop)) AddItem(drop, total);

    GameUtils::Log("#Item# [상자 열기] " + KeyOf(type) + ", count: " + std::to_string(count));
    return true;
}

// ---- Prices and selling ---------------------------------------------------------------------

int32_t ItemManager::GetPrice(ItemType itemType) const {
    const Item* record = ItemRecord(itemType);
    return record ? ApplyStatusToSell(itemType, record->Price) : 0;
}

int32_t ItemManager::ApplyStatusToSell(ItemType itemType, int32_t price) const {
    const std::string& key = KeyOf(itemType);
    for (const Contents_Woodcutting* tree : GameData::GetAll<Contents_Woodcutting>()) {
        // An item counts as a log when some woodcutting record names it as Reward.
        if (tree->Reward != key) continue;
        const float bonus = 1.0f + StatusManager::Get(StatusType::WoodcuttingGoldPercentage);
        // The first match settles it, since the bonus is the same for all trees. A price of 15
        // with a bonus of 0.1 gives 16.5, truncated to 16.
        return TruncateToInt32(bonus * static_cast<float>(price));
    }
    return price;
}

int64_t ItemManager::GetSellGold(ItemType itemType, int64_t count) const {
    // The price of one piece is truncated before it is multiplied: at 16.5 a piece, 10 pieces pay
    // 160, not 165. A product too large for 64 bits stops at the limit.
    return SaturatingMultiply(GetPrice(itemType), count);
}

void ItemManager::SellItem(ItemType type, int64_t amount, int64_t sell) {
    // `amount` must be negative from here on, because it is passed to the inventory as a removal
    // and negated for the checks.
    if (amount >= 0) {
        GameUtils::Error("아이템 소모량이 이상함 " + KeyOf(type) + " : " + std::to_string(amount));
        return;
    }
    DataInventory& inventory = Inventory();
    if (!inventory.IsMoreThan(type, -amount)) return;
    // The gold must have a place: a new Gold stack needs a slot, which selling the whole
    // stack frees.
    if (sell > 0 && !CanReturn(ItemType::Gold, sell, inventory.GetItemCount(type) == -amount)) {
        AnnounceInventoryLack(ItemType::Gold);
        return;
    }
    // The items go first, so that the gold finds the slot the check counted on. The removal goes
    // straight to the inventory and publishes no ItemConsumed, while the gold goes through AddItem
    // and is announced.
    if (!inventory.AddItem(type, amount)) return;
    if (sell > 0) AddItem(ItemType::Gold, sell);
}

// ---- Kinds of items -------------------------------------------------------------------------

bool ItemManager::IsEquipment(std::string_view key) {
    const Item* record = ItemRecord(key);
    EquipmentSlotType slot{};
    // Stricter than Equip, which needs only a slot: the record's Type must say equipment too.
    return record && record->Type == "equipment" && TryGetSlot(key, slot);
}
bool ItemManager::IsEquipment(ItemType type) { return IsEquipment(KeyOf(type)); }

bool ItemManager::IsFood(std::string_view key) {
    const Item* record = ItemRecord(key);
    return record && record->Type == "consumable" && record->FoodHP > 0;
}
bool ItemManager::IsFood(ItemType type) { return IsFood(KeyOf(type)); }

bool ItemManager::IsChest(std::string_view key) {
    const Item* record = ItemRecord(key);
    // Both records are needed, because UseChest reads the drops from the Chest record.
    return record && record->Type == "chest" && GameData::Get<Chest>(key) != nullptr;
}
bool ItemManager::IsChest(ItemType type) { return IsChest(KeyOf(type)); }

}  // namespace ag
