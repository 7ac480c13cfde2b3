#pragma once
// What "CombatDefeat" is shown with: the key of the equipment lost in the
// defeat, empty when the drawn slot held nothing.
#include <string>

#include "ui/UIViewBase.h"

namespace ag {

struct CombatDefeatArgs : ViewArgs {
    explicit CombatDefeatArgs(std::string lostItemKey) : lostItemKey(std::move(lostItemKey)) {}
    std::string lostItemKey;
};

}  // namespace ag
