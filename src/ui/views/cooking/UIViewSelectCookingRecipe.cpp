/*
 * Lists the cooking recipes of one cookware tab in a popup and hands the chosen one to
 * CookingManager. Show settles the tab, Fill collects the matching records and gives one to each
 * row, and a row's click comes back through Select. Rows are reused between fills, so a row's
 * callbacks read its current record when they run. Each row keeps raw pointers to the popup and to
 * its record, so both must outlive the row's use of them.
 */
#include "ui/views/cooking/UIViewSelectCookingRecipe.h"

#include "data/DesignData.h"
#include "data/EnumHelper.h"
#include "data/EnumParse.h"
#include "data/GameData.h"
#include "data/NameManager.h"
#include "skills/SkillManager.h"
#include "tasks/CookingManager.h"
#include "ui/StreamExtensions.h"
#include "ui/ViewRegistration.h"
#include "ui/views/cooking/UIViewCooking.h"
#include "ui/widgets/ImageItem.h"
#include "ui/widgets/SliderSkillMastery.h"
#include "ui/widgets/TextSkillMastery.h"
#include "ui/widgets/CardParts.h"
#include "util/Format.h"

namespace ag {

namespace {
constexpr SkillType kSkill = SkillType::Cooking;
}  // namespace

// ---------------------------------------------------------------------- row

UIItemSelectCookingRecipe* UIItemSelectCookingRecipe::Create(GameObject& object) {
    auto* row = object.AddComponent<UIItemSelectCookingRecipe>();
    // The slots are made once and start hidden; SetView only switches them on and off, so a recipe
    // never shows more than kIngredientSlots ingredients.
    for (std::size_t i = 0; i < kIngredientSlots; ++i) {
        auto* item = GameObject::Create("Ingredient_" + std::to_string(i), &object)->AddComponent<ImageItem>();
        item->gameObject()->SetActive(false);
        row->_imageItems.push_back(item);
    }
    // SetView dereferences both mastery pointers without a check, so they have to be set here.
    card_parts::AddMastery(object, kSkill, row->_textSkillMastery, row->_sliderSkillMastery);
    return row;
}

std::vector<ImageItem*> UIItemSelectCookingRecipe::ShownIngredients() const {
    std::vector<ImageItem*> shown;
    for (ImageItem* item : _imageItems)
        if (item->gameObject()->activeSelf()) shown.push_back(item);
    return shown;
}

void UIItemSelectCookingRecipe::SetView(UIViewSelectCookingRecipe& view, const Contents_Cooking& data) {
    view_ = &view;
    _data = &data;
    _btnSelect.id = view.ViewName + ".recipe." + data.Name;
    CookingManager& manager = CookingManager::Instance();
    SkillManager& skills = SkillManager::Instance();
    _image = ImageManager::GetItemImage(data.Name);
    _textName.text = NameManager::GetLocalizedName(data);
    SetPlainText(_textTime, Format("{0}s", manager.GetCookTime(data)));
    LocalizeFormat(_textEXP, "Text_XP", skills.AppliedExp(kSkill, data.XP));
    LocalizeFormat(_textHP, "Text_FoodHp", manager.GetHealingValue(data));
    LocalizeFormat(_textSelect, "Text_Cooking_Select");
    LocalizeFormat(_textLocked, "Text_LevelLocked", data.Level);
    std::size_t shown = 0;
    // An ingredient name that does not parse is skipped without leaving a gap, while its count is
    // still read at the original index. With a bad second name out of three, the third ingredient
    // lands in slot 1 and takes count 2; a missing count shows as 0.
    for (std::size_t i = 0; i < data.Ingredients.size() && shown < _imageItems.size(); ++i) {
        ItemType ingredient{};
        if (!GameStaticUtils::TryParseEnum(data.Ingredients[i], ingredient)) continue;
        ImageItem* item = _imageItems[shown++];
        item->gameObject()->SetActive(true);
        item->SetView(ingredient, ImageItemViewType::Count, i < data.IngredientsCount.size() ? data.IngredientsCount[i] : 0);
    }
    // A reused row may still show ingredients of a longer recipe, so the leftover slots are
    // hidden.
    for (std::size_t i = shown; i < _imageItems.size(); ++i) _imageItems[i]->gameObject()->SetActive(false);
    _textSkillMastery->SetTargetKey(data.Name);
    _sliderSkillMastery->SetTargetKey(data.Name);

    // The lock lifts as soon as the level is reached.
    level_.Dispose();
    // The old subscription is dropped first so that a reused row has just one. A recipe of level 5
    // is locked at level 4 and opens at level 5.
    level_ = skills.ObservableSkillLevel(kSkill).Subscribe([this](const int32_t& level) {
        _goLocked = _data && level < _data->Level;
        _btnSelect.interactable = !_goLocked;
    });
    // Subscribed once per row: the handler reads view_ and _data at the click, so a refill needs
    // no new subscription, and a second one would select twice.
    if (click_.IsEmpty())
        click_ = StreamExtensions::OnClickSoundAsObservable(_btnSelect).Subscribe([this](const Unit&) {
            if (view_ && _data && !_goLocked) view_->Select(*_data);
        });
}

// Both callbacks capture this, so they must be gone before the row is; OnDestroy and the
// destructor both come here.
void UIItemSelectCookingRecipe::DisposeAll() {
    level_.Dispose();
    click_.Dispose();
}

// -------------------------------------------------------------------- popup

AG_REGISTER_VIEW(UIViewSelectCookingRecipe, "SelectCookingRecipe");

UIViewSelectCookingRecipe* UIViewSelectCookingRecipe::Build(GameObject& object) {
    auto* view = object.AddComponent<UIViewSelectCookingRecipe>();
    view->_content = GameObject::Create("Content", &object);
    return view;
}

void UIViewSelectCookingRecipe::Awake() {
    UIViewBase::Awake();
    title = LocalizeFormat("Text_Cooking_ChooseRecipe");
}

void UIViewSelectCookingRecipe::Show(bool instantAction, const ViewArgs* args) {
    // Arguments always refill the list. Without them the tab is read from the cooking screen only
    // while no recipes are loaded; otherwise the earlier list stays.
    if (const auto* a = ArgsAs<SelectCookingRecipeArgs>(args)) {
        tab = a->tab;
        Fill();
    } else if (!args && datas.empty() && UIViewCooking::Instance) {
        tab = static_cast<CookingTabType>(UIViewCooking::Instance->CurrentTab.Value());
        Fill();
    }
    UIViewBase::Show(instantAction, args);
}

void UIViewSelectCookingRecipe::Fill() {
    datas.clear();
    const std::string& name = EnumHelper<CookingTabType>::GetEnumString(tab);
    // Records are matched by the tab's enum name, so a Cookware text must equal it exactly to be
    // listed.
    for (const Contents_Cooking* record : GameData::GetAll<Contents_Cooking>())
        if (record->Cookware == name) datas.push_back(record);
    GameObject* parent = _content ? _content : gameObject();
    while (rows.size() < datas.size()) {
        GameObject* object = GameObject::Create("UIItemSelectCookingRecipe_" + std::to_string(rows.size()), parent);
        rows.push_back(UIItemSelectCookingRecipe::Create(*object));
        object->StartComponents();
    }
    // Rows are never removed: after five recipes, a tab with three leaves rows 3 and 4 hidden for
    // later use.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool shown = i < datas.size();
        rows[i]->gameObject()->SetActive(shown);
        if (shown) rows[i]->SetView(*this, *datas[i]);
    }
}

std::vector<UIItemSelectCookingRecipe*> UIViewSelectCookingRecipe::ShownRows() const {
    std::vector<UIItemSelectCookingRecipe*> shown;
    for (UIItemSelectCookingRecipe* row : rows)
        if (row->gameObject()->activeSelf()) shown.push_back(row);
    return shown;
}

void UIViewSelectCookingRecipe::Select(const Contents_Cooking& recipe) {
    // The recipe is stored under the popup's tab, which fits because Fill lists only records of
    // that cookware.
    CookingManager::Instance().SelectRecipe(tab, recipe.Name);
    Hide(false);
}

}  // namespace ag
