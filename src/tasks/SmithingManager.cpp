#include "tasks/SmithingManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "stats/StatusManager.h"
#include "core/persistence/DataInventory.h"
#include "core/persistence/DataTask.h"
#include "core/persistence/UserDataManager.h"
#include "data/DesignData.h"
#include "data/EnumParse.h"
#include "data/GameData.h"
#include "items/ItemManager.h"
#include "skills/SkillManager.h"
#include "core/persistence/DataOfflineReward.h"
#include "tasks/TaskAnnouncements.h"
#include "tasks/AwayActions.h"
#include "tasks/TaskManager.h"
#include "util/GameUtils.h"
#include "util/IntegerMath.h"

namespace ag {


namespace {

constexpr const char* kMaterialLack = "Announce_MaterialLack";
constexpr const char* kSkipUseMaterial = "Announce_SkipUseMaterial";

// One material of a recipe: its item type (when the key names one) and its amount per action.
struct Material {
    // The type is meaningful only when this is true; materials without an item type are passed
    // over by the checks and by consumption.
    bool isItem = false;
    ItemType type{};
    int32_t amount = 0;
};

std::vector<Material> MaterialsOf(const Contents_Smithing& recipe) {
    // Names and amounts are separate lists, so only the pairs present in both are used.
    const std::size_t n = std::min(recipe.Ingredients.size(), recipe.IngredientsCount.size());
    std::vector<Material> materials(n);
    for (std::size_t i = 0; i < n; ++i) {
        materials[i].isItem = GameStaticUtils::TryParseEnum(recipe.Ingredients[i], materials[i].type);
        materials[i].amount = recipe.IngredientsCount[i];
    }
    return materials;
}

// ceil(skip x amount) with the product taken in 32-bit floats.
int64_t CeilSaving(float skip, int64_t amount) {
    const float product = skip * static_cast<float>(amount);
    // Rounding up means that even a small positive chance saves at least one unit: 0.05 x 1
    // becomes 1, and 0.25 x 10 = 2.5 becomes 3.
    return static_cast<int64_t>(std::ceil(static_cast<double>(product)));
}

// The most that `total` units of a material can come to after the skip saving of the catch-up,
// which pays the expected saving's whole part and its fraction at random; never below 0.
int64_t MostUse(float skip, int64_t total) {
    const double saving = std::floor(std::clamp(static_cast<double>(skip), 0.0, 1.0) * static_cast<double>(total));
    return std::max<int64_t>(0, total - static_cast<int64_t>(saving));
}

// The expected saving of `total` units, its fraction paid at random.
int64_t RandomSaving(float skip, int64_t total) {
    return GameUtils::RandomRound(std::clamp(static_cast<double>(skip), 0.0, 1.0) * static_cast<double>(total));
}

bool ProductType(const Contents_Smithing& recipe, ItemType& out) {
    return GameStaticUtils::TryParseEnum(recipe.Reward, out);
}

int32_t MasteryOf(const Contents_Smithing& recipe) {
    return SkillManager::Instance().GetSkillMasteryLevel(SkillType::Smithing, recipe.Name);
}

}  // namespace

void SmithingManager::Initialize() {
    UserDataContainer* data = UserDataManager::GetData();
    if (!data) return;
    task_ = data->Task;
    inventory_ = data->Inventory;
}

DataTask& SmithingManager::Task() {
    if (!task_) Initialize();
    if (!task_) throw std::logic_error("SmithingManager: no player document");
    return *task_;
}

DataInventory& SmithingManager::Inventory() {
    if (!inventory_) Initialize();
    if (!inventory_) throw std::logic_error("SmithingManager: no player document");
    return *inventory_;
}

const Contents_Smithing* SmithingManager::CurrentRecipe() {
    const std::optional<std::string>& key = Task().CurrentTaskInfo.Value();
    if (!key || key->empty()) return nullptr;
    return GameData::Get<Contents_Smithing>(*key);
}

void SmithingManager::ResetTask(bool isEmptyTask) {
    // The idle countdown needs no recipe. Without the flag and without a recipe, both timers keep
    // their values.
    if (isEmptyTask) {
        MaxTaskTime.SetValue(EmptyTaskTime);
        TaskTime.SetValue(EmptyTaskTime);
        return;
    }
    const Contents_Smithing* recipe = CurrentRecipe();
    if (!recipe) return;
    MaxTaskTime.SetValue(GetMaxTime(*recipe));
    TaskTime.SetValue(MaxTaskTime.Value());
}

float SmithingManager::GetMaxTime(const Contents_Smithing& recipe) const { return static_cast<float>(recipe.Time); }

float SmithingManager::GetDoubleChance(const Contents_Smithing& recipe) {
    const int32_t m = MasteryOf(recipe);
    // Integer division makes this a step function: levels 0 to 28 give 0, 29 gives 1 and 49 gives
    // 2. Converting to float before dividing would change the chances.
    const float masteryFactor = static_cast<float>((m - 9) / 20);
    float chance = recipe.MasteryX2Percentage * masteryFactor;
    chance = chance + (m == SkillManager::MAXLevel ? recipe.MasteryLastX2Percentage : 0.0f);
    return chance + StatusManager::Get(StatusType::SmithingX2Percentage);
}

float SmithingManager::GetIngredientsSkipChance(const Contents_Smithing& recipe) {
    const int32_t m = MasteryOf(recipe);
    // Whole steps of 20 levels count: level 45 gives 2, so 0.05 per step adds 0.10.
    const float masteryFactor = static_cast<float>(m / 20);
    float chance = recipe.MasteryIngredientsSkipPercentage * masteryFactor;
    chance = chance + (m == SkillManager::MAXLevel ? recipe.MasteryIngredientsSkipPercentage_99 : 0.0f);
    return chance + StatusManager::Get(StatusType::SmithingIngredientsSkipPercentage);
}

int32_t SmithingManager::CheckMaterial(const Contents_Smithing& recipe, int32_t repeatCount) {
    const float skip = GetIngredientsSkipChance(recipe);
    DataInventory& inventory = Inventory();
    for (const Material& material : MaterialsOf(recipe)) {
        const int64_t reduced = material.amount - CeilSaving(skip, material.amount);
        // Skipping non-positive amounts also prevents a division by zero below. An amount of 1
        // with any small positive skip chance is reduced to 0 and so sets no limit.
        if (!material.isItem || reduced <= 0) continue;
        // With 10 held, an amount of 4 and a skip chance of 0.25, the reduced amount is 3 and 10 /
        // 3 allows 3 actions. Only a quotient below repeatCount is narrowed to 32 bits, so a huge
        // stock cannot overflow it.
        const int64_t allowed = inventory.GetItemCount(material.type) / reduced;
        if (allowed < repeatCount) repeatCount = static_cast<int32_t>(allowed);
    }
    return repeatCount;
}

void SmithingManager::EndTask(const char* term) {
    AnnounceSkill(false, SkillType::Smithing, term);
    TaskManager::Instance().SetTaskNone();
}

void SmithingManager::OnTaskUpdate(float deltaTime) {
    TaskTime.SetValue(TaskTime.Value() - deltaTime);
    if (TaskTime.Value() > 0) return;

    const Contents_Smithing* recipe = CurrentRecipe();
    // With no recipe the timer stays at or below zero, so a recipe set without ResetTask would
    // complete on the next update.
    if (!recipe) return;
    MaxTaskTime.SetValue(GetMaxTime(*recipe));
    TaskTime.SetValue(MaxTaskTime.Value());

    ItemType product{};
    const bool hasProduct = ProductType(*recipe, product);
    DataInventory& inventory = Inventory();
    // The room test comes before the skip draw and consumption, so a full inventory costs no
    // materials.
    if (hasProduct && !inventory.CanAddNewItem(product, 1)) {
        StopTaskForFullInventory(SkillType::Smithing);
        return;
    }

    const std::vector<Material> materials = MaterialsOf(*recipe);
    // A successful skip bypasses the holdings check too, so this action completes even when
    // materials are short.
    if (GameUtils::RandomBoolFromPercent(GetIngredientsSkipChance(*recipe))) {
        AnnounceSkill(true, SkillType::Smithing, kSkipUseMaterial);
    } else {
        // All materials are checked before the first is consumed; in a single loop, a shortage of
        // the second would leave the first already spent.
        for (const Material& material : materials) {
            if (material.isItem && !inventory.IsMoreThan(material.type, material.amount)) {
                EndTask(kMaterialLack);
                return;
            }
        }
        for (const Material& material : materials)
            if (material.isItem && material.amount > 0) ItemManager::Instance().ConsumeItem(material.type, -int64_t{material.amount});
    }

    const bool isDouble = GameUtils::RandomBoolFromPercent(GetDoubleChance(*recipe));
    const int64_t count = int64_t{recipe->Count} * (isDouble ? 2 : 1);
    if (hasProduct) ItemManager::Instance().AddItem(product, count);
    SkillManager::Instance().GetEXP(*recipe, MaxTaskTime.Value());

    // Comes last because EndTask clears the current task, and this action's product and experience
    // must be granted first.
    if (CheckMaterial(*recipe, 1) == 0) EndTask(kMaterialLack);
}

int32_t SmithingManager::LimitToHeldMaterials(const Contents_Smithing& recipe, int32_t actions, float skip) {
    DataInventory& inventory = Inventory();
    for (const Material& material : MaterialsOf(recipe)) {
        if (!material.isItem) continue;
        const int64_t held = inventory.GetItemCount(material.type);
        auto fits = [&](int32_t a) { return MostUse(skip, int64_t{a} * material.amount) <= held; };
        if (fits(actions)) continue;
        // The expected use grows with the number of actions: search the largest that fits.
        int32_t lo = 0, hi = actions;
        while (lo < hi) {
            const int32_t mid = lo + (hi - lo + 1) / 2;
            if (fits(mid))
                lo = mid;
            else
                hi = mid - 1;
        }
        actions = lo;
    }
    return actions;
}

void SmithingManager::TryGetOfflineReward(float deltaTime, DataOfflineReward& reward) {
    const Contents_Smithing* recipe = CurrentRecipe();
    if (!recipe || recipe->Time <= 0) return;
    const float second = GetMaxTime(*recipe);
    // The action under way goes on while away and the time past the last finished one is kept
    // for the next (once returns shorter than an action made nothing and lost their time).
    const AwayActions away = CountAwayActions(TaskTime.Value(), second, deltaTime);
    TaskTime.SetValue(away.remaining);
    if (away.count > 0) MaxTaskTime.SetValue(second);
    const float skip = GetIngredientsSkipChance(*recipe);
    // Never more actions than the materials held can pay for.
    const int32_t actions = LimitToHeldMaterials(*recipe, away.count, skip);
    if (actions <= 0) return;

    // Savings and doubles as the live actions draw them on average, the fractions paid at random.
    // (Rounded up, a return of one action saved its whole material and doubled its product, so
    // short returns turned a few bars' materials into hundreds of bars.)
    const int64_t made = int64_t{actions} * recipe->Count;
    const int64_t gained = made + RandomSaving(GetDoubleChance(*recipe), made);
    ItemType product{};
    const bool hasProduct = ProductType(*recipe, product);
    DataInventory& inventory = Inventory();
    if (hasProduct && gained > 0 && !inventory.CanAddNewItem(product, gained)) {
        // Nothing is used up for products that could not be stored.
        StopTaskForFullInventory(SkillType::Smithing);
        return;
    }

    for (const Material& material : MaterialsOf(*recipe)) {
        if (!material.isItem) continue;
        const int64_t total = int64_t{actions} * material.amount;
        const int64_t used = std::max<int64_t>(0, total - RandomSaving(skip, total));
        if (used <= 0) continue;
        if (inventory.AddItem(material.type, -used)) reward.consumeList.Add(material.type, used);
    }

    SkillManager::Instance().GetEXP(*recipe, second, actions, &reward);

    if (hasProduct && gained > 0 && inventory.AddItem(product, gained)) reward.rewardList.Add(product, gained);
}

}  // namespace ag
