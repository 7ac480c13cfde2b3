#include "ui/draw/DrawParts.h"

namespace ag::draw {

void DrawCanvas(GameObject& canvas) {
    DrawScreens(canvas);
    DrawPopups(canvas);
    DrawNotices(canvas);
}

}  // namespace ag::draw
