/*
 * Runs the same numbers through float_text and std::to_chars and compares the resulting strings.
 * Small wrappers give both sides one shape: write into a local buffer, then build the string from
 * the returned end pointer. Hand-picked and random doubles feed the fixed, scientific and shortest
 * forms, and a last test covers buffers that are too small.
 */
#include "util/FloatText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace ag {
namespace {

// The printf texts are the fallback of the formatting where std::to_chars
// has no floating-point overloads (the browser build): on this library both
// exist, so every text must equal to_chars' character for character.
std::string Std(double v, std::chars_format format, int decimals) {
    // The longest text fits: the largest double has 309 digits before the point, and with a sign,
    // the point and 17 decimals that makes 328 characters.
    char buf[400];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, v, format, decimals).ptr);
}
// Without a precision, to_chars writes the fewest digits that read back as the same value of type
// F. Hence the template: 0.1f gives 1e-01, but widened to double it would need
// 1.0000000149011612e-01.
template <class F>
std::string StdShortest(F v) {
    char buf[64];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific).ptr);
}
std::string Fixed(double v, int decimals) {
    char buf[400];
    return std::string(buf, float_text::Fixed(buf, buf + sizeof buf, v, decimals));
}
std::string Scientific(double v, int decimals) {
    char buf[400];
    return std::string(buf, float_text::Scientific(buf, buf + sizeof buf, v, decimals));
}
template <class F>
std::string Shortest(F v) {
    char buf[64];
    return std::string(buf, float_text::Shortest(buf, buf + sizeof buf, v));
}

// Values where rounding is easy to get wrong: exact ties, neighbours of
// powers of ten, subnormals, the extremes, values that print long.
std::vector<double> EdgeValues() {
    std::vector<double> values = {0.0, -0.0, 0.5, 1.5, 2.5, 0.125, 0.375, 1.005, 2.675, 0.1, 0.2, 0.3, 1e-7, 9.5,
                                  99.5, 999.5, 1e15, 1e16, 1e17, 123456789.125, 5e-324, 2.2250738585072014e-308,
                                  std::numeric_limits<double>::max(), std::numeric_limits<double>::min(), 1.0 / 3.0,
                                  2.0 / 3.0, 4.35, 0.045, 1e21, 1e22, 1e23, 9007199254740993.0};
    // Takes each power with the doubles directly below and above it, where rounding can carry into
    // one more digit.
    for (double p = 1e-20; p < 1e25; p *= 10) {
        values.push_back(p);
        values.push_back(std::nextafter(p, 0.0));
        values.push_back(std::nextafter(p, 1e300));
    }
    return values;
}

// Random bit patterns (any finite double) and decimal-looking values.
std::vector<double> RandomValues() {
    // The fixed seed gives the same values on every run, so a failure can be repeated.
    std::mt19937_64 rng(20261224);
    std::vector<double> values;
    while (values.size() < 20000) {
        const std::uint64_t bits = rng();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        if (std::isfinite(d)) values.push_back(d);
        // Cast to signed before subtracting, or the lower half would wrap around. The range is
        // -1,000,000 to 1,000,000 cents, that is -10000.00 to 10000.00.
        const std::int64_t cents = static_cast<std::int64_t>(rng() % 2'000'001) - 1'000'000;
        values.push_back(static_cast<double>(cents) / 100.0);
    }
    return values;
}

TEST(FloatTextTest, FixedAndScientificMatchToChars) {
    for (const std::vector<double>& values : {EdgeValues(), RandomValues()})
        for (double v : values)
            for (int decimals : {0, 1, 2, 3, 6, 17}) {
                ASSERT_EQ(Fixed(v, decimals), Std(v, std::chars_format::fixed, decimals)) << v << " F" << decimals;
                ASSERT_EQ(Scientific(v, decimals), Std(v, std::chars_format::scientific, decimals))
                    << v << " E" << decimals;
            }
}

TEST(FloatTextTest, ShortestMatchesToCharsForBothWidths) {
    for (const std::vector<double>& values : {EdgeValues(), RandomValues()})
        for (double v : values) {
            ASSERT_EQ(Shortest(v), StdShortest(v)) << v;
            const float f = static_cast<float>(v);
            // Doubles beyond float's range turn infinite when narrowed and are left out.
            if (std::isfinite(f)) {
                ASSERT_EQ(Shortest(f), StdShortest(f)) << f;
            }
        }
}

TEST(FloatTextTest, TruncatesToTheBufferAndKeepsItTerminated) {
    char buf[8];
    char* end = float_text::Fixed(buf, buf + sizeof buf, 123456789.0, 2);
    // Eight bytes hold seven characters and the terminator, so "123456789.00" is cut after the 7.
    EXPECT_EQ(std::string(buf, end), "1234567");
    EXPECT_EQ(*end, '\0');
    // An empty buffer has no room even for the terminator; the start comes back and nothing is
    // written.
    EXPECT_EQ(float_text::Fixed(buf, buf, 1.0, 0), buf);
}

}  // namespace
}  // namespace ag
