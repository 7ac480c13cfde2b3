#pragma once
// The player's gold as a cost string; follows the gold count for its lifetime.
#include <string>

#include "ui/widgets/BoundWidget.h"
#include "util/LocalizeFormat.h"

namespace ag {

class TextGold : public BoundWidget {
public:
    TextGold() : BoundWidget(BindTiming::OnStartOnly) {}

    TextElement _text;

protected:
    void Bind() override;
};

}  // namespace ag
