#pragma once
// "PurchaseItem": buying a shop entry. It shows the entry, its requirements
// for the chosen amount and, for entries that give items (other than the
// skill capes), an amount slider up to what can be afforded at once; other
// entries are bought one at a time. The buy button tries the purchase, tells
// the opener whether it went through and closes; a refusal is announced with
// what is lacking.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/ImageManager.h"
#include "items/ShopManager.h"
#include "ui/UIViewBase.h"
#include "ui/views/shop/PurchaseItemArgs.h"
#include "ui/views/shop/UIViewShop.h"
#include "util/LocalizeFormat.h"

namespace ag {

class UIViewPurchaseItem : public UIViewBase {
public:
    // Announces what a refused check lacks: the skill's level before an item.
    static void AnnounceLack(const ShopCondition& lack);

    std::string _shopKey;
    const Shop_Item* _data = nullptr;
    std::optional<Image> _imageItem;
    TextElement _textName;
    TextElement _textDesc;
    // "Text_PurchaseDesc", or "Text_PurchaseMultipleDesc" with the amount.
    TextElement _textAmount;
    std::vector<std::unique_ptr<UIItemShopCondition>> _conditions;
    bool useSlider = false;
    // Units affordable at once (the slider's full range).
    int32_t purchasableCount = 0;
    int32_t amount = 1;
    UISlider _sliderAmount;
    UIButton _btnPurchase;
    UIButton _btnCancel;
    std::string _textPurchase;
    std::string _textCancel;

    void Awake() override;
    void Show(bool instantAction, const ViewArgs* args) override;
    void OnStartHide() override;

    // The slider moved to `position` (0..1): amount = trunc(position x affordable).
    void OnSliderChanged(float position);
    void SetAmount(int32_t units);

private:
    void SetView(const std::string& shopKey);
    void RefreshAmount();
    void OnClickPurchase();

    std::function<void(bool)> _onResult;
    bool movingSlider_ = false;
};

}  // namespace ag
