// Which drawing shows which popup and which skill screen. A view class gets
// one line here when its drawing exists.
#include "ui/draw/DrawParts.h"

namespace ag::draw {

bool DrawPopupContent(UIViewBase&) { return false; }

bool DrawSkillScreen(SkillTaskUIView&) { return false; }

}  // namespace ag::draw
