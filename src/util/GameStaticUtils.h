#pragma once
// Cost texts and small container operations.
#include <cstdint>
#include <string>

namespace ag::GameStaticUtils {

// The abbreviated amount: "99,999", "100k", "123.4k", "150m", "2.5b". Computed
// in 32-bit floating point from n converted to float.
std::string ToCostString(std::int32_t n);
std::string ToCostString(std::int64_t n);

// Stores `value` under `key`: inserts a new entry or overwrites the stored value
// (no summing). Works for std maps (insert_or_assign) and reactive
// dictionaries (Set). Returns true when the key was new.
template <class Dictionary, class Key, class Value>
bool TryAdd(Dictionary& dictionary, const Key& key, Value value) {
    if constexpr (requires { dictionary.insert_or_assign(key, std::move(value)); }) {
        return dictionary.insert_or_assign(key, std::move(value)).second;
    } else {
        const bool isNew = !dictionary.ContainsKey(key);
        dictionary.Set(key, std::move(value));
        return isNew;
    }
}

// The first item, in collection order, for which `match` is true; nullptr when
// none matches. The pointer is valid until the collection changes.
template <class Collection, class Match>
auto Find(Collection& collection, Match&& match) -> decltype(&*std::begin(collection)) {
    for (auto& item : collection) {
        if (match(item)) return &item;
    }
    return nullptr;
}

}  // namespace ag::GameStaticUtils
