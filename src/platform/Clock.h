#pragma once
// The game's clock service: the current local date-time, independent of changes
// to the machine's clock made while the game runs. The default clock reads the
// system time once (at first use) and advances it by a monotonic clock that
// keeps counting while the machine sleeps (so the catch-up after a suspend
// sees the time asleep). Tests install a ManualClock.
#include <chrono>
#include <memory>

#include "platform/DateTime.h"

namespace ag {

class IClock {
public:
    virtual ~IClock() = default;
    // The current local time (kind Local).
    virtual DateTime Now() = 0;
};

// Seconds on a monotonic clock that includes the time the machine was
// suspended (CLOCK_BOOTTIME on Linux). Only differences are meaningful.
double MonotonicSecondsWithSuspend();

// System time read once, then advanced by MonotonicSecondsWithSuspend. The anchor
// is kept in UTC and converted to local time on every read, so a daylight
// saving change during a run is followed while a change of the clock is not.
class SteadyClock final : public IClock {
public:
    SteadyClock();
    DateTime Now() override;

private:
    DateTime anchorUtc_;
    double anchorMonotonic_;
};

// A clock that moves only when told to.
class ManualClock final : public IClock {
public:
    ManualClock();  // starts at 2024-01-01 12:00:00 local
    explicit ManualClock(DateTime now);
    DateTime Now() override { return now_; }
    // Stores the value as a local time (the kind is set to Local).
    void Set(DateTime now);
    void Advance(double seconds);

private:
    DateTime now_;
};

class Clock {
public:
    static DateTime Now();
    static void Set(std::shared_ptr<IClock> clock);
    // Back to the process-wide steady clock.
    static void Reset();
    static std::shared_ptr<IClock> Current();
};

}  // namespace ag
