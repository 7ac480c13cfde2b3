#include "ui/draw/TitleDraw.h"

#include <imgui.h>

#include "ui/draw/TextureCache.h"
#include "ui/draw/UiDraw.h"

namespace ag::draw {

void DrawTitle() {
    // The logo's picture is four times as wide as it is high.
    const ImVec2 size(kCanvasWidth * 0.7f, kCanvasWidth * 0.7f / 4.0f);
    const ImVec2 origin = CurrentCanvasLayout().origin;
    MoveTo(origin, (kCanvasWidth - size.x) / 2.0f, (CanvasHeight() - size.y) / 2.0f);
    Image(TextureCache::Instance().Fixed("logo"), Px(size));
    RecordWidget("title.logo");
}

}  // namespace ag::draw
