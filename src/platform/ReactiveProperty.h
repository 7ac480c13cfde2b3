#pragma once
// Reactive values: a current value plus subscribers told of every change.
// Setting an equal value notifies nobody (a float NaN never equals anything, so
// it always notifies); a new subscriber receives the current value at once;
// subscribers are told in subscription order; after Dispose the value can be
// read and written silently and new subscribers get completion at once.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/DateTime.h"
#include "platform/Observable.h"

namespace ag {

template <class T>
class ReactiveValue {
public:
    using ValueType = T;

    ReactiveValue() : value_() {}
    explicit ReactiveValue(T initial) : value_(std::move(initial)) {}
    ReactiveValue(const ReactiveValue&) = delete;
    ReactiveValue& operator=(const ReactiveValue&) = delete;
    virtual ~ReactiveValue() = default;

    const T& Value() const { return value_; }
    bool HasValue() const { return true; }

    void SetValue(const T& value) {
        if (value_ == value) return;
        SetValueAndForceNotify(value);
    }

    void SetValueAndForceNotify(const T& value) {
        value_ = value;
        if (!disposed_) list_.NotifyNext(value_copy());
    }

    Subscription Subscribe(Observer<T> o) {
        if (disposed_) {
            if (o.onCompleted) o.onCompleted();
            return {};
        }
        if (o.onNext) o.onNext(value_copy());
        return list_.Append(std::move(o));
    }
    Subscription Subscribe(std::function<void(const T&)> onNext, std::function<void()> onCompleted = {}) {
        return Subscribe(Observer<T>{std::move(onNext), std::move(onCompleted)});
    }

    // The stream of this value (current value first). Valid while the value lives.
    Observable<T> AsObservable() {
        return Observable<T>([this](Observer<T> o) { return Subscribe(std::move(o)); });
    }

    void Dispose() {
        if (disposed_) return;
        disposed_ = true;
        list_.DetachAll(true);
    }
    bool IsDisposed() const { return disposed_; }

private:
    // Observers receive a copy, so a handler that sets the value again does
    // not change what the rest of the walk sees.
    T value_copy() const { return value_; }

    T value_;
    ObserverList<T> list_;
    bool disposed_ = false;
};

// The platform's reactive property (written to JSON with "Value" and "HasValue").
template <class T>
class ReactiveProperty : public ReactiveValue<T> {
public:
    using ReactiveValue<T>::ReactiveValue;
};

using IntReactiveProperty = ReactiveProperty<int32_t>;
using LongReactiveProperty = ReactiveProperty<int64_t>;
using FloatReactiveProperty = ReactiveProperty<float>;
using BoolReactiveProperty = ReactiveProperty<bool>;
// A string property may hold null, as the player document can store it.
using StringReactiveProperty = ReactiveProperty<std::optional<std::string>>;
using DateTimeReactiveProperty = ReactiveProperty<DateTime>;

}  // namespace ag
