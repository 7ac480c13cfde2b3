#pragma once
// The frame clock. The application calls Tick once per frame with the frame's
// elapsed seconds; everything that waits on time (timers, delays, the next
// frame, the end of a frame) runs from there, on the main thread. While the
// application is suspended, timers do not advance.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Observable.h"

namespace ag {

class FrameScheduler {
public:
    static FrameScheduler& Instance();

    // One frame: queued next-frame callbacks, due timers, per-frame
    // subscribers (with dt), then the end-of-frame work.
    void Tick(float dt);

    double FrameTime() const { return frameTime_; }
    int64_t FrameCount() const { return frameCount_; }
    float DeltaTime() const { return deltaTime_; }

    // Per-frame stream carrying each frame's elapsed seconds.
    Observable<float> EveryUpdate();
    // Stream ticking at the end of every frame.
    Observable<Unit> EveryEndOfFrame();
    // Repeating timer: first tick `seconds` after subscription, then every
    // `seconds`; at most one tick per frame. Carries the tick number from 0.
    Observable<int64_t> Interval(double seconds);
    // One tick `seconds` after subscription, then completion.
    Observable<int64_t> Timer(double seconds);

    void Delay(double seconds, std::function<void()> fn);
    void NextFrame(std::function<void()> fn);
    void AtEndOfFrame(std::function<void()> fn);

    void SetSuspended(bool suspended) { suspended_ = suspended; }
    bool IsSuspended() const { return suspended_; }

    // Forgets every timer and callback and restarts the clocks at 0.
    void Reset();

private:
    struct TimerEntry {
        double due;
        double period;  // 0 for one-shot
        int64_t count = 0;
        bool alive = true;
        std::function<void(int64_t)> fire;
        std::function<void()> complete;
    };

    std::shared_ptr<TimerEntry> AddTimer(double seconds, double period, std::function<void(int64_t)> fire,
                                         std::function<void()> complete);
    void RunTimers();
    void RunEndOfFrame();

    double frameTime_ = 0;
    double timerTime_ = 0;
    int64_t frameCount_ = 0;
    float deltaTime_ = 0;
    bool suspended_ = false;
    bool inEndOfFrame_ = false;
    Subject<float> update_;
    Subject<Unit> endOfFrame_;
    std::vector<std::shared_ptr<TimerEntry>> timers_;
    std::vector<std::function<void()>> nextFrame_;
    std::vector<std::function<void()>> endOfFrameOnce_;
    std::vector<std::function<void()>> endOfFrameNext_;
};

}  // namespace ag
