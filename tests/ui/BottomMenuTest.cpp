// The bottom menu: the snapping slider's release rule and tweens, and the
// menu opening on the lobby and hiding on the sub screen.
#include <gtest/gtest.h>

#include "platform/FrameScheduler.h"
#include "support/GameFixture.h"
#include "ui/UICanvas.h"
#include "ui/screens/BottomUIView.h"
#include "ui/screens/ScreenManager.h"
#include "ui/screens/TopUIView.h"
#include "ui/screens/NavigationButtons.h"

namespace ag {
namespace {

// Advances the clock by 0.4 s in four ticks. That outlasts the 0.16 s a MagneticSlider tween takes
// by default, so a snap started before the call has landed when it returns.
void RunTweens() {
    for (int i = 0; i < 4; ++i) FrameScheduler::Instance().Tick(0.1f);
}

// One drag: the range, the value at the press, the value at the release and the end it should land
// on. expected has to equal minValue or maxValue exactly, because the test compares it with both
// to work out which action should have run.
struct SnapCase {
    const char* name;
    float minValue, maxValue;
    float before, released;
    float expected;
};

class MagneticSliderSnap : public test::GameTest, public ::testing::WithParamInterface<SnapCase> {};

TEST_P(MagneticSliderSnap, ReleaseSnapsToOneSide) {
    const SnapCase& c = GetParam();
    GameObject* object = GameObject::CreateRoot("Slider");
    auto* slider = object->AddComponent<MagneticSlider>();
    int maxCalls = 0, minCalls = 0;
    slider->SetMaxAction([&] { ++maxCalls; });
    slider->SetMinAction([&] { ++minCalls; });
    slider->_slider.minValue = c.minValue;
    slider->_slider.maxValue = c.maxValue;
    slider->_slider.SetValue(c.before);

    // The value at the press is the start that the release rule measures from, so before is set
    // ahead of PointerDown and released between down and up. For 0 to 0.25 on a range of 1, the
    // drag exceeds 1 / 4.5 = 0.222 and goes up to 1.
    slider->_slider.PointerDown();
    EXPECT_TRUE(slider->_tryMagnetic);
    slider->_slider.SetValue(c.released);
    slider->_slider.PointerUp();
    EXPECT_FALSE(slider->_tryMagnetic);
    RunTweens();

    EXPECT_FLOAT_EQ(slider->_slider.value(), c.expected);
    // Only the action of the side reached runs, and only once. A snap to the maximum gives
    // maxCalls 1 and minCalls 0.
    EXPECT_EQ(maxCalls, c.expected == c.maxValue ? 1 : 0);
    EXPECT_EQ(minCalls, c.expected == c.minValue ? 1 : 0);
}

// A drag beyond range / 4.5 goes the way it was dragged; a shorter one goes to
// the maximum only when it started above range * 0.5 (not above the middle).
INSTANTIATE_TEST_SUITE_P(
    Cases, MagneticSliderSnap,
    ::testing::Values(SnapCase{"QuarterUpFromClosedOpens", 0, 1, 0.0f, 0.25f, 1},
                      SnapCase{"QuarterDownFromOpenCloses", 0, 1, 1.0f, 0.75f, 0},
                      SnapCase{"FifthUpFromClosedIsShortAndStaysClosed", 0, 1, 0.0f, 0.2f, 0},
                      SnapCase{"FifthDownFromOpenIsShortAndStaysOpen", 0, 1, 1.0f, 0.8f, 1},
                      SnapCase{"ShortDragFromTheMiddleCloses", 0, 1, 0.5f, 0.6f, 0},
                      SnapCase{"ShortDragJustAboveHalfOpens", 0, 1, 0.55f, 0.45f, 1},
                      // With a raised minimum, range * 0.5 lies below the minimum:
                      // a short drag from the closed side snaps open.
                      SnapCase{"RaisedMinimumShortDragOpens", 1, 2, 1.0f, 1.2f, 2},
                      SnapCase{"RaisedMinimumLongDownCloses", 1, 2, 2.0f, 1.7f, 1}),
    [](const ::testing::TestParamInfo<SnapCase>& info) { return std::string(info.param.name); });

// A plain TEST without the game fixture, so it resets the game itself at the start and at the end.
TEST(MagneticSliderTest, ReleaseWithoutPressDoesNothingAndTweensTakeSec) {
    test::ResetGame();
    GameObject* object = GameObject::CreateRoot("Slider");
    auto* slider = object->AddComponent<MagneticSlider>();
    slider->_slider.SetValue(0.3f);
    slider->_slider.PointerUp();
    RunTweens();
    EXPECT_FLOAT_EQ(slider->_slider.value(), 0.3f);

    EXPECT_FLOAT_EQ(slider->sec, 0.16f);
    Tween tween = slider->TweenToMax();
    // Half of the 0.16 s leaves the value strictly between start and end. The next 0.09 s brings
    // the total to 0.17 s, past the end, and the value has to stop exactly on the maximum.
    FrameScheduler::Instance().Tick(0.08f);
    EXPECT_GT(slider->_slider.value(), 0.3f);
    EXPECT_LT(slider->_slider.value(), 1.0f);
    EXPECT_TRUE(tween.IsActive());
    FrameScheduler::Instance().Tick(0.09f);
    EXPECT_FLOAT_EQ(slider->_slider.value(), 1.0f);
    EXPECT_FALSE(tween.IsActive());

    // Destroying the slider mid-tween stops the tween with it.
    slider->TweenToMin();
    // The ticks after Destroy are the check: a tween still running would write to a slider that is
    // gone.
    GameObject::Destroy(object);
    RunTweens();
    test::ResetGame();
}

class BottomMenuTest : public test::GameTest {
protected:
    // Design data and the root are in place before the screen parts are built on the canvas, and
    // the components are started before the menu is looked up. The assertion stops the test before
    // a null bottom is dereferenced.
    void SetUp() override {
        GameTest::SetUp();
        test::LoadShippedDesignData();
        test::CreateRootWithMemoryStore();
        canvas = GameObject::CreateRoot(UICanvas::kName);
        BuildScreenParts(*canvas);
        canvas->StartComponents();
        bottom = BottomUIView::Instance();
        ASSERT_NE(bottom, nullptr);
        menu = bottom->_sliderBottomMenu;
    }
    GameObject* canvas = nullptr;
    BottomUIView* bottom = nullptr;
    SliderBottomMenu* menu = nullptr;
};

TEST_F(BottomMenuTest, OpenOnTheLobbyHiddenOnTheSubScreenAndOpenedByTheMenuButton) {
    EXPECT_EQ(bottom->gameObject()->name(), "Bottom_Menu");
    EXPECT_TRUE(bottom->IsMenuActive());
    EXPECT_FLOAT_EQ(menu->_slider.normalized(), 1.0f);

    // The screen change only starts the slide. The menu stays active until the tween reaches the
    // minimum, so it is checked once before the ticks and once after.
    ScreenManager::SetScreen(SkillType::Woodcutting);
    EXPECT_TRUE(bottom->IsMenuActive());  // still sliding down
    RunTweens();
    EXPECT_FLOAT_EQ(menu->_slider.value(), menu->_slider.minValue);
    EXPECT_FALSE(bottom->IsMenuActive());

    // The top bar's menu button brings it back over the skill screen.
    canvas->GetComponentInChildren<ButtonMenuOpen>(true)->button.Click();
    EXPECT_TRUE(bottom->IsMenuActive());
    RunTweens();
    EXPECT_FLOAT_EQ(menu->_slider.value(), menu->_slider.maxValue);

    // Closing it by hand on the sub screen hides it again.
    menu->_slider.PointerDown();
    // The menu was at its maximum, so this is a long downward drag and the release closes it.
    menu->_slider.SetValue(0.5f);
    menu->_slider.PointerUp();
    RunTweens();
    EXPECT_FALSE(bottom->IsMenuActive());

    ScreenManager::SetScreen(ScreenType::Lobby);
    EXPECT_TRUE(bottom->IsMenuActive());
    RunTweens();
    EXPECT_FLOAT_EQ(menu->_slider.value(), menu->_slider.maxValue);
}

TEST_F(BottomMenuTest, BackOnTheLobbyWhileClosingOpensAgain) {
    ScreenManager::SetScreen(SkillType::Woodcutting);
    // Stops the closing tween partway. Opening has to take over from it, or the old tween would
    // still reach the minimum and hide the menu on the lobby.
    FrameScheduler::Instance().Tick(0.05f);
    ScreenManager::SetScreen(ScreenType::Lobby);
    RunTweens();
    EXPECT_TRUE(bottom->IsMenuActive());
    EXPECT_FLOAT_EQ(menu->_slider.value(), menu->_slider.maxValue);
}

// The slider reaches its minimum here just as on the sub screen, but there that hides the menu. On
// the lobby the object has to stay active.
TEST_F(BottomMenuTest, ClosingOnTheLobbyKeepsTheMenuActive) {
    menu->_slider.PointerDown();
    menu->_slider.SetValue(0.6f);
    menu->_slider.PointerUp();
    RunTweens();
    EXPECT_FLOAT_EQ(menu->_slider.value(), menu->_slider.minValue);
    EXPECT_TRUE(bottom->IsMenuActive());
}

// A tap on the handle turns the menu over; a tap outside only closes it. On
// the lobby the closed menu stays as its handle, over a skill screen it goes.
TEST_F(BottomMenuTest, AHandleTapTogglesTheMenuAndATapOutsideClosesIt) {
    ASSERT_TRUE(bottom->IsOpen());
    bottom->ToggleByTap();
    EXPECT_FALSE(bottom->IsOpen()) << "closing at once";
    RunTweens();
    EXPECT_FLOAT_EQ(menu->_slider.value(), menu->_slider.minValue);
    EXPECT_TRUE(bottom->IsMenuActive());
    EXPECT_FALSE(bottom->CloseByTapOutside()) << "a closed menu has no outside";
    bottom->ToggleByTap();
    EXPECT_TRUE(bottom->IsOpen()) << "opening at once";
    RunTweens();
    EXPECT_FLOAT_EQ(menu->_slider.value(), menu->_slider.maxValue);
    EXPECT_TRUE(bottom->CloseByTapOutside());
    RunTweens();
    EXPECT_FLOAT_EQ(menu->_slider.value(), menu->_slider.minValue);
    EXPECT_TRUE(bottom->IsMenuActive());

    ScreenManager::SetScreen(SkillType::Woodcutting);
    RunTweens();
    bottom->TryOpen();
    RunTweens();
    EXPECT_TRUE(bottom->CloseByTapOutside());
    RunTweens();
    EXPECT_FALSE(bottom->IsMenuActive());
    EXPECT_FALSE(bottom->IsOpen());
}

TEST_F(BottomMenuTest, InstanceIsFoundByNameAndForgottenWithItsObject) {
    // The menu lives under the canvas and goes with it, so bottom and menu from SetUp must not be
    // used after this line.
    GameObject::Destroy(canvas);
    EXPECT_EQ(BottomUIView::Instance(), nullptr);
}

}  // namespace
}  // namespace ag
