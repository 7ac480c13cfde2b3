#pragma once
// One run of the game: prepares the data folder, the log and the store, boots
// through the title step, steps frames until the run ends, then shuts down in
// order (quit notice, root destroyed: the document is saved).
#include "app/CommandLine.h"

namespace ag {

int RunGame(const CommandLine& options);

}  // namespace ag
