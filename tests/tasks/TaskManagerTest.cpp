// The task manager over fake skill and battle managers: setting and stopping
// tasks, the per-frame dispatch, the offline measurement and its dispatch,
// and the offline reward view request.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/FocusManager.h"
#include "core/AppMessages.h"
#include "core/NoticeMessages.h"
#include "core/persistence/UserDataContainer.h"
#include "core/persistence/UserDataManager.h"
#include "platform/FrameScheduler.h"
#include "platform/Log.h"
#include "platform/MessageBroker.h"
#include "support/GameFixture.h"
#include "core/persistence/DataOfflineReward.h"
#include "tasks/ITaskSkillManager.h"
#include "tasks/TaskManager.h"
#include "support/MessageRecorder.h"

namespace ag {
namespace {

// Stands in for the managers of the faked skills. It records the calls it gets with their seconds,
// so a test can check both how often the task manager called and how it split the time.
class FakeSkillManager : public ITaskSkillManager {
public:
    void ResetTask() override { ++resets; }
    void OnTaskUpdate(float deltaTime) override { updates.push_back(deltaTime); }
    void TryGetOfflineReward(float totalSec, DataOfflineReward& reward) override {
        offline.push_back(totalSec);
        // Sets the amount instead of adding to it. The task manager calls this once per catch-up
        // step, so the 12 steps of 120 seconds still leave 3 logs in the reward.
        if (grantItems) reward.rewardList.Set(ItemType::NormalLogs, 3);
    }
    bool CanStartTask(const std::string&) override { return canStart; }

    int resets = 0;
    std::vector<float> updates;
    std::vector<float> offline;
    bool grantItems = false;
    // Answers the skill's own start check. While it is false, SetTask must leave the current task
    // alone.
    bool canStart = true;
};

// Keeps three separate records, because idle regeneration, fight frames and offline time arrive
// through different calls and the tests check that the right one was made. The reward is ignored,
// so a fight's catch-up adds no items here.
class FakeBattleManager : public ITaskBattleManager {
public:
    void OnIdleTaskUpdate(float deltaTime) override { idle.push_back(deltaTime); }
    void OnBattleTaskUpdate(float deltaTime) override { battle.push_back(deltaTime); }
    void TryGetOfflineReward(float totalSec, DataOfflineReward&) override { offline.push_back(totalSec); }

    std::vector<float> idle;
    std::vector<float> battle;
    std::vector<float> offline;
};

// Swaps the registered managers for fakes and prepares user data, but leaves the task manager
// uncreated. Its creation already runs an offline catch-up, so a test can first write the state it
// should find and then call TaskManager::Instance().
class TaskManagerTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Register hands back the accessor it replaces, which is kept for TearDown. The new
        // accessors capture this fixture, so they must not stay registered after it is destroyed.
        for (SkillType skill : kFakeSkills)
            previous_.emplace_back(skill, TaskSkillRegistry::Register(skill, [this, skill]() -> ITaskSkillManager& {
                                       return skill == SkillType::Woodcutting ? woodcutting : other;
                                   }));
        previousBattle_.push_back(TaskSkillRegistry::RegisterBattle([this]() -> ITaskBattleManager& { return battle; }));
        test::CreateRootWithMemoryStore();
        data = UserDataManager::GetData();
        // A fatal failure here makes gtest skip the test body, so the tests can use data without
        // checking it.
        ASSERT_NE(data, nullptr);
    }

    void TearDown() override {
        // The game is reset while the fakes are still registered and alive; the earlier accessors
        // go back in after that.
        test::ResetGame();
        // Newest first, so a fixture set up twice ends with the original managers.
        for (auto it = previous_.rbegin(); it != previous_.rend(); ++it) TaskSkillRegistry::Register(it->first, it->second);
        for (auto it = previousBattle_.rbegin(); it != previousBattle_.rend(); ++it) TaskSkillRegistry::RegisterBattle(*it);
        previous_.clear();
        previousBattle_.clear();
    }

    DataTask& Task() { return *data->Task; }

