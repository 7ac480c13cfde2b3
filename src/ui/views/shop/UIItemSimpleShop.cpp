/*
 * Fills a shortcut to one shop entry and opens the purchase popup when it is clicked. SetView
 * looks up the entry, clears what the previous one left, then finds the currency picture by trying
 * the first requirement as an item and after that as a skill. The held count is kept live by a
 * subscription that is replaced on each SetView.
 */
#include "ui/views/shop/UIItemSimpleShop.h"

#include "core/persistence/DataInventory.h"
#include "ui/PlayerRecords.h"
#include "data/DesignData.h"
#include "data/EnumParse.h"
#include "data/GameData.h"
#include "data/NameManager.h"
#include "ui/StreamExtensions.h"
#include "ui/UIViewManager.h"
#include "ui/views/shop/PurchaseItemArgs.h"
#include "util/GameStaticUtils.h"

namespace ag {

void UIItemSimpleShop::SetView(const std::string& key, const std::string& ownerId) {
    shopKey = key;
    _btnPurchase.id = ownerId + ".shop." + key;
    _data = GameData::Get<Shop_Item>(key);
    // The old subscription writes to the same text, so it has to end before another entry is
    // shown.
    count_.Dispose();
    currencyShown = false;
    countShown = false;
    _imageItem.reset();
    _imageCurrency.reset();
    if (_data) {
        _imageItem = ImageManager::GetImage(*_data);
        LocalizeFormat(_textName, NameManager::GetName(*_data));
        if (!_data->Spent_Currency.empty()) {
            const std::string& currency = _data->Spent_Currency.front();
            ItemType item{};
            SkillType skill{};
            if (GameStaticUtils::TryParseEnum(currency, item)) {
                _imageCurrency = ImageManager::GetImage(item);
                currencyShown = true;
                // An item currency: the held count of what the entry gives.
                ItemType given{};
                DataInventory* inventory = player::Inventory();
                // If one of these conditions fails, countShown stays false and the currency
                // picture is shown without a count.
                if (!_data->Item.empty() && GameStaticUtils::TryParseEnum(_data->Item.front(), given) && inventory) {
                    countShown = true;
                    count_ = inventory->GetReactiveItemCount(given).Subscribe(
                        [this](const int64_t& held) { SetPlainText(_textCount, GameStaticUtils::ToCostString(held)); });
                }
            } else if (GameStaticUtils::TryParseEnum(currency, skill)) {
                _imageCurrency = ImageManager::GetImage(skill);
                currencyShown = true;
            }
        }
    }
    // Subscribed once: the handler reads shopKey at the time of the click, so later SetView calls
    // need no new subscription, and a second one would open the popup twice.
    if (click_.IsEmpty())
        click_ = StreamExtensions::OnClickSoundAsObservable(_btnPurchase).Subscribe([this](const Unit&) {
            if (!shopKey.empty()) UIViewManager::ShowView("PurchaseItem", PurchaseItemArgs(shopKey));
        });
}

// Runs from OnDestroy and again from the destructor, because both callbacks capture this and must
// not outlive it.
void UIItemSimpleShop::DisposeAll() {
    count_.Dispose();
    click_.Dispose();
}

}  // namespace ag
