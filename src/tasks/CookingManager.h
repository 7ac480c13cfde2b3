#pragma once
// Cooking: recipes turn ingredients into dishes on three cookware tabs (cooking
// fire, furnace, pot). One recipe is the current task and cooks on the full
// cook time; besides it every tab may auto-cook its own selected recipe on the
// slower auto time, as long as cooking is the current task. Offline time is
// turned into cooks at once.
//
// A cook whose dish the inventory could not take is not made: its ingredients
// stay, the task stops with "Announce_InventoryLack" (an auto cook is skipped
// with the same announcement).
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/AbstractManager.h"
#include "core/ObscuredReactiveProperty.h"
#include "data/Enums.h"
#include "tasks/ITaskSkillManager.h"

namespace ag {

struct Contents_Cooking;
class DataCooking;
class DataInventory;
class DataShopPurchased;
class DataTask;

class CookingManager : public AbstractManager<CookingManager>, public ITaskSkillManager {
public:
    // The dish-doubling chance every cook has before statuses.
    static constexpr float BaseDoubleChance = 0.02f;

    ObscuredFloatReactiveProperty MaxTaskTime{5.0f};
    ObscuredFloatReactiveProperty TaskTime{5.0f};
    // Seconds left of each tab's auto cook; an entry appears when the tab's
    // auto-cooking first runs with ingredients and is never removed.
    std::map<CookingTabType, float> AutoTaskTime;

    void Initialize() override;

    // The record of a tab, appending records while the list is too short;
    // null for a value that names no tab.
    DataCooking* GetCookingData(CookingTabType tab);
    std::string GetCurrentRecipe(CookingTabType tab);
    // The start buttons of a tab: auto switches the tab's auto-cooking on;
    // otherwise the tab's auto-cooking goes off and its recipe becomes the task.
    void StartCooking(CookingTabType tab, bool isAuto);
    // The auto start button: refuses (with its announcement) unless cooking is
    // the current task and the tab holds no stack of another dish.
    bool TryStartAutoCooking(CookingTabType tab);
    // Picks a tab's recipe; picking on the tab of the running recipe stops the task first.
    void SelectRecipe(CookingTabType tab, const std::string& recipe);
    // Moves a tab's stack of dishes into the inventory if it has room.
    bool TakeDummyItem(CookingTabType tab);

    // Restarts the timer of the current task's recipe.
    void ResetTask() override { ResetTaskRecipe(); }
    // The same, returning the recipe (null when the task names none).
    const Contents_Cooking* ResetTaskRecipe();
    void OnTaskUpdate(float deltaTime) override;
    void TryGetOfflineReward(float offlineSec, DataOfflineReward& reward) override;
    // The ingredients of one cook must be held; announces the lack itself.
    bool CanStartTask(const std::string& task) override;

    bool CheckIngredients(const Contents_Cooking& recipe, int32_t count);
    int32_t GetAvailableIngredients(const Contents_Cooking& recipe, int32_t max);
    // Removes `count` cooks' ingredients (all or nothing); `reward` may be null.
    bool ConsumeIngredients(const Contents_Cooking& recipe, int32_t count, DataOfflineReward* reward);
    // Adds count x (2 if double) x Count of the dish (the perfect one if
    // perfect); `reward` may be null. Returns whether the inventory took them.
    bool GetReward(const Contents_Cooking& recipe, int32_t count, bool isDouble, bool isPerfect,
                   DataOfflineReward* reward);

    float GetCookTime(const Contents_Cooking& recipe);
    float GetAutoCookTime(const Contents_Cooking& recipe);
    int32_t GetRewardCount(const Contents_Cooking& recipe) const;
    float GetChance(CookingBonusType type, const Contents_Cooking& recipe);
    float GetChance(CookingBonusType type, const std::string& recipeKey);
    int32_t GetHealingValue(const Contents_Cooking& recipe);

    // Last bought index of the tab's cookware series (-1: none bought); null for no tab.
    ObscuredIntReactiveProperty* GetCookingTabIndex(CookingTabType tab);
    // The cooking fire is always usable; the furnace and the pot once bought.
    bool IsTabUsable(CookingTabType tab);

    void AnnounceNoIngredients();

private:
    DataTask& Task();
    DataInventory& Inventory();
    DataShopPurchased& ShopPurchased();
    void AutoCook(CookingTabType tab, float deltaTime);
    void OfflineAutoCooks(float coveredTime, DataOfflineReward& reward);
    // True when the dish of `count` successful cooks has room; otherwise logs and announces the lack.
    bool HasRoomForDish(const Contents_Cooking& recipe, int64_t dishCount, bool isPerfect);
    int32_t CountSuccesses(const Contents_Cooking& recipe, int32_t draws);
    // The outcome of `draws` cooks drawn one by one as live cooks draw them.
    struct CookDraws {
        int32_t successes = 0;
        int64_t plain = 0;    // dishes of the recipe, doubles counted twice
        int64_t perfect = 0;  // perfect dishes, doubles counted twice
    };
    CookDraws DrawCooks(const Contents_Cooking& recipe, int32_t draws);
    void GrantDishes(const Contents_Cooking& recipe, const CookDraws& drawn, DataOfflineReward& reward);

    std::shared_ptr<DataTask> task_;
    std::shared_ptr<DataInventory> inventory_;
    std::shared_ptr<DataShopPurchased> shopPurchased_;
};

}  // namespace ag
