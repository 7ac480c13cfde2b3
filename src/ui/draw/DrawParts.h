#pragma once
// The drawing of the canvas, part by part; each part is defined next to the
// drawing of the views it shows. DrawCanvas draws one frame of the whole UI.
#include "platform/GameObject.h"

namespace ag {
class SkillTaskUIView;
class UIViewBase;
}  // namespace ag

namespace ag::draw {

void DrawCanvas(GameObject& canvas);

void DrawScreens(GameObject& canvas);   // background, top bar, lobby or skill screen, bottom menu
void DrawPopups(GameObject& canvas);    // the shown views of the stack, dimming what is below
void DrawNotices(GameObject& canvas);   // notices and the level-up banner

// The content of one popup / one skill screen, by its class; false when the
// class has no drawing (the caller shows a neutral frame).
bool DrawPopupContent(UIViewBase& view);
bool DrawSkillScreen(SkillTaskUIView& screen);

}  // namespace ag::draw
