#pragma once
// Stream operations the game's views and managers share.
#include <optional>

#include "audio/SoundManager.h"
#include "platform/Observable.h"
#include "platform/UIElements.h"
#include "platform/ReactiveCollection.h"
#include "platform/ReactiveDictionary.h"

namespace ag::StreamExtensions {

inline Observable<bool> WhereTrue(Observable<bool> source) {
    return source.Where([](const bool& v) { return v; });
}

inline Observable<bool> WhereFalse(Observable<bool> source) {
    return source.Where([](const bool& v) { return !v; });
}

template <class T>
Observable<T> WhereNotNull(Observable<std::optional<T>> source) {
    return source.Where([](const std::optional<T>& v) { return v.has_value(); })
        .Select([](const std::optional<T>& v) { return *v; });
}

template <class T>
Observable<T*> WhereNotNull(Observable<T*> source) {
    return source.Where([](T* const& v) { return v != nullptr; });
}

// One notice, carrying the collection, at the end of every frame in which it
// had an add, move, replace, reset or count change. With notifyCurrent the
// current count counts as a change at subscription.
template <class T>
Observable<ReactiveCollection<T>*> ObserveChange(ReactiveCollection<T>& collection, bool notifyCurrent) {
    ReactiveCollection<T>* c = &collection;
    return Observable<ReactiveCollection<T>*>([c, notifyCurrent](Observer<ReactiveCollection<T>*> o) {
        Observable<Unit> changes = Merge(
            Merge(c->ObserveAdd().AsUnit(), c->ObserveMove().AsUnit()),
            Merge(Merge(c->ObserveReplace().AsUnit(), c->ObserveReset()), c->ObserveCountChanged().AsUnit()));
        if (notifyCurrent) {
            Observable<Unit> now([](Observer<Unit> first) {
                if (first.onNext) first.onNext(Unit{});
                return Subscription{};
            });
            changes = Merge(now, changes);
        }
        return changes.BatchFrame().Subscribe([o, c](const Unit&) {
            if (o.onNext) o.onNext(c);
        });
    });
}

// One notice at the end of every frame in which the dictionary had an add,
// replace, reset or count change; notifyCurrent as above.
template <class K, class V>
Observable<Unit> ObserveChange(ReactiveDictionary<K, V>& dictionary, bool notifyCurrent) {
    ReactiveDictionary<K, V>* d = &dictionary;
    return Observable<Unit>([d, notifyCurrent](Observer<Unit> o) {
        Observable<Unit> changes = Merge(Merge(d->ObserveAdd().AsUnit(), d->ObserveReplace().AsUnit()),
                                         Merge(d->ObserveReset(), d->ObserveCountChanged().AsUnit()));
        if (notifyCurrent) {
            Observable<Unit> now([](Observer<Unit> first) {
                if (first.onNext) first.onNext(Unit{});
                return Subscription{};
            });
            changes = Merge(now, changes);
        }
        return changes.BatchFrame().Subscribe(o);
    });
}

// The clicks of `button`. Every click plays the button sound (when the sound
// manager exists; a click never creates it), also one that is then dropped;
// with a quiet period, a click that passes drops the clicks of the next
// `throttleFirstSecond` seconds (frame clock).
inline Observable<Unit> OnClickSoundAsObservable(UIButton& button, double throttleFirstSecond = 0.25) {
    Observable<Unit> clicks = button.OnClick().Select([](const Unit& u) {
        if (SoundManager* sound = SoundManager::Existing()) sound->PlaySfx(SFX::button_click);
        return u;
    });
    return throttleFirstSecond != 0 ? clicks.ThrottleFirst(throttleFirstSecond) : clicks;
}

// Sets the slider's value to every number of `source`.
template <class T>
Subscription SubscribeToSlider(Observable<T> source, UISlider& slider) {
    UISlider* s = &slider;
    return source.Subscribe([s](const T& v) { s->SetValue(static_cast<float>(v)); });
}

}  // namespace ag::StreamExtensions
