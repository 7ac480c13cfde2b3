#pragma once
// Composite formatting in the style of the game's texts: "{0}", "{1:N0}",
// "{0,-6}", "{0:P0}", "{0:F2}", "{0:0.#}", with "{{" and "}}" for literal braces.
// Numbers follow the invariant/en-US conventions: "," groups thousands, "."
// separates decimals, "P" writes "25%".
//
// Format items ("{index[,alignment][:format]}"):
// - no format, "G", "R": integers in decimal; floating-point values in their
//   shortest round-trip form ("0.1", "1E-05", "1.5E+20"); booleans "True" /
//   "False"; strings unchanged (strings and booleans ignore the format).
// - "N<d>" (grouped), "F<d>" (not grouped), "P<d>" (times 100, grouped, "%"),
//   "D<d>" (integers, zero-padded), "X<d>" (integers, hexadecimal): rounded
//   to d decimals, halves away from zero, on the exact binary value.
//   Defaults: N, F and P take 2 decimals. Lower-case letters work the same.
// - anything else is a custom pattern of '0', '#', '.', ',' and '%' with
//   literal text around it ("0.#", "#,0", "00", "0.00%"); as in the usual
//   runtime, a double is first reduced to 15 and a float to 7 significant
//   digits, then rounded half away from zero.
// A malformed format text or a missing argument throws FormatError.
#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ag {

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FormatArg {
public:
    enum class Kind { Int, UInt, Float, Double, String, Bool };

    FormatArg(bool value) : kind_(Kind::Bool), int_(value ? 1 : 0) {}
    FormatArg(char value) : kind_(Kind::String), text_(1, value) {}
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, char8_t> &&
                 !std::same_as<T, char16_t> && !std::same_as<T, char32_t> && !std::same_as<T, wchar_t>)
    FormatArg(T value) {
        if constexpr (std::is_signed_v<T>) {
            kind_ = Kind::Int;
            int_ = static_cast<std::int64_t>(value);
        } else {
            kind_ = Kind::UInt;
            uint_ = static_cast<std::uint64_t>(value);
        }
    }
    FormatArg(float value) : kind_(Kind::Float), float_(value) {}
    FormatArg(double value) : kind_(Kind::Double), double_(value) {}
    FormatArg(const char* value) : kind_(Kind::String), text_(value ? value : "") {}
    FormatArg(std::string value) : kind_(Kind::String), text_(std::move(value)) {}
    FormatArg(std::string_view value) : kind_(Kind::String), text_(value) {}

    Kind kind() const { return kind_; }
    // The argument formatted with `format` (empty: the plain form).
    std::string ToString(std::string_view format = {}) const;

private:
    Kind kind_ = Kind::Int;
    std::int64_t int_ = 0;
    std::uint64_t uint_ = 0;
    float float_ = 0;
    double double_ = 0;
    std::string text_;
};

using FormatArgs = std::vector<FormatArg>;

std::string FormatList(std::string_view format, const FormatArgs& args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatList(format, FormatArgs{FormatArg(args)...});
}

// The arguments' plain forms joined by ", " (for log lines).
std::string JoinArgs(const FormatArgs& args);

}  // namespace ag
