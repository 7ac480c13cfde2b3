// Cost of catching up on an absence: the longest one (18 hours) simulated at
// once for each skilling activity that the shipped data can run from the
// first content record, on a new player's document.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchGame.h"
#include "tasks/TaskManager.h"

namespace {

using namespace ag;

using bench::StartGame;
using bench::StopGame;

template <class Rec>
void BM_OfflineCatchUp(benchmark::State& state, SkillType skill) {
    StartGame();
    const auto& records = GameData::GetAll<Rec>();
    if (records.empty()) {
        state.SkipWithError("no content");
        StopGame();
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        StopGame();
        StartGame();
        TaskManager::Instance().SetTask(skill, records.front()->Name);
        state.ResumeTiming();
        TaskManager::Instance().TryGetOfflineReward(static_cast<float>(TaskManager::MaxOfflineSeconds));
    }
    StopGame();
}

void BM_OfflineWoodcutting(benchmark::State& s) { BM_OfflineCatchUp<Contents_Woodcutting>(s, SkillType::Woodcutting); }
void BM_OfflineFishing(benchmark::State& s) { BM_OfflineCatchUp<Contents_Fishing>(s, SkillType::Fishing); }
void BM_OfflineMining(benchmark::State& s) { BM_OfflineCatchUp<Contents_Mining>(s, SkillType::Mining); }
BENCHMARK(BM_OfflineWoodcutting)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OfflineFishing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OfflineMining)->Unit(benchmark::kMicrosecond);

// One frame of a running woodcutting task: the cost every frame pays.
void BM_FrameWithWoodcutting(benchmark::State& state) {
    StartGame();
    TaskManager::Instance().SetTask(SkillType::Woodcutting, GameData::GetAll<Contents_Woodcutting>().front()->Name);
    for (auto _ : state) FrameScheduler::Instance().Tick(1.0f / 60.0f);
    StopGame();
}
BENCHMARK(BM_FrameWithWoodcutting);

}  // namespace
