#pragma once
// Controls for choosing an amount: a slider the pointer drags along its
// track, and a number field. Both record their rectangles for automation.
#include <functional>
#include <string>

#include "ui/draw/UiDraw.h"

namespace ag::draw {

// A horizontal slider of `size` pixels at the cursor; a press or drag moves
// the value to the pointer (the slider's range is its minValue..maxValue).
void AmountSlider(UISlider& slider, ImVec2 size);
// A number field of `size` pixels showing `text`; an edit calls `onEdit`
// with the new text (digits only). Recorded under `id`.
void NumberField(const std::string& id, const std::string& text, ImVec2 size,
                 const std::function<void(const std::string&)>& onEdit);

}  // namespace ag::draw
