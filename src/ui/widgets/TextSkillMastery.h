#pragma once
// The experience of one task's mastery: "{0:N0}%" of the level's share, or with
// `_localize` the "Text_SkillMastery" sentence with the level and "cur/max".
// Follows `_targetKey`: a new key renders again and moves the experience
// subscription to the new task.
#include <string>

#include "platform/ReactiveProperty.h"
#include "ui/widgets/BoundWidget.h"
#include "util/LocalizeFormat.h"

namespace ag {

class TextSkillMastery : public BoundWidget {
public:
    // The inner subscription is released through the until-disabled bag, which
    // must run while this object's members still exist.
    ~TextSkillMastery() override { untilDisabled_.Dispose(); }

    SkillType _skillType{};
    bool _localize = false;
    bool _forceSetting = false;
    StringReactiveProperty _targetKey{std::string()};

    TextElement _text;

    void SetTargetKey(const std::string& key) { _targetKey.SetValue(key); }

protected:
    void Bind() override;

private:
    void Render(SkillType skill, const std::string& key);
    Subscription observableExp_;
};

}  // namespace ag
