#pragma once
// The root of the running game. Creating it loads the player document and
// announces that the managers are ready; destroying it saves the document and
// destroys every manager under it.
#include <functional>

#include "platform/AbstractManager.h"
#include "platform/Disposable.h"

namespace ag {

class GameManager : public Component {
public:
    static GameManager* Instance() { return instance_; }

    // Root creation: the root object with its scene children (FocusManager),
    // then Initialize().
    static GameManager& CreateRoot();
    // Orderly shutdown: destroys the root, which disposes the managers.
    static void DestroyRoot();

    bool IsInitialized() const { return isInitialized_; }

    // Runs `done` at once when the root is initialized, else when
    // ManagerInitialized arrives (the wait lives as long as the root).
    static void WaitUntilInitialized(std::function<void()> done);

    void Initialize();
    void InitializeManagers();
    void DisposeManagers();
    void Dispose() { DisposeManagers(); }

    void OnDestroy() override;
    ~GameManager() override;

private:
    static inline GameManager* instance_ = nullptr;
    bool isInitialized_ = false;
    CompositeDisposable subscriptions_;
};

}  // namespace ag
