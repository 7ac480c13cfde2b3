#include "ui/draw/DrawParts.h"

namespace ag::draw {
void DrawPopups(GameObject&) {}
}  // namespace ag::draw
