#pragma once
// A small push-stream facility: an Observable is a recipe for subscribing;
// operators build new recipes around it. Everything runs on the main thread.
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/Disposable.h"
#include "platform/ObserverList.h"

namespace ag {

// The payload of streams that carry no value.
struct Unit {
    bool operator==(const Unit&) const = default;
};

template <class T>
class Observable {
public:
    using SubscribeFn = std::function<Subscription(Observer<T>)>;

    Observable() = default;
    explicit Observable(SubscribeFn fn) : subscribe_(std::move(fn)) {}

    Subscription Subscribe(Observer<T> observer) const {
        if (!subscribe_) return {};
        return subscribe_(std::move(observer));
    }
    Subscription Subscribe(std::function<void(const T&)> onNext, std::function<void()> onCompleted = {}) const {
        return Subscribe(Observer<T>{std::move(onNext), std::move(onCompleted)});
    }

    Observable<T> Where(std::function<bool(const T&)> predicate) const {
        auto source = *this;
        return Observable<T>([source, predicate](Observer<T> o) {
            return source.Subscribe(
                [o, predicate](const T& v) {
                    if (predicate(v) && o.onNext) o.onNext(v);
                },
                o.onCompleted);
        });
    }

    template <class F, class U = std::decay_t<std::invoke_result_t<F, const T&>>>
    Observable<U> Select(F fn) const {
        auto source = *this;
        return Observable<U>([source, fn](Observer<U> o) {
            return source.Subscribe(
                [o, fn](const T& v) {
                    if (o.onNext) o.onNext(fn(v));
                },
                o.onCompleted);
        });
    }

    Observable<Unit> AsUnit() const {
        return Select([](const T&) { return Unit{}; });
    }

    // Passes values while `count` have not yet passed, then completes and
    // ends the upstream subscription.
    Observable<T> Take(int count) const;
    // Drops the first `count` values.
    Observable<T> Skip(int count) const;
    // A passing value starts a quiet period of `seconds` of frame time in
    // which further values are dropped (the first value wins).
    Observable<T> ThrottleFirst(double seconds) const;
    // Delivers at most once per frame, at the end of the frame, the latest
    // value received in that frame.
    Observable<T> BatchFrame() const;

private:
    SubscribeFn subscribe_;
};

template <class T>
Observable<T> Merge(Observable<T> a, Observable<T> b) {
    return Observable<T>([a, b](Observer<T> o) {
        // Completion of the merge comes when both sources completed.
        auto remaining = std::make_shared<int>(2);
        auto onCompleted = [o, remaining]() {
            if (--*remaining == 0 && o.onCompleted) o.onCompleted();
        };
        Subscription sa = a.Subscribe(o.onNext, onCompleted);
        Subscription sb = b.Subscribe(o.onNext, onCompleted);
        return Subscription::FromAction([sa, sb]() mutable {
            sa.Dispose();
            sb.Dispose();
        });
    });
}

// A hot stream: OnNext delivers to the current subscribers in subscription order.
template <class T>
class Subject {
public:
    Subject() = default;
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    void OnNext(const T& value) {
        if (!completed_) list_.NotifyNext(value);
    }
    void OnCompleted() {
        if (completed_) return;
        completed_ = true;
        list_.DetachAll(true);
    }
    Subscription Subscribe(Observer<T> o) {
        if (completed_) {
            if (o.onCompleted) o.onCompleted();
            return {};
        }
        return list_.Append(std::move(o));
    }
    Subscription Subscribe(std::function<void(const T&)> onNext, std::function<void()> onCompleted = {}) {
        return Subscribe(Observer<T>{std::move(onNext), std::move(onCompleted)});
    }
    // The stream stays valid only while the subject lives; subscriptions end
    // silently when it is destroyed.
    Observable<T> AsObservable() {
        return Observable<T>([this](Observer<T> o) { return Subscribe(std::move(o)); });
    }
    bool HasObservers() const { return !list_.IsEmpty(); }

private:
    ObserverList<T> list_;
    bool completed_ = false;
};

}  // namespace ag

#include "platform/ObservableOperators.inl"
