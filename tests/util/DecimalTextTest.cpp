#include "util/DecimalText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <string>

namespace ag {
namespace {

// Where the desktop's library reads the text too, the value is the same
// to the last bit.
TEST(DecimalText, ReadsWhatFromCharsReads) {
    for (const std::string text : {"0", "0.5", "6.5", ".25", "5.", "-1", "-0.125", "1e3", "2.5E-2", "13", "0.1",
                                   "123456789.123456789", "1e308"}) {
        double expected = 0;
        std::from_chars(text.data(), text.data() + text.size(), expected);
        const std::optional<double> read = ReadDecimal(text);
        ASSERT_TRUE(read.has_value()) << text;
        EXPECT_EQ(*read, expected) << text;
    }
}

TEST(DecimalText, RefusesAnythingButAWholeDecimal) {
    for (const std::string text : {"", "-", ".", "+1", " 1", "1 ", "1s", "soon", "inf", "-inf", "nan", "1e999",
                                   "0x10", "1,5", "1e", "--1", "-.", "1.2.3"})
        EXPECT_FALSE(ReadDecimal(text).has_value()) << "'" << text << "'";
}

}  // namespace
}  // namespace ag
