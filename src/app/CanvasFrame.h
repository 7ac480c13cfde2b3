#pragma once
// The parts of a drawn frame that the desktop window (SDL2) and the page's
// window (GLFW) share: the canvas as one ImGui window at the current canvas
// layout over the ground colour, its rendering with OpenGL, and the frame's
// pixels as a PNG file.
#include <functional>
#include <string>

namespace ag {

// From ImGui::NewFrame to ImGui::Render: call after the backends' NewFrame.
void BuildCanvasFrame(const std::function<void()>& content);
// Clears the drawable to the ground colour and renders ImGui's draw data.
void RenderCanvasFrame(int pixelWidth, int pixelHeight);
// Writes the drawable's pixels (opaque, top row first) as a PNG; false, with
// a log line, when the file cannot be written.
bool WriteFramePng(int pixelWidth, int pixelHeight, const std::string& path);

}  // namespace ag
