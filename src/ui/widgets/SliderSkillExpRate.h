#pragma once
// A bar of a skill's experience through its current level (0..1).
#include "platform/UIElements.h"
#include "ui/widgets/BoundWidget.h"

namespace ag {

class SliderSkillExpRate : public SkillBoundWidget {
public:

    UISlider _slider;
    float value() const { return _slider.value(); }

protected:
    void Bind() override;
};

}  // namespace ag
