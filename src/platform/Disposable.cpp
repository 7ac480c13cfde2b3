/*
 * Turns a callback into a subscription handle and collects such handles in a bag. Copies of a
 * handle share one target, so the run-once rule is kept in the target rather than the handle.
 */
#include "platform/Disposable.h"

namespace ag {
namespace {

class ActionDisposable final : public IDisposable {
public:
    explicit ActionDisposable(std::function<void()> action) : action_(std::move(action)) {}
    void Dispose() override {
        // Emptying action_ before the call makes a repeated or re-entrant Dispose return at once.
        if (!action_) return;
        auto action = std::move(action_);
        action_ = nullptr;
        action();
    }

private:
    std::function<void()> action_;
};

}  // namespace

Subscription Subscription::FromAction(std::function<void()> action) {
    return Subscription(std::make_shared<ActionDisposable>(std::move(action)));
}

void Subscription::Dispose() {
    if (!target_) return;
    // The local pointer keeps the target alive even if its callback destroys this handle.
    std::shared_ptr<IDisposable> target = std::move(target_);
    target_ = nullptr;
    target->Dispose();
}

void Subscription::AddTo(CompositeDisposable& bag) const { bag.Add(*this); }

void CompositeDisposable::Add(Subscription s) { items_.push_back(std::move(s)); }

void CompositeDisposable::Dispose() {
    // Disposing may add or dispose other subscriptions; work on a snapshot.
    std::vector<Subscription> items = std::move(items_);
    items_.clear();
    for (Subscription& s : items) s.Dispose();
}

}  // namespace ag
