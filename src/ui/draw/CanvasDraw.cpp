/*
 * Draws one frame back to front: screens, popups, notices, then the developer panel.
 */
#include "ui/draw/DeveloperPanel.h"
#include "ui/draw/DrawParts.h"

namespace ag::draw {

void DrawCanvas(GameObject& canvas) {
    DrawScreens(canvas);
    DrawPopups(canvas);
    DrawNotices(canvas);
    DeveloperPanel::Draw();
}

}  // namespace ag::draw
