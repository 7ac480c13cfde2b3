#pragma once
// The purchases of one shop series, stored under the series' base key.
#include <cstdint>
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

    static constexpr int32_t MaxPurchasedAmount = 10000;

    // The entry `index` of the series was bought now (game clock).
    void IndexUpdate(int32_t index);
    // Counts `amount` more units, at most MaxPurchasedAmount in all.
    void AddAmount(int32_t amount);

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
