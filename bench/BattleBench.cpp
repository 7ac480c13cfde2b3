// Cost of the longest offline fight (18 hours) against the first monster of the
// shipped data: once for a new player, who dies early, and once for a player who
// survives, so that every event of the whole absence is walked (about 50 000).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "combat/BattleManager.h"
#include "combat/StatusManager.h"
#include "core/GameManager.h"
#include "core/persistence/UserDataManager.h"
#include "data/DesignData.h"
#include "data/GameData.h"
#include "platform/FrameScheduler.h"
#include "platform/GameObject.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/MessageBroker.h"
#include "platform/Resources.h"
#include "tasks/TaskManager.h"
#include "util/GameUtils.h"

namespace {

using namespace ag;

void StartGame() {
    PlatformLog::SetStandardErrorEnabled(false);
    GameUtils::IsLog = false;
    if (!GameData::IsLoaded()) {
        Resources::SetRoot(std::string(ASHGROVE_SOURCE_DIR) + "/resources");
        GameData::LoadFromResources();
    }
    UserDataManager::SetStore(std::make_shared<MemoryKeyValueStore>());
    GameManager::CreateRoot();
}

void StopGame() {
    GameObject::DestroyAll();
    MessageBroker::Default().Reset();
    FrameScheduler::Instance().Reset();
}

void BM_OfflineFight(benchmark::State& state, bool survives) {
    StartGame();
    const auto& monsters = GameData::GetAll<Monster>();
    if (monsters.empty()) {
        state.SkipWithError("no monster");
        StopGame();
        return;
    }
    const std::string key = monsters.front()->Name;
    for (auto _ : state) {
        state.PauseTiming();
        StopGame();
        StartGame();
        BattleManager::Instance().StartBattle(key);
        if (survives) StatusManager::Instance().PlayerStatus().Set(StatusType::FinalMaxHp, 1.0e7f);
        state.ResumeTiming();
        TaskManager::Instance().TryGetOfflineReward(static_cast<float>(TaskManager::MaxOfflineSeconds));
    }
    StopGame();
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
