#pragma once
// Every shop series ever bought or looked up, keyed by its base entry's key.
#include <cstdint>
#include <memory>
#include <string>

#include "core/persistence/DataShop.h"
#include "platform/ReactiveDictionary.h"

namespace ag {

class DataShopPurchased {
public:
    ReactiveDictionary<std::string, std::shared_ptr<DataShop>> ShopItems;

    DataShopPurchased() = default;

    // The key of the series' first entry (same Type and Shop_Index, Index 0, first
    // in table order); `key` itself for a first entry or a key the table lacks.
    static std::string GetBaseKey(const std::string& key);
    // The record of the series of `key`, created under the base key if absent.
    DataShop& GetSeries(const std::string& key);
    // `amount` units of entry `key` were bought: the series records its index and amount.
    void AddShopItem(const std::string& key, int32_t amount);
    // A first entry: bought at least once. A later entry: its series reached its index.
    bool IsPurchased(const std::string& key) const;
    // The last bought index of the series of `key` (-1 while nothing was bought).
    ObscuredIntReactiveProperty& ObservableIndex(const std::string& key);

    void Dispose() {
        for (auto& [key, shop] : ShopItems)
            if (shop) shop->Dispose();
        ShopItems.Dispose();
    }

    template <class V>
    void VisitFields(V& v) {
        v("ShopItems", ShopItems);
    }
};

}  // namespace ag