    // A document whose task was left `secondsAgo` before now.
    void LeaveTask(SkillType skill, const std::string& key, double secondsAgo) {
        // Writes the stored fields directly. SetTask would reset the skill manager and stamp the
        // focus time with the present, losing the time away. A negative secondsAgo puts the focus
        // time in the future, as after a clock set back.
        Task().CurrentSkillType.SetValue(static_cast<int32_t>(skill));
        Task().CurrentTaskInfo.SetValue(key);
        Task().LatestFocusTime.SetValue(clock->Now().AddSeconds(-secondsAgo));
    }

    static constexpr SkillType kFakeSkills[] = {SkillType::Woodcutting, SkillType::Fishing, SkillType::Cooking};

    FakeSkillManager woodcutting;
    FakeSkillManager other;  // fishing and cooking
    FakeBattleManager battle;
    UserDataContainer* data = nullptr;

private:
    // Lists, not single values, because a test may call SetUp again. The second call saves this
    // fixture's own accessors on top of the originals: one extra call gives 6 entries here, the
    // first 3 being the originals.
    std::vector<std::pair<SkillType, TaskSkillRegistry::SkillAccessor>> previous_;
    std::vector<TaskSkillRegistry::BattleAccessor> previousBattle_;
};

TEST_F(TaskManagerTest, SetTaskStoresTheTaskAndResetsTheSkillManager) {
    TaskManager& tasks = TaskManager::Instance();
    std::vector<std::string> order;
    // Skip(1) drops the value delivered on subscribing, so the list holds just the changes made by
    // SetTask.
    Subscription a = Task().CurrentSkillType.AsObservable().Skip(1).Subscribe([&](const int32_t&) { order.push_back("skill"); });
    Subscription b = Task().CurrentTaskInfo.AsObservable().Skip(1).Subscribe([&](const auto&) { order.push_back("key"); });

    // Moves the clock off its starting time, so the focus time checked below can only match if
    // SetTask stamped it.
    clock->Advance(30);
    tasks.SetTask(SkillType::Woodcutting, "OakTree");
    EXPECT_EQ(tasks.TaskType(), SkillType::Woodcutting);
    EXPECT_EQ(Task().CurrentTaskInfo.Value(), std::optional<std::string>("OakTree"));
    EXPECT_EQ(Task().LatestFocusTime.Value(), clock->Now());
    EXPECT_EQ(woodcutting.resets, 1);
    // The skill is stored before the key, so an observer of the key already sees the new skill.
    EXPECT_EQ(order, (std::vector<std::string>{"skill", "key"}));
    // Starting woodcutting leaves this at 1; the Defence fight below changes it to 3.
    EXPECT_EQ(Task().LatestBattleType, 1);

    // A fight keeps its style as the latest battle type and resets no skill manager.
    tasks.SetTask(SkillType::Defence, "Golbin");
    EXPECT_TRUE(tasks.IsBattleType());
    EXPECT_EQ(Task().LatestBattleType, 3);
    EXPECT_EQ(woodcutting.resets, 1);

    // Puts an entry in the list so that the clearing done by SetTaskNone can be seen.
    Task().CurrentWoodcutting.Add("OakTree");
    clock->Advance(5);
    tasks.SetTaskNone();
    EXPECT_EQ(tasks.TaskType(), static_cast<SkillType>(0));
    EXPECT_EQ(Task().CurrentTaskInfo.Value(), std::optional<std::string>(""));
    EXPECT_EQ(Task().CurrentWoodcutting.Count(), 0);
    EXPECT_EQ(Task().LatestFocusTime.Value(), clock->Now());
    a.Dispose();
    b.Dispose();
}

