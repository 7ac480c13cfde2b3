#pragma once
// The page's frame loop (WebMain) runs a frame only when one is due; input
// and the page's own events wake it for a frame at the next animation frame.
namespace ag::web {

void WakeFrameLoop();

}  // namespace ag::web
