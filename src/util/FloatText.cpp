/*
 * Writes floating-point text with snprintf into a caller's buffer and returns the end of the text.
 * The shortest form tries growing precisions until the text parses back to the same value.
 */
#include "util/FloatText.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace ag::float_text {
namespace {

// snprintf returns the length the full text would need, so the result is capped at the characters
// that fit before the terminating null.
char* Printf(char* begin, char* end, const char* format, int decimals, double v) {
    if (end - begin < 1) return begin;
    const int n = std::snprintf(begin, static_cast<size_t>(end - begin), format, decimals, v);
    return n < 0 ? begin : begin + std::min<std::ptrdiff_t>(n, end - begin - 1);
}

template <class F>
char* ShortestOf(char* begin, char* end, F v) {
    char* last = begin;
    // 17 significant digits always read back as the same double (9 a float).
    for (int decimals = 0; decimals <= 16; ++decimals) {
        last = Scientific(begin, end, static_cast<double>(v), decimals);
        const std::string text(begin, last);
        F back;
        // Parsing at the value's own width matters: 0.1f already matches at "1e-01", while its
        // double expansion would need many more digits.
        if constexpr (sizeof(F) == sizeof(float))
            back = std::strtof(text.c_str(), nullptr);
        else
            back = std::strtod(text.c_str(), nullptr);
        if (back == v) break;
    }
    return last;
}

}  // namespace

char* Fixed(char* begin, char* end, double v, int decimals) { return Printf(begin, end, "%.*f", decimals, v); }

char* Scientific(char* begin, char* end, double v, int decimals) { return Printf(begin, end, "%.*e", decimals, v); }

char* Shortest(char* begin, char* end, double v) { return ShortestOf(begin, end, v); }

char* Shortest(char* begin, char* end, float v) { return ShortestOf(begin, end, v); }

}  // namespace ag::float_text
