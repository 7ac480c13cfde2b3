// The paged tab bar over its carousel: tab states and widths on selection,
// the marker following the pages, clicks scrolling the pages, and the tabs
// named after farming and shop tab kinds.
#include <gtest/gtest.h>

#include <any>
#include <limits>
#include <vector>

#include "audio/SoundManager.h"
#include "data/NameManager.h"
#include "platform/FrameScheduler.h"
#include "platform/Log.h"
#include "support/GameFixture.h"
#include "ui/screens/MagneticScrollTab.h"
#include "ui/screens/PageCarousel.h"
#include "util/LocalizeFormat.h"

namespace ag {
namespace {

class TabBarTest : public test::GameTest {
protected:
    // A bar of `count` tabs at x = 100, 200, 300, ... with on/off objects,
    // layout elements of minimum width 40 and, optionally, a marker.
    void Build(int count, bool withMarker = true) {
        root = GameObject::CreateRoot("Bar");
        bar = root->AddComponent<MagneticScrollTabController>();
        bar->id = "shop";
        if (withMarker) bar->Obj_TabMove = GameObject::Create("Marker", root);
        for (int i = 0; i < count; ++i) {
            GameObject* tab = GameObject::Create("Tab" + std::to_string(i), root);
            tab->localPosition.x = 100.0f * static_cast<float>(i + 1);
            bar->Obj_TabBase.push_back(tab);
            bar->Obj_TabBaseOn.push_back(GameObject::Create("On", tab));
            bar->Obj_TabBaseOff.push_back(GameObject::Create("Off", tab));
            bar->magneticScrollTabs.push_back(tab->AddComponent<UIItemMagneticScrollShopTab>());
            bar->tabLayouts.push_back(TabLayoutElement{40.0f, 0.0f, 0.0f});
        }
        bar->CreateTabButtons();
        pages.SetPageCount(count);
        bar->SetCarousel(&pages);
        root->StartComponents();
    }
    float MarkerX() const { return bar->Obj_TabMove->localPosition.x; }
    static void NextFrame() { FrameScheduler::Instance().Tick(0.016f); }

