/*
 * Wraps a vector so that its mutators first change the items and then publish what happened
 * through one subject per kind of change. Handlers thus find the list already in its new state.
 * Where the size changes, the specific event goes out before the count; moves and replacements
 * send no count. Writes through the non-const operator[] or iterators bypass the subjects, so use
 * Set when subscribers must hear of a new value.
 */
#pragma once
// An ordered list that tells subscribers of additions, removals, moves,
// replacements, resets and count changes.
#include <algorithm>
#include <vector>

#include "platform/Observable.h"

namespace ag {

template <class T>
struct CollectionAddEvent {
    int Index;
    T Value;
};
template <class T>
struct CollectionRemoveEvent {
    int Index;
    T Value;
};
template <class T>
struct CollectionMoveEvent {
    int OldIndex;
    int NewIndex;
    T Value;
};
template <class T>
struct CollectionReplaceEvent {
    int Index;
    T OldValue;
    T NewValue;
};

template <class T>
class ReactiveCollection {
public:
    ReactiveCollection() = default;
    ReactiveCollection(const ReactiveCollection&) = delete;
    ReactiveCollection& operator=(const ReactiveCollection&) = delete;

    int Count() const { return static_cast<int>(items_.size()); }
    const T& operator[](int i) const { return items_.at(static_cast<std::size_t>(i)); }
    T& operator[](int i) { return items_.at(static_cast<std::size_t>(i)); }

    void Add(T value) { Insert(Count(), std::move(value)); }

    // The index may run from 0 to Count() inclusive and is not checked here. Inserting x at 1 into
    // [a, b] gives [a, x, b], the event {1, x} and then the count 3.
    void Insert(int index, T value) {
        items_.insert(items_.begin() + index, std::move(value));
        add_.OnNext({index, items_[static_cast<std::size_t>(index)]});
        count_.OnNext(Count());
    }

    void RemoveAt(int index) {
        // The at() call throws on a bad index before anything has changed. The value is moved out
        // first because the event still needs it after the erase.
        T removed = std::move(items_.at(static_cast<std::size_t>(index)));
        items_.erase(items_.begin() + index);
        remove_.OnNext({index, removed});
        count_.OnNext(Count());
    }

    bool Remove(const T& value) {
        // Only the first equal item is removed; without a match no event is sent.
        auto it = std::find(items_.begin(), items_.end(), value);
        if (it == items_.end()) return false;
        RemoveAt(static_cast<int>(it - items_.begin()));
        return true;
    }

    void Move(int oldIndex, int newIndex) {
        T item = std::move(items_.at(static_cast<std::size_t>(oldIndex)));
        items_.erase(items_.begin() + oldIndex);
        // The new index applies to the list with the item already taken out, so it is also the
        // item's final position. Move(0, 2) on [a, b, c] passes through [b, c] and ends as [b, c,
        // a]. The highest valid target is therefore Count() - 1.
        items_.insert(items_.begin() + newIndex, item);
        move_.OnNext({oldIndex, newIndex, item});
    }

    void Set(int index, T value) {
        T old = std::exchange(items_.at(static_cast<std::size_t>(index)), std::move(value));
        replace_.OnNext({index, old, items_[static_cast<std::size_t>(index)]});
    }

    void Clear() {
        int before = Count();
        items_.clear();
        reset_.OnNext(Unit{});
        // Clearing an empty list still sends the reset, but no count, since that did not change.
        if (before != 0) count_.OnNext(0);
    }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    Observable<CollectionAddEvent<T>> ObserveAdd() { return add_.AsObservable(); }
    Observable<CollectionRemoveEvent<T>> ObserveRemove() { return remove_.AsObservable(); }
    Observable<CollectionMoveEvent<T>> ObserveMove() { return move_.AsObservable(); }
    Observable<CollectionReplaceEvent<T>> ObserveReplace() { return replace_.AsObservable(); }
    Observable<Unit> ObserveReset() { return reset_.AsObservable(); }
    Observable<int> ObserveCountChanged() { return count_.AsObservable(); }

    // Only the streams end. The items stay, and later changes still take effect silently because a
    // completed Subject ignores OnNext.
    void Dispose() {
        add_.OnCompleted();
        remove_.OnCompleted();
        move_.OnCompleted();
        replace_.OnCompleted();
        reset_.OnCompleted();
        count_.OnCompleted();
    }

private:
    std::vector<T> items_;
    Subject<CollectionAddEvent<T>> add_;
    Subject<CollectionRemoveEvent<T>> remove_;
    Subject<CollectionMoveEvent<T>> move_;
    Subject<CollectionReplaceEvent<T>> replace_;
    Subject<Unit> reset_;
    Subject<int> count_;
};

}  // namespace ag
