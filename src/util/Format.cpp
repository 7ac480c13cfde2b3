/*
 * Fills composite format text such as "{0,8:N2}" with arguments. FormatList copies literal text
 * and splits each item into index, alignment and format; FormatArg::ToString picks the integer or
 * floating path by the argument's kind, and Align pads the result. Both number paths turn the
 * value into Digits, a decimal digit string with a scale, so that rounding, percent scaling and
 * grouping work on text rather than on binary values. Malformed format text raises FormatError.
 */
#include "util/Format.h"

#include "util/FloatText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace ag {

namespace {

// Decimal text of binary floating-point values: std::to_chars where the
// standard library has it for floating point, else the same texts through
// printf (util/FloatText.h).
#if defined(__cpp_lib_to_chars)
char* FixedChars(char* begin, char* end, double v, int decimals) {
    return std::to_chars(begin, end, v, std::chars_format::fixed, decimals).ptr;
}
char* ScientificChars(char* begin, char* end, double v, int decimals) {
    return std::to_chars(begin, end, v, std::chars_format::scientific, decimals).ptr;
}
template <class F>
char* ShortestChars(char* begin, char* end, F v) {
    return std::to_chars(begin, end, v, std::chars_format::scientific).ptr;
}
#else
char* FixedChars(char* begin, char* end, double v, int decimals) { return float_text::Fixed(begin, end, v, decimals); }
char* ScientificChars(char* begin, char* end, double v, int decimals) {
    return float_text::Scientific(begin, end, v, decimals);
}
template <class F>
char* ShortestChars(char* begin, char* end, F v) {
    return float_text::Shortest(begin, end, v);
}
#endif

// A decimal number: 0.d1 d2 d3 ... x 10^scale, digits without leading zeros
// (empty for zero). `negative` keeps the sign even for zero.
struct Digits {
    bool negative = false;
    // 123.45 is held as "12345" with scale 3, and 0.05 as "5" with scale -1.
    std::string digits;
    int scale = 0;

    bool IsZero() const { return digits.empty(); }
};

// Restores the form the renderers rely on. Each leading zero removed lowers the scale by one,
// while trailing zeros go without changing the value: "005" with scale 1 becomes "5" with scale
// -1.
void Normalize(Digits& d) {
    std::size_t lead = 0;
    while (lead < d.digits.size() && d.digits[lead] == '0') ++lead;
    d.digits.erase(0, lead);
    d.scale -= static_cast<int>(lead);
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.scale = 0;
}

// Parses the output of to_chars: "123.45", "1.5e+20", "5e-07".
Digits ParseChars(std::string_view text, bool negative) {
    Digits d;
    d.negative = negative;
    int exponent = 0;
    if (const auto e = text.find('e'); e != std::string_view::npos) {
        // from_chars rejects a leading '+', so it is skipped; a '-' is left for it to read.
        std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
        text = text.substr(0, e);
    }
    const auto point = text.find('.');
    const std::string_view intPart = text.substr(0, point);
    d.digits.assign(intPart);
    if (point != std::string_view::npos) d.digits.append(text.substr(point + 1));
    // The digits before the point give the scale and the exponent shifts it: "5e-07" yields 1 - 7
    // = -6, which is 0.5 x 10^-6.
    d.scale = static_cast<int>(intPart.size()) + exponent;
    Normalize(d);
    return d;
}

// The scale is taken before trailing zeros are dropped, so 1200 becomes "12" with scale 4.
Digits FromUnsigned(std::uint64_t magnitude, bool negative) {
    Digits d;
    d.negative = negative;
    d.digits = std::to_string(magnitude);
    d.scale = static_cast<int>(d.digits.size());
    Normalize(d);
    return d;
}

// Number of binary digits after the point in the exact value of `v`.
int FractionBits(double v) {
    // Zero has no set bit, so the shifting loop below would never end. The value must also be
    // finite and not negative.
    if (v == 0) return 0;
    int exponent = 0;
    const double mantissa = std::frexp(v, &exponent);
    // The mantissa lies in [0.5, 1), so scaling by 2^53 gives an exact integer. For 0.125 the
    // trailing zero bits shift out until the exponent is -3, hence 3 fraction bits.
    auto bits = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
    exponent -= 53;
    while ((bits & 1u) == 0) {
        bits >>= 1;
        ++exponent;
    }
    return exponent < 0 ? -exponent : 0;
}

// Carries through nines and steps over the point: "1.29" becomes "1.30" and "9.9" becomes "10.0".
// RoundDigits detects a carry out of the front by the longer string.
void IncrementLastDigit(std::string& digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] == '.') continue;
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}

