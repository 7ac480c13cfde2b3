#pragma once
// Cached conversions between enumeration values and their member names.
//
// Member names are built once per type, the first time the type is used, and the same
// std::string object is returned for every later request. A value that is not a member has
// no name and converts to its decimal digits; those texts are cached as they are asked for.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/Enums.h"

namespace ag {

template <class E>
concept GameEnum = requires {
    EnumTable<E>::typeName;
    EnumTable<E>::entries;
};

// The enumeration's own name, e.g. "ItemType", for messages.
template <GameEnum E>
constexpr std::string_view EnumTypeName() {
    return EnumTable<E>::typeName;
}

template <GameEnum E>
class EnumHelper {
public:
    static constexpr std::size_t Count() { return Entries().size(); }

    static constexpr bool IsDefined(E value) { return IndexOf(value) >= 0; }

    // The member name of `value`, or its decimal digits when it is not a member.
    static const std::string& ToEnumString(E value) { return GetEnumString(value); }

    static const std::string& GetEnumString(E value) {
        const std::ptrdiff_t index = IndexOf(value);
        if (index >= 0) return MemberNames()[static_cast<std::size_t>(index)];
        return NonMemberText(value);
    }

    // All members in ascending value order; one shared vector per type.
    static const std::vector<E>& AllValues() {
        static const std::vector<E> values = [] {
            std::vector<E> v;
            v.reserve(Count());
            for (const auto& entry : Entries()) v.push_back(entry.value);
            return v;
        }();
        return values;
    }

    // Exact-case member name lookup; no trimming, no integers (see EnumParse.h for those).
    static bool TryParseName(std::string_view name, E& out) {
        const auto& map = NameMap();
        auto it = map.find(name);
        if (it == map.end()) return false;
        out = it->second;
        return true;
    }

private:
    static constexpr const auto& Entries() { return EnumTable<E>::entries; }

    // Position of `value` in the table, or -1. The table is sorted by value.
    static constexpr std::ptrdiff_t IndexOf(E value) {
        const auto& entries = Entries();
        const int32_t raw = static_cast<int32_t>(value);
        auto it = std::lower_bound(entries.begin(), entries.end(), raw, [](const EnumEntry<E>& e, int32_t v) {
            return static_cast<int32_t>(e.value) < v;
        });
        if (it == entries.end() || static_cast<int32_t>(it->value) != raw) return -1;
        return it - entries.begin();
    }

    static const std::vector<std::string>& MemberNames() {
        static const std::vector<std::string> names = [] {
            std::vector<std::string> v;
            v.reserve(Count());
            for (const auto& entry : Entries()) v.emplace_back(entry.name);
            return v;
        }();
        return names;
    }

    static const std::unordered_map<std::string_view, E>& NameMap() {
        // Keys view the table's string literals, which live for the whole program.
        static const std::unordered_map<std::string_view, E> map = [] {
            std::unordered_map<std::string_view, E> m;
            m.reserve(Count());
            for (const auto& entry : Entries()) m.emplace(entry.name, entry.value);
            return m;
        }();
        return map;
    }

    // Texts of non-member values. Rarely used; guarded so a stray call from another thread
    // cannot corrupt the cache. Map nodes never move, so returned references stay valid.
    static const std::string& NonMemberText(E value) {
        static std::mutex mutex;
        static std::unordered_map<int32_t, std::string> texts;
        const int32_t raw = static_cast<int32_t>(value);
        std::lock_guard<std::mutex> lock(mutex);
        auto it = texts.find(raw);
        if (it == texts.end()) it = texts.emplace(raw, std::to_string(raw)).first;
        return it->second;
    }
};

}  // namespace ag
