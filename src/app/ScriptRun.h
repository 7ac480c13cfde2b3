#pragma once
// Scripted play: a run of the game that plays a script's commands through
// the UI automation, frame by frame, in a window or offscreen.
#include "app/CommandLine.h"
#include "app/Script.h"

namespace ag {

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
