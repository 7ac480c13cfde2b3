/*
 * Holds the one process-wide Application, built on the first Instance call.
 */
#include "platform/Application.h"

namespace ag {

Application& Application::Instance() {
    static Application app;
    return app;
}

}  // namespace ag
