#pragma once
// A bar of a skill's proficiency pool over the full pool.
#include "platform/UIElements.h"
#include "ui/widgets/BoundWidget.h"

namespace ag {

class SliderSkillProficiency : public BoundWidget {
public:
    SkillType _skillType{};
    bool _forceSetting = false;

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