TEST_F(TaskManagerTest, TaskNeedingRoomIsRefusedWhenTheInventoryIsFull) {
    TaskManager& tasks = TaskManager::Instance();
    // Raises only the used-slot count, so the inventory is full while no stack of shrimp is held.
    data->Inventory->Count.SetValue(data->Inventory->Capacity.Value());
    std::vector<AnnounceMsg> notices;
    Subscription s = MessageBroker::Default().Receive<AnnounceMsg>().Subscribe([&](const AnnounceMsg& m) { notices.push_back(m); });
    PlatformLog::StartCapture();

    tasks.SetTask(SkillType::Fishing, "RawShrimp");
    // A refusal happens before anything is stored: the task stays unset and the skill manager is
    // not reset.
    EXPECT_EQ(tasks.TaskType(), static_cast<SkillType>(0));
    EXPECT_EQ(other.resets, 0);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_FALSE(notices[0].isGreen);
    EXPECT_EQ(notices[0].skillType, SkillType::Fishing);
    EXPECT_EQ(notices[0].msg, "Announce_InventoryLack");
    EXPECT_TRUE(PlatformLog::CapturedContains("인벤토리 가득 참!"));
    // A full inventory is a routine condition the player is told of: no error line.
    for (const LogLine& line : PlatformLog::Captured()) EXPECT_NE(line.level, LogLevel::Error) << line.text;

    // A stack already held needs no new slot.
    data->Inventory->GetItem(ItemType::RawShrimp).Count.SetValue(5);
    tasks.SetTask(SkillType::Fishing, "RawShrimp");
    EXPECT_EQ(tasks.TaskType(), SkillType::Fishing);
    EXPECT_EQ(other.resets, 1);

    // Woodcutting and fights are not checked here.
    EXPECT_TRUE(tasks.CanSettingTask(SkillType::Woodcutting, "NormalTree"));
    EXPECT_TRUE(tasks.CanSettingTask(SkillType::Attack, "Golbin"));
    // Still the one notice from the refusal; the accepted task and both checks above add none.
    EXPECT_EQ(notices.size(), 1u);
    PlatformLog::StopCapture();
    s.Dispose();
}

TEST_F(TaskManagerTest, SkillCheckRunsBeforeTheInventoryTest) {
    TaskManager& tasks = TaskManager::Instance();
    other.canStart = false;  // cooking without ingredients announces itself
    std::vector<AnnounceMsg> notices;
    Subscription s = MessageBroker::Default().Receive<AnnounceMsg>().Subscribe([&](const AnnounceMsg& m) { notices.push_back(m); });
    tasks.SetTask(SkillType::Cooking, "Shrimp");
    EXPECT_EQ(tasks.TaskType(), static_cast<SkillType>(0));
    // The fake announces nothing, so a notice here would have come from the task manager on top of
    // the skill's own.
    EXPECT_TRUE(notices.empty());
    other.canStart = true;
    tasks.SetTask(SkillType::Cooking, "Shrimp");
    EXPECT_EQ(tasks.TaskType(), SkillType::Cooking);
    s.Dispose();
}

TEST_F(TaskManagerTest, EveryFrameGoesToTheCurrentTaskAndIdleRegenerationOutsideFights) {
    // Called for its side effect: creating the manager connects it to the frame scheduler ticked
    // below.
    TaskManager::Instance();
    FrameScheduler& frames = FrameScheduler::Instance();

    frames.Tick(0.25f);  // no task: only the regeneration
    // The tick lengths 0.25, 0.5 and 0.125 are exact in binary and differ, so plain equality works
    // and shows which tick arrived.
    EXPECT_EQ(battle.idle, (std::vector<float>{0.25f}));
    EXPECT_TRUE(battle.battle.empty());
    EXPECT_TRUE(woodcutting.updates.empty());

    Task().CurrentSkillType.SetValue(static_cast<int32_t>(SkillType::Woodcutting));
    frames.Tick(0.5f);
    EXPECT_EQ(woodcutting.updates, (std::vector<float>{0.5f}));
    // Regeneration also runs beside a skill task; the fight below leaves this count at 2.
    EXPECT_EQ(battle.idle.size(), 2u);

    Task().CurrentSkillType.SetValue(static_cast<int32_t>(SkillType::Strength));
    frames.Tick(0.125f);
    EXPECT_EQ(battle.battle, (std::vector<float>{0.125f}));
    EXPECT_EQ(battle.idle.size(), 2u);

    // A combat skill that is not a fighting style: no regeneration, no fight.
    Task().CurrentSkillType.SetValue(static_cast<int32_t>(SkillType::Ranged));
    frames.Tick(0.1f);
    EXPECT_EQ(battle.battle.size(), 1u);
    EXPECT_EQ(battle.idle.size(), 2u);
    EXPECT_EQ(woodcutting.updates.size(), 1u);
}

