#pragma once
// The progress of the current action of a skill's manager, 1 - time left /
// full time. Shows 0 when `_targetKey` names another task than the running one,
// and when `_forceWithTarget` is set while `_targetKey` is empty, so that a list
// of tasks shows progress only on the running task's row. Skills without a
// task manager refresh on the shared one-second tick.
#include <string>

#include "platform/UIElements.h"
#include "ui/widgets/BoundWidget.h"

namespace ag {

class SliderTask : public BoundWidget {
public:
    SkillType _skillType{};
    std::string _targetKey;
    bool _forceWithTarget = false;

    UISlider _slider;
    float value() const { return _slider.value(); }

    void SetTargetKey(const std::string& key);

protected:
    void Bind() override;

private:
    void Render(SkillType skill);
};

}  // namespace ag
