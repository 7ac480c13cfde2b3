#pragma once
// The save actions of the command line: export, import, list and restore
// the player document and its backups in the store of the data folder,
// without playing. A folder in use by a running game is refused (that game
// would write its own document at its next save).
#include "app/CommandLine.h"

namespace ag {

// Runs the one save action `options` names. Prints one line for a refusal
// and returns 1; 0 on success.
int RunSaveAction(const CommandLine& options);

}  // namespace ag
