#pragma once
// Records every message of one type published on the event bus while it lives,
// so rule tests can assert on what the rules announced. Create it after the
// game was reset (a reset drops the bus's subscribers).
#include <vector>

#include "platform/Disposable.h"
#include "platform/MessageBroker.h"

namespace ag::test {

template <class T>
class MessageRecorder {
public:
    MessageRecorder()
        : subscription_(MessageBroker::Default().Receive<T>().Subscribe([this](const T& m) { messages.push_back(m); })) {}
    ~MessageRecorder() { subscription_.Dispose(); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    std::vector<T> messages;

private:
    Subscription subscription_;
};

}  // namespace ag::test
