/*
 * Checks and converts JSON values by the C++ type of the target field. HasType and TypeName take
 * an unused pointer that only selects the overload, while ReadValue converts a value and
 * ReadRecord applies it to each field that ForEachField visits. Reading does not report
 * mismatches, so a caller that wants them reported has to use HasType.
 */
#pragma once
// JSON <-> record field conversions shared by the design-data reader and its validator.
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace ag::design_json {

using Json = nlohmann::ordered_json;

inline bool IsInt32(const Json& j) {
    // Unsigned values are tested first because is_number_integer is also true for them, and
    // reading 18446744073709551615 as int64_t would give -1, which would pass the range test
    // below.
    if (j.is_number_unsigned()) return j.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max());
    if (!j.is_number_integer()) return false;
    const int64_t v = j.get<int64_t>();
    return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
}

// Whether `j` has the JSON type of a field of C++ type T.
inline bool HasType(const Json& j, const bool*) { return j.is_boolean(); }
inline bool HasType(const Json& j, const int32_t*) { return IsInt32(j); }
inline bool HasType(const Json& j, const float*) { return j.is_number(); }
inline bool HasType(const Json& j, const std::string*) { return j.is_string(); }
template <class T>
bool HasType(const Json& j, const std::vector<T>*) {
    if (!j.is_array()) return false;
    for (const Json& element : j)
        if (!HasType(element, static_cast<const T*>(nullptr))) return false;
    return true;
}

inline const char* TypeName(const bool*) { return "a boolean"; }
inline const char* TypeName(const int32_t*) { return "a 32-bit integer"; }
inline const char* TypeName(const float*) { return "a number"; }
inline const char* TypeName(const std::string*) { return "a string"; }
inline const char* TypeName(const std::vector<int32_t>*) { return "a list of integers"; }
inline const char* TypeName(const std::vector<float>*) { return "a list of numbers"; }
inline const char* TypeName(const std::vector<std::string>*) { return "a list of strings"; }

// Reads `j` into `out`; a value of another type leaves `out` unchanged.
inline void ReadValue(const Json& j, bool& out) {
    if (j.is_boolean()) out = j.get<bool>();
}
inline void ReadValue(const Json& j, int32_t& out) {
    if (IsInt32(j)) out = static_cast<int32_t>(j.get<int64_t>());
}
inline void ReadValue(const Json& j, float& out) {
    if (j.is_number()) out = static_cast<float>(j.get<double>());
}
inline void ReadValue(const Json& j, std::string& out) {
    if (j.is_string()) out = j.get<std::string>();
}
template <class T>
void ReadValue(const Json& j, std::vector<T>& out) {
    // Clearing comes before the type test, so a value that is not an array empties the list,
    // whereas the scalar overloads keep the old value.
    out.clear();
    if (!j.is_array()) return;
    out.reserve(j.size());
    for (const Json& element : j) {
        T value{};
        // A mismatch leaves value at its default and it is still appended: [1, "x", 3] becomes 1,
        // 0, 3 for integers.
        ReadValue(element, value);
        out.push_back(std::move(value));
    }
}

// Fills `record` from the JSON object `fields`, by field name.
template <class Rec>
void ReadRecord(const Json& fields, Rec& record) {
    if (!fields.is_object()) return;
    ForEachField(record, [&](std::string_view name, auto& member) {
        auto it = fields.find(std::string(name));
        if (it != fields.end()) ReadValue(*it, member);
    });
}

}  // namespace ag::design_json
