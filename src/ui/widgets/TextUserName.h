#pragma once
// The player's name as it is. Binds only on enablings after its start.
#include <string>

#include "ui/widgets/BoundWidget.h"
#include "util/LocalizeFormat.h"

namespace ag {

class TextUserName : public BoundWidget {
public:
    TextUserName() : BoundWidget(BindTiming::OnEnableOnly) {}

    TextElement _text;

protected:
    void Bind() override;
};

}  // namespace ag
