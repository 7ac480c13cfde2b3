#include "ui/draw/DrawParts.h"

namespace ag::draw {
void DrawScreens(GameObject&) {}
}  // namespace ag::draw
