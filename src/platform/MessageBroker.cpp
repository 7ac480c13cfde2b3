/*
 * Provides the one default broker, created on first use.
 */
#include "platform/MessageBroker.h"

namespace ag {

MessageBroker& MessageBroker::Default() {
    static MessageBroker broker;
    return broker;
}

}  // namespace ag
