/*
 * Lists the shop entries a tab shows, tells whether the player can pay for one and carries out the
 * purchase. An entry names its costs and goods in lists paired by position with their numbers, and
 * GetShopItemType sorts each name: items are spent or given, skills are levels to be reached, and
 * other names are neither. TryPurchaseItem tests the price and then calls PurchaseItem, which
 * tests only the space before it pays, records the purchase, gives the goods and saves. Holdings
 * and past purchases are read from the player document each time.
 */
#include "items/ShopManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "stats/StatusManager.h"
#include "core/NoticeMessages.h"
#include "core/persistence/DataInventory.h"
#include "core/persistence/DataShopPurchased.h"
#include "core/persistence/DataSkillset.h"
#include "core/persistence/UserDataContainer.h"
#include "core/persistence/UserDataManager.h"
#include "data/DesignData.h"
#include "data/EnumHelper.h"
#include "data/GameData.h"
#include "items/ItemManager.h"
#include "platform/MessageBroker.h"
#include "util/GameUtils.h"

namespace ag {

namespace {

// The parallel list entry at `i`, or 0 where the list is shorter.
int32_t At(const std::vector<int32_t>& list, std::size_t i) { return i < list.size() ? list[i] : 0; }

void LogConditionError(std::string_view condition, int32_t count) {
    GameUtils::Error("CheckPurchaseCondition " + std::string(condition) + " " + std::to_string(count));
}

const Shop_Item* FindEntry(std::string_view shopKey) {
    const Shop_Item* entry = GameData::Get<Shop_Item>(shopKey);
    if (!entry) GameUtils::Warning("Shop: no entry named " + std::string(shopKey));
    return entry;
}

// Identifies a series position within one tab: Category, Type, Shop_Index, Index.
std::string PlaceKey(const Shop_Item& entry, int32_t index) {
    // The separator keeps the fields apart: without it, Shop_Index 1 with Index 12 and Shop_Index
    // 11 with Index 2 would both end in 112 and share a place.
    std::string key = entry.Category;
    key += '\x1f';
    key += entry.Type;
    key += '\x1f';
    key += std::to_string(entry.Shop_Index);
    key += '\x1f';
    key += std::to_string(index);
    return key;
}

}  // namespace

ShopCondition ShopManager::GetShopItemType(std::string_view key) {
    ShopCondition result;
    // Items are tried before skills, so a name that is both counts as an item. A name that is
    // neither leaves Type at its default.
    if (EnumHelper<ItemType>::TryParseName(key, result.Item)) {
        result.Type = ShopConditionType::ItemType;
    } else if (EnumHelper<SkillType>::TryParseName(key, result.Skill)) {
        result.Type = ShopConditionType::SkillType;
    }
    return result;
}

bool ShopManager::StaysAfterPurchase(const std::string& category) {
    return category == "Skillcapes" || category == "Gloves" || category == "Materials";
}

std::vector<const Shop_Item*> ShopManager::GetAppearList(ShopTabType category) const {
    return GetAppearList(EnumHelper<ShopTabType>::GetEnumString(category));
}

std::vector<const Shop_Item*> ShopManager::GetAppearList(std::string_view category) const {
    std::vector<const Shop_Item*> inTab;
    // An empty category takes the entries of every tab.
    for (const Shop_Item* entry : GameData::GetAll<Shop_Item>())
        if (category.empty() || entry->Category == category) inTab.push_back(entry);

    // Whether each place of the tab holds a bought entry, so a predecessor is found at once.
    std::vector<bool> purchased(inTab.size());
    std::unordered_map<std::string, bool> placeBought;
    for (std::size_t i = 0; i < inTab.size(); ++i) {
        purchased[i] = IsPurchased(*inTab[i]);
        bool& bought = placeBought[PlaceKey(*inTab[i], inTab[i]->Index)];
        // Several entries may share a place; it counts as bought as soon as one of them is.
        bought = bought || purchased[i];
    }

    std::vector<const Shop_Item*> shown;
    for (std::size_t i = 0; i < inTab.size(); ++i) {
        const Shop_Item& entry = *inTab[i];
        if (!StaysAfterPurchase(entry.Category) && purchased[i]) continue;
        // A series opens step by step. With indexes 0, 1 and 2 and only 0 bought, 1 is shown and 2
        // stays hidden until 1 is bought; 0 itself is shown further only in the categories that
        // stay. An entry whose predecessor is absent from the table stays hidden as well.
        if (entry.Index > 0) {
            auto predecessor = placeBought.find(PlaceKey(entry, entry.Index - 1));
            if (predecessor == placeBought.end() || !predecessor->second) continue;
        }
        shown.push_back(&entry);
    }
    // The stable sort keeps entries with the same Shop_Index in table order.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const Shop_Item* a, const Shop_Item* b) { return a->Shop_Index < b->Shop_Index; });
    return shown;
}

bool ShopManager::CheckCanPurchase(std::string_view shopKey, ShopCondition& lackType, int32_t amount) const {
    lackType = ShopCondition{};
    const Shop_Item* entry = FindEntry(shopKey);
    if (!entry || amount < 0) {
        // A negative amount would turn the costs into gains.
        lackType.Type = ShopConditionType::ETC;
        return false;
    }
    // All costs are tested instead of stopping at the first unmet one, so that lackType can name
    // the weightiest lack: a skill wins over an item, and an item over anything else. If an item,
    // then a skill, then another item fall short, the skill is reported.
    bool ok = true;
    for (std::size_t i = 0; i < entry->Spent_Currency.size(); ++i) {
        const std::string& key = entry->Spent_Currency[i];
        const int32_t cost = At(entry->Cost, i);
        const ShopCondition condition = GetShopItemType(key);
        const bool met = CheckPurchaseCondition(key, cost, amount);
        ok = ok && met;
        if (met) continue;
        if (condition.Type == ShopConditionType::SkillType) {
            lackType = condition;
        } else if (condition.Type == ShopConditionType::ItemType) {
            // Among unmet items the last one in the list is reported.
            if (lackType.Type != ShopConditionType::SkillType) lackType = condition;
        } else if (lackType.IsNone()) {
            lackType.Type = ShopConditionType::ETC;
        }
    }
    return ok;
}

bool ShopManager::TryPurchaseItem(std::string_view shopKey, int32_t amount) {
    ShopCondition lackType;
    if (!CheckCanPurchase(shopKey, lackType, amount)) return false;
    return PurchaseItem(shopKey, amount);
}

bool ShopManager::PurchaseItem(std::string_view shopKey, int32_t amount) {
    // CanStoreItems answers true for an unknown key, so the entry has to be tested before it.
    if (!FindEntry(shopKey)) return false;
    ItemType refused{};
    if (!CanStoreItems(shopKey, amount, refused)) {
        GameUtils::Debug("인벤토리 가득 참!");
        MessageBroker::Default().Publish(AnnounceMsg(false, refused, "Announce_InventoryLack"));
        return false;
    }
    // Paid before the goods are given, because CanStoreItems counted the slots that paying frees.
    ReduceCurrency(shopKey, amount);
    // Recorded before the items are given: GetItems rebuilds the shop statuses from the
    // record, so the entry just bought counts at once.
    UserDataManager::Document().ShopPurchased->AddShopItem(std::string(shopKey), amount);
    GetItems(shopKey, amount);
    // Saved last, so that the payment, the purchase record and the goods reach the save together.
    UserDataManager::SaveForce();
    return true;
}

void ShopManager::ReduceCurrency(std::string_view shopKey, int32_t amount) {
    const Shop_Item* entry = FindEntry(shopKey);
    if (!entry) return;
    ItemManager& items = ItemManager::Instance();
    for (std::size_t i = 0; i < entry->Spent_Currency.size(); ++i) {
        const ShopCondition condition = GetShopItemType(entry->Spent_Currency[i]);
        // A skill cost is a level the player must have; it is not used up.
        if (condition.Type != ShopConditionType::ItemType) continue;
        // Widened before multiplying, since 3,000,000 x 1,000 would already exceed 32 bits.
        // Negated because ConsumeItem takes removals as negative values.
        items.ConsumeItem(condition.Item, -(static_cast<int64_t>(At(entry->Cost, i)) * amount));
    }
}

void ShopManager::GetItems(std::string_view shopKey, int32_t amount) {
    const Shop_Item* entry = FindEntry(shopKey);
    if (!entry) return;
    ItemManager& items = ItemManager::Instance();
    for (std::size_t i = 0; i < entry->Item.size(); ++i) {
        const ShopCondition given = GetShopItemType(entry->Item[i]);
        if (given.Type != ShopConditionType::ItemType) continue;
        items.AddItem(given.Item, static_cast<int64_t>(amount) * At(entry->ItemCount, i));
    }
    // Index counts from 0, so the entry with Index 2 sets the number of bought expansions to 3.
    // The value is set, not added to, so `amount` has no effect on it.
    if (entry->Type == BankType) ItemManager::Inventory().CapacityPurchased.SetValue(entry->Index + 1);
    StatusManager::Instance().UpdateStatusCache(StatusOriginType::Shop, true);
}

bool ShopManager::CanStoreItems(std::string_view shopKey, int32_t amount, ItemType& refused) const {
    const Shop_Item* entry = GameData::Get<Shop_Item>(shopKey);
    if (!entry) return true;
    const ItemManager& items = ItemManager::Instance();
    const DataInventory& inventory = ItemManager::Inventory();

    // The items are given after the price is paid, so the check looks at the inventory as
    // paying leaves it: a cost that uses up a whole stack frees that stack's slot.
    std::unordered_map<ItemType, int64_t> spent;
    for (std::size_t i = 0; i < entry->Spent_Currency.size(); ++i) {
        const ShopCondition cost = GetShopItemType(entry->Spent_Currency[i]);
        const int64_t value = static_cast<int64_t>(amount) * At(entry->Cost, i);
        // Summed per type, because an entry may list the same item more than once.
        if (cost.Type == ShopConditionType::ItemType && value > 0) spent[cost.Item] += value;
    }
    // Held after paying; a removal larger than the stack is refused and leaves it as it is.
    auto heldAfterPaying = [&](ItemType type) {
        const int64_t held = items.GetItemCount(type);
        const auto it = spent.find(type);
        if (it == spent.end() || it->second > held) return held;
        return held - it->second;
    };
    int64_t occupied = inventory.Count.Value();
    // Only a stack that is held now and gone after paying gives its slot back. Gold is passed over
    // because it takes no slot.
    for (const auto& [type, value] : spent)
        if (type != ItemType::Gold && items.GetItemCount(type) > 0 && heldAfterPaying(type) == 0) --occupied;

    // Each new type needs a free slot of its own; Gold needs one free but never takes it.
    std::unordered_set<ItemType> counted;
    for (std::size_t i = 0; i < entry->Item.size(); ++i) {
        const ShopCondition given = GetShopItemType(entry->Item[i]);
        const int64_t value = static_cast<int64_t>(amount) * At(entry->ItemCount, i);
        if (given.Type != ShopConditionType::ItemType || value <= 0) continue;
        // A type still held after paying needs no new slot, and a type listed twice is counted
        // once.
        if (heldAfterPaying(given.Item) > 0 || !counted.insert(given.Item).second) continue;
        // With 20 of 20 slots taken and one stack used up by the price, 19 remain: the first new
        // type fits and brings it to 20, a second one is refused.
        if (occupied >= inventory.Capacity.Value()) {
            refused = given.Item;
            return false;
        }
        if (given.Item != ItemType::Gold) ++occupied;
    }
    return true;
}

int32_t ShopManager::GetPurchasableCount(std::string_view shopKey) const {
    const Shop_Item* entry = FindEntry(shopKey);
    if (!entry) return 0;
    // The count starts at the cap and each item cost can only lower it. With 250 of an item
    // costing 40 and 9 of one costing 3, the limits are 6 and 3, so 3 is the answer if the cap is
    // not lower. Inventory space plays no part here.
    int64_t count = MaxPurchaseAtOnce;
    bool skillsMet = true;
    for (std::size_t i = 0; i < entry->Spent_Currency.size(); ++i) {
        const std::string& key = entry->Spent_Currency[i];
        const int32_t cost = At(entry->Cost, i);
        const ShopCondition condition = GetShopItemType(key);
        if (condition.Type == ShopConditionType::ItemType) {
            // A price of 0 (or less) sets no limit.
            if (cost > 0) count = std::min(count, ItemManager::Instance().GetItemCount(condition.Item) / cost);
        } else if (condition.Type == ShopConditionType::SkillType) {
            // A level does not scale with the count, so an unmet one makes the answer 0 instead of
            // lowering it.
            skillsMet = skillsMet && CheckSkillLevel(condition.Skill, cost);
        } else {
            LogConditionError(key, cost);
        }
    }
    return skillsMet ? static_cast<int32_t>(count) : 0;
}

bool ShopManager::CheckPurchaseCondition(std::string_view condition, int32_t count, int32_t amount) const {
    const ShopCondition kind = GetShopItemType(condition);
    // An item cost grows with the amount, 25 each for 4 pieces being 100, while a skill level is
    // the same for any amount.
    if (kind.Type == ShopConditionType::ItemType) return CheckItem(kind.Item, static_cast<int64_t>(count) * amount);
    if (kind.Type == ShopConditionType::SkillType) return CheckSkillLevel(kind.Skill, count);
    LogConditionError(condition, count);
    return false;
}

bool ShopManager::CheckItem(ItemType itemType, int64_t value) const {
    return ItemManager::Instance().GetItemCount(itemType) >= value;
}

bool ShopManager::CheckSkillLevel(SkillType skillType, int32_t value) const {
    return UserDataManager::Document().Skillset->IsHigherLevel(skillType, value);
}

bool ShopManager::IsPurchased(std::string_view key) const {
    return UserDataManager::Document().ShopPurchased->IsPurchased(std::string(key));
}

// Purchases are recorded under the shop key, so this relies on Name being the key the entry is
// bought with.
bool ShopManager::IsPurchased(const Shop_Item& data) const { return IsPurchased(data.Name); }

}  // namespace ag
