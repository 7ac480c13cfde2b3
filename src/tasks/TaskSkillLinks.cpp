// The skill managers join the task dispatch through registrations in their own
// files. Those files live in a static library, and the linker takes a file
// from it only when something refers to it; nothing else may refer to a
// skill manager before the task manager first reaches it through the
// registry. This list refers to each one (its type information lives in the
// file that defines the manager), so every registration is linked in.
#include <typeinfo>

#include "tasks/CookingManager.h"
#include "tasks/FiremakingManager.h"
#include "tasks/FishingManager.h"
#include "tasks/ITaskSkillManager.h"
#include "tasks/MiningManager.h"
#include "tasks/SmithingManager.h"
#include "tasks/WoodcuttingManager.h"

namespace ag::detail {

std::size_t LinkTaskSkillManagers() {
    static const std::type_info* const managers[] = {
        &typeid(WoodcuttingManager), &typeid(FishingManager),  &typeid(MiningManager),
        &typeid(FiremakingManager),  &typeid(SmithingManager), &typeid(CookingManager),
    };
    return std::size(managers);
}

}  // namespace ag::detail
