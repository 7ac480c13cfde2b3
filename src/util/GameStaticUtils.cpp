/*
 * Shortens large amounts to thousands, millions or billions with at most one decimal, and writes
 * smaller ones in full with grouped digits.
 */
#include "util/GameStaticUtils.h"

#include <cmath>

#include "util/Format.h"

namespace ag::GameStaticUtils {

namespace {

// One decimal at most, truncated (not rounded) by the floor step.
float TenthsOf(float x, float unit) { return std::floor(x / unit * 10.0f) / 10.0f; }

// A unit starts at a hundred thousand of the unit below: 123,456 gives "123.4k" and 1,500,000
// gives "1500k". Negative amounts reach the last line, where `plain` still holds the exact
// integer.
std::string CostText(float x, const FormatArg& plain) {
    if (x / 100000000000.0f >= 1.0f) return Format("{0:0.#}b", TenthsOf(x, 1000000000.0f));
    if (x / 100000000.0f >= 1.0f) return Format("{0:0.#}m", TenthsOf(x, 1000000.0f));
    if (x / 100000.0f >= 1.0f) return Format("{0:0.#}k", TenthsOf(x, 1000.0f));
    return FormatList("{0:n0}", {plain});
}

}  // namespace

std::string ToCostString(std::int32_t n) { return CostText(static_cast<float>(n), FormatArg(n)); }

std::string ToCostString(std::int64_t n) { return CostText(static_cast<float>(n), FormatArg(n)); }

}  // namespace ag::GameStaticUtils