// The upper limit for a precision in a standard format; it also bounds the text that the
// fixed-size buffer in SignificantFromDouble must hold.
constexpr int kMaxPrecision = 99;

// |v| rounded to `decimals` places, halves away from zero, on the exact value.
Digits FixedFromDouble(double v, int decimals) {
    const bool negative = std::signbit(v);
    const double magnitude = std::fabs(v);
    // The largest double has 309 digits before the point, which leaves room for the point and the
    // one extra decimal of the tie case.
    std::string buf(330 + decimals + 2, '\0');
    char* begin = buf.data();
    char* end = begin + buf.size();
    // A value with n fraction bits has exactly n decimals and the last is a 5, so this test finds
    // exact ties. The conversion alone would round them to even: 0.125 to two places would give
    // 0.12, but here "0.125" loses its 5 and "0.12" is raised to 0.13. 1.005 is no tie, as its
    // binary value lies just below, and it gives 1.00.
    if (FractionBits(magnitude) == decimals + 1) {
        // An exact tie: the value ends in a 5 right after the kept digits.
        std::string text(begin, FixedChars(begin, end, magnitude, decimals + 1));
        text.pop_back();
        // With no decimals kept, 2.5 is left as "2." and the point must go too.
        if (!text.empty() && text.back() == '.') text.pop_back();
        IncrementLastDigit(text);
        return ParseChars(text, negative);
    }
    return ParseChars(std::string_view(begin, FixedChars(begin, end, magnitude, decimals) - begin), negative);
}

template <class F>
Digits ShortestFrom(F v) {
    char buf[64];
    // The text is made from the absolute value because ParseChars reads no sign; signbit also
    // keeps the sign of negative zero.
    return ParseChars(std::string_view(buf, ShortestChars(buf, buf + sizeof buf, std::fabs(v)) - buf), std::signbit(v));
}

// Scientific text has one digit before the point, hence one decimal fewer than the significant
// digits; `significant` must be at least 1.
Digits SignificantFromDouble(double v, int significant) {
    char buf[400];
    return ParseChars(std::string_view(buf, ScientificChars(buf, buf + sizeof buf, std::fabs(v), significant - 1) - buf),
                      std::signbit(v));
}

// Keeps the digits up to `decimals` places after the point, rounding half up
// on the digit text.
void RoundDigits(Digits& d, int decimals) {
    // The number of leading digits that stay. For 123.45 to one place it is 3 + 1 = 4, so "1234"
    // is kept and the following '5' raises it to "1235", which is 123.5.
    const int keep = d.scale + decimals;
    // A negative count means that the first digit lies beyond the one that decides the rounding,
    // so the value becomes zero, as 0.004 does at one place.
    if (keep < 0 || d.IsZero()) {
        d.digits.clear();
        d.scale = 0;
        return;
    }
    if (static_cast<std::size_t>(keep) >= d.digits.size()) return;
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        // No digit was kept but the first dropped one rounds up: 0.06 to one place becomes "1"
        // with scale 0, which is 0.1.
        if (d.digits.empty()) {
            d.digits = "1";
            ++d.scale;
        } else {
            const std::size_t before = d.digits.size();
            IncrementLastDigit(d.digits);
            // A carry out of the front adds an integer place: 9.96 to one place goes from "99" to
            // "100", and the scale from 1 to 2.
            if (d.digits.size() > before) ++d.scale;
        }
    }
    Normalize(d);
}

