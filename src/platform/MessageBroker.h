#pragma once
// The event bus: publish a message record and every current subscriber of its
// type receives it at once, in subscription order. A handler that publishes in
// turn delivers its message before the outer publish returns. A message
// published while nobody listens is dropped.
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "platform/Observable.h"

namespace ag {

class MessageBroker {
public:
    static MessageBroker& Default();

    template <class T>
    void Publish(const T& message) {
        auto it = subjects_.find(std::type_index(typeid(T)));
        if (it == subjects_.end()) return;
        // Keep the subject alive even if a handler resets the broker.
        std::shared_ptr<void> keep = it->second;
        static_cast<Subject<T>*>(keep.get())->OnNext(message);
    }

    template <class T>
    Observable<T> Receive() {
        return Observable<T>([this](Observer<T> o) { return SubjectOf<T>().Subscribe(std::move(o)); });
    }

    // Drops every subscription (tests start from a silent bus).
    void Reset() { subjects_.clear(); }

private:
    template <class T>
    Subject<T>& SubjectOf() {
        auto key = std::type_index(typeid(T));
        auto it = subjects_.find(key);
        if (it == subjects_.end()) it = subjects_.emplace(key, std::make_shared<Subject<T>>()).first;
        return *static_cast<Subject<T>*>(it->second.get());
    }

    std::unordered_map<std::type_index, std::shared_ptr<void>> subjects_;
};

}  // namespace ag
