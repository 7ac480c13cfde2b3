/*
 * Builds small trees of game objects and checks which callbacks their components hear and in what
 * order. Recorder appends each callback to the fixture's log, and the lifecycle tests compare the
 * whole log, which catches missing, repeated and misplaced calls alike. The last tests cover
 * sibling order and component search, including a cached search that must agree with a fresh one.
 * Objects live in global state, so the fixture destroys them after each test.
 */
#include "platform/GameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ag {
namespace {

// The log is borrowed and must outlive the component, because destroying a running object still
// appends to it.
struct Recorder : Component {
    explicit Recorder(std::vector<std::string>* log, std::string name) : log(log), name(std::move(name)) {}
    void Start() override { log->push_back(name + ".Start"); }
    void OnEnable() override { log->push_back(name + ".OnEnable"); }
    void OnDisable() override { log->push_back(name + ".OnDisable"); }
    void OnDestroy() override { log->push_back(name + ".OnDestroy"); }
    std::vector<std::string>* log;
    std::string name;
};

class GameObjectLifecycleTest : public ::testing::Test {
protected:
    // TearDown runs before the fixture's members are destroyed, so callbacks caused by this
    // cleanup still find a live log.
    void TearDown() override { GameObject::DestroyAll(); }
    std::vector<std::string> log;
};

TEST_F(GameObjectLifecycleTest, StartsOnceThenHearsEnableAndDisable) {
    GameObject* root = GameObject::CreateRoot("root");
    GameObject* child = GameObject::Create("child", root);
    root->AddComponent<Recorder>(&log, "root");
    child->AddComponent<Recorder>(&log, "child");
    root->StartComponents();
    // The repeated calls here and below must add nothing: a component starts once, and switching
    // off an object that is already off is no change.
    root->StartComponents();
    root->SetActive(false);
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"root.Start", "child.Start", "root.OnDisable", "child.OnDisable",
                                             "root.OnEnable", "child.OnEnable"}));
}

TEST_F(GameObjectLifecycleTest, InactiveChildNeitherStartsNorHearsItsParent) {
    GameObject* root = GameObject::CreateRoot("root");
    GameObject* child = GameObject::Create("child", root);
    child->AddComponent<Recorder>(&log, "child");
    child->SetActive(false);
    // Starting the root passes over the inactive child. Toggling the root afterwards is silent
    // too, because the child's own switch stays off throughout.
    root->StartComponents();
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_TRUE(log.empty());
    // Its first activation starts it; it does not also hear OnEnable.
    child->SetActive(true);
    child->SetActive(false);
    EXPECT_EQ(log, (std::vector<std::string>{"child.Start", "child.OnDisable"}));
}

TEST_F(GameObjectLifecycleTest, ActivatingUnderAnInactiveParentChangesNothingUntilTheParentShows) {
    GameObject* root = GameObject::CreateRoot("root");
    GameObject* child = GameObject::Create("child", root);
    child->AddComponent<Recorder>(&log, "child");
    child->SetActive(false);
    root->SetActive(false);
    // The child's own switch is on again, but its parent is still off, so it does not show yet.
    // Switching the root on makes it active for the first time, which brings Start and no
    // OnEnable.
    child->SetActive(true);
    EXPECT_TRUE(log.empty());
    root->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"child.Start"}));
}

// Switches `target` off when it starts.
struct SwitchOff : Component {
    explicit SwitchOff(GameObject* target) : target(target) {}
    void Start() override { target->SetActive(false); }
    GameObject* target;
};

