#pragma once
// Inventory slots used and capacity, "{0}/{1}"; refreshed at most once per
// frame for its lifetime.
#include <string>

#include "ui/widgets/BoundWidget.h"
#include "util/LocalizeFormat.h"

namespace ag {

class TextInventory : public BoundWidget {
public:
    TextInventory() : BoundWidget(BindTiming::OnStartOnly) {}

    TextElement _text;

protected:
    void Bind() override;
};

}  // namespace ag
