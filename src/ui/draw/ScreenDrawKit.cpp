/*
 * Draws icons out of triangles, circles and rectangles, and builds clickable buttons from them at
 * ImGui's cursor. The three button functions share one path: a hidden button returns false at
 * once, then the frame and its content are painted, the cursor goes back to the corner, and
 * ClickArea covers the box and gives the result. DrawGlyph works in pixels around a centre, while
 * the buttons take logical units and convert them with Px. Text is measured with the font in
 * force, so a caller pushes its font before the call.
 */
#include "ui/draw/ScreenDrawKit.h"

#include <algorithm>
#include <cmath>

namespace ag::draw {

ImU32 ToU32(const Color& c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }

// Each channel covers `amount` of its remaining distance to 1: 0.2 with 0.10 becomes 0.28, and a
// full channel stays as it is. Alpha is kept.
ImU32 Shade(ImU32 colour, float amount) {
    ImVec4 v = ImGui::ColorConvertU32ToFloat4(colour);
    v.x += (1.0f - v.x) * amount;
    v.y += (1.0f - v.y) * amount;
    v.z += (1.0f - v.z) * amount;
    return ImGui::ColorConvertFloat4ToU32(v);
}

void DrawGlyph(ImDrawList* dl, Glyph glyph, ImVec2 c, float size, ImU32 colour) {
    // Shapes are placed in fractions of this half size, so a glyph scales as a whole.
    const float h = size * 0.5f;
    // Below 15 pixels the stroke stops shrinking, so small glyphs keep visible lines.
    const float stroke = std::max(1.5f, size * 0.1f);
    switch (glyph) {
        case Glyph::Home:
            dl->AddTriangleFilled(ImVec2(c.x - h, c.y - h * 0.05f), ImVec2(c.x, c.y - h), ImVec2(c.x + h, c.y - h * 0.05f),
                                  colour);
            dl->AddRectFilled(ImVec2(c.x - h * 0.7f, c.y - h * 0.1f), ImVec2(c.x + h * 0.7f, c.y + h * 0.85f), colour);
            // The door is painted over the walls, not cut out, so it must come after them.
            // PanelRaised is also Frame's plain fill, which makes it look like an opening there.
            dl->AddRectFilled(ImVec2(c.x - h * 0.2f, c.y + h * 0.3f), ImVec2(c.x + h * 0.2f, c.y + h * 0.85f),
                              theme::PanelRaised);
            break;
        case Glyph::Menu:
            for (int i = -1; i <= 1; ++i)
                dl->AddRectFilled(ImVec2(c.x - h, c.y + i * h * 0.6f - stroke * 0.5f),
                                  ImVec2(c.x + h, c.y + i * h * 0.6f + stroke * 0.5f), colour, stroke * 0.5f);
            break;
        case Glyph::MusicOn:
        case Glyph::MusicOff:
            dl->AddCircleFilled(ImVec2(c.x - h * 0.35f, c.y + h * 0.55f), h * 0.3f, colour);
            dl->AddRectFilled(ImVec2(c.x - h * 0.1f, c.y - h * 0.85f), ImVec2(c.x - h * 0.1f + stroke, c.y + h * 0.55f),
                              colour);
            dl->AddTriangleFilled(ImVec2(c.x - h * 0.1f, c.y - h * 0.85f), ImVec2(c.x + h * 0.6f, c.y - h * 0.45f),
                                  ImVec2(c.x - h * 0.1f, c.y - h * 0.2f), colour);
            // The slash goes over the finished note and keeps its own colour whatever `colour` is.
            if (glyph == Glyph::MusicOff)
                dl->AddLine(ImVec2(c.x - h, c.y - h), ImVec2(c.x + h, c.y + h), theme::Bad, stroke);
            break;
        case Glyph::Star: {
            ImVec2 points[10];
            for (int i = 0; i < 10; ++i) {
                // Even points are the tips, odd ones the notches between them.
                const float r = i % 2 == 0 ? h : h * 0.45f;
                // The first angle is minus a quarter turn, which points up because y grows
                // downwards; each step is 36 degrees.
                const float a = -1.5707964f + static_cast<float>(i) * 0.62831855f;
                points[i] = ImVec2(c.x + std::cos(a) * r, c.y + std::sin(a) * r);
            }
            // A star is concave, so it is filled as ten triangles around the centre, five in each
            // loop. The modulo joins point 9 back to point 0.
            for (int i = 0; i < 10; i += 2)
                dl->AddTriangleFilled(c, points[i], points[(i + 1) % 10], colour);
            for (int i = 1; i < 10; i += 2)
                dl->AddTriangleFilled(c, points[i], points[(i + 1) % 10], colour);
            break;
        }
        case Glyph::List:
            for (int i = -1; i <= 1; ++i) {
                const float y = c.y + i * h * 0.6f;
                dl->AddCircleFilled(ImVec2(c.x - h * 0.8f, y), stroke * 0.8f, colour);
                dl->AddRectFilled(ImVec2(c.x - h * 0.45f, y - stroke * 0.5f), ImVec2(c.x + h, y + stroke * 0.5f), colour);
            }
            break;
        case Glyph::Drop:
            dl->AddCircleFilled(ImVec2(c.x, c.y + h * 0.3f), h * 0.6f, colour, 24);
            // At the height of the triangle's base the circle is about 0.57h wide to each side, so
            // the corners at 0.55h lie inside it and the outline has no step.
            dl->AddTriangleFilled(ImVec2(c.x - h * 0.55f, c.y + h * 0.1f), ImVec2(c.x, c.y - h),
                                  ImVec2(c.x + h * 0.55f, c.y + h * 0.1f), colour);
            break;
        case Glyph::Flag:
            dl->AddRectFilled(ImVec2(c.x - h * 0.7f, c.y - h), ImVec2(c.x - h * 0.7f + stroke, c.y + h), colour);
            dl->AddTriangleFilled(ImVec2(c.x - h * 0.6f, c.y - h), ImVec2(c.x + h * 0.8f, c.y - h * 0.5f),
                                  ImVec2(c.x - h * 0.6f, c.y), colour);
            break;
        case Glyph::Lock:
            dl->AddRectFilled(ImVec2(c.x - h * 0.7f, c.y - h * 0.1f), ImVec2(c.x + h * 0.7f, c.y + h * 0.8f), colour,
                              h * 0.15f);
            // With y downwards, the angles from pi to two pi run over the top, so the arc stands
            // on the upper edge of the body.
            dl->PathArcTo(ImVec2(c.x, c.y - h * 0.1f), h * 0.45f, 3.14159f, 6.28318f, 16);
            dl->PathStroke(colour, 0, stroke);
            dl->AddCircleFilled(ImVec2(c.x, c.y + h * 0.3f), stroke * 0.7f, theme::Ground);
            break;
    }
}

namespace {
// A rounded frame behind a button of `size` pixels at `min`.
void Frame(ImVec2 min, ImVec2 size, bool highlight, bool dim) {
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const ImVec2 max(min.x + size.x, min.y + size.y);
    // Capped at half the height, so a low button gets fully round ends.
    const float rounding = std::min(Px(10), size.y * 0.5f);
    ImU32 fill = highlight ? theme::AccentDark : theme::PanelRaised;
    // Dimming replaces the highlighted fill, but the border below still follows `highlight`.
    if (dim) fill = theme::Panel;
    dl->AddRectFilled(min, max, fill, rounding);
    dl->AddRect(min, max, highlight ? theme::Accent : theme::PanelBorder, rounding, 0, std::max(1.0f, Px(1.0f)));
}
}  // namespace

bool IconButton(UIButton& button, Glyph glyph, float size) {
    if (!button.visible) return false;
    const ImVec2 min = ImGui::GetCursorScreenPos();
    const ImVec2 box = Px(ImVec2(size, size));
    Frame(min, box, false, !button.interactable);
    DrawGlyph(ImGui::GetWindowDrawList(), glyph, ImVec2(min.x + box.x * 0.5f, min.y + box.y * 0.5f), box.x * 0.5f,
              button.interactable ? theme::Text : theme::TextDim);
    ImGui::SetCursorScreenPos(min);
    return ClickArea(button, box);
}

bool PictureButton(UIButton& button, const std::optional<ag::Image>& picture, float size) {
    if (!button.visible) return false;
    const ImVec2 min = ImGui::GetCursorScreenPos();
    const ImVec2 box = Px(ImVec2(size, size));
    Frame(min, box, false, !button.interactable);
    // `box` is in pixels already, so its fractions must not go through Px again. Margins of 0.15
    // on both sides and 0.7 for the picture fill the box.
    ImGui::SetCursorScreenPos(ImVec2(min.x + box.x * 0.15f, min.y + box.y * 0.15f));
    Image(picture, ImVec2(box.x * 0.7f, box.y * 0.7f));
    ImGui::SetCursorScreenPos(min);
    return ClickArea(button, box);
}

bool PillButton(UIButton& button, const std::optional<ag::Image>& picture, std::string_view label, float width,
                float height, bool highlight) {
    if (!button.visible) return false;
    const ImVec2 min = ImGui::GetCursorScreenPos();
    const ImVec2 box = Px(ImVec2(width, height));
    Frame(min, box, highlight, !button.interactable);
    const float pic = height * 0.7f;
    const ImVec2 textSize = ImGui::CalcTextSize(label.data(), label.data() + label.size());
    // The text size is in pixels already; only the picture and the gap need Px.
    const float contentW = Px(pic + 8) + textSize.x;
    // Centres picture and label together. Content too wide for the button starts 8 units in and
    // runs on to the right, as the label is not cut here.
    const float left = min.x + std::max(Px(8), (box.x - contentW) * 0.5f);
    ImGui::SetCursorScreenPos(ImVec2(left, min.y + (box.y - Px(pic)) * 0.5f));
    Image(picture, Px(ImVec2(pic, pic)));
    ImGui::GetWindowDrawList()->AddText(ImVec2(left + Px(pic + 8), min.y + (box.y - textSize.y) * 0.5f),
                                        highlight ? theme::Text : theme::TextDim, label.data(),
                                        label.data() + label.size());
    ImGui::SetCursorScreenPos(min);
    return ClickArea(button, box);
}

void ClippedText(const std::string& text, float width, ImU32 colour) {
    const float limit = Px(std::max(0.0f, width));
    if (ImGui::CalcTextSize(text.c_str()).x <= limit) {
        Text(text, colour);
        return;
    }
    std::string cut = text;
    // The dots count towards the width. If not even one character fits, the text ends up as the
    // dots alone.
    while (!cut.empty() && ImGui::CalcTextSize((cut + "...").c_str()).x > limit) {
        // Drop one whole character (its continuation bytes, then its first byte).
        while (!cut.empty()) {
            const auto last = static_cast<unsigned char>(cut.back());
            cut.pop_back();
            // Continuation bytes have the form 10xxxxxx. For the pair C3 A9, A9 is dropped and the
            // loop goes on; C3 is dropped and ends it.
            if ((last & 0xC0) != 0x80) break;
        }
    }
    Text(cut + "...", colour);
}

}  // namespace ag::draw
