#pragma once
// The developer panel: a Dear ImGui window over the game that edits the
// developer options (debug/SROptions.h) and presses their actions. F12
// toggles it; `--developer` opens it at start. It exists in every build.
namespace ag::draw::DeveloperPanel {

void Toggle();
void SetOpen(bool open);
bool IsOpen();
// Draws the panel when open (called at the end of the canvas's frame).
void Draw();

}  // namespace ag::draw::DeveloperPanel
