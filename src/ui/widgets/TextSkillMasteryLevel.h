#pragma once
// One task's mastery level, the "Text_MasteryLevel2" sentence; follows `_targetKey`.
#include <string>

#include "platform/ReactiveProperty.h"
#include "ui/widgets/BoundWidget.h"
#include "util/LocalizeFormat.h"

namespace ag {

class TextSkillMasteryLevel : public BoundWidget {
public:
    // The inner subscription is released through the until-disabled bag, which
    // must run while this object's members still exist.
    ~TextSkillMasteryLevel() override { untilDisabled_.Dispose(); }

    SkillType _skillType{};
    StringReactiveProperty _targetKey{std::string()};

    TextElement _text;

    void SetTargetKey(const std::string& key) { _targetKey.SetValue(key); }

protected:
    void Bind() override;

private:
    Subscription observableExp_;
};

}  // namespace ag
