#pragma once
// The subscriber list shared by reactive values and subjects: a doubly linked
// list of nodes, each node being the subscription handle. Notification walks
// from the oldest node following Next. A node that is unlinked keeps its own
// Next, so a walk standing on it continues with the following subscribers, and
// nodes appended during a walk are reached by the same walk.
#include <atomic>
#include <functional>
#include <memory>

#include "platform/Disposable.h"

namespace ag {

template <class T>
struct Observer {
    std::function<void(const T&)> onNext;
    std::function<void()> onCompleted;
};

template <class T>
class IObserverLinkedList {
public:
    virtual ~IObserverLinkedList() = default;
    virtual void UnsubscribeNode(class ObserverNodeBase* node) = 0;
};

class ObserverNodeBase {
public:
    virtual ~ObserverNodeBase() = default;
};

template <class T>
class ObserverNode final : public IDisposable, public ObserverNodeBase {
public:
    explicit ObserverNode(Observer<T> o, IObserverLinkedList<T>* owner) : observer(std::move(o)), list(owner) {}

    // Takes the owner reference and clears it in one step, so a second
    // disposal (or one racing the owner's own disposal) unlinks nothing.
    void Dispose() override {
        IObserverLinkedList<T>* owner = list.exchange(nullptr);
        if (owner) owner->UnsubscribeNode(this);
    }

    const Observer<T> observer;
    std::atomic<IObserverLinkedList<T>*> list;
    std::shared_ptr<ObserverNode> Next;
    ObserverNode* Previous = nullptr;
};

template <class T>
class ObserverList final : public IObserverLinkedList<T> {
public:
    using Node = ObserverNode<T>;

    ObserverList() = default;
    ObserverList(const ObserverList&) = delete;
    ObserverList& operator=(const ObserverList&) = delete;
    // Destroying the owner silently ends every subscription: later handle
    // disposals find no owner.
    ~ObserverList() override { DetachAll(false); }

    Subscription Append(Observer<T> observer) {
        auto node = std::make_shared<Node>(std::move(observer), this);
        if (!root_) {
            root_ = node;
            last_ = node.get();
        } else {
            node->Previous = last_;
            last_->Next = node;
            last_ = node.get();
        }
        return Subscription(node);
    }

    void UnsubscribeNode(ObserverNodeBase* base) override {
        Node* node = static_cast<Node*>(base);
        std::shared_ptr<Node> keep = node->Previous ? node->Previous->Next : root_;
        if (root_.get() == node) root_ = node->Next;
        if (last_ == node) last_ = node->Previous;
        if (node->Previous) node->Previous->Next = node->Next;
        if (node->Next) node->Next->Previous = node->Previous;
        node->Previous = nullptr;
    }

    void NotifyNext(const T& value) {
        std::shared_ptr<Node> node = root_;
        while (node) {
            if (node->observer.onNext) node->observer.onNext(value);
            node = node->Next;
        }
    }

    // Detaches the whole list, then (when `complete`) sends completion to
    // every former subscriber in order.
    void DetachAll(bool complete) {
        std::shared_ptr<Node> node = std::move(root_);
        root_ = nullptr;
        last_ = nullptr;
        while (node) {
            node->list.store(nullptr);
            if (complete && node->observer.onCompleted) node->observer.onCompleted();
            std::shared_ptr<Node> next = node->Next;
            node = std::move(next);
        }
    }

    bool IsEmpty() const { return root_ == nullptr; }

private:
    std::shared_ptr<Node> root_;
    Node* last_ = nullptr;
};

}  // namespace ag
