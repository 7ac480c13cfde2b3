#pragma once
// When the picture next changes by itself. What moves without input (a bar
// filling with time) tells, as it is drawn, when its pixels next change; the
// window draws its next frame then, so a bar that moves less than a pixel
// between two frames costs no frame. Times are seconds of frame time.
#include <cstdint>

namespace ag::draw::motion {

// Starts the report of a frame built at `time`.
void BeginFrame(double time);
// The picture changes `seconds` after the frame's time.
void ChangeIn(double seconds);
// When the last frame's picture next changes by itself, in seconds after its
// time; infinity when nothing moves by itself.
double NextChangeIn();

// A bar `key` (the same from frame to frame) `pixels` wide, filled to
// `fraction` in this frame. From its fill in the frame before it tells when
// it fills its next pixel: a new bar on its way or one that started again is
// drawn again soon (its pace is learnt from that frame), one that stands
// still not at all.
void TrackBar(std::uint64_t key, float fraction, float pixels);

}  // namespace ag::draw::motion
