#pragma once
// A bar of a skill's experience through its current level (0..1).
#include "platform/UIElements.h"
#include "ui/widgets/BoundWidget.h"

namespace ag {

class SliderSkillExpRate : public BoundWidget {
public:
    SkillType _skillType{};

    UISlider _slider;
    float value() const { return _slider.value(); }

    void SetSkillType(SkillType skill) {
        _skillType = skill;
        Rebind();
    }

protected:
    void Bind() override;
};

}  // namespace ag
