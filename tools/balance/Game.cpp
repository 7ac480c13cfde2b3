/*
 * Resets the game's shared state so that no run inherits anything from the one before, then builds
 * a new game from a player document held in memory.
 */
#include "Game.h"

#include <memory>

#include "core/GameManager.h"
#include "core/persistence/UserDataManager.h"
#include "platform/Clock.h"
#include "platform/FrameScheduler.h"
#include "platform/GameObject.h"
#include "platform/KeyValueStore.h"
#include "platform/MessageBroker.h"
#include "platform/Random.h"
#include "platform/Tween.h"
#include "util/TimeUtil.h"

namespace ag::balance {

void StartGame(const std::string& document) {
    GameObject::DestroyAll();
    Tweens::KillAll();
    MessageBroker::Default().Reset();
    FrameScheduler::Instance().Reset();
    TimeUtil::Reset();
    // The manual clock and fixed seed replace real time and chance, so equal documents start
    // alike.
    Clock::Set(std::make_shared<ManualClock>());
    RandomSource::Seed(1);
    auto store = std::make_shared<MemoryKeyValueStore>();
    store->Set(UserDataManager::StorageKey, document);
    store->Flush();
    UserDataManager::SetStore(store);
    GameManager::CreateRoot();
}

}  // namespace ag::balance
