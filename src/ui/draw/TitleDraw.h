#pragma once
// The title step's picture: our logo in the middle of the canvas, drawn from
// the first frame until the lobby's canvas exists.
namespace ag::draw {

// Draws the logo into the canvas window and records it as "title.logo".
void DrawTitle();

}  // namespace ag::draw
