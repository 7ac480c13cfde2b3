#pragma once
// Turning design-data and saved names into enumeration values.
//
// A name is accepted when, after surrounding blanks are removed, it is exactly (case included)
// a member name, or a decimal integer that fits in 32 bits (optionally signed); an integer
// yields that value even when it is not a member. ToEnumString raises std::invalid_argument
// for anything else; TryParseEnum reports failure instead, for callers that skip bad names.
#include <cstdint>
#include <string_view>
#include <vector>

#include "data/EnumHelper.h"

namespace ag {

namespace enum_detail {
// `text` without leading and trailing blanks (space, tab, line breaks, form feed, vertical tab).
std::string_view TrimBlanks(std::string_view text);
// A whole decimal integer with optional sign that fits in int32_t.
bool ParseInt32(std::string_view text, int32_t& out);
[[noreturn]] void ThrowNotAMember(std::string_view enumName, std::string_view text);
}  // namespace enum_detail

namespace GameStaticUtils {

template <GameEnum E>
bool TryParseEnum(std::string_view name, E& out) {
    const std::string_view trimmed = enum_detail::TrimBlanks(name);
    if (EnumHelper<E>::TryParseName(trimmed, out)) return true;
    int32_t raw = 0;
    if (!enum_detail::ParseInt32(trimmed, raw)) return false;
    out = static_cast<E>(raw);
    return true;
}

template <GameEnum E>
E ToEnumString(std::string_view name) {
    E value{};
    if (!TryParseEnum(name, value)) enum_detail::ThrowNotAMember(EnumTypeName<E>(), name);
    return value;
}

// A new list of all members in ascending value order.
template <GameEnum E>
std::vector<E> ToEnumList() {
    return EnumHelper<E>::AllValues();
}

}  // namespace GameStaticUtils
}  // namespace ag
