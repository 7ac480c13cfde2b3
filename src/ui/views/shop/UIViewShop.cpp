/*
 * Builds the shop screen and fills its pages, rows and requirement widgets from what the shop
 * offers the player. Tab clicks and settled carousel moves both lead to GoToPage, which fills the
 * new page and may empty the old one. Filling a page sets up its rows, each row sets up its
 * requirement widgets, and these follow item counts or skill levels through subscriptions. A buy
 * click opens the purchase popup, whose callback reloads the page. Rows and requirement widgets
 * are held by unique_ptr, so the pointers their callbacks capture stay valid when the lists grow.
 */
#include "ui/views/shop/UIViewShop.h"

#include <algorithm>

#include "ui/PlayerRecords.h"
#include "data/DesignData.h"
#include "data/EnumHelper.h"
#include "data/NameManager.h"
#include "items/ItemManager.h"
#include "items/ShopManager.h"
#include "skills/SkillManager.h"
#include "ui/StreamExtensions.h"
#include "ui/UIViewManager.h"
#include "ui/ViewRegistration.h"
#include "ui/screens/MagneticScrollTab.h"
#include "ui/views/shop/PurchaseItemArgs.h"
#include "ui/views/shop/UIViewPurchaseItem.h"
#include "util/GameStaticUtils.h"
#include "util/GameUtils.h"

