#pragma once
// The shop: five tabs over a carousel of pages, one page per tab. A page
// lists what its tab offers now (the next entry of each series, the
// rebuyable ones kept), each row with its picture, name, description, the
// requirements coloured by whether they are met and, for gloves, whether a
// pair is owned. A row's buy button checks the requirements and opens
// "PurchaseItem"; after a purchase the page lists again and keeps the
// bought entry's series in view.
//
// Views keep what they show in plain members; the drawing reads them.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "data/ImageManager.h"
#include "platform/Disposable.h"
#include "platform/UIElements.h"
#include "ui/screens/PageCarousel.h"
#include "ui/screens/SkillTaskUIView.h"
#include "util/LocalizeFormat.h"

namespace ag {

struct Shop_Item;
class MagneticScrollTabController;
class UIViewShopScroller;

// One requirement of an entry: an item cost, a skill level or, for any other
// key, the picture of an item of that name.
// The colour follows what is held and the skill levels while the widget lives.
class UIItemShopCondition {
public:
    UIItemShopCondition() = default;
    ~UIItemShopCondition() { watch_.Dispose(); }
    UIItemShopCondition(const UIItemShopCondition&) = delete;
    UIItemShopCondition& operator=(const UIItemShopCondition&) = delete;

    ShopConditionType kind{};
    std::string key;
    int32_t cost = 0;
    int32_t amount = 1;
    std::optional<Image> _image;
    TextElement _text;
    bool canPurchase = false;

    // Shows the requirement `key` with `cost` for `amount` units.
    void SetView(const std::string& key, int32_t cost, int32_t amount = 1);
    // Whether the requirement is met now.
    void Refresh();

private:
    Subscription watch_;
};

// One row of a page.
class UIItemShop {
public:
    explicit UIItemShop(UIViewShopScroller& page);
    ~UIItemShop() { DisposeAll(); }
    UIItemShop(const UIItemShop&) = delete;
    UIItemShop& operator=(const UIItemShop&) = delete;

    void SetView(const Shop_Item& data);

    const Shop_Item* _data = nullptr;
    std::optional<Image> _imageItem;
    TextElement _textName;
    TextElement _textDesc;
    std::vector<std::unique_ptr<UIItemShopCondition>> _uiConditionShops;
    // The ownership marks of a gloves entry: owned (with the live count) or not owned.
    bool _goOwned = false;
    bool _goNotowned = false;
    TextElement _textOwnCount;
    TextElement _textNotOwned;
    // "shop.buy.<entry>".
    UIButton _btnPurchase;
    TextElement _textPurchase;

private:
    void OnPurchaseClicked();
    void DisposeAll();

    UIViewShopScroller& page_;
    Subscription ownCount_;
    Subscription click_;
};

// One page: the entries of a tab as rows of fixed height.
class UIViewShopScroller {
public:
    explicit UIViewShopScroller(ShopTabType tab) : _tabType(tab) {}

    // Lists the tab's entries again and makes rows for them.
    void Fill();
    // Drops the rows (a page out of view holds nothing).
    void Empty();
    // Fill, then ask the drawing to bring the first entry of the series
    // `shopIndex` into view.
    void Reload(int32_t shopIndex);
    // The row index of the first entry with `shopIndex`; -1 when none is listed.
    int RowOfShopIndex(int32_t shopIndex) const;

    ShopTabType _tabType;
    std::vector<const Shop_Item*> _datas;
    std::vector<std::unique_ptr<UIItemShop>> rows;
    // A row the drawing scrolls into view once, then clears.
    std::optional<int> scrollToRow;
    bool filled = false;
};

class UIViewShop : public SkillTaskUIView {
public:
    static constexpr ShopTabType kTabs[] = {ShopTabType::GeneralUpgrades, ShopTabType::SkillUpgrades,
                                            ShopTabType::Skillcapes, ShopTabType::Gloves, ShopTabType::Materials};

    ~UIViewShop() override;

    // Adds the screen, its tab bar and its pages to `object`.
    static UIViewShop* Build(GameObject& object);

    // Gives the tabs their kinds and goes to the first page.
    void Initialize() override;
    // Shows page `index` (clamped to the pages): fills it when it is a new page
    // and empties the one shown before (the first page keeps its rows); jumps
    // the carousel unless the change came from the pages themselves moving.
    void GoToPage(int index, bool fromSwipe = false);
    UIViewShopScroller* CurrentPage();

    PageCarousel carousel;
    MagneticScrollTabController* _uiItemShopTabs = nullptr;
    std::vector<std::unique_ptr<UIViewShopScroller>> _uiViewShopScrollerList;
    int _index = -1;

    void OnDestroy() override;

private:
    CompositeDisposable subscriptions_;
};

}  // namespace ag
