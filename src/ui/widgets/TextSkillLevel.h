#pragma once
// A skill's level: the plain number, "{0}/99" with `_isShowMax`, or with
// `_localize` the "Text_SkillLevel" sentence with the skill's name.
#include "ui/widgets/BoundWidget.h"
#include "util/LocalizeFormat.h"

namespace ag {

class TextSkillLevel : public SkillBoundWidget {
public:
    bool _localize = false;
    bool _isShowMax = false;

    TextElement _text;

protected:
    void Bind() override;
};

}  // namespace ag
