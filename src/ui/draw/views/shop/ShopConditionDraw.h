#pragma once
// A shop requirement as a rounded chip: its picture and its text, green when
// met, red when not. Shared by the shop's rows and the purchase popup.
#include "ui/draw/UiDraw.h"

namespace ag {
class UIItemShopCondition;
}

namespace ag::draw {

// The chip's width in logical units.
float ShopConditionWidth(const UIItemShopCondition& condition);
// The chip at the cursor, `height` logical units high.
void DrawShopCondition(const UIItemShopCondition& condition, float height);

}  // namespace ag::draw
