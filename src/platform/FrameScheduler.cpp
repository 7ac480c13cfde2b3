/*
 * Runs timers and queued callbacks from one Tick per frame, keeping two clocks: frame time
 * advances on each Tick, while timer time stands still during suspension. Interval, Timer and
 * Delay share AddTimer, which stores an entry that RunTimers later fires against timer time.
 * Cancelling through a subscription only marks the entry dead, and a later RunTimers pass removes
 * it. Next-frame callbacks, per-frame subscribers and end-of-frame work keep running while
 * suspended.
 */
#include "platform/FrameScheduler.h"

#include <algorithm>

#include "platform/FrameHooks.h"

namespace ag {

FrameScheduler& FrameScheduler::Instance() {
    static FrameScheduler scheduler;
    return scheduler;
}

void FrameScheduler::Tick(float dt) {
    ++frameCount_;
    deltaTime_ = dt;
    frameTime_ += dt;
    if (!suspended_) timerTime_ += dt;

    // Taking the list first means a callback that calls NextFrame queues for the following tick
    // instead of growing the vector being walked.
    std::vector<std::function<void()>> queued = std::move(nextFrame_);
    nextFrame_.clear();
    for (auto& fn : queued) fn();

    if (!suspended_) RunTimers();
    update_.OnNext(dt);
    RunEndOfFrame();
}

void FrameScheduler::RunTimers() {
    // Timers added while firing wait for the next frame.
    std::vector<std::shared_ptr<TimerEntry>> due;
    for (auto& t : timers_)
        if (t->alive && t->due <= timerTime_) due.push_back(t);
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a->due < b->due; });
    for (auto& t : due) {
        // An earlier callback in this pass may have cancelled this one.
        if (!t->alive) continue;
        int64_t n = t->count++;
        if (t->period > 0) {
            t->due += t->period;
            // Ticks missed in a long frame are dropped, not caught up: with period 1, due 1 and
            // timer time 3.5, due first becomes 2, which has passed, so it moves to 4.5.
            if (t->due <= timerTime_) t->due = timerTime_ + t->period;
        } else {
            t->alive = false;
        }
        t->fire(n);
        if (!t->alive && t->period <= 0 && t->complete) t->complete();
    }
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const auto& t) { return !t->alive; }),
                  timers_.end());
}

void FrameScheduler::RunEndOfFrame() {
    inEndOfFrame_ = true;
    std::vector<std::function<void()>> once = std::move(endOfFrameOnce_);
    endOfFrameOnce_ = std::move(endOfFrameNext_);
    endOfFrameNext_.clear();
    for (auto& fn : once) fn();
    endOfFrame_.OnNext(Unit{});
    inEndOfFrame_ = false;
}

std::shared_ptr<FrameScheduler::TimerEntry> FrameScheduler::AddTimer(double seconds, double period,
                                                                     std::function<void(int64_t)> fire,
                                                                     std::function<void()> complete) {
    auto entry = std::make_shared<TimerEntry>();
    // A negative delay counts as zero. A zero-delay timer added by a next-frame callback can still
    // fire in the same tick, because RunTimers comes later.
    entry->due = timerTime_ + std::max(0.0, seconds);
    entry->period = period;
    entry->fire = std::move(fire);
    entry->complete = std::move(complete);
    timers_.push_back(entry);
    return entry;
}

Observable<float> FrameScheduler::EveryUpdate() { return update_.AsObservable(); }

Observable<Unit> FrameScheduler::EveryEndOfFrame() { return endOfFrame_.AsObservable(); }

Observable<int64_t> FrameScheduler::Interval(double seconds) {
    return Observable<int64_t>([this, seconds](Observer<int64_t> o) {
        // Period 0 marks a one-shot entry, so a zero or negative interval gets a tiny period
        // instead and ticks about once per frame.
        auto entry = AddTimer(seconds, seconds > 0 ? seconds : 1e-9, [o](int64_t n) {
            if (o.onNext) o.onNext(n);
        }, {});
        std::weak_ptr<TimerEntry> weak = entry;
        return Subscription::FromAction([weak]() {
            if (auto t = weak.lock()) t->alive = false;
        });
    });
}

Observable<int64_t> FrameScheduler::Timer(double seconds) {
    return Observable<int64_t>([this, seconds](Observer<int64_t> o) {
        auto entry = AddTimer(seconds, 0, [o](int64_t n) {
            if (o.onNext) o.onNext(n);
        }, o.onCompleted);
        // Held weakly, so a handle kept after the timer has fired does not hold the entry and its
        // observer in memory.
        std::weak_ptr<TimerEntry> weak = entry;
        return Subscription::FromAction([weak]() {
            if (auto t = weak.lock()) t->alive = false;
        });
    });
}

void FrameScheduler::Delay(double seconds, std::function<void()> fn) {
    AddTimer(seconds, 0, [fn = std::move(fn)](int64_t) { fn(); }, {});
}

void FrameScheduler::NextFrame(std::function<void()> fn) { nextFrame_.push_back(std::move(fn)); }

void FrameScheduler::AtEndOfFrame(std::function<void()> fn) {
    (inEndOfFrame_ ? endOfFrameNext_ : endOfFrameOnce_).push_back(std::move(fn));
}

// Subscribers of update_ and endOfFrame_ stay connected across a reset.
void FrameScheduler::Reset() {
    frameTime_ = 0;
    timerTime_ = 0;
    frameCount_ = 0;
    deltaTime_ = 0;
    suspended_ = false;
    // An exception thrown from end-of-frame work leaves the flag set.
    inEndOfFrame_ = false;
    timers_.clear();
    nextFrame_.clear();
    endOfFrameOnce_.clear();
    endOfFrameNext_.clear();
}

namespace frame {
double Now() { return FrameScheduler::Instance().FrameTime(); }
void AtEndOfFrame(std::function<void()> fn) { FrameScheduler::Instance().AtEndOfFrame(std::move(fn)); }
}  // namespace frame

}  // namespace ag
