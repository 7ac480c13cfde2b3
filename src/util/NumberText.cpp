/*
 * Turns counts into text, grouped or shortened with a unit suffix. The current style is one
 * process-wide atomic, which the one-argument CountText reads and passes on to the overload that
 * does the work.
 */
#include "util/NumberText.h"

#include <atomic>

#include "util/Format.h"

namespace ag {
namespace {

std::atomic<NumberStyle> g_style{NumberStyle::Grouped};

}  // namespace

void SetNumberStyle(NumberStyle style) { g_style = style; }
NumberStyle CurrentNumberStyle() { return g_style; }

std::string CountText(std::int64_t n) { return CountText(n, g_style); }

std::string CountText(std::int64_t n, NumberStyle style) {
    // The magnitude as unsigned, so the lowest value has one too.
    const bool negative = n < 0;
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    if (style == NumberStyle::Grouped || magnitude < 10'000) return Format("{0:N0}", n);
    static constexpr struct {
        std::uint64_t unit;
        const char* suffix;
    } kUnits[] = {{1'000'000'000'000ULL, "t"}, {1'000'000'000ULL, "b"}, {1'000'000ULL, "m"}, {1'000ULL, "k"}};
    // Units run from largest to smallest, so the first one that fits is used.
    for (const auto& u : kUnits) {
        if (magnitude < u.unit) continue;
        // Integer division cuts: 12,345 / 100 gives 123 tenths, shown as "12" and ".3".
        const std::uint64_t tenths = magnitude / (u.unit / 10);
        std::string text = negative ? "-" : "";
        text += Format("{0:N0}", tenths / 10);
        if (tenths % 10 != 0) text += "." + std::to_string(tenths % 10);
        return text + u.suffix;
    }
    return Format("{0:N0}", n);
}

}  // namespace ag
