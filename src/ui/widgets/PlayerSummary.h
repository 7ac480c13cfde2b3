#pragma once
// The player at a glance: the name (when one is set), the total level and the
// gold, each a bound widget on a child object that keeps its text current.
#include <string>

#include "platform/GameObject.h"

namespace ag {

class TextGold;
class TextTotalLevel;
class TextUserName;

class PlayerSummary : public Component {
public:
    // Adds the summary and its three widgets under `parent`.
    static PlayerSummary* Build(GameObject& parent);

    // The total level and the name bind only on enablings after their start:
    // the summary binds them at its own start, so they show from the first frame.
    void Start() override;

    TextUserName* userName = nullptr;
    TextTotalLevel* totalLevel = nullptr;
    TextGold* gold = nullptr;
    // The words before the total level ("Total level").
    std::string totalLevelLabel;
};

}  // namespace ag