namespace ag {

namespace {

constexpr const char* kGlovesTab = "Gloves";

// The localized text of an entry's description term, or "Desc_Empty" when it has none.
std::string DescriptionTerm(const Shop_Item& data) {
    // The term itself is returned and the caller localizes it. A term that exists but has empty
    // text falls back as well.
    const std::string term = NameManager::GetDesc(data);
    if (HasLocalizedTerm(term) && !LocalizeFormat(term).empty()) return term;
    return std::string(NameManager::kEmptyDesc);
}

}  // namespace

// ---------------------------------------------------------------- a requirement

void UIItemShopCondition::SetView(const std::string& conditionKey, int32_t conditionCost, int32_t units) {
    // Ended before the fields change, so the old subscription cannot refresh the widget on behalf
    // of the former requirement.
    watch_.Dispose();
    key = conditionKey;
    cost = conditionCost;
    amount = units;
    const ShopCondition condition = ShopManager::GetShopItemType(key);
    // Narrows the type to the three cases handled below; whatever is neither an item nor a skill
    // is treated as ETC.
    kind = condition.Type == ShopConditionType::ItemType    ? ShopConditionType::ItemType
           : condition.Type == ShopConditionType::SkillType ? ShopConditionType::SkillType
                                                            : ShopConditionType::ETC;
    if (kind == ShopConditionType::ItemType) {
        _image = ImageManager::GetImage(condition.Item);
        // Widened to 64 bits before multiplying: a cost of 3,000,000 for 1,000 units is
        // 3,000,000,000, which does not fit in int32_t.
        SetPlainText(_text, GameStaticUtils::ToCostString(static_cast<int64_t>(cost) * amount));
        if (player::IsLoaded())
            watch_ = ItemManager::Instance().GetReactiveItemCount(condition.Item).Subscribe(
                [this](const int64_t&) { Refresh(); });
    } else if (kind == ShopConditionType::SkillType) {
        _image = ImageManager::GetImage(condition.Skill);
        // Here cost is a level, so it is not multiplied by the amount.
        LocalizeFormat(_text, "Text_LevelLocked", cost);
        if (player::IsLoaded())
            watch_ = SkillManager::Instance().ObservableSkillLevel(condition.Skill).Subscribe(
                [this](const int32_t&) { Refresh(); });
    } else {
        _image = ImageManager::GetItemImage(key);
        if (!_image) GameUtils::Error("Key:" + key + ", Cost:" + std::to_string(cost));
        SetPlainText(_text, GameStaticUtils::ToCostString(cost));
    }
    // Needed for ETC and when no player is loaded, since no subscription exists then to set
    // canPurchase.
    Refresh();
}

void UIItemShopCondition::Refresh() {
    // Only a known requirement is checked: any other key is logged once, when shown.
    canPurchase = kind != ShopConditionType::ETC && player::IsLoaded() &&
                  ShopManager::Instance().CheckPurchaseCondition(key, cost, amount);
}

// ---------------------------------------------------------------- a row

UIItemShop::UIItemShop(UIViewShopScroller& page) : page_(page) {
    LocalizeFormat(_textPurchase, "Text_Buy");
    LocalizeFormat(_textNotOwned, "Text_NotOwned");
}

void UIItemShop::DisposeAll() {
    ownCount_.Dispose();
    click_.Dispose();
}

void UIItemShop::SetView(const Shop_Item& data) {
    // The entry is kept by address, so it must outlive its use by this row.
    _data = &data;
    _btnPurchase.id = "shop.buy." + data.Name;
    _imageItem = ImageManager::GetImage(data);
    LocalizeFormat(_textName, NameManager::GetName(data));
    LocalizeFormat(_textDesc, DescriptionTerm(data));

    // Requirement widgets are reused when the row gets another entry. The list grows or shrinks to
    // the count needed, and a widget that is cut off ends its subscription in its destructor.
    const std::size_t count = data.Spent_Currency.size();
    while (_uiConditionShops.size() < count) _uiConditionShops.push_back(std::make_unique<UIItemShopCondition>());
    _uiConditionShops.resize(count);
    // Costs pair with requirements by position; a requirement without a cost counts as 0.
    for (std::size_t i = 0; i < count; ++i)
        _uiConditionShops[i]->SetView(data.Spent_Currency[i], i < data.Cost.size() ? data.Cost[i] : 0);

    // Gloves show whether a pair is held, live.
    ownCount_.Dispose();
    // Both marks start off, so an entry outside the gloves tab shows neither. For gloves the
    // subscription turns on exactly one of the two.
    _goOwned = false;
    _goNotowned = false;
    ItemType given{};
    if (data.Category == kGlovesTab && !data.Item.empty() && player::IsLoaded()) {
        const ShopCondition first = ShopManager::GetShopItemType(data.Item.front());
        if (first.Type == ShopConditionType::ItemType) {
            given = first.Item;
            ownCount_ = ItemManager::Instance().GetReactiveItemCount(given).Subscribe([this](const int64_t& held) {
                _goOwned = held > 0;
                _goNotowned = !_goOwned;
                LocalizeFormat(_textOwnCount, "Text_Owned", GameStaticUtils::ToCostString(held));
            });
        }
    }

    // One subscription serves the row for its whole life, because the handler reads _data at the
    // time of the click.
    if (click_.IsEmpty())
        click_ = StreamExtensions::OnClickSoundAsObservable(_btnPurchase).Subscribe(
            [this](const Unit&) { OnPurchaseClicked(); });
}

void UIItemShop::OnPurchaseClicked() {
    if (!_data || !player::IsLoaded()) return;
    ShopManager& shop = ShopManager::Instance();
    ShopCondition lack;
    // One unit is checked first, so the popup opens only for an entry that can be bought;
    // otherwise the lack is announced here.
    if (!shop.CheckCanPurchase(_data->Name, lack, 1)) {
        UIViewPurchaseItem::AnnounceLack(lack);
        return;
    }
    // The page reloads after a purchase, which replaces this row: the callback
    // keeps the page and the series, not the row.
    UIViewShopScroller* page = &page_;
    // After a purchase the page may list the next entry of the series under another name, so the
    // series number is what finds the row again.
    const int32_t shopIndex = _data->Shop_Index;
    UIViewManager::ShowView("PurchaseItem", PurchaseItemArgs(_data->Name, [page, shopIndex](bool success) {
                                if (success) page->Reload(shopIndex);
                            }));
}

// ---------------------------------------------------------------- a page

void UIViewShopScroller::Fill() {
    // Without a loaded player the list is empty, which removes the rows but still counts as
    // filled.
    _datas = player::IsLoaded() ? ShopManager::Instance().GetAppearList(_tabType)
                                        : std::vector<const Shop_Item*>{};
    while (rows.size() < _datas.size()) rows.push_back(std::make_unique<UIItemShop>(*this));
    // Rows are reused by index, and those beyond the new count are destroyed along with their
    // subscriptions.
    rows.resize(_datas.size());
    for (std::size_t i = 0; i < _datas.size(); ++i) rows[i]->SetView(*_datas[i]);
    filled = true;
}

void UIViewShopScroller::Empty() {
    _datas.clear();
    rows.clear();
    // A pending scroll request names a row that has just been dropped.
    scrollToRow.reset();
    filled = false;
}

void UIViewShopScroller::Reload(int32_t shopIndex) {
    Fill();
    const int row = RowOfShopIndex(shopIndex);
    // When the series is no longer listed, no new scroll is requested.
    if (row >= 0) scrollToRow = row;
}

int UIViewShopScroller::RowOfShopIndex(int32_t shopIndex) const {
    for (std::size_t i = 0; i < _datas.size(); ++i)
        if (_datas[i]->Shop_Index == shopIndex) return static_cast<int>(i);
    return -1;
}

// ---------------------------------------------------------------- the screen

AG_REGISTER_SCREEN(UIViewShop, Shop);

// Makes a tab object and a page for each entry of kTabs in the same order, so one index means the
// same tab in the bar, the carousel and the page list. The tab lists must be complete before
// CreateTabButtons, and the buttons must exist before the loop that subscribes to them.
UIViewShop* UIViewShop::Build(GameObject& object) {
    auto* screen = object.AddComponent<UIViewShop>();
    GameObject* bar = GameObject::Create("ShopTabs", &object);
    auto* tabs = bar->AddComponent<MagneticScrollTabController>();
    tabs->id = "shop";
    tabs->Obj_TabMove = GameObject::Create("TabMarker", bar);
    for (ShopTabType tab : kTabs) {
        GameObject* base = GameObject::Create("Tab_" + EnumHelper<ShopTabType>::GetEnumString(tab), bar);
        tabs->Obj_TabBase.push_back(base);
        tabs->Obj_TabBaseOn.push_back(GameObject::Create("On", base));
        tabs->Obj_TabBaseOff.push_back(GameObject::Create("Off", base));
        tabs->magneticScrollTabs.push_back(base->AddComponent<UIItemMagneticScrollShopTab>());
        tabs->tabLayouts.push_back(TabLayoutElement{TabLayoutElement::kFingerWidth, 0.0f, 0.0f});
        screen->_uiViewShopScrollerList.push_back(std::make_unique<UIViewShopScroller>(tab));
    }
    tabs->CreateTabButtons();
    screen->_uiItemShopTabs = tabs;
    screen->carousel.SetPageCount(static_cast<int>(std::size(kTabs)));
    tabs->SetCarousel(&screen->carousel);
    // The bar follows the pages; the shop fills the page the pages settle on.
    std::function<void()> barHook = screen->carousel.OnSelectionChange;
    // The handler already in place is kept and called first; replacing it outright would cut the
    // bar off from page changes. Passing true stops GoToPage from scrolling a carousel that has
    // already moved.
    screen->carousel.OnSelectionChange = [screen, barHook] {
        if (barHook) barHook();
        screen->GoToPage(screen->carousel.SelectedIndex(), true);
    };
    // A tab click shows its page at once (the bar scrolls the pages as well).
    for (std::size_t i = 0; i < tabs->tabButtons.size(); ++i) {
        const int index = static_cast<int>(i);
        tabs->tabButtons[i]->OnClick()
            .Subscribe([screen, index](const Unit&) { screen->GoToPage(index); })
            .AddTo(screen->subscriptions_);
    }
    return screen;
}

UIViewShop::~UIViewShop() { subscriptions_.Dispose(); }

void UIViewShop::OnDestroy() {
    SkillTaskUIView::OnDestroy();
    subscriptions_.Dispose();
    // The selection hook captures the screen as a raw pointer, so it must not stay callable after
    // the screen is destroyed.
    carousel.OnSelectionChange = nullptr;
    carousel.OnScrolling = nullptr;
}

void UIViewShop::Initialize() {
    if (_uiItemShopTabs) {
        for (std::size_t i = 0; i < _uiItemShopTabs->magneticScrollTabs.size() && i < std::size(kTabs); ++i)
            _uiItemShopTabs->magneticScrollTabs[i]->SetView({std::any(kTabs[i])});
        _uiItemShopTabs->MovingTabComplete(carousel.SelectedIndex());
    }
    // GoToPage fills a page only when the index changes. Coming back while page 0 is still current
    // would leave its old rows, hence the separate Fill below.
    GoToPage(0);
    // What the first page shows may have changed while the screen was away.
    if (UIViewShopScroller* page = CurrentPage()) page->Fill();
}

UIViewShopScroller* UIViewShop::CurrentPage() {
    // The index is -1 until the first GoToPage, and null is returned for it.
    if (_index < 0 || _index >= static_cast<int>(_uiViewShopScrollerList.size())) return nullptr;
    return _uiViewShopScrollerList[static_cast<std::size_t>(_index)].get();
}

void UIViewShop::GoToPage(int index, bool fromSwipe) {
    const int last = static_cast<int>(_uiViewShopScrollerList.size()) - 1;
    if (last < 0) return;
    index = std::clamp(index, 0, last);
    // A second call for the same page, as when the carousel settles after a tab click, neither
    // fills nor empties anything.
    if (index != _index) {
        _uiViewShopScrollerList[static_cast<std::size_t>(index)]->Fill();
        // The test leaves out -1, when no page has been shown yet, and 0, whose rows are kept.
        // Going from page 2 to 3 empties page 2; going from 0 to 3 empties nothing.
        if (_index > 0) _uiViewShopScrollerList[static_cast<std::size_t>(_index)]->Empty();
        _index = index;
    }
    if (!fromSwipe) carousel.ScrollTo(index, 0.0f);
}

}  // namespace ag
