#pragma once
// Decimal numbers as a player or a script writes them ("0.5", "-2", "1e3"),
// read in the C locale whatever the machine's locale. The page's C++ library
// has no floating-point from_chars, so both platforms read them here.
#include <optional>
#include <string_view>

namespace ag {

// The whole text as a number: an optional '-', digits with an optional point
// and exponent. Nothing else is taken (no '+', blanks, hex, "inf" or "nan");
// a value out of the double's range gives nothing.
std::optional<double> ReadDecimal(std::string_view text);

}  // namespace ag
