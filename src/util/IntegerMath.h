#pragma once
// Narrowing conversions into 32 bits without undefined behaviour. Experience, levels and
// counts are 32-bit, but products such as "count x experience" can exceed that range; they are
// computed in 64 bits and then narrowed here by saturating at the int32 limits, so an overflow
// never turns a large gain into a negative one. Float results are truncated toward zero (or
// floored), saturated at the limits; NaN gives 0.
#include <cmath>
#include <cstdint>
#include <limits>

namespace ag {

constexpr int32_t SaturateToInt32(int64_t value) {
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

// (int)value: truncation toward zero, saturated at the int32 limits; NaN -> 0.
inline int32_t TruncateToInt32(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

// floor(value) as an int32, saturated; NaN -> 0.
inline int32_t FloorToInt32(double value) {
    if (std::isnan(value)) return 0;
    return TruncateToInt32(std::floor(value));
}

}  // namespace ag
