#pragma once
// Watches the application going to the background and coming back, and says
// so on the event bus: leaving publishes FocusLeft (the task records the game
// time as its latest focus time); returning after a pause publishes
// FocusReturned (the task catches up on the time away).
#include "platform/AbstractManager.h"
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
