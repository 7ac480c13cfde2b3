#pragma once
// Application notices from the frame loop: pause (going to the background and
// back), focus, and quitting. The window or the headless loop raises them.
#include "platform/Observable.h"

namespace ag {

class Application {
public:
    static Application& Instance();

    Observable<bool> OnApplicationPause() { return pause_.AsObservable(); }
    Observable<bool> OnApplicationFocus() { return focus_.AsObservable(); }
    Observable<Unit> OnApplicationQuit() { return quit_.AsObservable(); }

    void RaisePause(bool paused) { pause_.OnNext(paused); }
    void RaiseFocus(bool focused) { focus_.OnNext(focused); }
    void RaiseQuit() { quit_.OnNext(Unit{}); }

private:
    Subject<bool> pause_;
    Subject<bool> focus_;
    Subject<Unit> quit_;
};

}  // namespace ag
