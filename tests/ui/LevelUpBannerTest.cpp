// The level-up banner: icon and text from the player document, the slide
// down and back up, and a second level-up that restarts the movement.
#include <gtest/gtest.h>

#include "core/SkillMessages.h"
#include "core/persistence/DataSkillset.h"
#include "core/persistence/UserDataContainer.h"
#include "core/persistence/UserDataManager.h"
#include "platform/FrameScheduler.h"
#include "platform/GameObject.h"
#include "platform/MessageBroker.h"
#include "ui/UiTestSupport.h"
#include "ui/notices/ToastLevelUp.h"

namespace ag {
namespace {

class LevelUpBannerTest : public test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        GameObject* object = GameObject::CreateRoot("ToastLevelUp");
        banner = object->AddComponent<ToastLevelUp>();
        object->StartComponents();
    }

    void Step(float seconds) { FrameScheduler::Instance().Tick(seconds); }
    void SetLevel(SkillType skill, int32_t level) {
        UserDataManager::GetData()->Skillset->GetSkill(skill).SetLevel(level);
    }
    float Y() const { return banner->_rect.y; }

    ToastLevelUp* banner = nullptr;
};

TEST_F(LevelUpBannerTest, ShowsTheDocumentLevelAndSlidesDownHoldsAndGoesBack) {
    EXPECT_FLOAT_EQ(Y(), 0.0f);
    EXPECT_FALSE(banner->IsVisible());
    SetLevel(SkillType::Woodcutting, 7);
    // The message may carry an older level; the banner reads the document.
    MessageBroker::Default().Publish(SkillLevelUpdate(SkillType::Woodcutting, 5));

    EXPECT_EQ(banner->_text.text, "Woodcutting reached level 7!");
    ASSERT_TRUE(banner->_skillIcon.has_value());
    EXPECT_EQ(banner->_skillIcon->resourcePath, "Images/img_icon_Woodcutting");

    const struct {
        float step;
        float y;
    } timeline[] = {{0.5f, -105.0f}, {0.5f, -210.0f}, {2.0f, -210.0f}, {0.5f, -105.0f}, {0.5f, 0.0f}};
    float t = 0;
    for (const auto& point : timeline) {
        Step(point.step);
        t += point.step;
        SCOPED_TRACE(t);
        EXPECT_FLOAT_EQ(Y(), point.y);
    }
    EXPECT_FALSE(banner->IsVisible());
}

TEST_F(LevelUpBannerTest, ASecondLevelUpRestartsFromWhereTheBannerIsWithTheNewSkill) {
    MessageBroker::Default().Publish(SkillLevelUpdate(SkillType::Woodcutting, 2));
    Step(0.5f);
    ASSERT_FLOAT_EQ(Y(), -105.0f);

    SetLevel(SkillType::Fishing, 3);
    MessageBroker::Default().Publish(SkillLevelUpdate(SkillType::Fishing, 3));
    EXPECT_EQ(banner->_text.text, "Fishing reached level 3!");
    EXPECT_EQ(banner->_skillIcon->resourcePath, "Images/img_icon_Fishing");
    EXPECT_EQ(banner->_tween.size(), 2u);

    Step(0.5f);
    EXPECT_FLOAT_EQ(Y(), -157.5f);
    // The first banner's way back (due to move from 3 s) was cancelled.
    Step(2.5f);  // 3.5 s in all, 3.0 s after the second
    EXPECT_FLOAT_EQ(Y(), -210.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(Y(), -105.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(Y(), 0.0f);
}

}  // namespace
}  // namespace ag
