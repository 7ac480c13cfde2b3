#pragma once
// The shop. Entries come in series (same Type and Shop_Index, numbered by Index from 0);
// a tab shows the next entry of a series only after the previous one was bought. A purchase
// removes the item costs, gives the entry's items, records the purchase in the player's
// shop record, rebuilds the shop statuses, raises the inventory capacity for bank entries
// and saves the player document at once. The manager holds no state of its own.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AbstractManager.h"
#include "data/Enums.h"
#include "data/ShopSeries.h"

namespace ag {

struct Shop_Item;

// What a requirement or item key of a shop entry names: an item type, a skill, or neither
// (Type 0). Also the form in which a failed purchase check reports what is lacking.
struct ShopCondition {
    ShopConditionType Type = static_cast<ShopConditionType>(0);
    ItemType Item = static_cast<ItemType>(0);
    SkillType Skill = static_cast<SkillType>(0);

    bool IsNone() const { return Type == static_cast<ShopConditionType>(0); }
};

class ShopManager : public AbstractManager<ShopManager> {
public:
    static constexpr const char* BankType = "Bank";
    static constexpr int32_t MaxPurchaseAtOnce = 1000;

    // ItemType when `key` is an item's member name, else SkillType when it is a skill's,
    // else none.
    static ShopCondition GetShopItemType(std::string_view key);

    // The entries a tab shows, ordered by Shop_Index (table order among equals). An empty
    // category lists every tab.
    std::vector<const Shop_Item*> GetAppearList(std::string_view category) const;
    std::vector<const Shop_Item*> GetAppearList(ShopTabType category) const;

    // Whether `amount` units of `shopKey` can be bought: every requirement is checked.
    // `lackType` names an unmet one: a skill before an item, a later one before an earlier
    // one of the same kind; ETC when only keys naming neither are unmet; none when all
    // requirements are met. A negative amount or an unknown entry is refused (ETC).
    bool CheckCanPurchase(std::string_view shopKey, ShopCondition& lackType, int32_t amount) const;
    // CheckCanPurchase, then PurchaseItem; false when either refused.
    bool TryPurchaseItem(std::string_view shopKey, int32_t amount);
    // Pays, records, gives and saves. Refused (false, nothing changes) when the inventory
    // could not store every item the purchase gives: the error "인벤토리 가득 참!" is logged
    // and "Announce_InventoryLack" announced with the first item that does not fit.
    bool PurchaseItem(std::string_view shopKey, int32_t amount);
    // Removes Cost x amount of every item requirement; skill requirements cost nothing.
    void ReduceCurrency(std::string_view shopKey, int32_t amount);
    // Gives amount x ItemCount of every item, sets the purchased bank slots for a bank
    // entry and rebuilds the shop statuses.
    void GetItems(std::string_view shopKey, int32_t amount);
    // Whether every item `amount` units of `shopKey` give can be stored at once, in the
    // inventory as paying the price leaves it (a cost that uses up a whole stack frees its
    // slot); on false `refused` is the first item that finds no slot.
    bool CanStoreItems(std::string_view shopKey, int32_t amount, ItemType& refused) const;
    // Units affordable at once (at most 1000); 0 while a skill requirement is unmet.
    int32_t GetPurchasableCount(std::string_view shopKey) const;

    // An item key: held >= count x amount. A skill key: the skill reaches level `count`.
    // Anything else is logged as an error and unmet.
    bool CheckPurchaseCondition(std::string_view condition, int32_t count, int32_t amount) const;
    bool CheckItem(ItemType itemType, int64_t value) const;
    bool CheckSkillLevel(SkillType skillType, int32_t value) const;

    bool IsPurchased(std::string_view key) const;
    bool IsPurchased(const Shop_Item& data) const;

    // The entry at `index` of the series `key` belongs to (same Type and Shop_Index, first in
    // table order), or null.
    static const Shop_Item* GetShopData(std::string_view key, int32_t index) { return ShopSeries::GetShopData(key, index); }

private:
    static bool StaysAfterPurchase(const std::string& category);
};

}  // namespace ag
