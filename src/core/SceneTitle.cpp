/*
 * Boots the game from the title to the lobby, and keeps the table of scene activations the boot
 * draws on. A scene must be registered before it is loaded. Start looks up the lobby, loads the
 * design tables, waits on the frame scheduler, then activates the lobby and reports completion a
 * frame later. The scheduled callbacks hold a plain pointer to the SceneTitle, so it must outlive
 * them.
 */
#include "core/SceneTitle.h"

#include <map>
#include <memory>
#include <stdexcept>

#include "data/DataLoad.h"
#include "platform/FrameScheduler.h"
#include "platform/Localization.h"
#include "platform/Log.h"

namespace ag {
namespace {

std::map<std::string, std::function<void()>>& Scenes() {
    static std::map<std::string, std::function<void()>> scenes;
    return scenes;
}

std::function<void()> SceneActivation(const std::string& scene) {
    auto it = Scenes().find(scene);
    if (it == Scenes().end()) throw std::runtime_error("unknown scene " + scene);
    return it->second;
}

}  // namespace

// The flag is set before the callback runs, so a second call, even one made from inside the
// activation, does nothing.
void SceneLoadOperation::AllowSceneActivation() {
    if (allowed_) return;
    allowed_ = true;
    if (activate_) activate_();
}

void SceneLoad::RegisterScene(const std::string& scene, std::function<void()> activate) {
    Scenes()[scene] = std::move(activate);
}

void SceneLoad::LoadSceneAsync(const std::string& scene, std::function<void(SceneLoadOperation&)> ready) {
    // The lookup happens here, so an unregistered name throws when loading starts, not when
    // activation is allowed.
    auto op = std::make_shared<SceneLoadOperation>(scene, SceneActivation(scene));
    // Checked once per frame until the load reached 0.9; ours is ready at once.
    if (op->progress() >= 0.9f) {
        // A fresh operation reports 0.9, so `ready` runs inside this call and what it throws
        // reaches the caller.
        ready(*op);
        return;
    }
    FrameScheduler::Instance().NextFrame([op, ready] { ready(*op); });
}

void SceneLoad::LoadScene(const std::string& scene) { SceneActivation(scene)(); }

namespace {

}  // namespace

// A failing step ends the sequence: it is reported and nothing after it runs.
template <class F>
void SceneTitle::RunStep(F&& step) {
    try {
        step();
    } catch (const std::exception& e) {
        failure_ = e.what();
        PlatformLog::Error(std::string("SceneTitle: boot failed: ") + e.what());
    }
}

void SceneTitle::Start(std::function<void()> finished, DataLoader load) {
    PlatformLog::Info("SceneTitle: loading SceneLobby");
    if (!load) load = [] { return DataLoad::InitFromResources(); };
    RunStep([&] { StartLoading(std::move(finished), std::move(load)); });
}

void SceneTitle::StartLoading(std::function<void()> finished, DataLoader load) {
    SceneLoad::LoadSceneAsync("SceneLobby", [this, finished, load](SceneLoadOperation& op) {
        auto held = std::make_shared<SceneLoadOperation>(std::move(op));
        PlatformLog::Info("SceneTitle: SceneLobby ready, activation held");
        // Throwing skips the Delay below, so the lobby stays inactive and RunStep keeps the text
        // in failure_.
        if (auto error = load()) throw std::runtime_error(*error);
        PlatformLog::Info("SceneTitle: design data loaded");
        // This step runs after Start has returned, outside its try block, so it needs a RunStep of
        // its own.
        FrameScheduler::Instance().Delay(kHoldSeconds, [this, held, finished] { RunStep([&] {
            PlatformLog::Info("SceneTitle: activating SceneLobby");
            // An allowed scene finishes activating after this step, so the
            // language is named before any object of the lobby fills a text.
            Localization::Instance().SetCurrentLanguage("english");
            PlatformLog::Info("SceneTitle: language english");
            held->AllowSceneActivation();
            FrameScheduler::Instance().NextFrame([this, finished] {
                finished_ = true;
                PlatformLog::Info("SceneTitle: done");
                if (finished) finished();
            });
        }); });
    });
}

}  // namespace ag
