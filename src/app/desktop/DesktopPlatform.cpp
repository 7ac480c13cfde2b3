// The desktop's parts: an SDL2 window, SDL2_mixer's sound, the store as a
// file and SDL's message box for a failed start.
#include <SDL.h>

#include "app/GameWindow.h"
#include "app/Platform.h"
#include "audio/backend/SdlMixerBackend.h"
#include "platform/KeyValueStore.h"

namespace ag {

const PlatformParts& NativePlatform() {
    static const PlatformParts parts{
        [] { return std::make_unique<GameWindow>(); },
        []() -> std::shared_ptr<IAudioBackend> { return SdlMixerBackend::Open(); },
        [](const std::string& path) -> std::shared_ptr<IKeyValueStore> {
            return std::make_shared<SqliteKeyValueStore>(path);
        },
        [](const std::string& line) { SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Ashgrove", line.c_str(), nullptr); },
    };
    return parts;
}

}  // namespace ag
