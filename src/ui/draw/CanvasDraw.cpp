#include "ui/draw/DeveloperPanel.h"
#include "ui/draw/DrawParts.h"

namespace ag::draw {

void DrawCanvas(GameObject& canvas) {
    // A popup dims the whole game under it, the notices' band included.
    DrawScreens(canvas);
    DrawNotices(canvas);
    DrawPopups(canvas);
    DeveloperPanel::Draw();
}

}  // namespace ag::draw
