// A one-entry shop shortcut: a rounded button with the entry's picture and
// name, and on its right the held count beside the currency's picture.
#include <algorithm>

#include "ui/draw/UiDraw.h"
#include "ui/draw/WidgetsDraw.h"
#include "ui/views/shop/UIItemSimpleShop.h"

namespace ag::draw {

void DrawSimpleShop(UIItemSimpleShop& shop, float width, float height) {
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    Button(shop._btnPurchase, "", Px(ImVec2(width, height)));
    const float picture = height - 14.0f;
    MoveTo(origin, 8.0f, 7.0f);
    Image(shop._imageItem, Px(ImVec2(picture, picture)));

    // The name, and under it the count held of what the entry gives; the
    // currency's picture on the right.
    float right = width - 10.0f;
    if (shop.currencyShown) {
        right -= 24.0f;
        MoveTo(origin, right, (height - 24.0f) * 0.5f);
        Image(shop._imageCurrency, Px(ImVec2(24.0f, 24.0f)));
        right -= 6.0f;
    }
    const float left = picture + 16.0f;
    PushFont(FontSize::Small);
    const float line = ImGui::GetTextLineHeight() / Scale();
    MoveTo(origin, left, shop.countShown ? height * 0.5f - line : (height - line) * 0.5f);
    ClippedText(shop._textName.text, std::max(0.0f, right - left), theme::Text);
    if (shop.countShown) {
        MoveTo(origin, left, height * 0.5f);
        ClippedText("x" + shop._textCount.text, std::max(0.0f, right - left), theme::TextDim);
    }
    PopFont();
    ImGui::SetCursorScreenPos(origin);
    ImGui::Dummy(Px(ImVec2(width, height)));
}

}  // namespace ag::draw
