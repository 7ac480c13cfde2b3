#pragma once
// The parts of a drawn frame that the desktop window (SDL2) and the page's
// window (GLFW) share: the canvas as one ImGui window at the current canvas
// layout over the ground colour, its rendering with OpenGL, and the frame's
// pixels as a PNG file.
#include <functional>
#include <string>

namespace ag {

class CanvasRenderer;

// The fonts a window has built: the pixels per ImGui unit they were rasterized
// for (0: none yet) and the font file.
struct CanvasFonts {
    float scale = 0.0f;
    std::string file;
};

// Lays the canvas out in a window `width` x `height` ImGui units, with
// `unitsPerPoint` of them to a point (the theme follows a new scale) and keeps
// its fonts rasterized at screen pixels: the
// canvas scale times `density` (screen pixels per ImGui unit) times the
// player's `textScale`. They are rebuilt (and uploaded by `renderer`) only
// on a real change of that scale or of the language's face, and always drawn
// at the canvas scale times `textScale`.
void UpdateCanvasLayoutAndFonts(float width, float height, float unitsPerPoint, float density, float textScale,
                                CanvasFonts& fonts, CanvasRenderer& renderer);

// From ImGui::NewFrame to ImGui::Render: call after the backends' NewFrame.
void BuildCanvasFrame(const std::function<void()>& content);
// Renders ImGui's draw data over the ground colour: only what changed since
// the last frame unless `full`.
void RenderCanvasFrame(CanvasRenderer& renderer, int pixelWidth, int pixelHeight, bool full);
// Writes the last rendered frame's pixels (opaque, top row first) as a PNG; false, with
// a log line, when the file cannot be written.
bool WriteFramePng(int pixelWidth, int pixelHeight, const std::string& path);

}  // namespace ag
