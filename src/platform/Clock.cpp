#include "platform/Clock.h"

#include <mutex>

namespace ag {

namespace {

std::mutex& ClockMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<IClock>& DefaultClock() {
    static std::shared_ptr<IClock> clock = std::make_shared<SteadyClock>();
    return clock;
}

std::shared_ptr<IClock>& CurrentClock() {
    static std::shared_ptr<IClock> clock = DefaultClock();
    return clock;
}

}  // namespace

SteadyClock::SteadyClock()
    : anchorUtc_(DateTime::SystemUtcNow()), anchorSteady_(std::chrono::steady_clock::now()) {}

DateTime SteadyClock::Now() {
    const auto elapsed = std::chrono::steady_clock::now() - anchorSteady_;
    const auto ticks =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(elapsed);
    return anchorUtc_.AddTicks(ticks.count()).ToLocalTime();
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

std::shared_ptr<IClock> Clock::Current() {
    std::lock_guard lock(ClockMutex());
    return CurrentClock();
}

}  // namespace ag
