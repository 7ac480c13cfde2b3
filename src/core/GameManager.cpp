/*
 * Builds the root object, starts the managers under it and announces when they are ready.
 * CreateRoot registers the instance, attaches the focus watcher and then runs Initialize, which
 * ends by publishing ManagerInitialized. Code that depends on this goes through
 * WaitUntilInitialized, which needs the root to exist. Destroying the root disposes the user data
 * and drops the waiting subscriptions.
 */
#include "core/GameManager.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "core/FocusManager.h"
#include "core/AppMessages.h"
#include "core/persistence/UserDataManager.h"
#include "platform/MessageBroker.h"

namespace ag {

namespace detail {

GameObject* ManagerRootObject() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->gameObject() : nullptr;
}

std::string ManagerClassName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free. "ag::FocusManager" becomes
    // "FocusManager"; if demangling fails, the raw type name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace detail

GameManager& GameManager::CreateRoot() {
    if (instance_) throw std::logic_error("the root exists already");
    GameObject* object = GameObject::CreateRoot("GameManager");
    GameManager* gm = object->AddComponent<GameManager>();
    // Set before Initialize, because ManagerRootObject and WaitUntilInitialized look the root up
    // through it.
    instance_ = gm;
    // The focus watcher is part of the lobby's composition: present from the
    // start, never requested.
    FocusManager::Attach(GameObject::Create("FocusManager", object));
    gm->Initialize();
    return *gm;
}

void GameManager::DestroyRoot() {
    if (!instance_) return;
    GameObject::Destroy(instance_->gameObject());
}

void GameManager::Initialize() {
    // The social-platform SDK has no counterpart here and no effect on the game.
    InitializeManagers();
    // Set before publishing, so a handler that calls WaitUntilInitialized runs its callback at
    // once instead of waiting for a message already sent.
    isInitialized_ = true;
    MessageBroker::Default().Publish(ManagerInitialized{});
    PlatformLog::Info("GameManager: ManagerInitialized published");
}

void GameManager::InitializeManagers() { UserDataManager::Instance().Initialize(); }

void GameManager::DisposeManagers() {
    // Only a manager that exists is disposed: shutdown never creates one.
    if (UserDataManager* udm = UserDataManager::Existing()) udm->Dispose();
}

void GameManager::WaitUntilInitialized(std::function<void()> done) {
    GameManager* gm = instance_;
    if (gm && gm->isInitialized_) {
        done();
        return;
    }
    if (!gm) throw std::logic_error("WaitUntilInitialized needs the root");
    // Shared by all copies of the handler and set before done() is called, so the callback runs at
    // most once.
    auto fired = std::make_shared<bool>(false);
    MessageBroker::Default()
        .Receive<ManagerInitialized>()
        .Subscribe([done, fired](const ManagerInitialized&) {
            if (*fired) return;
            *fired = true;
            done();
        })
        .AddTo(gm->subscriptions_);
}

void GameManager::OnDestroy() {
    DisposeManagers();
    subscriptions_.Dispose();
}

GameManager::~GameManager() {
    if (instance_ == this) instance_ = nullptr;
}

}  // namespace ag