// Expects digits without a sign. A comma goes in wherever the digits still to come are a multiple
// of three, as in "1,234,567".
std::string Group(const std::string& intPart) {
    std::string out;
    const std::size_t n = intPart.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
        out.push_back(intPart[i]);
    }
    return out;
}

// Restores the zeros that Normalize dropped, so "12" with scale 4 gives "1200". A value below 1
// has no integer digits; the default minimum then yields "0", while a minimum of 0 leaves the part
// empty.
std::string IntegerPart(const Digits& d, int minDigits = 1) {
    std::string part;
    if (d.scale > 0) {
        part = d.digits.substr(0, std::min<std::size_t>(d.digits.size(), d.scale));
        part.append(d.scale - part.size(), '0');
    }
    if (static_cast<int>(part.size()) < minDigits) part.insert(0, minDigits - part.size(), '0');
    return part;
}

// `count` fraction digits (zero padded).
std::string FractionPart(const Digits& d, int count) {
    std::string part;
    for (int i = 0; i < count; ++i) {
        // A negative index stands for a zero between the point and the first digit: 0.05 has scale
        // -1 and gives "05".
        const int index = d.scale + i;
        part.push_back(index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[index] : '0');
    }
    return part;
}

// Does not round: digits past `decimals` are cut off, so the caller must round first. With
// `signOfZero`, a negative value that was rounded to zero keeps its sign, as in "-0.00".
std::string RenderFixed(const Digits& d, int decimals, bool grouped, bool signOfZero) {
    std::string out;
    if (d.negative && (signOfZero || !d.IsZero())) out.push_back('-');
    const std::string intPart = IntegerPart(d);
    out += grouped ? Group(intPart) : intPart;
    if (decimals > 0) {
        out.push_back('.');
        out += FractionPart(d, decimals);
    }
    return out;
}

// General form: fixed notation unless the exponent is out of reach, then
// "d.dddE+XX".
std::string RenderGeneral(const Digits& d, int maxDigits) {
    std::string out;
    if (d.negative) out.push_back('-');
    if (d.IsZero()) return out + "0";
    // The scale is the decimal exponent plus one. So 0.0001, with scale -3, stays fixed, 0.00001
    // becomes "1E-05", and 1234 at three digits becomes "1.23E+03".
    if (d.scale > maxDigits || d.scale < -3) {
        out.push_back(d.digits[0]);
        if (d.digits.size() > 1) {
            out.push_back('.');
            out.append(d.digits, 1);
        }
        const int exponent = d.scale - 1;
        out += exponent < 0 ? "E-" : "E+";
        std::string e = std::to_string(std::abs(exponent));
        if (e.size() < 2) e.insert(0, "0");
        return out + e;
    }
    out += IntegerPart(d);
    // Digits beyond the scale are the fraction; a negative scale lengthens it by the leading
    // zeros.
    if (static_cast<int>(d.digits.size()) > d.scale) {
        out.push_back('.');
        out += FractionPart(d, static_cast<int>(d.digits.size()) - d.scale);
    }
    return out;
}

struct StandardFormat {
    char letter = 0;  // upper case; 0 for a custom pattern
    // -1 when the format gives no precision; each letter then applies its own default.
    int precision = -1;
};

