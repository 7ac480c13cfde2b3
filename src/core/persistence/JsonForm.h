#pragma once
// The JSON form of the player document's records, written and read through
// each record's VisitFields(visitor), which names its fields in declaration
// order.
//
// Writing is compact: members in field order; a game reactive number as
// {"Value":n} (the float kind as {"HasValue":true}); a platform reactive
// property as {"Value":x,"HasValue":true}; dictionaries as objects keyed by the
// key's text (enumeration member name, integer digits, the string itself);
// collections as arrays; enumeration fields as their integer; date-times as
// their text; null pointers as null.
//
// Reading matches members to fields by name, ignores unknown members, leaves
// missing fields at their constructor values and populates existing objects in
// place. Anything of the wrong kind (a string for a number, a number outside
// the field's range, a key that is not a member of its enumeration, a
// malformed date) throws JsonFormError naming the path of the offending value.
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "core/ObscuredReactiveProperty.h"
#include "core/persistence/DocumentLimits.h"
#include "data/EnumHelper.h"
#include "platform/Log.h"
#include "data/EnumParse.h"
#include "platform/DateTime.h"
#include "platform/ReactiveCollection.h"
#include "platform/ReactiveDictionary.h"
#include "platform/ReactiveProperty.h"

namespace ag {

class JsonFormError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace json_form {

using Json = nlohmann::ordered_json;

// Limits for stored text: far above any real document, low enough that a
// damaged or hostile text cannot exhaust memory or the stack.
inline constexpr std::size_t MaxTextBytes = MaxDocumentBytes;
inline constexpr int MaxDepth = 128;

// ---- text helpers (JsonForm.cpp) ----

// Appends `text` as a JSON string literal. Bytes that are not valid UTF-8 are
// written as U+FFFD so the result is always readable JSON.
void AppendQuoted(std::string& out, std::string_view text);
// `text` with invalid UTF-8 replaced and cut to `maxBytes` (for messages).
std::string Printable(std::string_view text, std::size_t maxBytes = 80);
// Parses the whole text after checking its size and nesting depth; throws
// JsonFormError with a readable message for anything that is not JSON.
Json ParseText(std::string_view text);
// The deepest nesting of arrays and objects in `text` (strings skipped).
int NestingDepth(std::string_view text);

// ---- type traits ----

template <class T>
struct IsObscured : std::false_type {};
template <class T>
struct IsObscured<ObscuredReactiveProperty<T>> : std::true_type {};

template <class T>
struct IsProperty : std::false_type {};
template <class T>
struct IsProperty<ReactiveProperty<T>> : std::true_type {};

template <class T>
struct IsDictionary : std::false_type {};
template <class K, class V>
struct IsDictionary<ReactiveDictionary<K, V>> : std::true_type {};

template <class T>
struct IsCollection : std::false_type {};
template <class T>
struct IsCollection<ReactiveCollection<T>> : std::true_type {};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

struct ProbeVisitor {
    template <class F>
    void operator()(const char*, F&) {}
};
template <class T>
concept Record = requires(T& t, ProbeVisitor& v) { t.VisitFields(v); };

template <class T>
concept Integer = std::same_as<T, int32_t> || std::same_as<T, int64_t>;

// ---- writing ----

template <class T>
void WriteValue(std::string& out, const T& value);

template <class K>
void AppendKey(std::string& out, const K& key) {
    if constexpr (GameEnum<K>) {
        AppendQuoted(out, EnumHelper<K>::GetEnumString(key));
    } else if constexpr (std::is_integral_v<K>) {
        char buf[24];
        auto r = std::to_chars(buf, buf + sizeof buf, key);
        out.push_back('"');
        out.append(buf, r.ptr);
        out.push_back('"');
    } else {
        AppendQuoted(out, key);
    }
}

template <class I>
void AppendInteger(std::string& out, I value) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, r.ptr);
}

class FieldWriter {
public:
    explicit FieldWriter(std::string& out) : out_(out) {}
    template <class F>
    void operator()(const char* name, F& field) {
        if (!first_) out_.push_back(',');
        first_ = false;
        out_.push_back('"');
        out_.append(name);  // field names are plain ASCII identifiers
        out_.append("\":");
        WriteValue(out_, field);
    }

private:
    std::string& out_;
    bool first_ = true;
};

