#pragma once
// A running game for benchmarks: the shipped design data (loaded once), a new
// player's document in a memory store, logging off.
#include <memory>
#include <string>

#include "core/GameManager.h"
#include "core/persistence/UserDataManager.h"
#include "data/GameData.h"
#include "platform/FrameScheduler.h"
#include "platform/GameObject.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/MessageBroker.h"
#include "platform/Resources.h"
#include "platform/Tween.h"
#include "util/GameUtils.h"

namespace ag::bench {

inline void StartGame() {
    PlatformLog::SetStandardErrorEnabled(false);
    GameUtils::IsLog = false;
    if (!GameData::IsLoaded()) {
        Resources::SetRoot(std::string(ASHGROVE_SOURCE_DIR) + "/resources");
        GameData::LoadFromResources();
    }
    UserDataManager::SetStore(std::make_shared<MemoryKeyValueStore>());
    GameManager::CreateRoot();
}

inline void StopGame() {
    GameObject::DestroyAll();
    Tweens::KillAll();
    MessageBroker::Default().Reset();
    FrameScheduler::Instance().Reset();
}

}  // namespace ag::bench
