#pragma once
// Smithing: one recipe at a time turns materials into its product. Each action
// may skip its materials or double its output, by chances that grow with the
// recipe's mastery level and with statuses. Offline time is turned into actions
// at once, using the expected values of both chances instead of drawing them.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/AbstractManager.h"
#include "core/ObscuredReactiveProperty.h"
#include "tasks/ITaskSkillManager.h"

namespace ag {

struct Contents_Smithing;
class DataInventory;
class DataTask;

class SmithingManager : public AbstractManager<SmithingManager>, public ITaskSkillManager {
public:
    // The idle display's countdown after the screen stopped a running recipe.
    static constexpr float EmptyTaskTime = 2.0f;

    ObscuredFloatReactiveProperty MaxTaskTime{0.0f};
    ObscuredFloatReactiveProperty TaskTime{0.0f};

    void Initialize() override;

    // isEmptyTask: the idle countdown of 2 s; otherwise the current recipe's time.
    void ResetTask(bool isEmptyTask);
    void ResetTask() override { ResetTask(false); }
    void OnTaskUpdate(float deltaTime) override;
    void TryGetOfflineReward(float deltaTime, DataOfflineReward& reward) override;

    // Number of actions, at most `repeatCount`, that the held materials allow,
    // counting each material at its amount reduced by the expected skip saving.
    // A material whose reduced amount is 0 (or less) sets no limit.
    int32_t CheckMaterial(const Contents_Smithing& recipe, int32_t repeatCount);
    float GetMaxTime(const Contents_Smithing& recipe) const;
    float GetDoubleChance(const Contents_Smithing& recipe);
    float GetIngredientsSkipChance(const Contents_Smithing& recipe);

private:
    DataTask& Task();
    DataInventory& Inventory();
    const Contents_Smithing* CurrentRecipe();
    // Announces the reason (red) and stops the task.
    void EndTask(const char* term);
    // The largest number of actions, at most `actions`, whose expected material
    // use the inventory actually holds.
    int32_t LimitToHeldMaterials(const Contents_Smithing& recipe, int32_t actions, float skip);

    std::shared_ptr<DataTask> task_;
    std::shared_ptr<DataInventory> inventory_;
};

}  // namespace ag
