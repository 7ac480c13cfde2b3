#include "ui/draw/DrawParts.h"

namespace ag::draw {
void DrawNotices(GameObject&) {}
}  // namespace ag::draw
