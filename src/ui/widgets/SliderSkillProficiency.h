#pragma once
// A bar of a skill's proficiency pool over the full pool.
#include "platform/UIElements.h"
#include "ui/widgets/BoundWidget.h"

namespace ag {

class SliderSkillProficiency : public SkillBoundWidget {
public:
    bool _forceSetting = false;

    UISlider _slider;
    float value() const { return _slider.value(); }

protected:
    void Bind() override;
};

}  // namespace ag
