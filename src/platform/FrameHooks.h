#pragma once
// The two facts about frames that stream operators need, kept apart from the
// scheduler so that streams do not depend on it.
#include <functional>

namespace ag::frame {

// Seconds of frame time since the scheduler started (or was reset).
double Now();
// Runs `fn` once at the end of the current frame (or of the next frame when
// called while the end of a frame is being processed).
void AtEndOfFrame(std::function<void()> fn);

}  // namespace ag::frame
