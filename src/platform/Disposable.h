#pragma once
// Disposable subscription handles and the bag that ties them to an owner's
// lifetime. A handle may be copied; all copies refer to the same subscription,
// and disposing any of them (any number of times) ends it once.
#include <functional>
#include <memory>
#include <vector>

namespace ag {

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

class CompositeDisposable;

class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<IDisposable> target) : target_(std::move(target)) {}

    // A subscription that runs `action` once when disposed.
    static Subscription FromAction(std::function<void()> action);

    void Dispose();
    bool IsEmpty() const { return target_ == nullptr; }
    // A reference that does not keep the subscription alive, for operators
    // whose own state must not own the upstream subscription.
    std::weak_ptr<IDisposable> Weak() const { return target_; }
    // Adds the handle to `bag`, which disposes it with its owner.
    void AddTo(CompositeDisposable& bag) const;

private:
    std::shared_ptr<IDisposable> target_;
};

// Owns subscriptions and disposes them all on Dispose() or destruction.
class CompositeDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;
    ~CompositeDisposable() { Dispose(); }

    void Add(Subscription s);
    // Disposes every held subscription; later additions are kept again.
    void Dispose();
    std::size_t Count() const { return items_.size(); }

private:
    std::vector<Subscription> items_;
};

}  // namespace ag
