/*
 * Records shop purchases per series instead of per entry. Writers turn an entry key into its base
 * key, fetch or create the series record there, then store the bought index, the time and the
 * amount. IsPurchased takes the same route but looks the record up without creating one.
 */
#include "core/persistence/DataShop.h"

#include <algorithm>

#include "core/persistence/DataShopPurchased.h"
#include "data/DesignData.h"
#include "data/GameData.h"
#include "util/GameUtils.h"

namespace ag {

DataShop::DataShop(std::string key) : Key(std::move(key)), LastPurchased(GameUtils::GetGameTime()) {}

void DataShop::IndexUpdate(int32_t index) {
    LastPurchasedIndex.SetValue(index);
    LastPurchased = GameUtils::GetGameTime();
}

void DataShop::AddAmount(int32_t amount) {
    const int64_t total = static_cast<int64_t>(PurchasedAmount.Value()) + amount;
    // The sum is formed in 64 bits so that it cannot wrap before the clamp: 9990 plus 50 is stored
    // as 10000.
    PurchasedAmount.SetValue(static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, MaxPurchasedAmount)));
}

std::string DataShopPurchased::GetBaseKey(const std::string& key) {
    const Shop_Item* entry = GameData::Get<Shop_Item>(key);
    if (!entry || entry->Index == 0) return key;
    for (const Shop_Item* candidate : GameData::GetAll<Shop_Item>()) {
        if (candidate && candidate->Type == entry->Type && candidate->Shop_Index == entry->Shop_Index &&
            candidate->Index == 0)
            return candidate->Name;
    }
    return key;
}

DataShop& DataShopPurchased::GetSeries(const std::string& key) {
    const std::string base = GetBaseKey(key);
    std::shared_ptr<DataShop>* found = ShopItems.Find(base);
    if (!found || !*found) {
        ShopItems.Set(base, std::make_shared<DataShop>(base));
        // Read back from the dictionary, so the returned reference is to the object ShopItems
        // shares ownership of; it must not outlive that entry.
        found = ShopItems.Find(base);
    }
    return **found;
}

void DataShopPurchased::AddShopItem(const std::string& key, int32_t amount) {
    const Shop_Item* entry = GameData::Get<Shop_Item>(key);
    if (!entry) {
        GameUtils::Warning("AddShopItem: no shop entry " + key);
        return;
    }
    DataShop& series = GetSeries(key);
    series.IndexUpdate(entry->Index);
    series.AddAmount(amount);
}

bool DataShopPurchased::IsPurchased(const std::string& key) const {
    const Shop_Item* entry = GameData::Get<Shop_Item>(key);
    const int32_t index = entry ? entry->Index : 0;
    // A key the table lacks is looked up as it stands and treated as index 0.
    const std::shared_ptr<DataShop>* found = ShopItems.Find(entry ? GetBaseKey(key) : key);
    if (!found || !*found) return false;
    const DataShop& series = **found;
    if (series.PurchasedAmount.Value() <= 0) return false;
    // With 2 as the last bought index, entries 1 and 2 count as purchased and entry 3 does not.
    return index == 0 || series.LastPurchasedIndex.Value() >= index;
}

ObscuredIntReactiveProperty& DataShopPurchased::ObservableIndex(const std::string& key) {
    return GetSeries(key).LastPurchasedIndex;
}

}  // namespace ag
