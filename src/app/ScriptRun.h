#pragma once
// Scripted play: a run of the game that plays a script's commands through
// the UI automation, frame by frame, in a window or offscreen.
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/Script.h"

namespace ag {

class GameSession;

// How playing a script in a session ended.
struct ScriptPlay {
    int status = 0;     // 0, or 1 after a failing line or a run that ended first (its line is printed)
    bool quit = false;  // the script ended with `quit`
    std::string failure;  // with status 1: the line "FILE:LINE: ..." that was printed
};

// Plays a script in a booted session through the UI automation (switched on
// here), one step at a time: each Step plays commands until one needs a
// frame, steps that one frame of the session and returns true; false once
// the script is done (Result() tells how). The page calls Step once per
// animation frame; PlayScript loops over it.
class ScriptPlayer {
public:
    ScriptPlayer(GameSession& session, Script script);
    ~ScriptPlayer();
    ScriptPlayer(const ScriptPlayer&) = delete;
    ScriptPlayer& operator=(const ScriptPlayer&) = delete;

    bool Step();
    const ScriptPlay& Result() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

// Plays `script` in a booted session through the UI automation (switched
// on here), frame by frame; tests play scripts in-process with it.
ScriptPlay PlayScript(GameSession& session, const Script& script);

// Loads `options.script`; a script that cannot be read or is malformed is
// refused with one line and status 2 before the game starts. Else plays it.
int RunScriptFile(const CommandLine& options);

// Boots a session with `options` and plays `script`. A failing expectation,
// wait-for, click or screenshot prints "FILE:LINE: ..." and ends the run
// with status 1 (the game is saved as at any quit). After the last command
// (or `quit`) an offscreen run ends; a window stays open for the player.
// With `options.listWidgets` the ids drawn in the last frame are printed at
// the end, sorted, one a line.
int RunScript(const CommandLine& options, const Script& script);

}  // namespace ag
