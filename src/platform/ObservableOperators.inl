// Operators of Observable<T> that need state or the frame clock.
#include <limits>
#include <optional>

#include "platform/FrameHooks.h"

namespace ag {

template <class T>
Observable<T> Observable<T>::Take(int count) const {
    auto source = *this;
    return Observable<T>([source, count](Observer<T> o) -> Subscription {
        if (count <= 0) {
            if (o.onCompleted) o.onCompleted();
            return {};
        }
        struct State {
            int left;
            bool done = false;
            std::weak_ptr<IDisposable> upstream;
        };
        auto st = std::make_shared<State>();
        st->left = count;
        auto finish = [st, o]() {
            if (st->done) return;
            st->done = true;
            if (o.onCompleted) o.onCompleted();
            if (auto up = st->upstream.lock()) up->Dispose();
        };
        Subscription up = source.Subscribe(
            [st, o, finish](const T& v) {
                if (st->done) return;
                if (o.onNext) o.onNext(v);
                if (--st->left <= 0) finish();
            },
            finish);
        if (st->done) {
            up.Dispose();
            return {};
        }
        st->upstream = up.Weak();
        return Subscription::FromAction([st, up]() mutable {
            st->done = true;
            up.Dispose();
        });
    });
}

template <class T>
Observable<T> Observable<T>::Skip(int count) const {
    auto source = *this;
    return Observable<T>([source, count](Observer<T> o) {
        auto seen = std::make_shared<int>(0);
        return source.Subscribe(
            [o, seen, count](const T& v) {
                if ((*seen)++ < count) return;
                if (o.onNext) o.onNext(v);
            },
            o.onCompleted);
    });
}

template <class T>
Observable<T> Observable<T>::ThrottleFirst(double seconds) const {
    auto source = *this;
    return Observable<T>([source, seconds](Observer<T> o) {
        auto quietUntil = std::make_shared<double>(-std::numeric_limits<double>::infinity());
        return source.Subscribe(
            [o, quietUntil, seconds](const T& v) {
                double now = frame::Now();
                if (now < *quietUntil) return;
                if (seconds > 0) *quietUntil = now + seconds;
                if (o.onNext) o.onNext(v);
            },
            o.onCompleted);
    });
}

template <class T>
Observable<T> Observable<T>::BatchFrame() const {
    auto source = *this;
    return Observable<T>([source](Observer<T> o) {
        struct State {
            std::optional<T> latest;
            bool pending = false;
            bool disposed = false;
        };
        auto st = std::make_shared<State>();
        Subscription up = source.Subscribe(
            [o, st](const T& v) {
                st->latest = v;
                if (st->pending) return;
                st->pending = true;
                frame::AtEndOfFrame([o, st]() {
                    st->pending = false;
                    if (st->disposed || !st->latest) return;
                    T value = std::move(*st->latest);
                    st->latest.reset();
                    if (o.onNext) o.onNext(value);
                });
            },
            o.onCompleted);
        return Subscription::FromAction([st, up]() mutable {
            st->disposed = true;
            up.Dispose();
        });
    });
}

}  // namespace ag
