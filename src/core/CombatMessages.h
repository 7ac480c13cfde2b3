#pragma once
// Fights: a defeat and the monsters killed.
// (Messages on the event bus: see core/Messages.h.)
#include <cstdint>
#include <string>
#include <utility>

namespace ag {

// The player was defeated; `lostItemKey` names the equipment lost (empty when the
// drawn slot held nothing). The views open "CombatDefeat".
struct CombatDefeated {
    explicit CombatDefeated(std::string lostItemKey) : lostItemKey(std::move(lostItemKey)) {}
    std::string lostItemKey;
};

// Monsters of one kind were killed (`count` at once after a time away).
struct MonsterKilled {
    MonsterKilled(std::string monsterKey, int32_t count) : monsterKey(std::move(monsterKey)), count(count) {}
    std::string monsterKey;
    int32_t count;
};

}  // namespace ag
