#pragma once
// Counts as the player reads them on screen (item counts, totals, gold):
// grouped digits ("12,345") or short ("12.3k", "4.5m", "1.2b"), as the
// player's setting chooses. Rule texts and log lines keep their own formats.
#include <cstdint>
#include <string>

namespace ag {

enum class NumberStyle { Grouped, Short };

void SetNumberStyle(NumberStyle style);
NumberStyle CurrentNumberStyle();

// `n` in the current style.
std::string CountText(std::int64_t n);
// `n` in the given style. Short keeps counts below 10,000 grouped and cuts
// (never rounds up) to one decimal, dropping a ".0": 12,345 -> "12.3k",
// 999,999 -> "999.9k", 1,000,000 -> "1m".
std::string CountText(std::int64_t n, NumberStyle style);

}  // namespace ag
