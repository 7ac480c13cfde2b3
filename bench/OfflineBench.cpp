// Cost of catching up on an absence: the longest one (18 hours) simulated at
// once for each skilling activity from its first content record, on a new
// player's document (stocked with what the processing skills use up).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <type_traits>

#include "BenchGame.h"
#include "data/EnumParse.h"
#include "items/ItemManager.h"
#include "tasks/TaskManager.h"

namespace {

using namespace ag;

using bench::StartGame;
using bench::StopGame;

// What the first record of a processing skill needs to run the whole absence.
void Stock(const std::string& itemName) {
    ItemType type{};
    if (GameStaticUtils::TryParseEnum(itemName, type)) ItemManager::Instance().AddItem(type, 1'000'000);
}
template <class Rec>
void StockFor(const Rec& record) {
    if constexpr (std::is_same_v<Rec, Contents_Firemaking>) Stock(record.Name);
    if constexpr (std::is_same_v<Rec, Contents_Smithing> || std::is_same_v<Rec, Contents_Cooking>)
        for (const std::string& ingredient : record.Ingredients) Stock(ingredient);
}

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
        StockFor(*records.front());
        TaskManager::Instance().SetTask(skill, records.front()->Name);
        state.ResumeTiming();
        TaskManager::Instance().TryGetOfflineReward(static_cast<float>(TaskManager::MaxOfflineSeconds));
    }
    StopGame();
}

void BM_OfflineWoodcutting(benchmark::State& s) { BM_OfflineCatchUp<Contents_Woodcutting>(s, SkillType::Woodcutting); }
void BM_OfflineFishing(benchmark::State& s) { BM_OfflineCatchUp<Contents_Fishing>(s, SkillType::Fishing); }
void BM_OfflineMining(benchmark::State& s) { BM_OfflineCatchUp<Contents_Mining>(s, SkillType::Mining); }
void BM_OfflineFiremaking(benchmark::State& s) { BM_OfflineCatchUp<Contents_Firemaking>(s, SkillType::Firemaking); }
void BM_OfflineSmithing(benchmark::State& s) { BM_OfflineCatchUp<Contents_Smithing>(s, SkillType::Smithing); }
void BM_OfflineCooking(benchmark::State& s) { BM_OfflineCatchUp<Contents_Cooking>(s, SkillType::Cooking); }
BENCHMARK(BM_OfflineWoodcutting)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OfflineFishing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OfflineMining)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OfflineFiremaking)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OfflineSmithing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OfflineCooking)->Unit(benchmark::kMicrosecond);

// One frame of a running woodcutting task: the cost every frame pays.
void BM_FrameWithWoodcutting(benchmark::State& state) {
    StartGame();
    TaskManager::Instance().SetTask(SkillType::Woodcutting, GameData::GetAll<Contents_Woodcutting>().front()->Name);
    for (auto _ : state) FrameScheduler::Instance().Tick(1.0f / 60.0f);
    StopGame();
}
BENCHMARK(BM_FrameWithWoodcutting);

}  // namespace
