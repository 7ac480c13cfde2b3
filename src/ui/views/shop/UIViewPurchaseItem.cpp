/*
 * Drives the popup that buys a shop entry, keeping the chosen amount, the slider and the
 * requirement widgets in step. Show leads to SetView, which works out the affordable count and
 * then calls SetAmount; SetAmount and slider moves by the player both end in RefreshAmount. The
 * movingSlider_ flag tells the two sources of slider movement apart. OnClickPurchase checks the
 * requirements again, buys, reports the result to the opener and hides.
 */
#include "ui/views/shop/UIViewPurchaseItem.h"

#include <algorithm>
#include <cmath>

#include "core/NoticeMessages.h"
#include "ui/PlayerRecords.h"
#include "data/DesignData.h"
#include "data/GameData.h"
#include "data/NameManager.h"
#include "platform/MessageBroker.h"
#include "ui/StreamExtensions.h"
#include "ui/ViewRegistration.h"

namespace ag {

AG_REGISTER_VIEW(UIViewPurchaseItem, "PurchaseItem");

namespace {
constexpr const char* kSkillcapesTab = "Skillcapes";
}  // namespace

// A condition that is neither a skill nor an item publishes nothing.
void UIViewPurchaseItem::AnnounceLack(const ShopCondition& lack) {
    if (lack.Type == ShopConditionType::SkillType)
        MessageBroker::Default().Publish(AnnounceMsg(
            false, lack.Skill, LocalizeFormat("Announce_LackSkillLevels", LocalizeFormat(NameManager::GetName(lack.Skill)))));
    else if (lack.Type == ShopConditionType::ItemType)
        MessageBroker::Default().Publish(AnnounceMsg(
            false, lack.Item, LocalizeFormat("Announce_LackItems", LocalizeFormat(NameManager::GetName(lack.Item)))));
}

void UIViewPurchaseItem::Awake() {
    UIViewBase::Awake();
    _textPurchase = LocalizeFormat("Text_Buy");
    _textCancel = LocalizeFormat("Text_Cancel");
    _sliderAmount.id = ViewName + ".amount";
    _btnPurchase.id = ViewName + ".buy";
    _btnCancel.id = ViewName + ".cancel";
    // Changes raised while SetAmount positions the slider are ignored, because truncating the
    // fraction a second time could lose a unit to rounding.
    _sliderAmount.OnValueChanged()
        .Subscribe([this](const float& position) {
            if (!movingSlider_) OnSliderChanged(position);
        })
        .AddTo(_lifetime);
    StreamExtensions::OnClickSoundAsObservable(_btnPurchase).Subscribe([this](const Unit&) { OnClickPurchase(); }).AddTo(_lifetime);
    StreamExtensions::OnClickSoundAsObservable(_btnCancel).Subscribe([this](const Unit&) { Hide(false); }).AddTo(_lifetime);
}

void UIViewPurchaseItem::Show(bool instantAction, const ViewArgs* args) {
    if (const auto* a = ArgsAs<PurchaseItemArgs>(args)) {
        _onResult = a->onResult;
        SetView(a->shopKey);
    } else if (!_shopKey.empty()) {
        // Shown again from the stack: what can be afforded may have changed.
        SetView(_shopKey);
    }
    UIViewBase::Show(instantAction, args);
}

void UIViewPurchaseItem::OnStartHide() {
    UIViewBase::OnStartHide();
    // Closing without a purchase attempt drops the callback uncalled, so the opener hears nothing
    // on a cancel.
    _onResult = nullptr;
}

void UIViewPurchaseItem::SetView(const std::string& shopKey) {
    _shopKey = shopKey;
    _data = GameData::Get<Shop_Item>(shopKey);
    _conditions.clear();
    // An unknown key is shown as its own name. The buy button then does nothing, because
    // OnClickPurchase stops at the null _data.
    if (!_data) {
        _imageItem.reset();
        SetPlainText(_textName, shopKey);
        SetPlainText(_textDesc, "");
        useSlider = false;
        purchasableCount = 0;
        SetAmount(0);
        return;
    }
    _imageItem = ImageManager::GetImage(*_data);
    LocalizeFormat(_textName, NameManager::GetName(*_data));
    const std::string desc = NameManager::GetDesc(*_data);
    LocalizeFormat(_textDesc, HasLocalizedTerm(desc) && !LocalizeFormat(desc).empty() ? desc
                                                                                      : std::string(NameManager::kEmptyDesc));
    title = _textName.text;
    // One widget for each requirement, made before SetAmount because RefreshAmount pairs widgets
    // and requirements by index.
    for (std::size_t i = 0; i < _data->Spent_Currency.size(); ++i) _conditions.push_back(std::make_unique<UIItemShopCondition>());
    // The slider flag and the affordable count must both be set before SetAmount, which clamps
    // against them.
    useSlider = _data->Category != kSkillcapesTab && !_data->Item.empty();
    purchasableCount = player::IsLoaded() ? ShopManager::Instance().GetPurchasableCount(shopKey) : 0;
    // One unit at first, when one can be afforded.
    SetAmount(std::min(1, purchasableCount));
}

void UIViewPurchaseItem::OnSliderChanged(float position) {
    if (!useSlider) return;
    // Fractions are cut off: with 7 units affordable, position 0.5 gives 3.5 and so 3, and 7 is
    // reached only at the far end.
    const double units = std::trunc(static_cast<double>(std::clamp(position, 0.0f, 1.0f)) * purchasableCount);
    amount = std::clamp(static_cast<int32_t>(units), 0, purchasableCount);
    RefreshAmount();
}

void UIViewPurchaseItem::SetAmount(int32_t units) {
    // Without a slider the amount is 1 whatever was asked for. With one, asking for 1 when nothing
    // is affordable gives 0.
    amount = useSlider ? std::clamp(units, 0, std::max(0, purchasableCount)) : 1;
    movingSlider_ = true;
    // The reverse of OnSliderChanged: 2 of 8 units put the slider at 0.25. The test keeps a count
    // of 0 from being a divisor.
    _sliderAmount.SetValue(purchasableCount > 0 ? static_cast<float>(amount) / static_cast<float>(purchasableCount) : 0.0f);
    movingSlider_ = false;
    RefreshAmount();
}

void UIViewPurchaseItem::RefreshAmount() {
    if (useSlider)
        LocalizeFormat(_textAmount, "Text_PurchaseMultipleDesc", amount);
    else
        LocalizeFormat(_textAmount, "Text_PurchaseDesc");
    if (!_data) return;
    // The requirements for the amount chosen (at least one unit).
    for (std::size_t i = 0; i < _conditions.size(); ++i)
        _conditions[i]->SetView(_data->Spent_Currency[i], i < _data->Cost.size() ? _data->Cost[i] : 0, std::max(1, amount));
}

void UIViewPurchaseItem::OnClickPurchase() {
    if (!_data || !player::IsLoaded()) return;
    ShopManager& shop = ShopManager::Instance();
    ShopCondition lack;
    if (amount <= 0) {
        // Nothing chosen: when not even one unit is affordable, say what is lacking.
        if (!shop.CheckCanPurchase(_shopKey, lack, 1)) AnnounceLack(lack);
        return;
    }
    bool success = false;
    // Checked again for the whole amount, since what the player holds may have changed while the
    // popup was open.
    if (!shop.CheckCanPurchase(_shopKey, lack, amount))
        AnnounceLack(lack);
    else
        success = shop.PurchaseItem(_shopKey, amount);
    // Taken before hiding, which forgets it.
    std::function<void(bool)> onResult = std::move(_onResult);
    _onResult = nullptr;
    // The opener is told of a refusal too, with false.
    if (onResult) onResult(success);
    Hide(false);
}

}  // namespace ag