// A single letter followed only by digits is a standard format, such as "N0". Anything else
// returns with letter 0 and is read as a custom pattern, as "0.0" or "F2s" are.
StandardFormat ParseStandard(std::string_view format) {
    StandardFormat f;
    if (format.empty()) {
        f.letter = 'G';
        return f;
    }
    const char c = format[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return f;
    int precision = 0;
    for (std::size_t i = 1; i < format.size(); ++i) {
        // More than nine digits also make the format a custom pattern, which keeps `precision`
        // within an int.
        if (format[i] < '0' || format[i] > '9' || i > 9) return f;
        precision = precision * 10 + (format[i] - '0');
    }
    f.letter = static_cast<char>(c >= 'a' ? c - 'a' + 'A' : c);
    f.precision = format.size() > 1 ? precision : -1;
    if (f.precision > kMaxPrecision) throw FormatError("format precision too large");
    return f;
}

struct CustomPattern {
    std::string prefix;
    std::string suffix;
    int minIntDigits = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
    bool percent = false;
};

CustomPattern ParseCustom(std::string_view format) {
    // Only the first section counts.
    if (const auto semicolon = format.find(';'); semicolon != std::string_view::npos) {
        // Negative numbers use the first section as well; RenderCustom adds their minus sign.
        format = format.substr(0, semicolon);
    }
    CustomPattern p;
    bool inNumber = false, afterNumber = false, seenPoint = false, seenZero = false;
    int decimalsSeen = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        const bool placeholder = c == '0' || c == '#';
        if (placeholder || ((c == '.' || c == ',') && !afterNumber)) {
            if (afterNumber) {
                // Placeholders after trailing literal text are not supported; keep them literal.
                p.suffix.push_back(c);
                continue;
            }
            inNumber = true;
            if (c == '.') {
                seenPoint = true;
            } else if (c == ',') {
                // Any comma before the point groups the whole integer part, wherever it stands;
                // one after the point has no effect.
                if (!seenPoint) p.grouped = true;
            } else if (seenPoint) {
                ++decimalsSeen;
                p.maxDecimals = decimalsSeen;
                // A '0' makes every decimal up to its place mandatory, so "0.0#" shows one to two
                // decimals and "0.#0" two.
                if (c == '0') p.minDecimals = decimalsSeen;
            } else if (c == '0' || seenZero) {
                // From the first '0' on, each integer placeholder counts as a required digit, even
                // a '#'.
                seenZero = true;
                ++p.minIntDigits;
            }
            continue;
        }
        std::string literal;
        // An escaped character is plain text, so "\%" does not turn on percent scaling. A
        // backslash at the very end stands for itself.
        if (c == '\\' && i + 1 < format.size()) {
            literal.push_back(format[++i]);
        } else if (c == '\'' || c == '"') {
            const auto close = format.find(c, i + 1);
            if (close == std::string_view::npos) throw FormatError("unterminated quote in number format");
            literal.assign(format.substr(i + 1, close - i - 1));
            // Leaves the index on the closing quote, which the loop's increment then passes.
            i = close;
        } else {
            // The percent sign both scales the number by 100 and stays in the text.
            if (c == '%') p.percent = true;
            literal.push_back(c);
        }
        if (inNumber) afterNumber = true;
        (afterNumber ? p.suffix : p.prefix) += literal;
    }
    return p;
}