TEST_F(TaskManagerTest, CreationCatchesUpOnTheTimeAwayClampedTo18Hours) {
    // The time is caught up in equal steps of at most ten seconds.
    struct Case {
        double secondsAgo;
        std::size_t steps;
        float step;
    };
    // 7200 s gives 720 steps of 10. 20 hours is 72000 s, cut to 64800, so 6480 steps. 25 s needs 3
    // steps, each 25/3 s, with no short last step. Zero seconds still makes one call of length 0.
    for (const Case& c : {Case{7200, 720, 10.0f}, Case{20 * 3600, 6480, 10.0f}, Case{25, 3, 25.0f / 3.0f}, Case{0, 1, 0.0f}}) {
        // The catch-up under test runs on creation, so each case needs a fresh game and task
        // manager. The fake belongs to the fixture and keeps its records across the reset, hence
        // the clear below.
        test::ResetGame();
        SetUp();
        woodcutting.offline.clear();
        LeaveTask(SkillType::Woodcutting, "NormalTree", c.secondsAgo);
        TaskManager::Instance();
        EXPECT_EQ(woodcutting.offline, std::vector<float>(c.steps, c.step)) << c.secondsAgo;
        // Stamping the present keeps the same absence from being paid again by the next catch-up.
        EXPECT_EQ(Task().LatestFocusTime.Value(), clock->Now());
    }
}

TEST_F(TaskManagerTest, ClockSetBackGivesNothingAndMeasuresFromTheResetTime) {
    LeaveTask(SkillType::Woodcutting, "NormalTree", -3600);
    PlatformLog::StartCapture();
    TaskManager& tasks = TaskManager::Instance();
    PlatformLog::StopCapture();
    // Unlike a gap of zero, a negative one makes no call at all.
    EXPECT_TRUE(woodcutting.offline.empty());
    EXPECT_TRUE(PlatformLog::CapturedContains("오프라인 시간이 이상함 (-3600.00초)"));
    EXPECT_EQ(Task().LatestFocusTime.Value(), clock->Now());

    clock->Advance(90);
    tasks.TryGetOfflineReward();
    // Had the future focus time been kept, the gap would now be 90 - 3600 = -3510 s and again give
    // nothing. Measured from the reset time it is 90 s, or 9 steps.
    EXPECT_EQ(woodcutting.offline, std::vector<float>(9, 10.0f));
}

TEST_F(TaskManagerTest, NoTaskOrNoFocusTimeDoesNothing) {
    LeaveTask(static_cast<SkillType>(0), "", 600);
    const DateTime left = Task().LatestFocusTime.Value();
    TaskManager& tasks = TaskManager::Instance();
    // With no task the focus time is not moved to the present either.
    EXPECT_EQ(Task().LatestFocusTime.Value(), left);

    Task().CurrentSkillType.SetValue(static_cast<int32_t>(SkillType::Woodcutting));
    // MinValue marks a focus time that was never set; taking it as a real time would count a huge
    // absence.
    Task().LatestFocusTime.SetValue(DateTime::MinValue());
    tasks.TryGetOfflineReward();
    EXPECT_TRUE(woodcutting.offline.empty());
    EXPECT_EQ(Task().LatestFocusTime.Value(), DateTime::MinValue());
}

