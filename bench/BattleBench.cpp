// Cost of the longest offline fight (18 hours) against the first monster of the
// shipped data: once for a new player, who dies early, and once for a player who
// survives, so that every event of the whole absence is walked (about 50 000).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchGame.h"
#include "combat/BattleManager.h"
#include "core/AppMessages.h"
#include "core/persistence/DataOfflineReward.h"
#include "stats/StatusManager.h"
#include "data/DesignData.h"
#include "tasks/TaskManager.h"

namespace {

using namespace ag;

using bench::StartGame;
using bench::StopGame;

void BM_OfflineFight(benchmark::State& state, bool survives) {
    StartGame();
    const auto& monsters = GameData::GetAll<Monster>();
    if (monsters.empty()) {
        state.SkipWithError("no monster");
        StopGame();
        return;
    }
    const std::string key = monsters.front()->Name;
    int64_t kills = 0;
    for (auto _ : state) {
        state.PauseTiming();
        StopGame();
        StartGame();
        BattleManager::Instance().StartBattle(key);
        if (survives) StatusManager::Instance().PlayerStatus().Set(StatusType::FinalMaxHp, 1.0e7f);
        std::shared_ptr<DataOfflineReward> reward;
        Subscription received = MessageBroker::Default().Receive<OfflineRewardReady>().Subscribe(
            [&reward](const OfflineRewardReady& m) { reward = m.reward; });
        state.ResumeTiming();
        TaskManager::Instance().TryGetOfflineReward(static_cast<float>(TaskManager::MaxOfflineSeconds));
        state.PauseTiming();
        received.Dispose();
        if (reward) kills += reward->monsterKillCount;
        state.ResumeTiming();
    }
    StopGame();
    // A fight that the task dispatch never reached kills nothing: the figure would measure nothing.
    if (kills == 0) state.SkipWithError("the offline fight killed no monster");
    state.counters["kills"] = benchmark::Counter(static_cast<double>(kills), benchmark::Counter::kAvgIterations);
}

void BM_OfflineFightNewPlayer(benchmark::State& s) { BM_OfflineFight(s, false); }
void BM_OfflineFightWholeAbsence(benchmark::State& s) { BM_OfflineFight(s, true); }
BENCHMARK(BM_OfflineFightNewPlayer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OfflineFightWholeAbsence)->Unit(benchmark::kMicrosecond);

// One frame of a running fight: the cost every frame pays.
void BM_FrameWithFight(benchmark::State& state) {
    StartGame();
    BattleManager::Instance().StartBattle(GameData::GetAll<Monster>().front()->Name);
    StatusManager::Instance().PlayerStatus().Set(StatusType::FinalMaxHp, 1.0e7f);
    for (auto _ : state) FrameScheduler::Instance().Tick(1.0f / 60.0f);
    StopGame();
}
BENCHMARK(BM_FrameWithFight);

}  // namespace
