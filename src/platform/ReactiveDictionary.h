/*
 * Stores the entries in a vector, which gives the iteration order, and maps each key to its
 * position there for lookup. The two must always agree, so mutators update both before they
 * publish anything. The specific event then goes out first, followed by the count if the size
 * changed. Iterators expose the stored pairs directly: a value written that way notifies nobody,
 * and a key must not be altered there because the map would still hold the old one.
 */
#pragma once
// An insertion-ordered dictionary that tells subscribers of additions,
// removals, replacements, resets and count changes.
#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Observable.h"

namespace ag {

template <class K, class V>
struct DictionaryAddEvent {
    K Key;
    V Value;
};
template <class K, class V>
struct DictionaryRemoveEvent {
    K Key;
    V Value;
};
template <class K, class V>
struct DictionaryReplaceEvent {
    K Key;
    V OldValue;
    V NewValue;
};

template <class K, class V>
class ReactiveDictionary {
public:
    using Entry = std::pair<K, V>;

    ReactiveDictionary() = default;
    ReactiveDictionary(const ReactiveDictionary&) = delete;
    ReactiveDictionary& operator=(const ReactiveDictionary&) = delete;

    int Count() const { return static_cast<int>(entries_.size()); }
    bool ContainsKey(const K& key) const { return index_.count(key) != 0; }

    // The pointer leads into the vector, so do not keep it across an Add, Remove or Clear, which
    // may move or destroy the entry. Null means the key is absent. Writing through it sends no
    // replace event.
    V* Find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    const V* Find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    bool TryGetValue(const K& key, V& out) const {
        const V* v = Find(key);
        if (!v) return false;
        // When the key is absent, the output keeps its former value.
        out = *v;
        return true;
    }

    // Adds the entry; false (and nothing changes) when the key is present.
    bool Add(const K& key, V value) {
        if (ContainsKey(key)) return false;
        // The size before the append is the position the new entry will get, so this line must
        // come before emplace_back.
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
        const Entry& e = entries_.back();
        add_.OnNext({e.first, e.second});
        count_.OnNext(Count());
        return true;
    }

    // Adds the entry or replaces the value stored under the key.
    void Set(const K& key, V value) {
        auto it = index_.find(key);
        if (it == index_.end()) {
            Add(key, std::move(value));
            return;
        }
        // The entry keeps its place in the order, and neither the map nor the count changes. The
        // event is sent even if the new value equals the old one.
        V old = std::exchange(entries_[it->second].second, std::move(value));
        replace_.OnNext({key, std::move(old), entries_[it->second].second});
    }

    bool Remove(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        std::size_t pos = it->second;
        Entry removed = std::move(entries_[pos]);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(pos));
        // Erasing by iterator avoids reading the key again, which could refer to the entry just
        // moved from.
        index_.erase(it);
        // Entries behind the gap moved down by one, so their positions are rewritten. With a, b, c
        // at 0, 1, 2, removing a leaves b at 0 and c at 1. Removal therefore costs time in
        // proportion to the entries that follow.
        for (std::size_t i = pos; i < entries_.size(); ++i) index_[entries_[i].first] = i;
        remove_.OnNext({removed.first, removed.second});
        count_.OnNext(Count());
        return true;
    }

    void Clear() {
        int before = Count();
        entries_.clear();
        index_.clear();
        // Sent even if the dictionary was already empty; only the count notice depends on a
        // change.
        reset_.OnNext(Unit{});
        if (before != 0) count_.OnNext(0);
    }

    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    // Returns copies in insertion order, so a caller can add or remove entries while walking the
    // result.
    std::vector<K> Keys() const {
        std::vector<K> keys;
        keys.reserve(entries_.size());
        for (const Entry& e : entries_) keys.push_back(e.first);
        return keys;
    }

    Observable<DictionaryAddEvent<K, V>> ObserveAdd() { return add_.AsObservable(); }
    Observable<DictionaryRemoveEvent<K, V>> ObserveRemove() { return remove_.AsObservable(); }
    Observable<DictionaryReplaceEvent<K, V>> ObserveReplace() { return replace_.AsObservable(); }
    Observable<Unit> ObserveReset() { return reset_.AsObservable(); }
    Observable<int> ObserveCountChanged() { return count_.AsObservable(); }

    // Completes every notice stream; the entries stay readable.
    void Dispose() {
        add_.OnCompleted();
        remove_.OnCompleted();
        replace_.OnCompleted();
        reset_.OnCompleted();
        count_.OnCompleted();
    }

private:
    std::vector<Entry> entries_;
    std::unordered_map<K, std::size_t> index_;
    Subject<DictionaryAddEvent<K, V>> add_;
    Subject<DictionaryRemoveEvent<K, V>> remove_;
    Subject<DictionaryReplaceEvent<K, V>> replace_;
    Subject<Unit> reset_;
    Subject<int> count_;
};

}  // namespace ag
