#pragma once
// A one-entry shop shortcut: the entry's picture, the picture of its first
// requirement (hidden when it has none) and, when that requirement is an
// item, the held count of the entry's first given item (live). Its button
// opens "PurchaseItem" for the entry at once; the popup does the checks.
#include <optional>
#include <string>

#include "data/ImageManager.h"
#include "platform/Disposable.h"
#include "platform/GameObject.h"
#include "platform/UIElements.h"
#include "util/LocalizeFormat.h"

namespace ag {

struct Shop_Item;

class UIItemSimpleShop : public Component {
public:
    std::string shopKey;
    const Shop_Item* _data = nullptr;
    std::optional<Image> _imageItem;
    std::optional<Image> _imageCurrency;
    bool currencyShown = false;
    TextElement _textCount;
    bool countShown = false;
    TextElement _textName;
    // "<owner id>.shop.<key>"
    UIButton _btnPurchase;

    // Shows the entry `key`; `ownerId` prefixes the button's widget id.
    void SetView(const std::string& key, const std::string& ownerId);

    void OnDestroy() override { DisposeAll(); }
    ~UIItemSimpleShop() override { DisposeAll(); }

private:
    void DisposeAll();
    Subscription count_;
    Subscription click_;
};

}  // namespace ag
