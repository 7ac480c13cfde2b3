/*
 * Checks the conversions to 32-bit integers at the places where a plain cast would wrap or be
 * undefined. Values that do not fit must stop at the nearest limit, and NaN must become 0. The
 * cases sit on and just beyond each limit, where an off-by-one in a comparison would show.
 */
#include "util/IntegerMath.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace ag {
namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(IntegerMathTest, SaturateKeepsInRangeValuesAndClampsTheRest) {
    const struct {
        // The limits are widened to 64 bits before 1 is added or taken away, since the same sum in
        // 32 bits would overflow.
        int64_t value;
        int32_t expected;
    } cases[] = {
        {0, 0},
        {-7, -7},
        {int64_t{kMax}, kMax},
        {int64_t{kMax} + 1, kMax},
        {int64_t{kMin}, kMin},
        {int64_t{kMin} - 1, kMin},
        {std::numeric_limits<int64_t>::max(), kMax},
    };
    for (const auto& c : cases) EXPECT_EQ(SaturateToInt32(c.value), c.expected) << c.value;
}

TEST(IntegerMathTest, TruncateGoesTowardZeroAndSaturatesAtTheLimits) {
    const struct {
        double value;
        int32_t expected;
    } cases[] = {
        {2.9, 2},
        {-2.9, -2},
        {-0.5, 0},
        // The largest float below 2^31 is itself in range and stays as it is.
        {static_cast<double>(2147483520.0f), 2147483520},
        {2147483647.0, kMax},
        {2147483648.0, kMax},
        {-2147483648.0, kMin},
        {-2147483649.0, kMin},
        {kInf, kMax},
        {-kInf, kMin},
        {kNaN, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(TruncateToInt32(c.value), c.expected) << c.value;
}

// Flooring and truncating differ only for negative fractions: -2.1 becomes -3 here, where
// truncation gives -2.
TEST(IntegerMathTest, FloorRoundsDownAndSaturates) {
    const struct {
        double value;
        int32_t expected;
    } cases[] = {{2.9, 2}, {-2.1, -3}, {-0.0, 0}, {1e300, kMax}, {-1e300, kMin}, {kNaN, 0}};
    for (const auto& c : cases) EXPECT_EQ(FloorToInt32(c.value), c.expected) << c.value;
}

}  // namespace
}  // namespace ag
