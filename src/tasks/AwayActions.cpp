/*
 * Works out the finished actions and the time left on the next one by division, without a loop.
 */
#include "tasks/AwayActions.h"

#include <cmath>

namespace ag {

AwayActions CountAwayActions(float remaining, float length, float seconds) {
    if (!(length > 0.0f) || !(seconds > 0.0f)) return AwayActions{0, remaining};
    const double span = length;
    const double first = remaining > 0.0f && remaining <= length ? remaining : span;
    const double away = seconds;
    if (away < first) return AwayActions{0, static_cast<float>(first - away)};
    const double after = away - first;
    const double more = std::floor(after / span);
    // The cap keeps the cast to int32_t in range.
    const double count = std::fmin(1.0 + more, 2.0e9);
    // Length 10, remaining 4, away 25: after 21, more 2, into 1, so three actions and 9 left.
    const double into = after - more * span;
    return AwayActions{static_cast<int32_t>(count), static_cast<float>(span - into)};
}

}  // namespace ag