TEST_F(GameObjectLifecycleTest, AnObjectSwitchedOffByAnEarlierStartStartsOnlyWhenItShowsAgain) {
    // Both routes to a first start are tried: the explicit call, and switching a root off and on
    // that was never started.
    for (const bool byStartComponents : {true, false}) {
        SCOPED_TRACE(byStartComponents);
        // Destroying the previous round's tree logs the screen's OnDisable and OnDestroy, so each
        // round begins with an empty log.
        log.clear();
        GameObject* root = GameObject::CreateRoot("root");
        GameObject* holder = GameObject::Create("holder", root);
        GameObject* screen = GameObject::Create("screen", holder);
        // The root starts before its descendants, so the holder goes off while the screen below it
        // still waits for its turn. The walk must therefore look at the active state again just
        // before each start.
        root->AddComponent<SwitchOff>(holder);
        screen->AddComponent<Recorder>(&log, "screen");
        if (byStartComponents) {
            root->StartComponents();
        } else {
            root->SetActive(false);
            root->SetActive(true);
        }
        EXPECT_TRUE(log.empty());
        EXPECT_FALSE(screen->GetComponent<Recorder>()->started());
        holder->SetActive(true);
        EXPECT_EQ(log, (std::vector<std::string>{"screen.Start"}));
        GameObject::Destroy(root);
    }
}

TEST_F(GameObjectLifecycleTest, DestroyingARunningObjectDisablesBeforeDestroy) {
    GameObject* root = GameObject::CreateRoot("root");
    root->AddComponent<Recorder>(&log, "root");
    root->StartComponents();
    GameObject::Destroy(root);
    EXPECT_EQ(log, (std::vector<std::string>{"root.Start", "root.OnDisable", "root.OnDestroy"}));
}

TEST_F(GameObjectLifecycleTest, LastSiblingAndComponentSearch) {
    GameObject* root = GameObject::CreateRoot("root");
    GameObject* a = GameObject::Create("a", root);
    GameObject* b = GameObject::Create("b", root);
    a->AddComponent<Recorder>(&log, "a");
    b->AddComponent<Recorder>(&log, "b");
    // The order becomes b, a. That is why the search that includes inactive objects finds b first
    // at the end of this test, although a was created earlier.
    a->SetAsLastSibling();
    EXPECT_EQ(a->SiblingIndex(), 1);
    EXPECT_EQ(b->SiblingIndex(), 0);
    b->SetActive(false);
    std::vector<Recorder*> active, all;
    root->GetComponentsInChildren(active);
    root->GetComponentsInChildren(all, true);
    ASSERT_EQ(active.size(), 1u);
    EXPECT_EQ(active[0]->name, "a");
    EXPECT_EQ(all.size(), 2u);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true)->name, "b");
}

// The cached search answers as a fresh one after every kind of change to the
// scene, and never with an object that is gone.
TEST_F(GameObjectLifecycleTest, ACachedSearchFollowsEveryChangeOfTheScene) {
    GameObject* root = GameObject::CreateRoot("root");
    GameObject* a = GameObject::Create("a", root);
    GameObject* b = GameObject::Create("b", root);
    // Each call compares the cached answer with a fresh search before returning the name, so every
    // step below checks both.
    const auto found = [&] {
        const Recorder* cached = FindInChildrenCached<Recorder>(*root);
        EXPECT_EQ(cached, root->GetComponentInChildren<Recorder>());
        return cached ? cached->name : std::string("none");
    };
    // Asking before any component exists makes sure that a remembered miss gives way once one is
    // added.
    EXPECT_EQ(found(), "none");
    b->AddComponent<Recorder>(&log, "b");
    EXPECT_EQ(found(), "b");
    a->AddComponent<Recorder>(&log, "a");
    EXPECT_EQ(found(), "a");
    a->SetAsLastSibling();
    EXPECT_EQ(found(), "b");
    b->SetActive(false);
    EXPECT_EQ(found(), "a");
    b->SetActive(true);
    // b stands before a and is active again, so the answer can be a only because b has left the
    // root's tree.
    b->SetParent(nullptr);
    EXPECT_EQ(found(), "a");
    // The last answer was the component on a, which dies with it; b is still alive but outside
    // this tree, so nothing is left to find.
    GameObject::Destroy(a);
    EXPECT_EQ(found(), "none");
    GameObject* other = GameObject::CreateRoot("other");
    other->AddComponent<Recorder>(&log, "other");
    // A search from another root must neither return the first root's answer nor leave its own
    // behind for it, which the next line checks.
    EXPECT_EQ(FindInChildrenCached<Recorder>(*other)->name, "other");
    EXPECT_EQ(found(), "none");
}

}  // namespace
}  // namespace ag
