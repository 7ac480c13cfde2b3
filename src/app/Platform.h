#pragma once
// What the desktop and the page do differently, as one set of factories: the
// session asks them for its window, its sound device, its store and a place
// to show a start failure, and never names a platform itself. Each platform's
// folder defines NativePlatform() (app/desktop: SDL2 and a file; app/web:
// the page's canvas, Web Audio and IndexedDB); tests may hand a session
// their own parts.
#include <functional>
#include <memory>
#include <string>

namespace ag {

class GameWindow;
class IAudioBackend;
class IKeyValueStore;

struct PlatformParts {
    // A closed window for the session to open.
    std::function<std::unique_ptr<GameWindow>()> window;
    // The sound device that comes with an open window; null: silence.
    std::function<std::shared_ptr<IAudioBackend>()> audio;
    // The player's store at `path`; throws KeyValueStoreError as
    // SqliteKeyValueStore does.
    std::function<std::shared_ptr<IKeyValueStore>(const std::string& path)> store;
    // Shows a start failure to a player who sees no terminal.
    std::function<void(const std::string& line)> failureDialog;
    // The platform tells the player itself of a store file moved aside (the
    // page's notice); elsewhere the game does once the lobby shows.
    bool tellsOfStoreKeptAside = false;
};

// The parts of the platform this program was built for.
const PlatformParts& NativePlatform();

}  // namespace ag