template <class T>
void WriteValue(std::string& out, const T& value) {
    if constexpr (std::same_as<T, bool>) {
        out.append(value ? "true" : "false");
    } else if constexpr (std::is_enum_v<T>) {
        AppendInteger(out, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
        AppendInteger(out, value);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) throw JsonFormError("a number to be saved is not finite");
        char buf[40];
        auto r = std::to_chars(buf, buf + sizeof buf, value);
        std::string_view text(buf, static_cast<std::size_t>(r.ptr - buf));
        out.append(text);
        // Floating-point values always carry a fraction or an exponent.
        if (text.find_first_of(".e") == std::string_view::npos) out.append(".0");
    } else if constexpr (std::same_as<T, std::string>) {
        AppendQuoted(out, value);
    } else if constexpr (std::same_as<T, std::optional<std::string>>) {
        if (value) AppendQuoted(out, *value);
        else out.append("null");
    } else if constexpr (std::same_as<T, DateTime>) {
        AppendQuoted(out, value.ToJsonText());
    } else if constexpr (IsObscured<T>::value) {
        if constexpr (std::is_same_v<typename T::ValueType, float>) {
            out.append("{\"HasValue\":true}");
        } else {
            out.append("{\"Value\":");
            WriteValue(out, value.Value());
            out.push_back('}');
        }
    } else if constexpr (IsProperty<T>::value) {
        out.append("{\"Value\":");
        WriteValue(out, value.Value());
        out.append(",\"HasValue\":true}");
    } else if constexpr (IsDictionary<T>::value) {
        out.push_back('{');
        bool first = true;
        for (const auto& [key, entry] : value) {
            using Key = std::decay_t<decltype(key)>;
            if constexpr (GameEnum<Key>) {
                // A key that names no member could never be read back, and
                // reading would then refuse the whole document: leave it out.
                if (!EnumHelper<Key>::IsDefined(key)) {
                    PlatformLog::Error("UserData Save: left out an entry whose key " +
                                       EnumHelper<Key>::GetEnumString(key) + " names no " +
                                       std::string(EnumTypeName<Key>()));
                    continue;
                }
            }
            if (!first) out.push_back(',');
            first = false;
            AppendKey(out, key);
            out.push_back(':');
            WriteValue(out, entry);
        }
        out.push_back('}');
    } else if constexpr (IsCollection<T>::value) {
        out.push_back('[');
        bool first = true;
        for (const auto& item : value) {
            if (!first) out.push_back(',');
            first = false;
            WriteValue(out, item);
        }
        out.push_back(']');
    } else if constexpr (IsSharedPtr<T>::value) {
        if (value) WriteValue(out, *value);
        else out.append("null");
    } else if constexpr (Record<T>) {
        out.push_back('{');
        FieldWriter writer(out);
        // Visiting never changes a field; the visitor interface is shared with reading.
        const_cast<T&>(value).VisitFields(writer);
        out.push_back('}');
    } else {
        static_assert(sizeof(T) == 0, "no JSON form for this field type");
    }
}

template <class T>
std::string WriteJson(const T& value) {
    std::string out;
    out.reserve(256);
    WriteValue(out, value);
    return out;
}

// ---- reading ----

// The chain of member names and keys leading to the value being read, built
// into text only when an error is reported.
struct Path {
    const Path* parent = nullptr;
    std::string_view name;
    std::string Text() const;
};

[[noreturn]] void Fail(const Path& path, std::string_view problem);
// "a string", "an integer", ... for messages.
const char* KindName(const Json& j);

// Whether a null entry of a dictionary is kept (an empty equipment slot) or
// skipped (elsewhere a missing record is the same as one never made).
template <class D>
struct KeepsNullEntries : std::false_type {};
template <class V>
struct KeepsNullEntries<ReactiveDictionary<EquipmentSlotType, V>> : std::true_type {};

template <class T>
void ReadValue(const Json& j, T& out, const Path& path);

template <class K>
K ReadKey(std::string_view text, const Path& path) {
    if constexpr (GameEnum<K>) {
        K value{};
        if (EnumHelper<K>::TryParseName(text, value)) return value;
        int32_t raw = 0;
        if (enum_detail::ParseInt32(text, raw) && EnumHelper<K>::IsDefined(static_cast<K>(raw)))
            return static_cast<K>(raw);
        Fail(path, "\"" + Printable(text) + "\" is not a member of " + std::string(EnumTypeName<K>()));
    } else if constexpr (std::same_as<K, int32_t>) {
        int32_t value = 0;
        if (text.empty() || text.front() == '+' || !enum_detail::ParseInt32(text, value))
            Fail(path, "\"" + Printable(text) + "\" is not a 32-bit integer key");
        return value;
    } else {
        static_assert(std::same_as<K, std::string>, "unsupported dictionary key type");
        return std::string(text);
    }
}

template <Integer I>
I ReadInteger(const Json& j, const Path& path) {
    if (j.is_number_unsigned()) {
        const uint64_t v = j.get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<I>::max()))
            Fail(path, "the number " + std::to_string(v) + " is out of range");
        return static_cast<I>(v);
    }
    if (j.is_number_integer()) {
        const int64_t v = j.get<int64_t>();
        if (v < std::numeric_limits<I>::min() || v > std::numeric_limits<I>::max())
            Fail(path, "the number " + std::to_string(v) + " is out of range");
        return static_cast<I>(v);
    }
    Fail(path, std::string("expected an integer, found ") + KindName(j));
}

class FieldReader {
public:
    FieldReader(const Json& object, const Path& path) : object_(object), path_(path) {}
    template <class F>
    void operator()(const char* name, F& field) {
        auto it = object_.find(name);
        if (it == object_.end()) return;
        Path child{&path_, name};
        ReadValue(*it, field, child);
    }

private:
    const Json& object_;
    const Path& path_;
};

