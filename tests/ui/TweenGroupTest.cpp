// Fading a group: which graphics fade, the delay, and graphics that go away
// while they fade.
#include <gtest/gtest.h>

#include "platform/Tween.h"
#include "ui/UITweenGroup.h"
#include "ui/UiTestSupport.h"

namespace ag {
namespace {

// Fades a small tree of graphics through its tween group and reads the alpha values after stepping
// the frame clock. The tree holds one graphic for each case: the group's own, a plain child, one
// on an inactive object, a disabled one, and one under a nested group listed in the excepts.
// Tweens advance only while frames are stepped, so each check depends on the total time stepped
// before it.
class TweenGroupTest : public test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        GameObject* root = GameObject::CreateRoot("Toast");
        own = root->AddComponent<UIGraphic>();
        shown = Graphic("Shown", root);
        GameObject* hiddenObject = GameObject::Create("Hidden", root);
        hidden = hiddenObject->AddComponent<UIGraphic>();
        hiddenObject->SetActive(false);
        disabled = Graphic("Disabled", root);
        disabled->enabled = false;
        GameObject* icon = GameObject::Create("Icon", root);
        iconGraphic = Graphic("IconPicture", icon);
        iconGroup = icon->AddComponent<UITweenGroup>();
        group = root->AddComponent<UITweenGroup>();
        group->excepts.push_back(iconGroup);
        // The group collects when components start, so the children and the except list must be in
        // place before this call.
        root->StartComponents();
    }

    static UIGraphic* Graphic(const char* name, GameObject* parent) {
        return GameObject::Create(name, parent)->AddComponent<UIGraphic>();
    }

    UIGraphic *own, *shown, *hidden, *disabled, *iconGraphic;
    UITweenGroup *group, *iconGroup;
};

TEST_F(TweenGroupTest, CollectsEveryChildAndFadesOnlyActiveEnabledNonExceptedGraphics) {
    // Inactive, disabled and excepted graphics are collected too; the filtering happens when a
    // fade starts. "Icon" has no graphic of its own, so the six transforms yield five graphics.
    EXPECT_EQ(group->graphics.size(), 5u);
    EXPECT_EQ(group->transforms.size(), 6u);
    EXPECT_TRUE(group->Contains(hidden));
    EXPECT_TRUE(group->Contains(hidden->gameObject()));
    EXPECT_TRUE(group->IsExcept(iconGraphic));
    EXPECT_FALSE(group->IsExcept(shown));

    const auto tweens = group->DOFade(0.0f, 1.0f, 0.5f);
    EXPECT_EQ(tweens.size(), 2u);  // its own graphic and "Shown"
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(shown->alpha, 1.0f);  // still waiting out the delay
    // Delay and duration add up to 1.5 seconds, and 1.6 have been stepped by now.
    StepSeconds(1.1f);
    for (UIGraphic* faded : {own, shown}) EXPECT_FLOAT_EQ(faded->alpha, 0.0f);
    for (UIGraphic* kept : {hidden, disabled, iconGraphic}) EXPECT_FLOAT_EQ(kept->alpha, 1.0f);

    group->Fade(0.25f);
    EXPECT_FLOAT_EQ(shown->alpha, 0.25f);
    EXPECT_FLOAT_EQ(iconGraphic->alpha, 1.0f);
}

TEST_F(TweenGroupTest, AGraphicDestroyedBeforeOrDuringTheFadeIsLeftAlone) {
    group->DOFade(0.0f, 1.0f);
    StepSeconds(0.3f);
    GameObject::Destroy(shown->gameObject());
    StepSeconds(1.0f);  // the running tween must not touch the destroyed graphic
    EXPECT_FLOAT_EQ(own->alpha, 0.0f);
    // Only the root's own graphic is left to fade.
    EXPECT_EQ(group->DOFade(1.0f, 1.0f).size(), 1u);
}

TEST_F(TweenGroupTest, NothingCollectedStartsNothing) {
    GameObject* object = GameObject::CreateRoot("Manual");
    object->AddComponent<UIGraphic>();
    auto* manual = object->AddComponent<UITweenGroup>();
    manual->setAutomatically = false;
    object->StartComponents();
    EXPECT_TRUE(manual->DOFade(0.0f, 1.0f).empty());
    manual->Set();
    EXPECT_EQ(manual->DOFade(0.0f, 1.0f).size(), 1u);

    manual->SetActive(false);
    EXPECT_FALSE(object->activeSelf());
}

}  // namespace
}  // namespace ag
