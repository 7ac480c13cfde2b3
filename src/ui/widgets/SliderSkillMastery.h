#pragma once
// A bar of one task's mastery experience through its current level; follows
// `_targetKey` as TextSkillMastery does.
#include <string>

#include "platform/ReactiveProperty.h"
#include "platform/UIElements.h"
#include "ui/widgets/BoundWidget.h"

namespace ag {

class SliderSkillMastery : public BoundWidget {
public:
    // The inner subscription is released through the until-disabled bag, which
    // must run while this object's members still exist.
    ~SliderSkillMastery() override { untilDisabled_.Dispose(); }

    SkillType _skillType{};
    bool _forceSetting = false;
    StringReactiveProperty _targetKey{std::string()};

    UISlider _slider;
    float value() const { return _slider.value(); }

    void SetTargetKey(const std::string& key) { _targetKey.SetValue(key); }
    // Sets the skill and the task at once.
    void SetSKillType(SkillType skill, const std::string& target);

protected:
    void Bind() override;

private:
    void Render(SkillType skill, const std::string& key);
    Subscription expObservable_;
};

}  // namespace ag
