/*
 * Finds entries of a shop series by scanning the whole table, and tells by Type and Category which
 * entries grant stats.
 */
#include "data/ShopSeries.h"

#include "data/DesignData.h"
#include "data/GameData.h"

namespace ag::ShopSeries {

const Shop_Item* GetShopData(std::string_view key, int32_t index) {
    const Shop_Item* base = GameData::Get<Shop_Item>(key);
    // Without this entry there is no series to search.
    if (!base) return nullptr;
    for (const Shop_Item* entry : GameData::GetAll<Shop_Item>())
        if (entry->Type == base->Type && entry->Shop_Index == base->Shop_Index && entry->Index == index) return entry;
    return nullptr;
}

bool GrantsStatus(const Shop_Item& entry) { return entry.Type != "Bank" && entry.Category != "Materials"; }

}  // namespace ag::ShopSeries
