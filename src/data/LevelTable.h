#pragma once
// The level rules over a level table (SkillLevel or MasteryLevel rows: Level, Exp). Row i is
// the row of level i + 1; Exp is the total experience needed to reach that level, does not
// decrease from row to row, and the first row's Exp is 0. The last row is the top level.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "util/IntegerMath.h"

namespace ag::LevelTable {

// The level walk: starting at the row of `level`, every row whose Exp is at most `exp` is
// reached (thresholds are inclusive, several rows may be passed at once). Returns the Level
// of the last row reached, or 0 when not even the current row is reached (only after a
// negative grant). On reaching the last row `exp` is held at that row's Exp.
template <class Row>
int32_t Walk(const std::vector<const Row*>& rows, int32_t level, int32_t& exp) {
    int32_t newLevel = 0;
    const std::size_t count = rows.size();
    std::size_t i = level > 1 ? static_cast<std::size_t>(level - 1) : 0;
    for (; i < count; ++i) {
        if (exp < rows[i]->Exp) break;
        newLevel = rows[i]->Level;
        if (i + 1 == count) exp = rows[i]->Exp;
    }
    return newLevel;
}

// Progress within the current level: (experience into the level, span of the level) of the
// highest row reached from the row of `level`; (0, 0) at the last row, where `atTop` is set
// and `exp` is held at the last row's Exp. Rows must not be empty.
template <class Row>
std::pair<int32_t, int32_t> Progress(const std::vector<const Row*>& rows, int32_t level, int32_t& exp, bool& atTop) {
    atTop = false;
    std::pair<int32_t, int32_t> result{0, 0};
    const std::size_t count = rows.size();
    std::size_t i = level > 1 ? static_cast<std::size_t>(level - 1) : 0;
    for (; i < count; ++i) {
        if (exp < rows[i]->Exp) break;
        if (i + 1 == count) {
            exp = rows[i]->Exp;
            atTop = true;
            return {0, 0};
        }
        const int64_t from = i == 0 ? 0 : rows[i]->Exp;
        const int64_t into = static_cast<int64_t>(exp) - from;
        const int64_t span = static_cast<int64_t>(rows[i + 1]->Exp) - from;
        result = {SaturateToInt32(into), SaturateToInt32(span)};
    }
    return result;
}

}  // namespace ag::LevelTable
