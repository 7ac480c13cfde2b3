/*
 * Runs the smithing screen: a list of the recipes in a category and a card for the selected
 * recipe, from which crafting starts. The state lies in two reactive values, selectedCategory and
 * selectedItem. Handlers just set them, and the subscriptions made in Initialize rebuild the list
 * through SetList and the card through SetView. A change of the running task leads to SetView too,
 * so the marks and the craft label follow it. Build has to come before Initialize, because it
 * creates the child widgets that SetView writes to.
 */
#include "ui/widgets/SkillGoalRates.h"
#include "ui/views/smithing/UIViewSmithing.h"

#include <algorithm>

#include "core/persistence/DataInventory.h"
#include "core/persistence/DataTask.h"
#include "data/DesignData.h"
#include "data/EnumParse.h"
#include "data/GameData.h"
#include "items/ItemManager.h"
#include "skills/SkillManager.h"
#include "tasks/SmithingManager.h"
#include "tasks/TaskManager.h"
#include "ui/PlayerRecords.h"
#include "ui/StreamExtensions.h"
#include "ui/UIViewManager.h"
#include "ui/ViewRegistration.h"
#include "ui/views/smithing/UIViewSmithingInfo.h"
#include "ui/widgets/ImageEXP.h"
#include "ui/widgets/SliderSkillMastery.h"
#include "ui/widgets/SliderTask.h"
#include "ui/widgets/TextSkillMastery.h"
#include "ui/widgets/TextSmithingChance.h"
#include "ui/widgets/CardParts.h"
#include "util/Format.h"

