#pragma once
// The purchases of one shop series, stored under the series' base key.
#include <string>

#include "core/ObscuredReactiveProperty.h"
#include "platform/DateTime.h"

namespace ag {

class DataShop {
public:
    std::string Key;
    ObscuredIntReactiveProperty LastPurchasedIndex{-1};
    ObscuredIntReactiveProperty PurchasedAmount{0};
    DateTime LastPurchased;

    // Used when loading: the stored members fill the record.
    DataShop() = default;
    // A series seen for the first time: nothing bought yet, stamped with the
    // game time of its creation.
    explicit DataShop(std::string key);

    void Dispose() {
        LastPurchasedIndex.Dispose();
        PurchasedAmount.Dispose();
    }

    template <class V>
    void VisitFields(V& v) {
        v("Key", Key);
        v("LastPurchasedIndex", LastPurchasedIndex);
        v("PurchasedAmount", PurchasedAmount);
        v("LastPurchased", LastPurchased);
    }
};

}  // namespace ag
