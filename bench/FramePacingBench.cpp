// Frames drawn a second, pixels drawn a second and CPU time a second of wall
// time in the real frame loop, offscreen: the lobby at rest (scene 0),
// woodcutting (1), a fight (2), the bank over woodcutting (3) and the
// settings popup over woodcutting (4), each drawn as the game draws (by need,
// only what changed), by need but whole, and every frame whole.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "app/CanvasRenderer.h"
#include "app/GameSession.h"
#include "app/GameWindow.h"
#include "platform/Log.h"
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

// Steps frames until `id` is drawn (false: not within 10 s, or the run ended).
bool WaitUntilDrawn(GameSession& session, const std::string& id) {
    const double until = session.FrameTime() + 10.0;
    while (!draw::UiAutomation::Instance().IsVisible(id))
        if (session.FrameTime() > until || !session.Frame()) return false;
    return true;
}

// Clicks `id` once it is drawn and steps until the click went through.
bool ClickWhenDrawn(GameSession& session, const std::string& id) {
    draw::UiAutomation& automation = draw::UiAutomation::Instance();
    if (!WaitUntilDrawn(session, id) || !automation.Click(id)) return false;
    while (automation.Busy())
        if (!session.Frame()) return false;
    session.Frame();
    return true;
}

enum class Scene { Lobby, Woodcutting, Fight, BankWithTask, SettingsOverTask };

// The clicks from the lobby to the scene.
std::vector<std::string> ClicksTo(Scene scene) {
    const std::vector<std::string> cutting = {"menu.woodcutting", "woodcutting.tree.NormalTree"};
    switch (scene) {
        case Scene::Lobby: return {};
        case Scene::Woodcutting: return cutting;
        case Scene::Fight: return {"menu.attack", "combat.area.GolbinVillage", "combat.monster.Golbin"};
        case Scene::BankWithTask: return {cutting[0], cutting[1], "top.inventory"};
        case Scene::SettingsOverTask: return {cutting[0], cutting[1], "top.settings"};
    }
    return {};
}

// state.range(0): 0 = as the game draws (by need, only what changed), 1 = by
// need but every drawn frame whole, 2 = every frame whole; range(1): the scene.
void BM_RealFrameLoop(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    const auto scene = static_cast<Scene>(state.range(1));
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    const fs::path dir = fs::temp_directory_path() / ("ashgrove-pacing-bench-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    PlatformLog::SetStandardErrorEnabled(false);

    CommandLine options;
    options.dataDir = dir.string();
    options.offscreen = true;
    options.drawEveryFrame = mode == 2;
    GameSession session;
    if (!session.Boot(options)) {
        state.SkipWithError("the offscreen window did not open");
        return;
    }
    session.Window()->Renderer()->SetDamageLimited(mode == 0);
    // Stepped through the title to the scene, then on the clock.
    if (!WaitUntilDrawn(session, "menu.woodcutting")) {
        state.SkipWithError("the lobby was not drawn");
        return;
    }
    for (const std::string& id : ClicksTo(scene))
        if (!ClickWhenDrawn(session, id)) {
            state.SkipWithError(("cannot click " + id).c_str());
            return;
        }
    session.SetRealTime(true);
    for (int i = 0; i < 60; ++i) session.Frame();  // past the first second of input-rate drawing

    const CanvasRenderer& renderer = *session.Window()->Renderer();
    for (auto _ : state) {
        const long long drawnBefore = session.DrawnFrames();
        const long long pixelsBefore = renderer.Stats().pixelsDrawn;
        const double cpuBefore = CpuSeconds();
        const double wallBefore = WallSeconds();
        while (WallSeconds() - wallBefore < 3.0) session.Frame();
        const double wall = WallSeconds() - wallBefore;
        state.counters["drawn_per_s"] = static_cast<double>(session.DrawnFrames() - drawnBefore) / wall;
        state.counters["cpu_per_wall"] = (CpuSeconds() - cpuBefore) / wall;
        state.counters["pixels_per_s"] = static_cast<double>(renderer.Stats().pixelsDrawn - pixelsBefore) / wall;
    }
    session.Shutdown();
    fs::remove_all(dir);
}
BENCHMARK(BM_RealFrameLoop)
    ->ArgNames({"redraw", "scene"})
    ->ArgsProduct({{0, 1, 2}, {0, 1, 2, 3, 4}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace ag
