#pragma once
// A skill's experience through its level as a percentage, "{0:P0}".
#include <string>

#include "ui/widgets/BoundWidget.h"
#include "util/LocalizeFormat.h"

namespace ag {

class TextSkillExpRate : public SkillBoundWidget {
public:

    TextElement _text;

protected:
    void Bind() override;
};

}  // namespace ag
