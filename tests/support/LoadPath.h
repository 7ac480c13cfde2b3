#pragma once
// The whole load path of a start, in-process and without a window: the
// stored document in an in-memory store, the root, the views and the task
// manager (whose creation catches up on the time away), some frames, then
// the quit and the shutdown save. Used by the regression saves and the
// load-path fuzzer; the caller sets the clock, the seed and the design data.
#include <memory>
#include <optional>
#include <string>

#include "core/GameManager.h"
#include "core/persistence/UserDataManager.h"
#include "platform/Application.h"
#include "platform/FrameScheduler.h"
#include "platform/GameObject.h"
#include "platform/KeyValueStore.h"
#include "platform/Tween.h"
#include "tasks/TaskManager.h"
#include "ui/UICanvas.h"

namespace ag::test {

// Returns the document the shutdown saved (empty when nothing was saved).
inline std::string RunLoadPath(const std::optional<std::string>& stored, int frames, float frameSeconds = 1.0f / 60.0f) {
    auto store = std::make_shared<MemoryKeyValueStore>();
    if (stored) {
        store->Set(UserDataManager::StorageKey, *stored);
        store->Flush();
    }
    UserDataManager::SetStore(store);
    GameManager::CreateRoot();
    UICanvas::Build();
    TaskManager::Instance();
    for (int i = 0; i < frames; ++i) FrameScheduler::Instance().Tick(frameSeconds);
    Application::Instance().RaiseQuit();
    UICanvas::Destroy();
    GameManager::DestroyRoot();
    GameObject::DestroyAll();
    Tweens::KillAll();
    UserDataManager::SetStore(std::make_shared<MemoryKeyValueStore>());
    return store->Flushed(UserDataManager::StorageKey).value_or(std::string());
}

}  // namespace ag::test