template <class T>
void ReadValue(const Json& j, T& out, const Path& path) {
    if constexpr (std::same_as<T, bool>) {
        if (!j.is_boolean()) Fail(path, std::string("expected true or false, found ") + KindName(j));
        out = j.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        if (j.is_string()) {
            const std::string& text = j.get_ref<const std::string&>();
            if (!GameStaticUtils::TryParseEnum<T>(text, out))
                Fail(path, "\"" + Printable(text) + "\" is not a member of " + std::string(EnumTypeName<T>()));
        } else {
            out = static_cast<T>(ReadInteger<int32_t>(j, path));
        }
    } else if constexpr (Integer<T>) {
        out = ReadInteger<T>(j, path);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) Fail(path, std::string("expected a number, found ") + KindName(j));
        const double v = j.get<double>();
        if (!std::isfinite(v) || (std::same_as<T, float> && std::fabs(v) > std::numeric_limits<float>::max()))
            Fail(path, "the number is out of range");
        out = static_cast<T>(v);
    } else if constexpr (std::same_as<T, std::string>) {
        if (j.is_null()) out.clear();
        else if (j.is_string()) out = j.get<std::string>();
        else Fail(path, std::string("expected a string, found ") + KindName(j));
    } else if constexpr (std::same_as<T, std::optional<std::string>>) {
        if (j.is_null()) out.reset();
        else if (j.is_string()) out = j.get<std::string>();
        else Fail(path, std::string("expected a string, found ") + KindName(j));
    } else if constexpr (std::same_as<T, DateTime>) {
        if (!j.is_string()) Fail(path, std::string("expected a date-time text, found ") + KindName(j));
        const std::string& text = j.get_ref<const std::string&>();
        std::optional<DateTime> parsed = DateTime::ParseJsonText(text);
        if (!parsed) Fail(path, "\"" + Printable(text) + "\" is not a date-time");
        out = *parsed;
    } else if constexpr (IsObscured<T>::value || IsProperty<T>::value) {
        // A null keeps the value the constructor gave.
        if (j.is_null()) return;
        if (!j.is_object()) Fail(path, std::string("expected an object, found ") + KindName(j));
        auto it = j.find("Value");
        if (it == j.end()) return;
        typename T::ValueType value{};
        Path child{&path, "Value"};
        ReadValue(*it, value, child);
        out.SetValue(value);
    } else if constexpr (IsDictionary<T>::value) {
        if (j.is_null()) return;
        if (!j.is_object()) Fail(path, std::string("expected an object, found ") + KindName(j));
        using Entry = typename std::remove_cvref_t<decltype(*out.begin())>;
        using K = std::remove_const_t<typename Entry::first_type>;
        using V = typename Entry::second_type;
        for (const auto& [keyText, entryJson] : j.items()) {
            Path child{&path, keyText};
            K key = ReadKey<K>(keyText, child);
            V entry{};
            if constexpr (IsSharedPtr<V>::value) {
                if (entryJson.is_null()) {
                    if constexpr (KeepsNullEntries<T>::value) out.Set(key, nullptr);
                    continue;
                }
                entry = std::make_shared<typename V::element_type>();
                ReadValue(entryJson, *entry, child);
            } else {
                ReadValue(entryJson, entry, child);
            }
            out.Set(key, std::move(entry));
        }
    } else if constexpr (IsCollection<T>::value) {
        if (j.is_null()) return;
        if (!j.is_array()) Fail(path, std::string("expected an array, found ") + KindName(j));
        using V = std::remove_cvref_t<decltype(*out.begin())>;
        int index = 0;
        for (const Json& itemJson : j) {
            const std::string indexText = std::to_string(index++);
            Path child{&path, indexText};
            if constexpr (IsSharedPtr<V>::value) {
                // A null record becomes a new one so later records keep their positions.
                auto item = std::make_shared<typename V::element_type>();
                if (!itemJson.is_null()) ReadValue(itemJson, *item, child);
                out.Add(std::move(item));
            } else {
                if (itemJson.is_null()) continue;
                V item{};
                ReadValue(itemJson, item, child);
                out.Add(std::move(item));
            }
        }
    } else if constexpr (IsSharedPtr<T>::value) {
        if (j.is_null()) {
            out.reset();
            return;
        }
        if (!out) out = std::make_shared<typename T::element_type>();
        ReadValue(j, *out, path);
    } else if constexpr (Record<T>) {
        if (!j.is_object()) Fail(path, std::string("expected an object, found ") + KindName(j));
        FieldReader reader(j, path);
        out.VisitFields(reader);
    } else {
        static_assert(sizeof(T) == 0, "no JSON form for this field type");
    }
}

// Parses `text` and populates `out` (an existing record) from it.
template <class T>
void ReadJson(std::string_view text, T& out) {
    const Json j = ParseText(text);
    ReadValue(j, out, Path{});
}

}  // namespace json_form
}  // namespace ag
