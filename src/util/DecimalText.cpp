/*
 * Turns a whole text into one finite double through a stream set to the classic locale.
 */
#include "util/DecimalText.h"

#include <cctype>
#include <cmath>
#include <locale>
#include <sstream>
#include <string>

namespace ag {

std::optional<double> ReadDecimal(std::string_view text) {
    const std::string_view unsigned_ = !text.empty() && text[0] == '-' ? text.substr(1) : text;
    // The stream would skip leading blanks and accept a '+', so both are refused here.
    if (unsigned_.empty() || !(std::isdigit(static_cast<unsigned char>(unsigned_[0])) || unsigned_[0] == '.'))
        return std::nullopt;
    std::istringstream in{std::string(text)};
    in.imbue(std::locale::classic());
    double value = 0;
    in >> value;
    if (in.fail() || !in.eof() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace ag
