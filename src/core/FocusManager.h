#pragma once
// Watches the application going to the background and coming back: leaving
// records the game time as the task's latest focus time; returning after a
// pause asks the task manager to catch up on the time away.
#include "core/AbstractManager.h"
#include "platform/Disposable.h"

namespace ag {

class FocusManager : public AbstractManager<FocusManager> {
public:
    void Initialize() override;
    void Dispose() override;

    void ApplicationPause(bool pause);
    void ApplicationFocus(bool focus);
    void OnFocused();

    bool isPaused() const { return isPaused_; }

private:
    bool isPaused_ = false;
    CompositeDisposable subscriptions_;
};

}  // namespace ag
