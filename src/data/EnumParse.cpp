/*
 * Holds the parts of enum parsing that do not depend on the enum type, so the templates in the
 * header can share one compiled copy.
 */
#include "data/EnumParse.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace ag::enum_detail {

namespace {
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
}  // namespace

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool ParseInt32(std::string_view text, int32_t& out) {
    // from_chars takes a leading '-' but not '+'; a sign must be followed by a digit.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // Without this test "+-5" would pass, since from_chars accepts the minus left after the
        // plus is removed.
        if (text.empty() || text.front() < '0' || text.front() > '9') return false;
    }
    int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Rejects empty text, "12x" because parsing stops before the end, and 2147483648 because it is
    // out of range.
    if (ec != std::errc() || ptr != end) return false;
    out = value;
    return true;
}

void ThrowNotAMember(std::string_view enumName, std::string_view text) {
    throw std::invalid_argument(std::string(enumName) + ": \"" + std::string(text) +
                                "\" is neither a member name nor an integer");
}

}  // namespace ag::enum_detail
