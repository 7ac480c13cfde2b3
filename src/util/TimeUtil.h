#pragma once
// The shared one-second tick for countdown displays.
#include <cstdint>

#include "platform/Observable.h"

namespace ag::TimeUtil {

// One tick at once for each new subscriber (carrying 0), then one tick per
// second of frame time from a single one-second timer that every subscriber
// shares (carrying 1, 2, ... counted from the timer's start). The timer runs
// while anyone is subscribed.
Observable<std::int64_t> IntervalRemainTime();

// Forgets the shared timer (tests; call together with FrameScheduler::Reset).
void Reset();

}  // namespace ag::TimeUtil
