#include "app/GameRun.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "core/GameManager.h"
#include "core/SceneTitle.h"
#include "core/persistence/UserDataManager.h"
#include "platform/Application.h"
#include "platform/FrameScheduler.h"
#include "platform/Clock.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Tween.h"
#include "tasks/TaskManager.h"
#include "ui/UICanvas.h"

namespace ag {
namespace {

std::atomic<bool> g_stopRequested{false};

void RequestStop(int) { g_stopRequested = true; }

bool PrepareDataDir(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir)) {
        std::fprintf(stderr, "ashgrove: cannot create the data folder %s: %s\n", dir.c_str(), ec.message().c_str());
        return false;
    }
    return true;
}

// Opens the player's store. A file that is not a database is moved aside
// (never deleted) and a new store is started, so the game stays playable and
// nothing of the old file is lost.
bool OpenStore(const std::string& path) {
    try {
        UserDataManager::SetStore(std::make_shared<SqliteKeyValueStore>(path));
        return true;
    } catch (const KeyValueStoreError& e) {
        std::error_code ec;
        const std::string aside = path + ".unreadable." + std::to_string(std::time(nullptr));
        if (!std::filesystem::exists(path) || (std::filesystem::rename(path, aside, ec), ec)) {
            std::fprintf(stderr, "ashgrove: cannot open the store %s: %s\n", path.c_str(), e.what());
            return false;
        }
        PlatformLog::Error("The store " + path + " could not be opened (" + e.what() + "); it was kept as " + aside +
                           " and a new store was started");
    }
    try {
        UserDataManager::SetStore(std::make_shared<SqliteKeyValueStore>(path));
        return true;
    } catch (const KeyValueStoreError& e) {
        std::fprintf(stderr, "ashgrove: cannot open the store %s: %s\n", path.c_str(), e.what());
        return false;
    }
}

void Shutdown() {
    PlatformLog::Info("Shutdown: quitting");
    Application::Instance().RaiseQuit();
    // The views go before the managers they watch.
    UICanvas::Destroy();
    GameManager::DestroyRoot();
    GameObject::DestroyAll();
    Tweens::KillAll();
    PlatformLog::Info("Shutdown: done");
}

}  // namespace

void RegisterLobbyScene() {
    SceneLoad::RegisterScene("SceneLobby", [] {
        GameManager::CreateRoot();
        PlatformLog::Info("SceneLobby: root created, managers initialized");
        // The lobby's views ask for the managers whose values they show; the
        // task manager is among the first, and creating it catches up on the
        // time away (its offline reward view needs the canvas).
        UICanvas::Build();
        TaskManager::Instance();
    });
}

int RunGame(const CommandLine& options) {
    if (!PrepareDataDir(options.dataDir)) return 1;
    const std::string dir = options.dataDir;
    if (!PlatformLog::OpenFile(dir + "/ashgrove.log"))
        std::fprintf(stderr, "ashgrove: cannot open %s/ashgrove.log; logging to standard error only\n", dir.c_str());
    if (options.seed) RandomSource::Seed(*options.seed);
    // The game clock reads the system time once; do it at launch.
    Clock::Now();

    if (!OpenStore(dir + "/prefs.sqlite3")) return 1;

    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);

    RegisterLobbyScene();
    SceneTitle title;
    title.Start();

    const bool stepped = options.headless || options.offscreen;
    const float dt = 1.0f / static_cast<float>(options.fps);
    FrameScheduler& frames = FrameScheduler::Instance();
    auto last = std::chrono::steady_clock::now();
    while (!g_stopRequested) {
        if (options.quitAfter && frames.FrameTime() >= *options.quitAfter) break;
        // A failed boot (invalid design data above all) is fatal.
        if (title.Failure()) {
            std::fprintf(stderr, "%s\n", title.Failure()->c_str());
            Shutdown();
            UserDataManager::SetStore(nullptr);
            return 1;
        }
        if (stepped) {
            frames.Tick(dt);
        } else {
            std::this_thread::sleep_until(last + std::chrono::duration<double>(dt));
            auto now = std::chrono::steady_clock::now();
            frames.Tick(std::chrono::duration<float>(now - last).count());
            last = now;
        }
    }
    Shutdown();
    UserDataManager::SetStore(nullptr);
    return 0;
}

}  // namespace ag
