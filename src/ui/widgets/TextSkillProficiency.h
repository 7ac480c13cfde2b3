#pragma once
// A skill's proficiency pool as "{0:N0}%" of the full pool, or with `_localize`
// the "Text_SkillProficiency" sentence with "pool/cap" and the percentage.
#include <string>

#include "ui/widgets/BoundWidget.h"
#include "util/LocalizeFormat.h"

namespace ag {

class TextSkillProficiency : public SkillBoundWidget {
public:
    bool _localize = false;
    bool _forceSetting = false;

    TextElement _text;

protected:
    void Bind() override;
};

}  // namespace ag
