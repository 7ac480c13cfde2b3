#pragma once
// A notice for the player.
// (Messages on the event bus: see core/Messages.h.)
#include <string>
#include <utility>

#include "data/Enums.h"

namespace ag {

// A notice for the player. Exactly one of skillType and itemType is non-zero: the notice
// shows the item's picture when itemType is set, else the skill's. `msg` is a localization
// term, or a text shown as it is when no such term exists. isGreen marks a positive notice.
struct AnnounceMsg {
    AnnounceMsg(bool isGreen, SkillType skillType, std::string msg)
        : isGreen(isGreen), skillType(skillType), itemType(static_cast<ItemType>(0)), msg(std::move(msg)) {}
    AnnounceMsg(bool isGreen, ItemType itemType, std::string msg)
        : isGreen(isGreen), skillType(static_cast<SkillType>(0)), itemType(itemType), msg(std::move(msg)) {}
    bool isGreen;
    SkillType skillType;
    ItemType itemType;
    std::string msg;
};

}  // namespace ag
