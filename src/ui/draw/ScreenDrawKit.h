#pragma once
// Small drawing pieces the screen drawings share: logical placement, colours
// of the band, glyph icons drawn from shapes, and icon, picture and pill buttons.
#include <optional>
#include <string>
#include <string_view>

#include "ui/draw/UiDraw.h"
#include "util/GameUtils.h"

namespace ag::draw {

// `origin` moved by a logical offset, in pixels.
inline ImVec2 At(ImVec2 origin, float x, float y) { return ImVec2(origin.x + Px(x), origin.y + Px(y)); }
inline void MoveTo(ImVec2 origin, float x, float y) { ImGui::SetCursorScreenPos(At(origin, x, y)); }

ImU32 ToU32(const Color& colour);
// The colour lightened towards white by `amount` in 0..1.
ImU32 Shade(ImU32 colour, float amount);

enum class Glyph { Home, Menu, MusicOn, MusicOff, Star, List, Drop, Flag, Lock };
// A glyph centred at `centre`, `size` pixels across.
void DrawGlyph(ImDrawList* dl, Glyph glyph, ImVec2 centre, float size, ImU32 colour);

// Square buttons of `size` logical units at the cursor.
bool IconButton(UIButton& button, Glyph glyph, float size);
bool PictureButton(UIButton& button, const std::optional<ag::Image>& picture, float size);
// A rounded button with a picture and a label; `highlight` uses the accent.
bool PillButton(UIButton& button, const std::optional<ag::Image>& picture, std::string_view label, float width,
                float height, bool highlight);
// One line of text cut with an ellipsis to `width` logical units.
void ClippedText(const std::string& text, float width, ImU32 colour);

}  // namespace ag::draw
