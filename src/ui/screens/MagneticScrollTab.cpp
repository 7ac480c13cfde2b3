/*
 * Keeps a row of tabs, their widths and a marker in step with a PageCarousel. A tab click only
 * asks the carousel to scroll; its two hooks then come back here, OnScrolling to slide the marker
 * and OnSelectionChange to switch the highlight and the wished widths. LayoutTabs turns those
 * wishes into widths and centres, from which the marker takes its place. Obj_TabBase fixes the
 * number of tabs; the other per-tab lists are matched to it by index.
 */
#include "ui/screens/MagneticScrollTab.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "data/NameManager.h"
#include "platform/FrameScheduler.h"
#include "ui/screens/PageCarousel.h"
#include "util/GameUtils.h"
#include "util/LocalizeFormat.h"

namespace ag {

// --- Tabs ------------------------------------------------------------------------------------

void NamedMagneticScrollTab::SetOnOff(bool onOff) {
    if (textHasGradient) textGradientEnabled = onOff;
}

namespace {
// The tab kind carried by the first argument (the kind itself or its number).
template <class E>
std::optional<E> FirstArgument(const std::vector<std::any>& args) {
    if (args.empty()) return std::nullopt;
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so the kind
    // is tried first, then a plain int; other contents count as no kind.
    if (const E* kind = std::any_cast<E>(&args.front())) return *kind;
    if (const int* number = std::any_cast<int>(&args.front())) return static_cast<E>(*number);
    return std::nullopt;
}
}  // namespace

void UIItemMagneticScrollFarmingTab::SetView(const std::vector<std::any>& args) {
    tabType = FirstArgument<FarmingTabType>(args);
    if (!tabType) return;
    image = ImageManager::GetImage(*tabType);
    textView = LocalizeFormat(NameManager::GetName(*tabType));
}

void UIItemMagneticScrollShopTab::SetView(const std::vector<std::any>& args) {
    tabType = FirstArgument<ShopTabType>(args);
    if (!tabType) return;
    image = ImageManager::GetImage(*tabType);
    textView = LocalizeFormat(NameManager::GetName(*tabType));
}

// --- Controller ----------------------------------------------------------------------------

MagneticScrollTabController::MagneticScrollTabController() : alive_(std::make_shared<bool>(true)) {}

MagneticScrollTabController::~MagneticScrollTabController() {
    *alive_ = false;
    SetCarousel(nullptr);
}

void MagneticScrollTabController::OnDestroy() {
    *alive_ = false;
    SetCarousel(nullptr);
    subscriptions_.Dispose();
}

void MagneticScrollTabController::SetCarousel(PageCarousel* pages) {
    // The hooks capture this bar, so the old carousel loses them before the pointer moves on. It
    // must still exist at that point, also when the destructor passes null.
    if (carousel) {
        carousel->OnSelectionChange = nullptr;
        carousel->OnScrolling = nullptr;
    }
    carousel = pages;
    if (!carousel) return;
    carousel->OnSelectionChange = [this] { OnSelectionChange(); };
    carousel->OnScrolling = [this] { OnScrolling(); };
}

void MagneticScrollTabController::CreateTabButtons() {
    // The click handlers of an earlier call go before their buttons, so calling this again
    // rebuilds the row without doubled clicks.
    subscriptions_.Dispose();
    tabButtons.clear();
    for (std::size_t i = 0; i < Obj_TabBase.size(); ++i) {
        auto button = std::make_unique<UIButton>(id + ".tabs." + std::to_string(i));
        const int index = static_cast<int>(i);
        button->OnClick().Subscribe([this, index](const Unit&) { OnTabClicked(index); }).AddTo(subscriptions_);
        tabButtons.push_back(std::move(button));
    }
}

void MagneticScrollTabController::OnTabClicked(int tabIndex) {
    GameUtils::Log("MagneticScrollTabContrller OnTabClicked " + std::to_string(tabIndex));
    SoundManager::Instance().PlaySfx(SFX::button_click);
    if (carousel) carousel->ScrollTo(tabIndex);
}

void MagneticScrollTabController::OnSelectionChange() {
    if (carousel) MovingTabComplete(carousel->SelectedIndex());
}

void MagneticScrollTabController::OnScrolling() {
    // Negated and scaled by the page count: with four pages, -0.375 gives 1.5, midway between tabs
    // 1 and 2.
    if (carousel) MovingTab(-(carousel->NormalizedAngle() * static_cast<float>(carousel->PageCount())));
}

namespace {
template <class T>
T* EntryAt(const std::vector<T*>& list, std::size_t i) {
    // A list shorter than the row of tabs reads as null past its end, so its part is skipped for
    // those tabs.
    return i < list.size() ? list[i] : nullptr;
}
}  // namespace

void MagneticScrollTabController::MovingTabComplete(int currentTab) {
    for (std::size_t i = 0; i < Obj_TabBase.size(); ++i) {
        const bool on = static_cast<int>(i) == currentTab;
        if (MagneticScrollTab* tab = EntryAt(magneticScrollTabs, i)) tab->SetOnOff(on);
        if (GameObject* onObject = EntryAt(Obj_TabBaseOn, i)) onObject->SetActive(on);
        if (GameObject* offObject = EntryAt(Obj_TabBaseOff, i)) offObject->SetActive(!on);
        if (i < tabLayouts.size() && tabLayouts[i]) {
            TabLayoutElement& layout = *tabLayouts[i];
            // The selected tab asks for ten times its minimum, 200 for a minimum of 20, and is
            // given a flexible share as well; the others fall back to their minimum.
            layout.flexibleWidth = on ? TabOnScaleValue : 0.0f;
            layout.preferredWidth = on ? layout.minWidth * 10.0f : 0.0f;
        }
    }
    if (!Obj_TabMove) return;
    // The layout settles within the frame; the marker follows on the next one
    // (and at once on the bar's next layout, see LayoutTabs).
    std::weak_ptr<bool> alive = alive_;
    FrameScheduler::Instance().NextFrame([this, alive, currentTab] {
        if (auto flag = alive.lock(); flag && *flag) PlaceMarkerOn(currentTab);
    });
}

void MagneticScrollTabController::MovingTab(float value) {
    if (!Obj_TabMove) return;
    // Only values whose integer part names a tab; checked before the cast so
    // a value far out of range (or not a number) never reaches it.
    if (!(value > -1.0f && value < static_cast<float>(Obj_TabBase.size()))) return;
    // The cast drops the fraction toward zero, so -0.4 also gives tab 0; the negative fraction
    // then carries the marker left past it. With tabs at 50 and 150 it lands at 10.
    const int index = static_cast<int>(value);
    Vector3 p = TabPosition(index);
    // The last tab has no neighbour to blend with, so values past it hold the marker there.
    // Otherwise 1.25 between tabs at 150 and 250 gives 175.
    if (static_cast<std::size_t>(index) + 1 < Obj_TabBase.size()) {
        const float f = value - static_cast<float>(index);
        const Vector3 next = TabPosition(index + 1);
        p = Vector3{(1 - f) * p.x + f * next.x, (1 - f) * p.y + f * next.y, (1 - f) * p.z + f * next.z};
    }
    Obj_TabMove->localPosition = p;
}

// Runs a frame after the selection, when Obj_TabBase may have changed, hence the fresh range check
// that TabPosition leaves to its callers.
void MagneticScrollTabController::PlaceMarkerOn(int tab) {
    if (Obj_TabMove && tab >= 0 && static_cast<std::size_t>(tab) < Obj_TabBase.size())
        Obj_TabMove->localPosition = TabPosition(tab);
}

Vector3 MagneticScrollTabController::TabPosition(int tab) const {
    const GameObject* object = Obj_TabBase[static_cast<std::size_t>(tab)];
    return object ? object->localPosition : Vector3{};
}

void MagneticScrollTabController::LayoutTabs(float barWidth) {
    const std::size_t count = Obj_TabBase.size();
    tabWidths.assign(count, 0.0f);
    std::vector<float> minimum(count, 0.0f), preferred(count, 0.0f), flexible(count, 0.0f);
    float minSum = 0, preferredSum = 0, flexibleSum = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (i < tabLayouts.size() && tabLayouts[i]) {
            minimum[i] = std::max(0.0f, tabLayouts[i]->minWidth);
            preferred[i] = std::max(minimum[i], tabLayouts[i]->preferredWidth);
            flexible[i] = std::max(0.0f, tabLayouts[i]->flexibleWidth);
        } else {
            flexible[i] = 1.0f;  // without a layout element the tabs share the width
        }
        minSum += minimum[i];
        preferredSum += preferred[i];
        flexibleSum += flexible[i];
    }
    for (std::size_t i = 0; i < count; ++i) {
        float width;
        // Take three tabs of minimum 20, the middle one selected with preferred 200: the sums are
        // 60 and 240. A bar of 150 gives t = 0.5 and widths 20, 110, 20; a bar narrower than 60
        // leaves the minimums, which then run past it.
        if (barWidth <= preferredSum) {
            // Between the minimums and the preferred widths.
            const float span = preferredSum - minSum;
            const float t = span > 0 ? std::clamp((barWidth - minSum) / span, 0.0f, 1.0f) : 0.0f;
            width = minimum[i] + t * (preferred[i] - minimum[i]);
        } else {
            width = preferred[i];
            // With the same tabs a bar of 300 has 60 to spare, which goes wholly to the selected
            // tab, the only flexible one, making it 260.
            if (flexibleSum > 0) width += (barWidth - preferredSum) * flexible[i] / flexibleSum;
        }
        tabWidths[i] = width;
    }
    float left = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Positions are centres, so widths 20, 110, 20 give 10, 75 and 140. A null tab object
        // still uses up its width.
        if (Obj_TabBase[i]) Obj_TabBase[i]->localPosition.x = left + tabWidths[i] * 0.5f;
        left += tabWidths[i];
    }
    // The tabs moved (on the first layout from nowhere, on a new selection by the
    // widened tab): the marker follows the pages over the new positions at once,
    // instead of keeping a place computed from positions that no longer hold.
    if (carousel) MovingTab(carousel->Position());
}

}  // namespace ag
