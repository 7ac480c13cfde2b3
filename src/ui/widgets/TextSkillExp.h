#pragma once
// A skill's experience within its level, "{0}/{1}". Binds only on enablings
// after its start and when the owner sets the skill.
#include "ui/widgets/BoundWidget.h"
#include "util/LocalizeFormat.h"

namespace ag {

class TextSkillExp : public SkillBoundWidget {
public:
    TextSkillExp() : SkillBoundWidget(BindTiming::OnEnableOnly) {}

    TextElement _text;

protected:
    void Bind() override;
};

}  // namespace ag