std::string RenderCustom(Digits d, std::string_view format) {
    const CustomPattern p = ParseCustom(format);
    // Scaling comes before rounding: 0.1234 with "0.0%" becomes 12.34 and then "12.3%", where
    // rounding first would give 10.0%.
    if (p.percent && !d.IsZero()) d.scale += 2;
    RoundDigits(d, p.maxDecimals);
    std::string out;
    // Tested after rounding, so -0.001 with "0.00" shows no minus sign, unlike the standard fixed
    // formats.
    if (d.negative && !d.IsZero()) out.push_back('-');
    out += p.prefix;
    // With a minimum of 0, a pattern without a '0' before the point shows 0.5 as ".5".
    std::string intPart = IntegerPart(d, 0);
    if (static_cast<int>(intPart.size()) < p.minIntDigits) intPart.insert(0, p.minIntDigits - intPart.size(), '0');
    out += p.grouped ? Group(intPart) : intPart;
    std::string fraction = FractionPart(d, p.maxDecimals);
    // Removes optional trailing zeros down to the mandatory decimals: 1.5 with "0.0#" gives "1.5",
    // not "1.50".
    while (static_cast<int>(fraction.size()) > p.minDecimals && !fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    if (!fraction.empty()) {
        out.push_back('.');
        out += fraction;
    }
    return out + p.suffix;
}

std::string NonFinite(double v) {
    if (std::isnan(v)) return "NaN";
    return v < 0 ? "-Infinity" : "Infinity";
}

std::string FormatFloating(double v, bool isFloat, std::string_view format) {
    // Comes first because the digit code needs a finite value; the format is ignored here, even a
    // malformed one.
    if (!std::isfinite(v)) return NonFinite(v);
    const StandardFormat f = ParseStandard(format);
    switch (f.letter) {
        case 0:
            // Custom patterns work on 7 significant digits of a float or 15 of a double, whatever
            // number of decimals they ask for.
            return RenderCustom(SignificantFromDouble(v, isFloat ? 7 : 15), format);
        case 'G':
        case 'R': {
            // "G0" falls through to the shortest form, as does "R" with any precision.
            if (f.letter == 'G' && f.precision > 0) {
                Digits d = SignificantFromDouble(v, f.precision);
                return RenderGeneral(d, f.precision);
            }
            // The narrowing selects the float overload; the shortest double text of 0.1f would
            // show digits that a float does not need.
            Digits d = isFloat ? ShortestFrom(static_cast<float>(v)) : ShortestFrom(v);
            const int roundTripDigits = isFloat ? 9 : 17;
            // Exponent form starts only past 9 or 17 integer digits: the float 1e8 prints as
            // "100000000" and 1e9 as "1E+09".
            return RenderGeneral(d, std::max(static_cast<int>(d.digits.size()), roundTripDigits));
        }
        case 'N':
        case 'F': {
            const int decimals = f.precision < 0 ? 2 : f.precision;
            return RenderFixed(FixedFromDouble(v, decimals), decimals, f.letter == 'N', true);
        }
        case 'P': {
            const int decimals = f.precision < 0 ? 2 : f.precision;
            // Two extra places are rounded because moving the point multiplies by 100 afterwards:
            // 0.125 with "P0" rounds to 0.13 and prints "13%".
            Digits d = FixedFromDouble(v, decimals + 2);
            // Zero keeps scale 0, since a scale of 2 would make IntegerPart print "00".
            if (!d.IsZero()) d.scale += 2;
            return RenderFixed(d, decimals, true, true) + "%";
        }
        default:
            throw FormatError("format \"" + std::string(format) + "\" does not apply to a floating-point number");
    }
}

std::string ToHex(std::uint64_t value, bool upper, int minDigits) {
    const char* alphabet = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    // The body runs at least once, so zero gives "0".
    do {
        out.insert(out.begin(), alphabet[value & 0xF]);
        value >>= 4;
    } while (value != 0);
    if (static_cast<int>(out.size()) < minDigits) out.insert(0, minDigits - out.size(), '0');
    return out;
}

std::string FormatInteger(bool negative, std::uint64_t magnitude, std::uint64_t bits, std::string_view format) {
    const StandardFormat f = ParseStandard(format);
    const Digits d = FromUnsigned(magnitude, negative);
    switch (f.letter) {
        case 0:
            return RenderCustom(d, format);
        case 'G':
        case 'R':
            return RenderFixed(d, 0, false, false);
        case 'D': {
            // The sign does not count towards the width: -5 with "D3" gives "-005".
            std::string digits = IntegerPart(d, std::max(f.precision, 1));
            return (negative ? "-" : "") + digits;
        }
        case 'N':
        case 'F':
            return RenderFixed(d, f.precision < 0 ? 2 : f.precision, f.letter == 'N', false);
        case 'P': {
            Digits scaled = d;
            if (!scaled.IsZero()) scaled.scale += 2;
            return RenderFixed(scaled, f.precision < 0 ? 2 : f.precision, true, false) + "%";
        }
        case 'X':
            // Negative values print their 64-bit two's complement, so -1 gives sixteen F digits.
            // The case follows the format's own letter, because `f.letter` is already upper case.
            return ToHex(bits, format[0] == 'X', f.precision);
        default:
            throw FormatError("format \"" + std::string(format) + "\" does not apply to an integer");
    }
}

// A positive alignment pads on the left and a negative one on the right; longer text is never cut.
std::string Align(std::string text, int alignment) {
    const std::size_t width = static_cast<std::size_t>(std::abs(alignment));
    if (text.size() >= width) return text;
    if (alignment < 0) return text + std::string(width - text.size(), ' ');
    return std::string(width - text.size(), ' ') + text;
}

}  // namespace

