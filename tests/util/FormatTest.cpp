/*
 * Pins down the text that format strings produce, using literal expected results. Single-argument
 * formats run as rows of one table through FormatList; the other tests cover several arguments
 * with alignment and escaped braces, the errors thrown for bad input, and the joining of log
 * arguments.
 */
#include "util/Format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace ag {
namespace {

// One row: a format with its only argument, which is always index 0, and the exact text expected.
struct Case {
    const char* format;
    FormatArg arg;
    const char* expected;
};

TEST(FormatTest, NumberFormats) {
    // Rounding differs by format. N, F and P round the stored value, so 1.005, held slightly low,
    // gives 1.00 under N2. Custom patterns first cut a double to 15 significant digits: 0.15 is
    // also held slightly low, but becomes exactly 0.15 and then rounds up to 0.2. A float keeps
    // seven digits there, so 9223372036 ends in zeros. Negative zero keeps its sign in plain form,
    // but -0.04 under 0.# gives "0".
    const Case cases[] = {
        // Plain values.
        {"{0}", 42, "42"},
        {"{0}", -7, "-7"},
        {"{0}", std::int64_t{10'000'000'000}, "10000000000"},
        {"{0}", std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
        {"{0}", std::uint64_t{18'446'744'073'709'551'615u}, "18446744073709551615"},
        {"{0}", true, "True"},
        {"{0}", false, "False"},
        {"{0}", "text", "text"},
        {"{0:N0}", "text", "text"},
        // Shortest round-trip texts, by width.
        {"{0}", 0.1f, "0.1"},
        {"{0}", 0.1, "0.1"},
        {"{0}", 1.5f, "1.5"},
        {"{0}", 100.0f, "100"},
        {"{0}", 1.0f / 3.0f, "0.33333334"},
        {"{0}", 1.0 / 3.0, "0.3333333333333333"},
        {"{0}", 0.0001, "0.0001"},
        {"{0}", 0.00001, "1E-05"},
        {"{0}", 1e20, "1E+20"},
        {"{0}", 123456789.0f, "123456790"},
        {"{0}", -0.0, "-0"},
        {"{0}", std::numeric_limits<double>::quiet_NaN(), "NaN"},
        // Grouped, halves away from zero.
        {"{0:N0}", 1234567, "1,234,567"},
        {"{0:N0}", -1234, "-1,234"},
        {"{0:N0}", 999, "999"},
        {"{0:n0}", std::int64_t{10'000'000'000}, "10,000,000,000"},
        {"{0:N0}", 2.5, "3"},
        {"{0:N0}", 0.5f, "1"},
        {"{0:N0}", -2.5, "-3"},
        {"{0:N0}", 1234.4999, "1,234"},
        {"{0:N1}", 0.25, "0.3"},
        {"{0:N2}", 1.005, "1.00"},  // 1.005 is stored just below 1.005
        {"{0:N2}", 0.125, "0.13"},
        {"{0:N2}", 1234, "1,234.00"},
        {"{0:N}", 1.0, "1.00"},
        {"{0:N0}", 999999.5, "1,000,000"},
        // Fixed.
        {"{0:F1}", 2.25f, "2.3"},
        {"{0:F2}", 3.14159, "3.14"},
        {"{0:F2}", 12345.678, "12345.68"},
        {"{0:F1}", 7, "7.0"},
        {"{0:F0}", 0.4, "0"},
        // Percent: times 100 on the decimal digits.
        {"{0:P0}", 0.25, "25%"},
        {"{0:P0}", 0.1f, "10%"},
        {"{0:P0}", 0.005, "1%"},
        {"{0:P1}", 0.1234, "12.3%"},
        {"{0:P0}", 12.5, "1,250%"},
        {"{0:P0}", 1, "100%"},
        // Integer-only formats.
        {"{0:D3}", 7, "007"},
        {"{0:D2}", -5, "-05"},
        {"{0:X}", 255, "FF"},
        {"{0:x4}", 255, "00ff"},
        // Custom patterns.
        {"{0:0.#}", 123.4f, "123.4"},
        {"{0:0.#}", 100.0f, "100"},
        {"{0:0.#}", 0.15, "0.2"},  // 15 significant digits first, then half up
        {"{0:0.#}", 0.04, "0"},
        {"{0:0.#}", -0.04, "0"},
        {"{0:0.#}", 5, "5"},
        {"{0:0.00}", 1.5, "1.50"},
        {"{0:00}", 5, "05"},
        {"{0:#,0}", 1234567, "1,234,567"},
        {"{0:0%}", 0.256, "26%"},
        {"{0:0.#}", 9223372036.0f, "9223372000"},
    };
    // A failed row does not stop the loop, and its message names the format, so one run lists
    // every broken row.
    for (const Case& c : cases) {
        EXPECT_EQ(FormatList(c.format, {c.arg}), c.expected) << c.format << " -> " << c.expected;
    }
}

TEST(FormatTest, CompositeTextWithSeveralArguments) {
    EXPECT_EQ(Format("{0}/{1}", 3, 10), "3/10");
    // Arguments may be used in any order and more than once.
    EXPECT_EQ(Format("{1} {0} {1}", "a", "b"), "b a b");
    EXPECT_EQ(Format("{{0}} is {0}", 5), "{0} is 5");
    // Doubled braces become single ones even when there are no arguments.
    EXPECT_EQ(Format("}}{{"), "}{");
    // The number after the comma is a minimum width: positive pads on the left, negative on the
    // right. 42 in a width of 5 gets three spaces.
    EXPECT_EQ(Format("[{0,5}][{0,-5}]", 42), "[   42][42   ]");
    EXPECT_EQ(Format("Lv.{0:N0} ({1:P0})", 1500, 0.5f), "Lv.1,500 (50%)");
    EXPECT_EQ(Format("no items"), "no items");
}

TEST(FormatTest, MalformedTextOrMissingArgumentThrows) {
    // Only argument 0 is supplied, so {1} is out of range. The others break the syntax, except
    // {0:Q}, whose format letter is unknown.
    for (const char* format : {"{1}", "{0} {1}", "{", "}", "{x}", "{0", "{-1}", "{0,}", "{0:Q}"}) {
        EXPECT_THROW(FormatList(format, {5}), FormatError) << format;
    }
    // D takes integers only, so a double is refused rather than rounded.
    EXPECT_THROW(FormatList("{0:D2}", {1.5}), FormatError);
}

TEST(FormatTest, ArgumentListForLogs) {
    // Arguments use their plain {0} texts, hence "True" with a capital.
    EXPECT_EQ(JoinArgs({1, "two", 3.5f, true}), "1, two, 3.5, True");
}

}  // namespace
}  // namespace ag
