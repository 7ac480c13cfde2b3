#pragma once
// A skill's level: the plain number, "{0}/99" with `_isShowMax`, or with
// `_localize` the "Text_SkillLevel" sentence with the skill's name.
#include "ui/widgets/BoundWidget.h"
#include "util/LocalizeFormat.h"

namespace ag {

class TextSkillLevel : public BoundWidget {
public:
    SkillType _skillType{};
    bool _localize = false;
    bool _isShowMax = false;

    TextElement _text;

    void SetSkillType(SkillType skill) {
        _skillType = skill;
        Rebind();
    }

protected:
    void Bind() override;
};

}  // namespace ag
