#pragma once
// The sound display of the screen chrome: the spectrum as a row of bars.

namespace ag {
class AudioVisualizer;
}

namespace ag::draw {

// Draws the shared display at the cursor, `width` x `height` logical units,
// and moves the cursor past it like any item. The first call in a frame
// steps the display by the frame's time (its analysis of the device's output
// and the bars' smoothing); later calls in the same frame only draw.
void AudioVisualizerBars(float width, float height);

// Draws the bars of `visualizer` into the rectangle without stepping it.
void DrawAudioVisualizer(const AudioVisualizer& visualizer, float width, float height);

}  // namespace ag::draw
