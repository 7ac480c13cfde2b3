#pragma once
// Shop entries form series: the entries of one Type and Shop_Index, ordered by
// their Index. Finding a neighbour of an entry in its series is a pure lookup
// over the design table, shared by the shop's rules and the pictures.
#include <cstdint>
#include <string_view>

namespace ag {

struct Shop_Item;

namespace ShopSeries {

// The entry at `index` of the series `key` belongs to (same Type and Shop_Index, first in
// table order), or null.
const Shop_Item* GetShopData(std::string_view key, int32_t index);

// Whether buying the entry grants stats through the Apply_Status record of
// its name: every entry but bank slots and materials.
bool GrantsStatus(const Shop_Item& entry);

}  // namespace ShopSeries
}  // namespace ag
