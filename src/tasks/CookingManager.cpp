/*
 * Runs cooking in three forms: the main cook of the current task, auto cooks on the tabs, and the
 * catch-up after a time away. OnTaskUpdate counts the timers down, and a finished cook draws its
 * chances, checks ingredients and room, and then consumes, grants dishes and pays experience.
 * TryGetOfflineReward follows the same course for many cooks at once and passes the time they
 * covered to OfflineAutoCooks. Room is tested before ingredients are taken, so a full inventory
 * costs nothing. The player's task, inventory and shop records are cached on first use.
 */
#include "tasks/CookingManager.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "stats/StatusManager.h"
#include "core/persistence/DataCooking.h"
#include "core/persistence/DataInventory.h"
#include "core/persistence/DataShopPurchased.h"
#include "core/persistence/DataTask.h"
#include "core/persistence/UserDataManager.h"
#include "data/DesignData.h"
#include "data/EnumParse.h"
#include "data/GameData.h"
#include "data/NameManager.h"
#include "items/ItemManager.h"
#include "skills/SkillManager.h"
#include "core/persistence/DataOfflineReward.h"
#include "tasks/TaskAnnouncements.h"
#include "tasks/AwayActions.h"
#include "tasks/TaskManager.h"
#include "util/GameUtils.h"
#include "util/IntegerMath.h"
#include "util/LocalizeFormat.h"

