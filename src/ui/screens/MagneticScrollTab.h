#pragma once
// The bar of tabs above a page carousel: it highlights and widens the tab of
// the selected page, slides a marker under the tabs while the pages move and
// scrolls the carousel when a tab is clicked. Tabs are objects the screen
// builds; their widths and positions are laid out here so the drawing and
// the marker agree.
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "data/ImageManager.h"
#include "platform/Disposable.h"
#include "platform/GameObject.h"
#include "platform/UIElements.h"

namespace ag {

class PageCarousel;
class MagneticScrollTabController;

// A tab's share of the bar's width, as a horizontal layout reads it: every
// tab gets its minimum, then up to its preferred width, and what is left goes
// to the tabs by their flexible widths.
struct TabLayoutElement {
    // The narrowest a tab of the screens is laid out, in canvas units: a
    // finger's width on a phone (44 CSS pixels where the canvas's 540 units
    // span 390).
    static constexpr float kFingerWidth = 61.0f;

    float minWidth = 0.0f;
    float preferredWidth = 0.0f;
    float flexibleWidth = 0.0f;
};

class MagneticScrollTab : public Component {
public:
    virtual void SetView(const std::vector<std::any>& args) { (void)args; }
    virtual void SetOnOff(bool onOff) { (void)onOff; }

    MagneticScrollTabController* magneticScrollTabController = nullptr;
    std::optional<Image> image;
    std::string textView;
    // The text's colour-gradient effect, when the text has one.
    bool textHasGradient = false;
    bool textGradientEnabled = false;
};

class UIItemMagneticScrollCombatTab : public MagneticScrollTab {};

// Tabs named after a tab kind: the picture and localized name of the kind,
// the text's gradient on while selected.
class NamedMagneticScrollTab : public MagneticScrollTab {
public:
    NamedMagneticScrollTab() { textHasGradient = true; }
    void SetOnOff(bool onOff) override;
};

class UIItemMagneticScrollFarmingTab : public NamedMagneticScrollTab {
public:
    // The first argument is the tab's FarmingTabType.
    void SetView(const std::vector<std::any>& args) override;
    std::optional<FarmingTabType> tabType;
};

class UIItemMagneticScrollShopTab : public NamedMagneticScrollTab {
public:
    // The first argument is the tab's ShopTabType.
    void SetView(const std::vector<std::any>& args) override;
    std::optional<ShopTabType> tabType;
};

class MagneticScrollTabController : public Component {
public:
    MagneticScrollTabController();
    ~MagneticScrollTabController() override;
    void OnDestroy() override;

    // Follows `pages`: its selection and scrolling hooks call this bar.
    void SetCarousel(PageCarousel* pages);
    // One button per tab of Obj_TabBase, with the ids "<id>.tabs.<n>".
    void CreateTabButtons();

    void OnTabClicked(int tabIndex);
    void OnSelectionChange();
    void OnScrolling();
    void MovingTabComplete(int currentTab);
    void MovingTab(float value);

    // Lays the tabs out across `barWidth` from their layout elements: their
    // widths into tabWidths, their centres into the tab objects' x positions;
    // the marker is then placed over them for the carousel's position.
    void LayoutTabs(float barWidth);

    std::string id = "tabs";
    PageCarousel* carousel = nullptr;
    GameObject* Obj_TabMove = nullptr;
    std::vector<GameObject*> Obj_TabBase;
    std::vector<GameObject*> Obj_TabBaseOn;
    std::vector<GameObject*> Obj_TabBaseOff;
    std::vector<MagneticScrollTab*> magneticScrollTabs;
    // Per tab; a tab without an entry has no layout element.
    std::vector<std::optional<TabLayoutElement>> tabLayouts;
    std::vector<float> tabWidths;
    std::vector<std::unique_ptr<UIButton>> tabButtons;
    float TabOnScaleValue = 10.0f;

private:
    void PlaceMarkerOn(int tab);
    Vector3 TabPosition(int tab) const;

    // Cleared when the bar goes, so a marker move queued for the next frame
    // knows whether the bar still exists.
    std::shared_ptr<bool> alive_;
    CompositeDisposable subscriptions_;
};

namespace draw {
// The tab bar across the available width, `height` logical units high; a
// click on a tab scrolls `carousel` to its page.
void TabBar(MagneticScrollTabController& controller, PageCarousel& carousel, float height = 52.0f);
}  // namespace draw

}  // namespace ag
