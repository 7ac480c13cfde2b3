#pragma once
// The drawing of the canvas, part by part; each part is defined next to the
// drawing of the views it shows. DrawCanvas draws one frame of the whole UI.
#include "platform/GameObject.h"

namespace ag::draw {

void DrawCanvas(GameObject& canvas);

void DrawScreens(GameObject& canvas);   // background, top bar, lobby or skill screen, bottom menu
void DrawPopups(GameObject& canvas);    // the shown views of the stack, dimming what is below
void DrawNotices(GameObject& canvas);   // notices and the level-up banner

}  // namespace ag::draw