namespace ag {


namespace {

// Auto-cooking runs the tabs in this order.
constexpr std::array<CookingTabType, 3> kAutoCookingOrder = {CookingTabType::CookingFire, CookingTabType::Pot,
                                                             CookingTabType::Furnance};

// One ingredient of a recipe: its item type (when the key names one) and its amount per cook.
struct Ingredient {
    // False when the recipe's key isn't an ItemType. The held amount then counts as 0, so a
    // positive amount of it makes the recipe impossible to cook.
    bool isItem = false;
    ItemType type{};
    int64_t amount = 0;
};

std::vector<Ingredient> IngredientsOf(const Contents_Cooking& recipe) {
    // The two lists are parallel; an entry without a partner in the other list is dropped.
    const std::size_t n = std::min(recipe.Ingredients.size(), recipe.IngredientsCount.size());
    std::vector<Ingredient> list(n);
    for (std::size_t i = 0; i < n; ++i) {
        list[i].isItem = GameStaticUtils::TryParseEnum(recipe.Ingredients[i], list[i].type);
        list[i].amount = recipe.IngredientsCount[i];
    }
    return list;
}

// The shop series whose purchase unlocks a tab.
const char* CookwareSeries(CookingTabType tab) {
    // The null answer for other values also serves GetCookingData and GetCookingTabIndex as their
    // test for a valid tab.
    switch (tab) {
        case CookingTabType::CookingFire: return "NormalCookingFire";
        case CookingTabType::Furnance: return "BasicFurnace";
        case CookingTabType::Pot: return "BasicPot";
        default: return nullptr;
    }
}

std::string CookingSkillName() {
    return LocalizeFormat(NameManager::GetName(SkillType::Cooking));
}

void AnnounceCooking(bool isGreen, const std::string& msg) { AnnounceSkill(isGreen, SkillType::Cooking, msg); }

// Folds the three ways of having no recipe (no key, an empty key, an unknown key) into one null
// result, so callers need a single test.
const Contents_Cooking* RecipeOf(const std::optional<std::string>& key) {
    if (!key || key->empty()) return nullptr;
    return GameData::Get<Contents_Cooking>(*key);
}

}  // namespace

// Leaves the members empty when there is no player data yet; the accessors below then try again on
// their next call.
void CookingManager::Initialize() {
    UserDataContainer* data = UserDataManager::GetData();
    if (!data) return;
    task_ = data->Task;
    inventory_ = data->Inventory;
    shopPurchased_ = data->ShopPurchased;
}

// Fetches the record on demand, so callers don't depend on Initialize having run. Without a player
// document it throws instead of returning a null reference.
DataTask& CookingManager::Task() {
    if (!task_) Initialize();
    if (!task_) throw std::logic_error("CookingManager: no player document");
    return *task_;
}

DataInventory& CookingManager::Inventory() {
    if (!inventory_) Initialize();
    if (!inventory_) throw std::logic_error("CookingManager: no player document");
    return *inventory_;
}

DataShopPurchased& CookingManager::ShopPurchased() {
    if (!shopPurchased_) Initialize();
    if (!shopPurchased_) throw std::logic_error("CookingManager: no player document");
    return *shopPurchased_;
}

// --- Tabs ---------------------------------------------------------------------------------

DataCooking* CookingManager::GetCookingData(CookingTabType tab) {
    // Tab values start at 1 and list positions at 0. The index is used only after the check below
    // has ruled out values that aren't a cooking tab.
    const int32_t index = static_cast<int32_t>(tab) - 1;
    if (!CookwareSeries(tab)) return nullptr;
    auto& list = Task().DataCookings;
    while (static_cast<int32_t>(list.Count()) <= index) list.Add(std::make_shared<DataCooking>());
    std::shared_ptr<DataCooking> record = list[static_cast<std::size_t>(index)];
    // A null entry is replaced in the list itself, so later calls return the same record.
    if (!record) {
        record = std::make_shared<DataCooking>();
        list.Set(static_cast<std::size_t>(index), record);
    }
    // The list keeps ownership; callers get a borrowed pointer.
    return record.get();
}

// An invalid tab and a tab without a selection both give an empty string.
std::string CookingManager::GetCurrentRecipe(CookingTabType tab) {
    DataCooking* data = GetCookingData(tab);
    if (!data) return {};
    return data->SelectedRecipe.Value().value_or(std::string());
}

void CookingManager::StartCooking(CookingTabType tab, bool isAuto) {
    DataCooking* data = GetCookingData(tab);
    const std::string recipe = GetCurrentRecipe(tab);
    if (!data || recipe.empty()) return;
    if (isAuto) {
        // Auto cooking just sets a flag here. The work is done by OnTaskUpdate, which runs the
        // flagged tabs alongside the main cook.
        data->IsAutoCooking.SetValue(true);
        return;
    }
    // Starting the main cook on a tab ends auto cooking on that same tab; other tabs keep theirs.
    if (data->IsAutoCooking.Value()) data->IsAutoCooking.SetValue(false);
    TaskManager::Instance().SetTask(SkillType::Cooking, recipe);
}

bool CookingManager::TryStartAutoCooking(CookingTabType tab) {
    DataCooking* data = GetCookingData(tab);
    if (!data) return false;
    // Auto cooks are advanced by the cooking task's update, so a cooking task has to be the
    // current one.
    if (TaskManager::Instance().TaskType() != SkillType::Cooking) {
        AnnounceCooking(false, LocalizeFormat("Announce_ToCookingAutomatically", CookingSkillName()));
        return false;
    }
    const std::string dummy = data->DummyItem.Value().value_or(std::string());
    const std::string selected = data->SelectedRecipe.Value().value_or(std::string());
    // A leftover dish of another recipe blocks the start until it is taken with TakeDummyItem;
    // leftovers of the selected recipe don't.
    if (!dummy.empty() && !selected.empty() && dummy != selected) {
        AnnounceCooking(false, LocalizeFormat("Announce_EmptyDummy", CookingSkillName()));
        return false;
    }
    StartCooking(tab, true);
    return true;
}

void CookingManager::SelectRecipe(CookingTabType tab, const std::string& recipe) {
    DataCooking* data = GetCookingData(tab);
    if (!data) return;
    const std::string selected = data->SelectedRecipe.Value().value_or(std::string());
    TaskManager& tasks = TaskManager::Instance();
    // Stops the main cook if it is working on this tab's old selection, before that selection is
    // replaced. This also happens when the same recipe is selected again.
    if (!selected.empty() && tasks.TaskType() == SkillType::Cooking &&
        Task().CurrentTaskInfo.Value().value_or(std::string()) == selected)
        tasks.SetTaskNone();
    data->SelectedRecipe.SetValue(recipe);
}

bool CookingManager::TakeDummyItem(CookingTabType tab) {
    DataCooking* data = GetCookingData(tab);
    if (!data) return false;
    const std::string dummy = data->DummyItem.Value().value_or(std::string());
    const int32_t count = data->DummyItemCount.Value();
    ItemType dish{};
    // Parsing fills dish as a side effect, so it has to succeed before the item is used below.
    if (dummy.empty() || count <= 0 || !GameStaticUtils::TryParseEnum(dummy, dish)) return false;
    // Room is tested for the whole stack; if it doesn't fit, the leftovers stay where they are.
    if (!Inventory().CanAddNewItem(dish, count)) {
        AnnounceInventoryLack(SkillType::Cooking);
        return false;
    }
    ItemManager::Instance().AddItem(dish, count);
    // Cleared after the items have been handed over, so they can't be taken twice.
    data->ResetDummy();
    return true;
}

ObscuredIntReactiveProperty* CookingManager::GetCookingTabIndex(CookingTabType tab) {
    const char* series = CookwareSeries(tab);
    if (!series) return nullptr;
    // The series record is created on first lookup, so a never-bought series answers -1.
    auto& shops = ShopPurchased().ShopItems;
    std::shared_ptr<DataShop>* found = shops.Find(series);
    if (!found || !*found) {
        shops.Set(series, std::make_shared<DataShop>(series));
        found = shops.Find(series);
    }
    // Points into the record held by the shop map, so the caller can watch the value as well as
    // read it.
    return &(*found)->LastPurchasedIndex;
}

bool CookingManager::IsTabUsable(CookingTabType tab) {
    // The fire works without a purchase, so its shop record isn't consulted.
    if (tab == CookingTabType::CookingFire) return true;
    ObscuredIntReactiveProperty* index = GetCookingTabIndex(tab);
    return index && index->Value() >= 0;
}

// --- Rules of one recipe ------------------------------------------------------------------

float CookingManager::GetCookTime(const Contents_Cooking& recipe) {
    // The bonus is a fraction added to 1, so a negative value shortens the cook: -0.2 on a
    // CookTime of 5 gives 4.
    return (1.0f + StatusManager::Get(StatusType::CookingIntervalPercentage)) * static_cast<float>(recipe.CookTime);
}

float CookingManager::GetAutoCookTime(const Contents_Cooking& recipe) {
    return (1.0f + StatusManager::Get(StatusType::CookingIntervalPercentage)) *
           static_cast<float>(recipe.AutoCookTime);
}

int32_t CookingManager::GetRewardCount(const Contents_Cooking& recipe) const { return recipe.Count; }

float CookingManager::GetChance(CookingBonusType type, const Contents_Cooking& recipe) {
    switch (type) {
        case CookingBonusType::SuccessChance:
            // Design value and bonus are added as fractions and limited to 0..1: 0.9 with a bonus
            // of 0.2 becomes 1.
            return std::clamp(recipe.SuccessPercentage + StatusManager::Get(StatusType::CookingSuccessPercentage),
                              0.0f, 1.0f);
        case CookingBonusType::PerfectChance:
            return std::clamp(
                recipe.PerfectPercentage + StatusManager::Get(StatusType::CookingPerfectCookPercentage), 0.0f, 1.0f);
        case CookingBonusType::DoubleChance:
            // Base and bonus are added without the limits used for the two chances above, so the
            // result may exceed 1.
            return StatusManager::Get(StatusType::CookingX2Percentage) + BaseDoubleChance;
        case CookingBonusType::NoUseChance: return StatusManager::Get(StatusType::CookingIngredientsSkip);
        default: return 0.0f;
    }
}

float CookingManager::GetChance(CookingBonusType type, const std::string& recipeKey) {
    const Contents_Cooking* recipe = GameData::Get<Contents_Cooking>(recipeKey);
    return recipe ? GetChance(type, *recipe) : 0.0f;
}

int32_t CookingManager::GetHealingValue(const Contents_Cooking& recipe) {
    const Item* dish = GameData::Get<Item>(recipe.Name);
    if (!dish) return 0;
    const float value =
        (1.0f + StatusManager::Get(StatusType::CookingHealingPercentage)) * static_cast<float>(dish->FoodHP);
    // Fractions are dropped: FoodHP 15 with a bonus of 0.1 gives 16.5, so 16.
    return TruncateToInt32(value);
}

bool CookingManager::CheckIngredients(const Contents_Cooking& recipe, int32_t count) {
    DataInventory& inventory = Inventory();
    for (const Ingredient& ingredient : IngredientsOf(recipe)) {
        // Widened before the multiplication, so a large count can't overflow 32 bits.
        const int64_t need = int64_t{count} * ingredient.amount;
        const int64_t held = ingredient.isItem ? inventory.GetItemCount(ingredient.type) : 0;
        if (held < need) return false;
    }
    return true;
}

// Finds the scarcest ingredient and returns how many cooks it allows, at most max. Holding 17 of
// an ingredient that takes 5 allows 3.
int32_t CookingManager::GetAvailableIngredients(const Contents_Cooking& recipe, int32_t max) {
    DataInventory& inventory = Inventory();
    int64_t available = max;
    for (const Ingredient& ingredient : IngredientsOf(recipe)) {
        // An amount of 0 sets no limit and would divide by zero below.
        if (ingredient.amount <= 0) continue;
        const int64_t held = ingredient.isItem ? inventory.GetItemCount(ingredient.type) : 0;
        available = std::min(available, held / ingredient.amount);
    }
    return static_cast<int32_t>(available);
}

bool CookingManager::ConsumeIngredients(const Contents_Cooking& recipe, int32_t count, DataOfflineReward* reward) {
    // All ingredients are checked before the first is removed, so a refused call leaves the
    // inventory as it was.
    if (!CheckIngredients(recipe, count)) return false;
    for (const Ingredient& ingredient : IngredientsOf(recipe)) {
        const int64_t amount = int64_t{count} * ingredient.amount;
        if (!ingredient.isItem || amount <= 0) continue;
        // ConsumeItem takes the change in the stack, hence the minus sign, while the offline
        // record takes the positive amount used.
        ItemManager::Instance().ConsumeItem(ingredient.type, -amount);
        // Entries add up, so an ingredient listed twice is recorded with all that was used.
        if (reward) reward->consumeList.Add(ingredient.type, amount);
    }
    return true;
}

bool CookingManager::GetReward(const Contents_Cooking& recipe, int32_t count, bool isDouble, bool isPerfect,
                               DataOfflineReward* reward) {
    ItemType dish{};
    if (!GameStaticUtils::TryParseEnum(isPerfect ? recipe.PerfectCookName : recipe.Name, dish)) return false;
    // count is the number of cooks, not dishes: 3 doubled cooks of a recipe with Count 2 make 3 *
    // 2 * 2 = 12.
    const int64_t n = int64_t{count} * (isDouble ? 2 : 1) * recipe.Count;
    DataInventory& inventory = Inventory();
    // Whether the dishes arrived is judged by comparing the stack before and after adding.
    const int64_t before = inventory.GetItemCount(dish);
    ItemManager::Instance().AddItem(dish, n);
    const bool added = inventory.GetItemCount(dish) != before;
    // Only dishes that arrived are recorded; entries add up, so main and auto cooks of the
    // same dish are listed together.
    if (added && reward) reward->rewardList.Add(dish, n);
    return added;
}

// Answers true when there is nothing to store or the name isn't an item, because room isn't the
// obstacle then. A real lack of room is announced here, so callers don't need to.
bool CookingManager::HasRoomForDish(const Contents_Cooking& recipe, int64_t dishCount, bool isPerfect) {
    ItemType dish{};
    if (dishCount <= 0 || !GameStaticUtils::TryParseEnum(isPerfect ? recipe.PerfectCookName : recipe.Name, dish))
        return true;
    if (Inventory().CanAddNewItem(dish, dishCount)) return true;
    AnnounceInventoryLack(SkillType::Cooking);
    return false;
}

int32_t CookingManager::CountSuccesses(const Contents_Cooking& recipe, int32_t draws) {
    // Read once, so all draws of the batch use the same chance.
    const float chance = GetChance(CookingBonusType::SuccessChance, recipe);
    int32_t successes = 0;
    for (int32_t i = 0; i < draws; ++i)
        if (GameUtils::RandomBoolFromPercent(chance)) ++successes;
    return successes;
}

// Draws a batch of main cooks and adds up dishes rather than cooks, keeping plain and perfect
// apart because they are different items.
CookingManager::CookDraws CookingManager::DrawCooks(const Contents_Cooking& recipe, int32_t draws) {
    const float success = GetChance(CookingBonusType::SuccessChance, recipe);
    const float doubled = GetChance(CookingBonusType::DoubleChance, recipe);
    const float perfect = GetChance(CookingBonusType::PerfectChance, recipe);
    CookDraws out;
    for (int32_t i = 0; i < draws; ++i) {
        // A failed cook draws neither double nor perfect, as in live cooking.
        if (!GameUtils::RandomBoolFromPercent(success)) continue;
        ++out.successes;
        // Doubling is settled before the dish goes to one of the two sums: with Count 2, a cook
        // that is both doubled and perfect adds 4 to out.perfect.
        const int64_t dishes = int64_t{recipe.Count} * (GameUtils::RandomBoolFromPercent(doubled) ? 2 : 1);
        (GameUtils::RandomBoolFromPercent(perfect) ? out.perfect : out.plain) += dishes;
    }
    return out;
}

void CookingManager::AnnounceNoIngredients() {
    AnnounceCooking(false, LocalizeFormat("Announce_NoIngredients", CookingSkillName()));
}

// --- Live cooking -------------------------------------------------------------------------

bool CookingManager::CanStartTask(const std::string& task) {
    const Contents_Cooking* recipe = GameData::Get<Contents_Cooking>(task);
    if (!recipe) {
        GameUtils::Warning("Cooking: no recipe named " + task);
        return false;
    }
    // Ingredients for one cook are enough to start; OnTaskUpdate checks again when a cook
    // finishes.
    if (CheckIngredients(*recipe, 1)) return true;
    AnnounceNoIngredients();
    return false;
}

// Starts the countdown of a new cook. The time is worked out afresh, so a changed interval bonus
// takes effect from this cook on.
const Contents_Cooking* CookingManager::ResetTaskRecipe() {
    const Contents_Cooking* recipe = RecipeOf(Task().CurrentTaskInfo.Value());
    if (!recipe) return nullptr;
    MaxTaskTime.SetValue(GetCookTime(*recipe));
    TaskTime.SetValue(MaxTaskTime.Value());
    return recipe;
}

void CookingManager::OnTaskUpdate(float deltaTime) {
    // One call finishes at most one main cook, as the timer is set to a full cook below.
    TaskTime.SetValue(TaskTime.Value() - deltaTime);
    // The tabs run before the main cook finishes, so when ingredients are short, auto cooks take
    // theirs first.
    for (CookingTabType tab : kAutoCookingOrder) {
        DataCooking* data = GetCookingData(tab);
        if (data && data->IsAutoCooking.Value()) AutoCook(tab, deltaTime);
    }
    if (TaskTime.Value() > 0) return;

    const Contents_Cooking* recipe = ResetTaskRecipe();
    if (!recipe) return;
    // Checked at the end of the cook, because ingredients may have been used or removed since it
    // began.
    if (!CheckIngredients(*recipe, 1)) {
        AnnounceNoIngredients();
        TaskManager::Instance().SetTaskNone();
        return;
    }

    const bool success = GameUtils::RandomBoolFromPercent(GetChance(CookingBonusType::SuccessChance, *recipe));
    bool isDouble = false;
    bool isPerfect = false;
    if (success) {
        isDouble = GameUtils::RandomBoolFromPercent(GetChance(CookingBonusType::DoubleChance, *recipe));
        isPerfect = GameUtils::RandomBoolFromPercent(GetChance(CookingBonusType::PerfectChance, *recipe));
        // The double and perfect draws have to come first, since they decide how many dishes of
        // which item need room. Without room the task stops and the ingredients are kept.
        if (!HasRoomForDish(*recipe, int64_t{recipe->Count} * (isDouble ? 2 : 1), isPerfect)) {
            TaskManager::Instance().SetTaskNone();
            return;
        }
    }
    // A failed cook uses up its ingredients too; the difference lies in the dishes and the
    // experience.
    ConsumeIngredients(*recipe, 1, nullptr);
    if (success) GetReward(*recipe, 1, isDouble, isPerfect, nullptr);
    SkillManager::Instance().GetEXP(*recipe, MaxTaskTime.Value(), success);
}

void CookingManager::AutoCook(CookingTabType tab, float deltaTime) {
    // The caller has already checked that the tab has a record, so the pointer isn't tested again.
    const Contents_Cooking* recipe = RecipeOf(GetCookingData(tab)->SelectedRecipe.Value());
    if (!recipe) return;
    const float second = GetAutoCookTime(*recipe);
    auto entry = AutoTaskTime.find(tab);
    // A tab without a timer gets one once ingredients for a cook are there; after that the timer
    // stays in AutoTaskTime and is reused.
    if (entry == AutoTaskTime.end()) {
        if (!CheckIngredients(*recipe, 1)) {
            AnnounceNoIngredients();
            return;
        }
        entry = AutoTaskTime.emplace(tab, second).first;
    }
    entry->second -= deltaTime;
    if (entry->second > 0) return;
    // Restarted before the checks, so a cook that can't go ahead waits a full interval before the
    // next try.
    entry->second = second;

    if (!CheckIngredients(*recipe, 1)) {
        AnnounceNoIngredients();
        return;
    }
    const bool success = GameUtils::RandomBoolFromPercent(GetChance(CookingBonusType::SuccessChance, *recipe));
    // Auto cooks don't draw double or perfect, so the room needed is the plain Count. A full
    // inventory skips this cook but leaves auto cooking on.
    if (success && !HasRoomForDish(*recipe, recipe->Count, false)) return;
    ConsumeIngredients(*recipe, 1, nullptr);
    // A failed auto cook costs its ingredients and pays no experience, unlike a failed main cook.
    if (!success) return;
    GetReward(*recipe, 1, false, false, nullptr);
    SkillManager::Instance().GetEXP(*recipe, second, true);
}

// --- Offline cooking ----------------------------------------------------------------------

void CookingManager::TryGetOfflineReward(float offlineSec, DataOfflineReward& reward) {
    const Contents_Cooking* recipe = RecipeOf(Task().CurrentTaskInfo.Value());
    if (!recipe) return;
    const float cookTime = GetCookTime(*recipe);
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (!(cookTime > 0)) return;
    // The cook under way goes on while away and the time past the last finished cook is kept for
    // the next (once returns shorter than a cook made nothing and lost their time).
    const AwayActions away = CountAwayActions(TaskTime.Value(), cookTime, offlineSec);
    // Stored before ingredients are considered, so the progress of the current cook is kept even
    // when nothing can be cooked.
    TaskTime.SetValue(away.remaining);
    // With no cook finished, the one under way is still the old one, and its full length must stay
    // as it was.
    if (away.count > 0) MaxTaskTime.SetValue(cookTime);
    // The time allows away.count cooks, the ingredients perhaps fewer: 12 finished with
    // ingredients for 8 gives 8.
    const int32_t cooks = GetAvailableIngredients(*recipe, away.count);
    if (cooks <= 0) return;

    // Each cook draws success, double and perfect as a live cook does, and a failed cook pays its
    // failure experience. (Once the catch-up made neither doubles nor perfect dishes and paid
    // nothing for failures, so cooking away paid less than cooking live.)
    const CookDraws drawn = DrawCooks(*recipe, cooks);
    // Plain and perfect dishes are tested separately, before anything is taken. If either doesn't
    // fit, the whole catch-up is dropped and the task stops.
    if (!HasRoomForDish(*recipe, drawn.plain, false) || !HasRoomForDish(*recipe, drawn.perfect, true)) {
        TaskManager::Instance().SetTaskNone();
        return;
    }
    if (!ConsumeIngredients(*recipe, cooks, &reward)) {
        AnnounceNoIngredients();
        return;
    }
    GrantDishes(*recipe, drawn, reward);
    SkillManager::Instance().GetEXP(*recipe, cookTime, drawn.successes, cooks - drawn.successes, &reward);

    // Auto cooks get the time the main cooks really covered, not the whole time away: 8 cooks of 5
    // seconds give 40 seconds, even after an hour.
    OfflineAutoCooks(cookTime * static_cast<float>(cooks), reward);
}

// Takes finished dish counts from DrawCooks, so unlike GetReward it doesn't multiply by the
// recipe's Count or double again.
void CookingManager::GrantDishes(const Contents_Cooking& recipe, const CookDraws& drawn, DataOfflineReward& reward) {
    ItemType dish{};
    DataInventory& inventory = Inventory();
    auto grant = [&](const std::string& name, int64_t count) {
        if (count <= 0 || !GameStaticUtils::TryParseEnum(name, dish)) return;
        const int64_t before = inventory.GetItemCount(dish);
        ItemManager::Instance().AddItem(dish, count);
        // Recorded only if the stack changed, so the offline summary doesn't list dishes that
        // weren't added.
        if (inventory.GetItemCount(dish) != before) reward.rewardList.Add(dish, count);
    };
    grant(recipe.Name, drawn.plain);
    grant(recipe.PerfectCookName, drawn.perfect);
}

// Handles the tabs one after another against the same inventory, so an earlier tab can use up what
// a later one needs. A tab that can't cook is skipped and the others go on.
void CookingManager::OfflineAutoCooks(float coveredTime, DataOfflineReward& reward) {
    for (CookingTabType tab : kAutoCookingOrder) {
        DataCooking* data = GetCookingData(tab);
        if (!data || !data->IsAutoCooking.Value()) continue;
        const Contents_Cooking* recipe = RecipeOf(data->SelectedRecipe.Value());
        if (!recipe) continue;
        const float second = GetAutoCookTime(*recipe);
        // Keeps the division below away from zero, negative and NaN times.
        if (!(second > 0)) continue;
        // Only whole cooks count: 40 seconds at 6 seconds each give 6. The ingredients may lower
        // that further.
        const int32_t autoCooks = GetAvailableIngredients(*recipe, std::max(0, TruncateToInt32(coveredTime / second)));
        if (autoCooks <= 0) continue;

        const int32_t successes = CountSuccesses(*recipe, autoCooks);
        // Sized by the successes already drawn. Without room the tab loses its cooks but keeps its
        // ingredients.
        if (!HasRoomForDish(*recipe, int64_t{successes} * recipe->Count, false)) continue;
        // The ingredients of auto cooks are not entered in the record.
        if (!ConsumeIngredients(*recipe, autoCooks, nullptr)) {
            AnnounceNoIngredients();
            continue;
        }
        // Passes successful cooks, which GetReward turns into dishes by multiplying with Count.
        if (successes > 0) GetReward(*recipe, successes, false, false, &reward);
        // Live auto cooks pay experience for successes only.
        SkillManager::Instance().GetEXP(*recipe, second, successes, 0, &reward);
    }
}

}  // namespace ag