    PageCarousel pages;
    GameObject* root = nullptr;
    MagneticScrollTabController* bar = nullptr;
};

TEST_F(TabBarTest, SelectingAPageSwitchesTabStatesAndWidthsAndMovesTheMarkerOneFrameLater) {
    Build(3);
    pages.ScrollTo(2, 0);
    NextFrame();
    bar->Obj_TabMove->localPosition.x = 0;  // the scroll itself moved it; watch the delayed move alone

    bar->MovingTabComplete(2);
    for (int i = 0; i < 3; ++i) {
        const bool on = i == 2;
        EXPECT_EQ(bar->Obj_TabBaseOn[i]->activeSelf(), on) << i;
        EXPECT_EQ(bar->Obj_TabBaseOff[i]->activeSelf(), !on) << i;
        EXPECT_EQ(bar->magneticScrollTabs[i]->textGradientEnabled, on) << i;
        EXPECT_FLOAT_EQ(bar->tabLayouts[i]->flexibleWidth, on ? 10.0f : 0.0f) << i;
        EXPECT_FLOAT_EQ(bar->tabLayouts[i]->preferredWidth, on ? 400.0f : 0.0f) << i;
    }
    EXPECT_FLOAT_EQ(MarkerX(), 0.0f);
    NextFrame();
    EXPECT_FLOAT_EQ(MarkerX(), 300.0f);
}

TEST_F(TabBarTest, MarkerBlendsBetweenTabsWhileThePagesMove) {
    Build(3);
    struct Case {
        float value;
        float expected;
    };
    // A value that names no tab leaves the marker where the previous one put it.
    for (const Case& c : {Case{0.5f, 150.0f}, Case{1.25f, 225.0f}, Case{2.0f, 300.0f}, Case{0.0f, 100.0f},
                          Case{3.0f, 100.0f}, Case{-1.0f, 100.0f}, Case{1e10f, 100.0f}, Case{-1e10f, 100.0f},
                          Case{std::numeric_limits<float>::quiet_NaN(), 100.0f}}) {
        bar->MovingTab(c.value);
        EXPECT_FLOAT_EQ(MarkerX(), c.expected) << c.value;
    }
    // Dragging the pages reports the position through the normalized angle.
    pages.ScrollTo(0, 0);
    pages.Drag(0.5f);
    EXPECT_FLOAT_EQ(MarkerX(), 150.0f);
    pages.Drag(5.0f);  // clamped to the last page
    EXPECT_FLOAT_EQ(MarkerX(), 300.0f);
}

TEST_F(TabBarTest, BarWithoutMarkerOrWithShortListsStillSwitchesTabs) {
    Build(3, /*withMarker=*/false);
    bar->Obj_TabBaseOff.resize(1);
    bar->Obj_TabBaseOn[0] = nullptr;
    bar->tabLayouts.resize(2);
    bar->MovingTab(1.5f);
    bar->MovingTabComplete(1);
    NextFrame();
    EXPECT_TRUE(bar->Obj_TabBaseOn[1]->activeSelf());
    EXPECT_FALSE(bar->Obj_TabBaseOn[2]->activeSelf());
    EXPECT_TRUE(bar->Obj_TabBaseOff[0]->activeSelf());
    EXPECT_TRUE(bar->magneticScrollTabs[1]->textGradientEnabled);
    EXPECT_FALSE(bar->magneticScrollTabs[0]->textGradientEnabled);
}

TEST_F(TabBarTest, ClickingATabLogsPlaysTheClickAndScrollsToItsPage) {
    test::LoadShippedDesignData();
    test::CreateRootWithMemoryStore();
    Build(3);
    PlatformLog::StartCapture();
    ASSERT_EQ(bar->tabButtons.size(), 3u);
    EXPECT_EQ(bar->tabButtons[2]->id, "shop.tabs.2");
    const std::size_t effects = SoundManager::Instance().PlayedEffects().size();
    bar->tabButtons[2]->Click();
    EXPECT_TRUE(PlatformLog::CapturedContains("MagneticScrollTabContrller OnTabClicked 2"));
    EXPECT_EQ(SoundManager::Instance().PlayedEffects().size(), effects + 1);
    EXPECT_EQ(SoundManager::Instance().PlayedEffects().back(), SFX::button_click);
    for (int i = 0; i < 30; ++i) NextFrame();
    EXPECT_EQ(pages.SelectedIndex(), 2);
    EXPECT_TRUE(bar->Obj_TabBaseOn[2]->activeSelf());
    EXPECT_FALSE(bar->Obj_TabBaseOn[0]->activeSelf());
    EXPECT_FLOAT_EQ(MarkerX(), 300.0f);
}

TEST_F(TabBarTest, DestroyedBarIgnoresItsQueuedMarkerMoveAndLeavesTheCarousel) {
    Build(2);
    bar->MovingTabComplete(1);
    GameObject::Destroy(root);
    NextFrame();  // must not touch the destroyed bar
    EXPECT_FALSE(static_cast<bool>(pages.OnScrolling));
    pages.ScrollTo(0, 0);
}

TEST_F(TabBarTest, LayoutGivesTheSelectedTabTheFreeWidth) {
    Build(3);
    bar->MovingTabComplete(1);
    bar->LayoutTabs(480.0f);
    ASSERT_EQ(bar->tabWidths.size(), 3u);
    EXPECT_FLOAT_EQ(bar->tabWidths[0], 40.0f);
    EXPECT_FLOAT_EQ(bar->tabWidths[1], 400.0f);
    EXPECT_FLOAT_EQ(bar->tabWidths[2], 40.0f);
    EXPECT_FLOAT_EQ(bar->Obj_TabBase[1]->localPosition.x, 240.0f);
    // Narrower than the preferred widths: the selected tab shrinks first.
    bar->LayoutTabs(200.0f);
    EXPECT_FLOAT_EQ(bar->tabWidths[0], 40.0f);
    EXPECT_FLOAT_EQ(bar->tabWidths[1], 120.0f);
}

TEST_F(TabBarTest, TheMarkerFollowsTheLayoutFromTheFirstOne) {
    Build(3);
    for (GameObject* tab : bar->Obj_TabBase) tab->localPosition.x = 0;  // never laid out yet
    pages.ScrollTo(1, 0);  // the screen shows its page before the bar is first drawn
    NextFrame();
    bar->LayoutTabs(480.0f);  // widths 40, 400, 40
    EXPECT_FLOAT_EQ(MarkerX(), 240.0f);
    // Mid-scroll, the marker sits between the laid-out centres.
    pages.Drag(0.5f);
    bar->LayoutTabs(480.0f);
    EXPECT_FLOAT_EQ(MarkerX(), 0.5f * 240.0f + 0.5f * 460.0f);
    // A new selection widens its tab: the next layout puts the marker on its new centre.
    pages.ScrollTo(2, 0);
    bar->LayoutTabs(480.0f);
    EXPECT_FLOAT_EQ(MarkerX(), 80.0f + 200.0f);
}

TEST_F(TabBarTest, CarouselScrollsSnapsAndReportsItsSelection) {
    int selections = 0;
    pages.OnSelectionChange = [&] { ++selections; };
    pages.SetPageCount(4);
    EXPECT_EQ(pages.SelectedIndex(), 0);
    pages.Drag(1.4f);
    EXPECT_FLOAT_EQ(pages.NormalizedAngle(), -0.35f);
    pages.Release(0);
    EXPECT_EQ(pages.SelectedIndex(), 1);
    EXPECT_EQ(selections, 1);
    pages.ScrollTo(9, 0);
    EXPECT_EQ(pages.SelectedIndex(), 3);
    pages.SetPageCount(2);  // the selection stays on a page
    EXPECT_EQ(pages.SelectedIndex(), 1);
    EXPECT_FLOAT_EQ(pages.Position(), 1.0f);
}

TEST_F(TabBarTest, NamedTabsShowTheirKindsPictureAndName) {
    test::LoadShippedDesignData();
    GameObject* object = GameObject::CreateRoot("Tabs");
    auto* farming = object->AddComponent<UIItemMagneticScrollFarmingTab>();
    auto* shop = object->AddComponent<UIItemMagneticScrollShopTab>();
    auto* combat = object->AddComponent<UIItemMagneticScrollCombatTab>();

    farming->SetView({});
    EXPECT_FALSE(farming->tabType.has_value());
    farming->SetView({std::any(FarmingTabType::Herbs)});
    EXPECT_EQ(farming->image, ImageManager::GetImage(FarmingTabType::Herbs));
    EXPECT_EQ(farming->textView, LocalizeFormat(NameManager::GetName(FarmingTabType::Herbs)));
    shop->SetView({std::any(ShopTabType::Gloves), std::any(3)});
    EXPECT_EQ(shop->image, ImageManager::GetImage(ShopTabType::Gloves));
    EXPECT_EQ(shop->textView, LocalizeFormat(NameManager::GetName(ShopTabType::Gloves)));

    combat->SetView({std::any(1)});
    combat->SetOnOff(true);
    EXPECT_TRUE(combat->textView.empty());
    EXPECT_FALSE(combat->textGradientEnabled);
}

}  // namespace
}  // namespace ag
