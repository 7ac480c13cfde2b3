#pragma once
// Every shop series ever bought or looked up, keyed by its base entry's key.
#include <memory>
#include <string>

#include "core/persistence/DataShop.h"
#include "platform/ReactiveDictionary.h"

namespace ag {

class DataShopPurchased {
public:
    ReactiveDictionary<std::string, std::shared_ptr<DataShop>> ShopItems;

    DataShopPurchased() = default;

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
