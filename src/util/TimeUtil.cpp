#include "util/TimeUtil.h"

#include "platform/FrameScheduler.h"

namespace ag::TimeUtil {

namespace {

struct SharedTick {
    Subject<std::int64_t> ticks;
    Subscription timer;
    int subscribers = 0;
    // Subscriptions made before a Reset must not touch the new count.
    std::uint64_t generation = 0;
};

// Never destroyed: views may end their subscriptions during shutdown, after
// static destructors would have run.
SharedTick& Shared() {
    static SharedTick* shared = new SharedTick();
    return *shared;
}

void StartTimer(SharedTick& shared) {
    shared.timer = FrameScheduler::Instance().Interval(1.0).Subscribe(
        [](const std::int64_t& n) { Shared().ticks.OnNext(n + 1); });
}

}  // namespace

Observable<std::int64_t> IntervalRemainTime() {
    return Observable<std::int64_t>([](Observer<std::int64_t> observer) {
        SharedTick& shared = Shared();
        if (observer.onNext) observer.onNext(0);
        Subscription inner = shared.ticks.Subscribe(observer);
        if (shared.subscribers++ == 0) StartTimer(shared);
        const std::uint64_t generation = shared.generation;
        return Subscription::FromAction([inner, generation]() mutable {
            inner.Dispose();
            SharedTick& s = Shared();
            if (s.generation != generation) return;
            if (--s.subscribers == 0) s.timer.Dispose();
        });
    });
}

void Reset() {
    SharedTick& shared = Shared();
    shared.timer.Dispose();
    shared.subscribers = 0;
    ++shared.generation;
}

}  // namespace ag::TimeUtil
