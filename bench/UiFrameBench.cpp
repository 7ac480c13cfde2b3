// The cost of one frame of the UI while woodcutting: the game and its views
// ticking (what a headless run pays), and the same frame drawn offscreen with
// OpenGL (what the window pays on top, on the software renderer).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "BenchGame.h"
#include "app/GameWindow.h"
#include "data/GameData.h"
#include "platform/Localization.h"
#include "tasks/WoodcuttingManager.h"
#include "ui/UICanvas.h"
#include "ui/screens/ScreenManager.h"

namespace ag {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

GameObject* StartWoodcuttingScreen() {
    bench::StartGame();
    Localization::Instance().SetCurrentLanguage("english");
    GameObject* canvas = UICanvas::Build();
    ScreenManager::SetScreen(SkillType::Woodcutting);
    WoodcuttingManager::Instance().TrySetTask(*GameData::GetAll<Contents_Woodcutting>().front());
    for (int i = 0; i < 30; ++i) FrameScheduler::Instance().Tick(kFrame);
    return canvas;
}

void BM_WoodcuttingFrameLogic(benchmark::State& state) {
    StartWoodcuttingScreen();
    for (auto _ : state) FrameScheduler::Instance().Tick(kFrame);
    bench::StopGame();
}
BENCHMARK(BM_WoodcuttingFrameLogic);

void BM_WoodcuttingFrameDrawnOffscreen(benchmark::State& state) {
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    GameObject* canvas = StartWoodcuttingScreen();
    GameWindow window;
    if (!window.Open(true)) {
        state.SkipWithError("no offscreen window");
        bench::StopGame();
        return;
    }
    for (auto _ : state) {
        window.PollEvents();
        FrameScheduler::Instance().Tick(kFrame);
        window.DrawFrame(canvas);
    }
    window.Close();
    bench::StopGame();
}
BENCHMARK(BM_WoodcuttingFrameDrawnOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ag
