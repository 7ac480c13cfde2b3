/*
 * Steps one session from boot to exit status.
 */
#include "app/GameRun.h"

#include "app/GameSession.h"

namespace ag {

int RunGame(const CommandLine& options) {
    GameSession session;
    if (session.Boot(options))
        while (session.Frame()) {
        }
    // Precedes ExitCode(), because a failed last save sets it to 1.
    session.Shutdown();
    return session.ExitCode();
}

}  // namespace ag
