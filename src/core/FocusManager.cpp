/*
 * Turns the platform's pause, quit and focus streams into FocusLeft and FocusReturned, with
 * isPaused_ remembering between callbacks that a leave still awaits its return.
 */
#include "core/FocusManager.h"

#include "platform/Application.h"
#include "core/AppMessages.h"
#include "platform/MessageBroker.h"
#include "util/GameUtils.h"

namespace ag {

void FocusManager::Initialize() {
    Application& app = Application::Instance();
    // Only the transitions into pause count, and quitting once; both record
    // the time of leaving.
    Observable<bool> paused = app.OnApplicationPause().Where([](const bool& p) { return p; });
    // Mapped to true so that both streams carry a bool and can be merged; a quit then takes the
    // same path as a pause.
    Observable<bool> quitting = app.OnApplicationQuit().Take(1).Select([](const Unit&) { return true; });
    Merge(paused, quitting).Subscribe([this](const bool&) { ApplicationPause(true); }).AddTo(subscriptions_);
    app.OnApplicationFocus().Subscribe([this](const bool& focus) { ApplicationFocus(focus); }).AddTo(subscriptions_);
}

void FocusManager::Dispose() { subscriptions_.Dispose(); }

void FocusManager::ApplicationPause(bool pause) {
    isPaused_ = pause;
    if (pause) MessageBroker::Default().Publish(FocusLeft{});
    GameUtils::Log(std::string("OnApplicationPause ") + (pause ? "True" : "False"));
}

void FocusManager::ApplicationFocus(bool focus) {
    GameUtils::Log(std::string("OnApplicationFocus ") + (focus ? "True" : "False"));
    // Focus gained without an earlier pause is only logged. The flag is cleared after publishing,
    // so isPaused() still reads true while OnFocused runs.
    if (focus && isPaused_) {
        OnFocused();
        isPaused_ = false;
    }
}

void FocusManager::OnFocused() { MessageBroker::Default().Publish(FocusReturned{}); }

}  // namespace ag
