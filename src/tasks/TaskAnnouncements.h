#pragma once
// The announcement lines the task managers show the player, and the stop that every task
// shares when the inventory has no room for what it would yield.
#include <string>

#include "data/Enums.h"

namespace ag {

// Publishes one announcement under the skill: green for a gain, red for a refusal.
void AnnounceSkill(bool isGreen, SkillType skill, const std::string& msg);

// Announces "Announce_LackItems" with the item's name (red), e.g. "Not enough Oak Logs.", under the item.
void AnnounceLackItems(ItemType item);

// Logs "인벤토리 가득 참!" and announces "Announce_InventoryLack" (red) under the skill.
void AnnounceInventoryLack(SkillType skill);

// AnnounceInventoryLack, then the running task stops.
void StopTaskForFullInventory(SkillType skill);

}  // namespace ag
