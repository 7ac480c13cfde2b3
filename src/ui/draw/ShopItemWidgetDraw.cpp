/*
 * Draws a rounded chip that grows with its text up to a limit, then reserves its box in the
 * layout; measuring and drawing share one pushed font.
 */
#include "ui/draw/ShopItemWidgetDraw.h"

#include <algorithm>

#include "ui/widgets/UITextShopItem.h"

namespace ag::draw {

void WidgetTextShopItem(const UITextShopItem& widget, float height, float maxWidth) {
    const float picture = height - 6.0f;
    PushFont(FontSize::Small);
    const float text = ImGui::CalcTextSize(widget._text.text.c_str()).x / Scale();
    // The 22 is 14 before the text and 8 after it. ClippedText gets 2 units more than the text
    // needs, so only the limit causes a cut.
    const float width = std::min(maxWidth, picture + text + 22.0f);
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    ImDrawList* dl = ImGui::GetWindowDrawList();
    dl->AddRectFilled(origin, At(origin, width, height), theme::Panel, Px(height * 0.5f));
    dl->AddRect(origin, At(origin, width, height), theme::PanelBorder, Px(height * 0.5f), 0, Px(1.0f));
    MoveTo(origin, 8.0f, 3.0f);
    Image(widget._image, Px(ImVec2(picture, picture)));
    MoveTo(origin, picture + 14.0f, (height - ImGui::GetTextLineHeight() / Scale()) * 0.5f);
    ClippedText(widget._text.text, width - picture - 20.0f, theme::Text);
    PopFont();
    ImGui::SetCursorScreenPos(origin);
    ImGui::Dummy(Px(ImVec2(width, height)));
}

}  // namespace ag::draw
