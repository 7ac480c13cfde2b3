// The managers the task dispatch reaches for each skilling activity. Naming
// them here, where the registry is built, is also what links their files into
// the program: a static library contributes only the files something refers to.
#include "tasks/CookingManager.h"
#include "tasks/FiremakingManager.h"
#include "tasks/FishingManager.h"
#include "tasks/ITaskSkillManager.h"
#include "tasks/MiningManager.h"
#include "tasks/SmithingManager.h"
#include "tasks/WoodcuttingManager.h"

namespace ag::detail {

namespace {

template <class Manager>
TaskSkillRegistry::SkillAccessor AccessorOf() {
    return []() -> ITaskSkillManager& { return Manager::Instance(); };
}

}  // namespace

std::map<SkillType, TaskSkillRegistry::SkillAccessor> DefaultTaskSkillManagers() {
    return {
        {SkillType::Woodcutting, AccessorOf<WoodcuttingManager>()},
        {SkillType::Fishing, AccessorOf<FishingManager>()},
        {SkillType::Mining, AccessorOf<MiningManager>()},
        {SkillType::Firemaking, AccessorOf<FiremakingManager>()},
        {SkillType::Smithing, AccessorOf<SmithingManager>()},
        {SkillType::Cooking, AccessorOf<CookingManager>()},
    };
}

TaskSkillRegistry::BattleAccessor DefaultTaskBattleManager() { return {}; }

}  // namespace ag::detail
