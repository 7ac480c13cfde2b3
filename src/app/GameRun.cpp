#include "app/GameRun.h"

#include "app/GameSession.h"
#include "debug/SROptions.h"
#include "core/GameManager.h"
#include "core/SceneTitle.h"
#include "core/persistence/SaveBackups.h"
#include "platform/Log.h"
#include "tasks/TaskManager.h"
#include "ui/UICanvas.h"

namespace ag {

void RegisterLobbyScene() {
    SROptions::OnStartup();
    SceneLoad::RegisterScene("SceneLobby", [] {
        GameManager::CreateRoot();
        PlatformLog::Info("SceneLobby: root created, managers initialized");
        // The document as loaded, before the catch-up on the time away changes it.
        SaveBackups::KeepStored("offline");
        // The lobby's views ask for the managers whose values they show; the
        // task manager is among the first, and creating it catches up on the
        // time away (its offline reward view needs the canvas).
        UICanvas::Build();
        TaskManager::Instance();
    });
}

int RunGame(const CommandLine& options) {
    GameSession session;
    if (session.Boot(options))
        while (session.Frame()) {
        }
    session.Shutdown();
    return session.ExitCode();
}

}  // namespace ag
