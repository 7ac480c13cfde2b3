// Frames drawn a second and CPU time a second of wall time in the real frame
// loop, offscreen: a static lobby and woodcutting with its bar moving, each
// drawn by need (the game's pacing) and, for comparison, every frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <string>

#include "app/GameSession.h"
#include "data/GameData.h"
#include "platform/Log.h"
#include "tasks/WoodcuttingManager.h"
#include "ui/draw/UiAutomation.h"

namespace ag {
namespace {

namespace fs = std::filesystem;

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double WallSeconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// state.range(0): 1 = woodcutting, 0 = the lobby at rest; range(1): 1 = draw every frame.
void BM_RealFrameLoop(benchmark::State& state) {
    const bool woodcutting = state.range(0) == 1;
    const bool everyFrame = state.range(1) == 1;
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    const fs::path dir = fs::temp_directory_path() / ("ashgrove-pacing-bench-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    PlatformLog::SetStandardErrorEnabled(false);

    CommandLine options;
    options.dataDir = dir.string();
    options.offscreen = true;
    options.drawEveryFrame = everyFrame;
    GameSession session;
    if (!session.Boot(options)) {
        state.SkipWithError("the offscreen window did not open");
        return;
    }
    // Stepped through the title to the lobby, then on the clock.
    while (!draw::UiAutomation::Instance().IsVisible("menu.woodcutting") && session.FrameTime() < 10.0) session.Frame();
    if (woodcutting) WoodcuttingManager::Instance().TrySetTask(*GameData::GetAll<Contents_Woodcutting>().front());
    session.SetRealTime(true);
    for (int i = 0; i < 60; ++i) session.Frame();  // past the first second of input-rate drawing

    for (auto _ : state) {
        const long long drawnBefore = session.DrawnFrames();
        const double cpuBefore = CpuSeconds();
        const double wallBefore = WallSeconds();
        while (WallSeconds() - wallBefore < 3.0) session.Frame();
        const double wall = WallSeconds() - wallBefore;
        state.counters["drawn_per_s"] = static_cast<double>(session.DrawnFrames() - drawnBefore) / wall;
        state.counters["cpu_per_wall"] = (CpuSeconds() - cpuBefore) / wall;
    }
    session.Shutdown();
    fs::remove_all(dir);
}
BENCHMARK(BM_RealFrameLoop)
    ->ArgNames({"woodcutting", "every_frame"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace ag
