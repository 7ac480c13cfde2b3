// Fights run through the task dispatch in these tests, as in the game.
#include "combat/BattleManager.h"

namespace {
const bool kBattleRegistered = (ag::RegisterBattleTaskDispatch(), true);
}  // namespace
