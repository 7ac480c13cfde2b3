/*
 * Serves the current local time through one replaceable process-wide clock. Clock::Now fetches the
 * current clock under a mutex and reads it after the lock is released. The default clock adds
 * elapsed monotonic seconds to a UTC anchor and converts the sum to local time.
 */
#include "platform/Clock.h"

#include <time.h>

#include <cmath>
#include <mutex>

namespace ag {

namespace {

std::mutex& ClockMutex() {
    static std::mutex mutex;
    return mutex;
}

// Built on first use, which fixes its anchor; Reset brings back this same instance, so the system
// time is not read again.
std::shared_ptr<IClock>& DefaultClock() {
    static std::shared_ptr<IClock> clock = std::make_shared<SteadyClock>();
    return clock;
}

std::shared_ptr<IClock>& CurrentClock() {
    static std::shared_ptr<IClock> clock = DefaultClock();
    return clock;
}

}  // namespace

double MonotonicSecondsWithSuspend() {
    // A browser's clock has no such kind (asking for it fails every time):
    // the page goes straight to the monotonic one.
#if defined(CLOCK_BOOTTIME) && !defined(__EMSCRIPTEN__)
    timespec ts{};
    if (clock_gettime(CLOCK_BOOTTIME, &ts) == 0) return static_cast<double>(ts.tv_sec) + ts.tv_nsec * 1e-9;
#endif
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

SteadyClock::SteadyClock() : anchorUtc_(DateTime::SystemUtcNow()), anchorMonotonic_(MonotonicSecondsWithSuspend()) {}

DateTime SteadyClock::Now() {
    const double elapsed = MonotonicSecondsWithSuspend() - anchorMonotonic_;
    // Ticks are 100 ns, so 1.5 elapsed seconds become 15,000,000 ticks.
    const auto ticks = static_cast<std::int64_t>(std::llround(elapsed * 10'000'000.0));
    return anchorUtc_.AddTicks(ticks).ToLocalTime();
}

ManualClock::ManualClock() : now_(2024, 1, 1, 12, 0, 0, DateTimeKind::Local) {}

ManualClock::ManualClock(DateTime now) { Set(now); }

void ManualClock::Set(DateTime now) { now_ = now.WithKind(DateTimeKind::Local); }

void ManualClock::Advance(double seconds) { now_ = now_.AddSeconds(seconds); }

DateTime Clock::Now() { return Current()->Now(); }

void Clock::Set(std::shared_ptr<IClock> clock) {
    std::lock_guard lock(ClockMutex());
    CurrentClock() = clock ? std::move(clock) : DefaultClock();
}

void Clock::Reset() { Set(nullptr); }

// Returns a shared owner, so a clock replaced by Set lives on until its callers finish.
std::shared_ptr<IClock> Clock::Current() {
    std::lock_guard lock(ClockMutex());
    return CurrentClock();
}

}  // namespace ag
