#pragma once
// The sum of all skill levels, "Lv.{0}". Binds only on enablings after its start.
#include <string>

#include "ui/widgets/BoundWidget.h"
#include "util/LocalizeFormat.h"

namespace ag {

class TextTotalLevel : public BoundWidget {
public:
    TextTotalLevel() : BoundWidget(BindTiming::OnEnableOnly) {}

    TextElement _text;

protected:
    void Bind() override;
};

}  // namespace ag