std::string FormatArg::ToString(std::string_view format) const {
    switch (kind_) {
        case Kind::Bool:
            return int_ != 0 ? "True" : "False";
        case Kind::String:
            return text_;
        case Kind::Int: {
            const bool negative = int_ < 0;
            // Negating in unsigned arithmetic also gives the right magnitude for the smallest
            // integer, whose signed negation would overflow.
            const std::uint64_t magnitude =
                negative ? static_cast<std::uint64_t>(0) - static_cast<std::uint64_t>(int_) : static_cast<std::uint64_t>(int_);
            return FormatInteger(negative, magnitude, static_cast<std::uint64_t>(int_), format);
        }
        case Kind::UInt:
            return FormatInteger(false, uint_, uint_, format);
        case Kind::Float:
            return FormatFloating(float_, true, format);
        case Kind::Double:
            return FormatFloating(double_, false, format);
    }
    return {};
}

// Arguments that no item names are ignored, while an item whose index has no argument throws.
std::string FormatList(std::string_view format, const FormatArgs& args) {
    std::string out;
    out.reserve(format.size() + 16);
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out.push_back('}');
                i += 2;
                continue;
            }
            throw FormatError("unmatched '}' in format text");
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        // An item ends at the first '}', so its format part cannot contain one.
        const std::size_t close = format.find('}', i + 1);
        if (close == std::string_view::npos) throw FormatError("unmatched '{' in format text");
        std::string_view item = format.substr(i + 1, close - i - 1);
        i = close + 1;

        std::string_view formatText;
        // The format is split off before the comma is looked for, so the comma in "{0:#,##0}" is
        // not taken for an alignment.
        if (const auto colon = item.find(':'); colon != std::string_view::npos) {
            formatText = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        int alignment = 0;
        if (const auto comma = item.find(','); comma != std::string_view::npos) {
            std::string_view alignText = item.substr(comma + 1);
            while (!alignText.empty() && alignText.front() == ' ') alignText.remove_prefix(1);
            while (!alignText.empty() && alignText.back() == ' ') alignText.remove_suffix(1);
            const auto r = std::from_chars(alignText.data(), alignText.data() + alignText.size(), alignment);
            // The whole text must be one integer, and the limit bounds the padding that a single
            // item can add.
            if (alignText.empty() || r.ec != std::errc() || r.ptr != alignText.data() + alignText.size() ||
                std::abs(alignment) > 1'000'000) {
                throw FormatError("invalid alignment in format item");
            }
            item = item.substr(0, comma);
        }
        while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
        std::size_t index = 0;
        const auto r = std::from_chars(item.data(), item.data() + item.size(), index);
        // Parsing into an unsigned type rejects a minus sign, and leftover characters or a leading
        // space also make the index invalid.
        if (item.empty() || r.ec != std::errc() || r.ptr != item.data() + item.size()) {
            throw FormatError("invalid index in format item");
        }
        if (index >= args.size()) {
            throw FormatError("format item {" + std::to_string(index) + "} has no argument");
        }
        out += Align(args[index].ToString(formatText), alignment);
    }
    return out;
}

std::string JoinArgs(const FormatArgs& args) {
    std::string out;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i > 0) out += ", ";
        out += args[i].ToString();
    }
    return out;
}

}  // namespace ag
