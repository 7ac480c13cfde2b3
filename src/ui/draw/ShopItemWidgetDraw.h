#pragma once
// The owned tool of a gathering skill (UITextShopItem) as a chip at the
// cursor: the tool's picture and its text.
#include "ui/draw/UiDraw.h"

namespace ag {
class UITextShopItem;
}

namespace ag::draw {

// A chip `height` logical units high, at most `maxWidth` wide (the text is cut to fit).
void WidgetTextShopItem(const UITextShopItem& widget, float height = 32.0f, float maxWidth = 300.0f);

}  // namespace ag::draw