TEST_F(TaskManagerTest, OnlyANonEmptyResultOpensTheOfflineRewardView) {
    TaskManager& tasks = TaskManager::Instance();
    Task().CurrentSkillType.SetValue(static_cast<int32_t>(SkillType::Woodcutting));

    test::MessageRecorder<OfflineRewardReady> shown;
    // This overload takes the seconds directly, so the clock need not move. The fake grants
    // nothing yet, and an empty reward is not published.
    tasks.TryGetOfflineReward(120.0f);
    EXPECT_TRUE(shown.messages.empty());

    woodcutting.grantItems = true;
    tasks.TryGetOfflineReward(120.0f);
    // All 12 steps end in one message, whose totalSec is the whole 120 s and not a step's 10.
    ASSERT_EQ(shown.messages.size(), 1u);
    auto reward = shown.messages[0].reward;
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->skillType, static_cast<int32_t>(SkillType::Woodcutting));
    EXPECT_EQ(reward->totalSec, 120.0f);
    EXPECT_EQ(reward->rewardList.Get(ItemType::NormalLogs), 3);

    // A fight is simulated by the battle engine.
    Task().CurrentSkillType.SetValue(static_cast<int32_t>(SkillType::Attack));
    tasks.TryGetOfflineReward(60.0f);
    EXPECT_EQ(battle.offline, std::vector<float>(6, 10.0f));
}

TEST_F(TaskManagerTest, PauseThenFocusRunsOneCatchUpFromThePause) {
    TaskManager::Instance().SetTask(SkillType::Woodcutting, "NormalTree");
    FocusManager& focus = FocusManager::Instance();

    focus.ApplicationFocus(true);  // no pause before it
    EXPECT_TRUE(woodcutting.offline.empty());

    clock->Advance(10);
    focus.ApplicationPause(true);
    clock->Advance(20);
    focus.ApplicationPause(true);  // the later pause counts
    clock->Advance(300);
    focus.ApplicationFocus(true);
    // Only the 300 s since the second pause count. From the first pause it would be 320 s and 32
    // steps, from SetTask 330 s and 33.
    EXPECT_EQ(woodcutting.offline, std::vector<float>(30, 10.0f));
}

}  // namespace
}  // namespace ag

namespace ag {
namespace {

// With the shipped table and the real woodcutting manager: a document left
// 20 hours ago on the first tree catches up on exactly 18 hours at creation,
// and the frame loop then keeps cutting.
TEST(TaskManagerShippedDataTest, TwentyHoursAwayOnTheFirstTreeSimulates64800Seconds) {
    // This test has no fixture, so it resets the game itself here and again at its end, and runs
    // with the managers that are normally registered.
    auto clock = test::ResetGame();
    test::LoadShippedDesignData();
    test::CreateRootWithMemoryStore();
    // Must listen before the task manager is created, since the reward is published during that
    // creation.
    test::MessageRecorder<OfflineRewardReady> shown;
    UserDataContainer* data = UserDataManager::GetData();
    ASSERT_NE(data, nullptr);
    data->Task->CurrentSkillType.SetValue(static_cast<int32_t>(SkillType::Woodcutting));
    data->Task->CurrentTaskInfo.SetValue(std::string("NormalTree"));
    data->Task->LatestFocusTime.SetValue(clock->Now().AddSeconds(-20 * 3600.0));

    TaskManager::Instance();
    ASSERT_EQ(shown.messages.size(), 1u);
    auto reward = shown.messages[0].reward;
    EXPECT_EQ(reward->totalSec, 64800.0f);
    const int64_t logs = data->Inventory->GetItemCount(ItemType::NormalLogs);
    EXPECT_GT(logs, 0);
    // The inventory held no logs before, so the stock must equal the reported reward; a difference
    // would mean the view shows something other than what was paid.
    EXPECT_EQ(reward->rewardList.Get(ItemType::NormalLogs), logs);

    // 600 frames of 1/60 s are 10 s of play, in which at least one more log must arrive.
    for (int frame = 0; frame < 600; ++frame) FrameScheduler::Instance().Tick(1.0f / 60.0f);
    EXPECT_GT(data->Inventory->GetItemCount(ItemType::NormalLogs), logs);
    test::ResetGame();
}

}  // namespace
}  // namespace ag
