// The page's parts: the canvas's window, Web Audio, the store's file written
// back to IndexedDB after each flush, and the page's failure box.
#include "app/GameWindow.h"
#include "app/Platform.h"
#include "app/web/WebAudioBackend.h"
#include "app/web/WebStore.h"
#include "platform/KeyValueStore.h"

namespace ag {

const PlatformParts& NativePlatform() {
    static const PlatformParts parts{
        [] { return std::make_unique<GameWindow>(); },
        []() -> std::shared_ptr<IAudioBackend> { return web::WebAudioBackend::Open(); },
        [](const std::string& path) -> std::shared_ptr<IKeyValueStore> {
            // The file lives in memory until it is written back to the
            // page's persistent storage after each flush, whole: the
            // rollback journal keeps that copy to the file's own kilobytes.
            return std::make_shared<web::PersistingStore>(
                std::make_shared<SqliteKeyValueStore>(path, 5000, SqliteKeyValueStore::Journal::Rollback));
        },
        [](const std::string& line) { web::ShowFailure(line); },
        true,
    };
    return parts;
}

}  // namespace ag
