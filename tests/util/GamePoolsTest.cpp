/*
 * Follows pooled elements from Spawn to Despawn and back: who their parent is, in which order they
 * return, and what is logged when none can be made. The fixture registers one template that counts
 * its instantiations, which is how the tests tell a reused element from a new one. `host` carries
 * the pool and parks released elements; `view` stands for a screen that borrows them.
 */
#include "util/GamePools.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/Log.h"

namespace ag {
namespace {

// Its text is state of the kind a view leaves behind on an element, used to show what the pool
// does not reset.
struct NoticeView : Component {
    std::string text;
};

class GamePoolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Some tests provoke log messages on purpose; they are kept off the console and captured
        // for checking.
        PlatformLog::SetStandardErrorEnabled(false);
        PlatformLog::StartCapture();
        // Runs only when a new element is built, not on reuse. It captures the fixture, so
        // TearDown must unregister it before the fixture goes.
        GamePools::RegisterTemplate("ToastNoticeItem", [this](GameObject& element) {
            ++instantiated;
            element.AddComponent<NoticeView>();
        });
        host = GameObject::CreateRoot("GamePools");
        pools = GamePools::Attach(host);
        view = GameObject::CreateRoot("View");
    }
    void TearDown() override {
        // `view` may be null here, as one test destroys it itself.
        GameObject::Destroy(view);
        GameObject::Destroy(host);
        GamePools::UnregisterTemplate("ToastNoticeItem");
        PlatformLog::StopCapture();
        PlatformLog::SetStandardErrorEnabled(true);
    }

    int instantiated = 0;
    GameObject* host = nullptr;
    GameObject* view = nullptr;
    GamePools* pools = nullptr;
};

TEST_F(GamePoolsTest, ReleasedElementIsReusedWithAFreshTransform) {
    GameObject* first = pools->Spawn("ToastNoticeItem", true, view);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->parent(), view);
    first->localPosition = {3, 4, 5};
    first->localScale = {2, 2, 2};
    first->GetComponent<NoticeView>()->text = "left over";
    pools->Despawn(first);
    EXPECT_FALSE(first->activeSelf());
    // A released element moves back under the pool's object, so it no longer depends on the view
    // that borrowed it.
    EXPECT_EQ(first->parent(), host);
    EXPECT_FALSE(pools->IsSpawned("ToastNoticeItem"));
    EXPECT_TRUE(pools->GetSpawnedItems("ToastNoticeItem").empty());

    NoticeView* again = pools->Spawn<NoticeView>("ToastNoticeItem", true, view);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->gameObject(), first);
    // Still one instantiation: the second spawn took the released element.
    EXPECT_EQ(instantiated, 1);
    EXPECT_EQ(first->localPosition, Vector3{});
    EXPECT_EQ(first->localScale, (Vector3{1, 1, 1}));
    EXPECT_EQ(again->text, "left over");  // the spawning view sets its parts again
    EXPECT_TRUE(pools->IsSpawned(first));
}

TEST_F(GamePoolsTest, OldestReleasedElementComesBackFirst) {
    GameObject* a = pools->Spawn("ToastNoticeItem", true, nullptr);
    GameObject* b = pools->Spawn("ToastNoticeItem", true, nullptr);
    // With no parent given, the element stays under the pool's object.
    EXPECT_EQ(a->parent(), host);
    EXPECT_EQ(pools->GetSpawnedItems("ToastNoticeItem"), (std::vector<GameObject*>{a, b}));
    pools->Despawn(b);
    pools->Despawn(a);
    pools->Despawn(a);  // a second release is ignored
    EXPECT_EQ(pools->ReleasedCount("ToastNoticeItem"), 2);
    // `b` was released before `a`, so it is handed out first although it was created later.
    EXPECT_EQ(pools->Spawn("ToastNoticeItem", true), b);
    EXPECT_EQ(pools->Spawn("ToastNoticeItem", true), a);
    // Both released elements are in use again, so this spawn has to build a third.
    EXPECT_NE(pools->Spawn("ToastNoticeItem", true), a);
    EXPECT_EQ(instantiated, 3);
}

TEST_F(GamePoolsTest, HiddenSpawnCountsAsInUse) {
    GameObject* hidden = pools->Spawn("ToastNoticeItem", false, view);
    EXPECT_FALSE(hidden->activeSelf());
    // Being in use depends on the spawn, not on whether the element is active.
    EXPECT_TRUE(pools->IsSpawned("ToastNoticeItem"));
}

TEST_F(GamePoolsTest, MissingTemplateLogsAndYieldsNothing) {
    EXPECT_EQ(pools->Spawn("ItemFarming", true), nullptr);
    EXPECT_TRUE(PlatformLog::CapturedContains("GamePools Spawn Fail : ItemFarming"));
    // Checked before the typed spawn below, since only that one adds this second message.
    EXPECT_FALSE(PlatformLog::CapturedContains("이 없습니다!"));
    EXPECT_EQ(pools->Spawn<NoticeView>("ItemFarming", true), nullptr);
    EXPECT_TRUE(PlatformLog::CapturedContains("ItemFarming이 없습니다!"));
    EXPECT_FALSE(pools->IsSpawned("ItemFarming"));
}

TEST_F(GamePoolsTest, FailingTemplateIsLoggedByTheTypedSpawn) {
    GamePools::RegisterTemplate("Broken", [](GameObject&) { throw std::runtime_error("no view"); });
    EXPECT_EQ(pools->Spawn<NoticeView>("Broken", true), nullptr);
    // The typed spawn catches the exception, logs its type and message, and returns null.
    EXPECT_TRUE(PlatformLog::CapturedContains("std::runtime_error\nno view"));
    // The element begun for the failed template must not remain under the pool.
    EXPECT_TRUE(host->children().empty());
    GamePools::UnregisterTemplate("Broken");
}

TEST_F(GamePoolsTest, ForeignElementIsQueuedUnderTheEmptyName) {
    GameObject* stranger = GameObject::Create("Stranger", view);
    pools->Despawn(stranger);
    EXPECT_EQ(pools->ReleasedCount(""), 1);
    EXPECT_EQ(stranger->parent(), host);
    // An element the pool did not create is not handed out for another name.
    EXPECT_NE(pools->Spawn("ToastNoticeItem", true), stranger);
}

TEST_F(GamePoolsTest, ParksUnderNoParentWhileThePoolIsInactive) {
    GameObject* element = pools->Spawn("ToastNoticeItem", true, view);
    host->SetActive(false);
    pools->Despawn(element);
    // An inactive pool object cannot take the element in, but it still leaves the view and stays
    // available for the next spawn.
    EXPECT_EQ(element->parent(), nullptr);
    EXPECT_EQ(pools->Spawn("ToastNoticeItem", true, view), element);
}

TEST_F(GamePoolsTest, ElementDestroyedWithItsViewLeavesThePool) {
    GameObject* element = pools->Spawn("ToastNoticeItem", true, view);
    // A second element outside the view, which has to survive the view's destruction.
    pools->Spawn("ToastNoticeItem", true, host);
    GameObject::Destroy(view);
    // Keeps TearDown from destroying the view a second time.
    view = nullptr;
    EXPECT_EQ(pools->GetSpawnedItems("ToastNoticeItem").size(), 1u);
    EXPECT_FALSE(pools->IsSpawned(element));
}

}  // namespace
}  // namespace ag