namespace ag {

namespace {

constexpr SkillType kSkill = SkillType::Smithing;

// The recipe key of the running smithing task; empty when smithing does not run.
std::string RunningRecipe() { return player::TaskKeyOf(kSkill); }

int32_t SmithingLevel() { return SkillManager::Instance().GetSkillLevel(kSkill); }

}  // namespace

// ------------------------------------------------------------------ a row

void UIItemSmithing::SetView(const Contents_Smithing& data, int32_t smithingLevel) {
    _data = &data;
    shown = true;
    _btnSelf.id = "smithing.recipe." + data.Name;
    _imageIcon = ImageManager::GetItemImage(data.Reward);
    SetLock(smithingLevel);
}

// Called from SetView and again on level changes, so it works from the stored recipe. A spare row
// has none and is left alone.
void UIItemSmithing::SetLock(int32_t smithingLevel) {
    if (!_data) return;
    // Reaching the level is enough: for a recipe of level 20, level 19 shows the level text and
    // level 20 the product's name.
    locked = smithingLevel < _data->Level;
    if (locked)
        LocalizeFormat(_textName, "Text_Level", _data->Level);
    else
        LocalizeFormat(_textName, "Name_" + _data->Reward);
}

// ------------------------------------------------------------- a material

void UIItemSmithingMaterial::SetView(const std::string& materialKey, int64_t amount) {
    // Ended first, or the former material's count could still be written into held after key and
    // needed have changed.
    countSubscription.Dispose();
    key = materialKey;
    needed = amount;
    // Stays 0 when there is no inventory or the key names no item.
    held = 0;
    shown = true;
    _imageIcon = ImageManager::GetItemImage(materialKey);
    LocalizeFormat(_textName, "Name_" + materialKey);
    ItemType type{};
    DataInventory* inventory = player::Inventory();
    if (inventory && GameStaticUtils::TryParseEnum(materialKey, type)) {
        countSubscription = inventory->GetReactiveItemCount(type).Subscribe([this](int64_t count) {
            held = count;
            Render();
        });
        return;
    }
    // Reached only without a subscription, whose callback does the rendering otherwise. A need of
    // 3 then reads 0/3.
    Render();
}

void UIItemSmithingMaterial::Hide() {
    // A hidden widget stays in the list for reuse, so its subscription has to end here and not
    // with the widget.
    countSubscription.Dispose();
    shown = false;
}

void UIItemSmithingMaterial::Render() {
    // Holding exactly the needed count is enough, so 3/3 passes and 2/3 does not.
    enough = held >= needed;
    SetPlainText(_textCount, Format("{0}/{1}", held, needed));
}

// ------------------------------------------------------------- the screen

AG_REGISTER_SCREEN(UIViewSmithing, Smithing);

UIViewSmithing* UIViewSmithing::Build(GameObject& object) {
    auto* screen = object.AddComponent<UIViewSmithing>();
    screen->_skillGoal = AddChild<SkillGoal>(object, "SkillGoal", SkillType::Smithing,
                                             TaskRecordRate<Contents_Smithing, SmithingManager>(SkillType::Smithing));
    instance_ = screen;
    card_parts::AddGains(object, screen->_uiExp, screen->_uiMasteryExp, screen->_uiProficiencyExp);

    // The mastery, task bar and chance widgets hang under this object, so one SetActive call shows
    // or hides them together. It starts off because no recipe has been put on the card yet.
    screen->_goDetails = GameObject::Create("Details", &object);
    screen->_goDetails->SetActive(false);
    GameObject& details = *screen->_goDetails;
    card_parts::AddMastery(details, kSkill, screen->_textSkillMastery, screen->_sliderSkillMastery);
    screen->_sliderTask = card_parts::AddTaskBar(details, kSkill);
    screen->_textDoubleChance = AddChild<TextSmithingDoubleChance>(details, "TextDoubleChance");
    screen->_textIngredientsSkipChance = AddChild<TextSmithingIngredientChance>(details, "TextSkipChance");

    screen->_btnCategory.id = "smithing.categories";
    screen->_btnCloseCategory1.id = "smithing.categories.close";
    screen->_btnCloseCategory2.id = "smithing.categories.close2";
    screen->_btnInfo.id = "smithing.info";
    screen->_btnCraft.id = "smithing.craft";
    // Ties a button to an action and hands the subscription to clicks_, so that DisposeAll can end
    // the click handlers together.
    auto on = [screen](UIButton& button, auto action) {
        StreamExtensions::OnClickSoundAsObservable(button).Subscribe([action](const Unit&) { action(); }).AddTo(screen->clicks_);
    };
    on(screen->_btnCategory, [screen] { screen->OpenCategoryPanel(); });
    on(screen->_btnCloseCategory1, [screen] { screen->CloseCategoryPanel(); });
    on(screen->_btnCloseCategory2, [screen] { screen->CloseCategoryPanel(); });
    on(screen->_btnCraft, [screen] { screen->OnClickCraft(); });
    on(screen->_btnInfo, [screen] {
        // The selection is read at the time of the click, so the popup opens for the recipe shown
        // at that moment.
        if (!screen->selected) return;
        SmithingInfoArgs args;
        args.rewardKey = screen->selected->Reward;
        UIViewManager::ShowView(UIViewSmithingInfo::kViewName, std::move(args));
    });
    screen->BindStopButton("smithing", {kSkill});
    return screen;
}

void UIViewSmithing::Initialize() {
    _textCategoryTitle = LocalizeFormat("Text_Smithing_Categories");
    LocalizeFormat(_textMaterials, "Text_Smithing_Materials");
    _textDoubleLabel = LocalizeFormat("Text_Smithing_DoubleChance");
    _textSkipLabel = LocalizeFormat("Text_Smithing_SkipChance");
    _textInfo = LocalizeFormat("Text_Smithing_Info");
    categoryPanelShown = false;

    // Initialize may run again on the same screen. The old subscriptions have to be gone before
    // the values below are set, or setting them would trigger rebuilds halfway through.
    selectionChanges_.Dispose();
    categoryChanges_.Dispose();
    levelChanges_.Dispose();
    DataTask* task = player::Task();
    // Without a task record nothing is subscribed, and the list and card stay as they are.
    if (!task) return;

    // The recipe being smithed is what the screen opens on.
    const std::string running = RunningRecipe();
    if (const auto* recipe = running.empty() ? nullptr : GameData::Get<Contents_Smithing>(running)) {
        // Set before subscribing, so the first run of SetList and SetView already shows this
        // recipe. When nothing is running, the selection from an earlier visit is kept.
        selectedCategory.SetValue(recipe->Category);
        selectedItem.SetValue(recipe->Name);
    }

    // The current values arrive at once: the list and the panel are filled.
    categoryChanges_ = selectedCategory.Subscribe([this](const std::optional<std::string>&) { SetList(); });
    // The current skill, the current task and the selected recipe all lead to the same rebuild.
    // Their values are reduced to Unit because SetView reads the state itself, so it must cope
    // with running several times in a row.
    selectionChanges_ = Merge(Merge(task->CurrentSkillType.AsObservable().AsUnit(), task->CurrentTaskInfo.AsObservable().AsUnit()),
                              selectedItem.AsObservable().AsUnit())
                            .Subscribe([this](const Unit&) { SetView(); });
    // Skip(1) drops the value delivered on subscribing, since SetList has just set the locks with
    // that level. Later changes need only new locks and names, not a new list.
    levelChanges_ = SkillManager::Instance().ObservableSkillLevel(kSkill).AsObservable().Skip(1).Subscribe(
        [this](const int32_t& level) {
            for (auto& row : _items) row->SetLock(level);
        });
}

void UIViewSmithing::SetList() {
    const std::string category = selectedCategory.Value().value_or(std::string());
    std::vector<const Contents_Smithing*> recipes;
    for (const Contents_Smithing* recipe : GameData::GetAll<Contents_Smithing>())
        if (recipe->Category == category) recipes.push_back(recipe);

    // The list of rows only grows. Each row gets its click handler once, when it is made, and the
    // handler reads the recipe from the row, so it stays right when the row is reused. Going from
    // 8 recipes to 5 leaves 8 rows, the last 3 of them not shown.
    while (_items.size() < recipes.size()) {
        auto row = std::make_unique<UIItemSmithing>();
        // The raw pointer stays valid when the vector grows, because the unique_ptr moves and the
        // row does not.
        UIItemSmithing* raw = row.get();
        raw->clickSubscription = StreamExtensions::OnClickSoundAsObservable(raw->_btnSelf).Subscribe([this, raw](const Unit&) {
            if (raw->shown && raw->_data) OnClickRecipe(*raw->_data);
        });
        _items.push_back(std::move(row));
    }
    const int32_t level = SmithingLevel();
    for (std::size_t i = 0; i < _items.size(); ++i) {
        if (i < recipes.size()) {
            _items[i]->SetView(*recipes[i], level);
        } else {
            _items[i]->shown = false;
            // Clearing the recipe keeps SetLock from working on a spare row.
            _items[i]->_data = nullptr;
        }
    }

    // The category button shows the category with the product of its first recipe.
    LocalizeFormat(_textCategory, "Name_Category_" + category);
    _imageCategory = recipes.empty() ? std::nullopt : ImageManager::GetItemImage(recipes.front()->Reward);
    // The rows may now stand for other recipes, so their marks are out of date even though neither
    // the selection nor the task has changed.
    RefreshRowStates();
}

// The two marks are worked out separately, one from the selection and one from the running task. A
// spare row gets neither.
void UIViewSmithing::RefreshRowStates() {
    const std::string chosen = selectedItem.Value().value_or(std::string());
    const std::string running = RunningRecipe();
    for (auto& row : _items) {
        row->_goOn = row->shown && row->_data && row->_data->Name == chosen;
        row->crafting = row->shown && row->_data && row->_data->Name == running;
    }
}

void UIViewSmithing::SetView() {
    RefreshRowStates();
    const std::string key = selectedItem.Value().value_or(std::string());
    selected = key.empty() ? nullptr : GameData::Get<Contents_Smithing>(key);
    // Both subscriptions follow the former recipe, so they end before the early return below;
    // otherwise a late count could write into an emptied card.
    productCount_.Dispose();
    masteryLevel_.Dispose();
    _textCraft = LocalizeFormat(IsCraftingSelected() ? "Text_OngoingSmithing" : "Text_Smithing_Craft");

    if (!selected) {
        // Emptied: nothing to show but the time of no action.
        _textName.text.clear();
        LocalizeFormat(_textEmpty, "Text_Smithing_SelectRecipe");
        _textCount.text.clear();
        _imageIcon.reset();
        LocalizeFormat(_textTime, "Text_Smithing_CraftSec", "0");
        for (auto& material : _materialItems) material->Hide();
        // The gain markers are not children of the details object, so they are set to 0 one by
        // one.
        _uiExp->SetView(SkillExpType::SkillExp, 0);
        _uiMasteryExp->SetView(SkillExpType::SkillMastery, 0);
        _uiProficiencyExp->SetView(SkillExpType::SkillProficiency, 0);
        _goDetails->SetActive(false);
        _btnInfo.visible = false;
        _btnCraft.visible = false;
        return;
    }

    SmithingManager& smithing = SmithingManager::Instance();
    _textEmpty.text.clear();
    SetPlainText(_textName, Format("{0}x {1}", selected->Count, LocalizeFormat("Name_" + selected->Reward)));
    ItemType product{};
    if (DataInventory* inventory = player::Inventory();
        inventory && GameStaticUtils::TryParseEnum(selected->Reward, product)) {
        // Subscribed rather than read once, so the held count keeps up while crafting goes on,
        // without another SetView.
        productCount_ = inventory->GetReactiveItemCount(product).Subscribe([this](int64_t held) {
            LocalizeFormat(_textCount, "Text_Smithing_Held", Format("{0:N0}", held));
        });
    } else {
        LocalizeFormat(_textCount, "Text_Smithing_Held", "0");
    }
    LocalizeFormat(_textTime, "Text_Smithing_CraftSec", Format("{0:F2}", smithing.GetMaxTime(*selected)));
    _imageIcon = ImageManager::GetItemImage(selected->Reward);

    // Ingredients and counts pair by position and the shorter list decides: three ingredients with
    // two counts show two materials.
    const std::size_t count = std::min(selected->Ingredients.size(), selected->IngredientsCount.size());
    while (_materialItems.size() < count) _materialItems.push_back(std::make_unique<UIItemSmithingMaterial>());
    // Runs over the widgets made so far and not just the first count, so those left from a recipe
    // with more materials are hidden.
    for (std::size_t i = 0; i < _materialItems.size(); ++i) {
        if (i < count)
            _materialItems[i]->SetView(selected->Ingredients[i], selected->IngredientsCount[i]);
        else
            _materialItems[i]->Hide();
    }
    if (count == 0) LocalizeFormat(_textMaterials, "Text_Smithing_NoMaterials");
    else LocalizeFormat(_textMaterials, "Text_Smithing_Materials");

    _goDetails->SetActive(true);
    // Each of these widgets keeps its own target key; one that was left out would go on showing
    // the former recipe.
    _textSkillMastery->SetTargetKey(selected->Name);
    _sliderSkillMastery->SetTargetKey(selected->Name);
    _sliderTask->SetTargetKey(selected->Name);
    _textDoubleChance->SetTargetKey(selected->Name);
    _textIngredientsSkipChance->SetTargetKey(selected->Name);
    FillMarkers();
    // The current level arrives at once; the markers were just filled with it.
    masteryLevel_ = SkillManager::Instance()
                        .ObservableMasteryLevel(kSkill, selected->Name)
                        .AsObservable()
                        .Skip(1)
                        .Subscribe([this](const int32_t&) { FillMarkers(); });

    // The info button is only for products that count as equipment. The craft button shows for any
    // selected recipe, and OnClickCraft turns away clicks on one that is locked or already
    // running.
    _btnInfo.visible = ItemManager::IsEquipment(selected->Reward);
    _btnCraft.visible = true;
}

void UIViewSmithing::FillMarkers() {
    if (!selected) return;
    SkillManager& skills = SkillManager::Instance();
    // The order matters: the mastery gain is worked out from the crafting time, and the
    // proficiency gain further down from the mastery gain.
    const int32_t mastery = skills.GetMateryEXP(kSkill, selected->Name, SmithingManager::Instance().GetMaxTime(*selected));
    _uiExp->SetView(SkillExpType::SkillExp, selected->XP);
    _uiMasteryExp->SetView(SkillExpType::SkillMastery, mastery);
    _uiProficiencyExp->SetView(SkillExpType::SkillProficiency, skills.GetProficiencyEXP(kSkill, mastery));
}

void UIViewSmithing::BuildCategories() {
    // The buttons are built when the panel first opens and kept from then on; the flag prevents a
    // second set.
    if (categoriesBuilt) return;
    categoriesBuilt = true;
    for (const Contents_Smithing* recipe : GameData::GetAll<Contents_Smithing>()) {
        // A category is added at its first recipe, whose product also gives the picture. Recipes
        // in the categories A, B, A make two buttons, A and then B.
        const bool known = std::any_of(_categoryItems.begin(), _categoryItems.end(),
                                       [&](const auto& item) { return item->category == recipe->Category; });
        if (known) continue;
        auto item = std::make_unique<UIItemSmithingCategory>();
        item->category = recipe->Category;
        item->_btnSelf.id = "smithing.category." + recipe->Category;
        item->_imageIcon = ImageManager::GetItemImage(recipe->Reward);
        LocalizeFormat(item->_textName, "Name_Category_" + recipe->Category);
        const std::string category = recipe->Category;
        item->clickSubscription = StreamExtensions::OnClickSoundAsObservable(item->_btnSelf).Subscribe(
            [this, category](const Unit&) { SelectCategory(category); });
        _categoryItems.push_back(std::move(item));
    }
}

void UIViewSmithing::OpenCategoryPanel() {
    BuildCategories();
    categoryPanelShown = true;
}

void UIViewSmithing::SelectCategory(const std::string& category) {
    // Setting the value is what rebuilds the list. The selected recipe is left alone, so the card
    // may show one that is not in the new list.
    selectedCategory.SetValue(category);
    CloseCategoryPanel();
}

void UIViewSmithing::OnClickRecipe(const Contents_Smithing& recipe) {
    // A click on a locked row neither selects it nor stops a running craft.
    if (SmithingLevel() < recipe.Level) return;
    const std::string running = RunningRecipe();
    // Picking another recipe stops the running one, while picking the running recipe itself lets
    // it go on. The stop comes before the selection changes, so the rebuild that follows sees the
    // task as already ended.
    if (!running.empty() && running != recipe.Name) {
        TaskManager::Instance().SetTaskNone();
        SmithingManager::Instance().ResetTask(true);
    }
    selectedItem.SetValue(recipe.Name);
}

void UIViewSmithing::OnClickCraft() {
    // A running recipe is not set as the task a second time.
    if (!selected || IsCraftingSelected()) return;
    if (SmithingLevel() < selected->Level) return;
    // Nothing on the screen is updated here; the task change comes back to SetView through the
    // subscription made in Initialize.
    TaskManager::Instance().SetTask(kSkill, selected->Name);
}

bool UIViewSmithing::IsCraftingSelected() const {
    const std::string running = RunningRecipe();
    // The first test is needed because with nothing running and nothing selected both strings are
    // empty and would compare equal.
    return !running.empty() && running == selectedItem.Value().value_or(std::string());
}

// The pointers are borrowed from _items and are valid only while the screen lives. A later SetList
// can give the same rows other recipes.
std::vector<UIItemSmithing*> UIViewSmithing::ShownItems() const {
    std::vector<UIItemSmithing*> shown;
    for (const auto& row : _items)
        if (row->shown) shown.push_back(row.get());
    return shown;
}

// Runs from OnDestroy and again from the destructor, so it has to bear a second call. The handlers
// of rows and category buttons capture the screen, which is why their subscriptions are ended here
// as well.
void UIViewSmithing::DisposeAll() {
    selectionChanges_.Dispose();
    categoryChanges_.Dispose();
    levelChanges_.Dispose();
    masteryLevel_.Dispose();
    productCount_.Dispose();
    clicks_.Dispose();
    for (auto& row : _items) row->clickSubscription.Dispose();
    for (auto& item : _categoryItems) item->clickSubscription.Dispose();
    for (auto& material : _materialItems) material->countSubscription.Dispose();
}

void UIViewSmithing::OnDestroy() {
    DisposeAll();
    SkillTaskUIView::OnDestroy();
}

UIViewSmithing::~UIViewSmithing() {
    DisposeAll();
    // A screen built later may already have taken the pointer over, and it must not be cleared
    // then.
    if (instance_ == this) instance_ = nullptr;
}

}  // namespace ag
