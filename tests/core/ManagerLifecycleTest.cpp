/*
 * Checks how managers come into being and go away with the root object. A first Instance() call
 * looks for a child of the root named after the class, creates it if needed, adds the component
 * and initializes it unless the class opts out. The fixture needs the root in place before a test
 * asks for a manager; the last two tests skip the fixture and begin from ResetGame(), since they
 * depend on there being no root yet.
 */
#include <gtest/gtest.h>

#include "platform/AbstractManager.h"
#include "core/GameManager.h"
#include "core/AppMessages.h"
#include "core/SceneTitle.h"
#include "platform/FrameScheduler.h"
#include "platform/Log.h"
#include "platform/MessageBroker.h"
#include "support/GameFixture.h"

namespace ag {

class CountingManager : public AbstractManager<CountingManager> {
public:
    void Initialize() override { ++initialized; }
    void Dispose() override { ++disposed; }
    int initialized = 0;
    // Static because the instance is gone by the time the test reads the count. It also carries
    // over between tests, so a test must zero it before use.
    static inline int disposed = 0;
};

class ManualManager : public AbstractManager<ManualManager> {
public:
    bool InitializeManually() const override { return true; }
    void Initialize() override { initialized = true; }
    bool initialized = false;
};

namespace {

using test::GameTest;

int LookupLines(const std::string& name) {
    int n = 0;
    // Matches the start of the line only, so lookups with and without the creation mark both
    // count.
    for (const LogLine& line : PlatformLog::Captured())
        if (line.text.rfind("매니저 인스턴스 최초 호출 " + name, 0) == 0) ++n;
    return n;
}

class ManagerLifecycle : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        test::CreateRootWithMemoryStore();
        // Capture starts after the root exists, so lookups made while creating it stay out of the
        // counts.
        PlatformLog::StartCapture();
    }
};

TEST_F(ManagerLifecycle, FirstRequestCreatesTheNamedChildOnceAndInitializesIt) {
    CountingManager& m = CountingManager::Instance();
    EXPECT_EQ(m.initialized, 1);
    EXPECT_EQ(m.gameObject()->name(), "CountingManager");
    EXPECT_EQ(m.gameObject()->parent(), GameManager::Instance()->gameObject());
    EXPECT_TRUE(PlatformLog::CapturedContains("매니저 인스턴스 최초 호출 CountingManager (생성)"));

    EXPECT_EQ(&CountingManager::Instance(), &m);
    EXPECT_EQ(LookupLines("CountingManager"), 1);
    EXPECT_EQ(m.initialized, 1);
}

TEST_F(ManagerLifecycle, AnExistingChildWithoutTheComponentGetsOneAndNoCreationMark) {
    // This child has the name the lookup searches for, so only the component has to be added.
    GameObject::Create("CountingManager", GameManager::Instance()->gameObject());
    CountingManager::Instance();
    EXPECT_TRUE(PlatformLog::CapturedContains("매니저 인스턴스 최초 호출 CountingManager"));
    EXPECT_FALSE(PlatformLog::CapturedContains("(생성)"));
}

TEST_F(ManagerLifecycle, ManuallyInitializedManagerIsNotInitializedByTheLookup) {
    EXPECT_FALSE(ManualManager::Instance().initialized);
}

TEST_F(ManagerLifecycle, DestroyingTheRootDisposesManagersAndForgetsThem) {
    CountingManager::disposed = 0;
    CountingManager::Instance();
    GameManager::DestroyRoot();
    EXPECT_EQ(CountingManager::disposed, 1);
    EXPECT_EQ(CountingManager::Existing(), nullptr);
    EXPECT_EQ(GameManager::Instance(), nullptr);
    // With the root gone, a request throws instead of building a new root.
    EXPECT_THROW(CountingManager::Instance(), std::logic_error);
}

TEST_F(ManagerLifecycle, WaitUntilInitializedCompletesAtOnceAfterStartUp) {
    ASSERT_TRUE(GameManager::Instance()->IsInitialized());
    bool done = false;
    GameManager::WaitUntilInitialized([&] { done = true; });
    EXPECT_TRUE(done);
}

TEST(ManagerLookup, RequestBeforeTheRootIsAProgrammingError) {
    test::ResetGame();
    EXPECT_THROW(CountingManager::Instance(), std::logic_error);
}

TEST(Boot, LobbyActivatesAfterThreeSecondsOfFrameTimeAndRootPublishesOnce) {
    test::ResetGame();
    test::LoadShippedDesignData();
    // Negative means the lobby has not been activated yet.
    double activatedAt = -1;
    SceneLoad::RegisterScene("SceneLobby", [&] {
        activatedAt = FrameScheduler::Instance().FrameTime();
        test::CreateRootWithMemoryStore();
    });
    int published = 0;
    // Subscribed before the title starts, so no publication during the scene change is missed.
    Subscription s = MessageBroker::Default().Receive<ManagerInitialized>().Subscribe([&](const ManagerInitialized&) {
        ++published;
    });
    SceneTitle title;
    title.Start();
    // 120 ticks of 1/60 s make 2 s, short of the hold time.
    for (int i = 0; i < 60 * 2; ++i) FrameScheduler::Instance().Tick(1.0f / 60);
    EXPECT_LT(activatedAt, 0);
    // 70 more ticks bring the total to 190, about 3.17 s. Activation may come at most 0.05 s, or
    // three frames, after the hold.
    for (int i = 0; i < 70; ++i) FrameScheduler::Instance().Tick(1.0f / 60);
    EXPECT_GE(activatedAt, SceneTitle::kHoldSeconds);
    EXPECT_LT(activatedAt, SceneTitle::kHoldSeconds + 0.05);
    EXPECT_EQ(published, 1);
    EXPECT_TRUE(title.IsFinished());
    test::ResetGame();
}

}  // namespace
}  // namespace ag
