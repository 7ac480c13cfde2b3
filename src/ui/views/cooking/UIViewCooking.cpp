/*
 * Builds the cooking screen and keeps its pages in step with the cooking data. Build creates the
 * widgets once; Initialize later picks the starting tab and binds the tab buttons and the
 * perfect-cook switch, and ScrollTo or OnTabClicked fills a page through UIItemCooking::SetView. A
 * page subscribes to its tab's recipe, auto switch and the current task, and refills itself from
 * Fill, FillRecipe and RefreshTaskState. Clicks go to CookingManager or the player's task record,
 * and the results come back through those subscriptions.
 */
#include "ui/widgets/SkillGoalRates.h"
#include "ui/views/cooking/UIViewCooking.h"

#include "core/persistence/DataCooking.h"
#include "core/persistence/DataTask.h"
#include "data/DesignData.h"
#include "data/EnumHelper.h"
#include "data/EnumParse.h"
#include "data/GameData.h"
#include "data/NameManager.h"
#include "items/ShopManager.h"
#include "skills/SkillManager.h"
#include "ui/PlayerRecords.h"
#include "tasks/CookingManager.h"
#include "tasks/TaskManager.h"
#include "ui/StreamExtensions.h"
#include "ui/UIViewManager.h"
#include "ui/ViewRegistration.h"
#include "ui/views/cooking/UIViewSelectCookingRecipe.h"
#include "ui/widgets/ImageCookingBonus.h"
#include "ui/widgets/ImageEXP.h"
#include "ui/widgets/ImageItem.h"
#include "ui/widgets/SliderSkillMastery.h"
#include "ui/widgets/SliderTask.h"
#include "ui/widgets/TextSelectCookingRecipe.h"
#include "ui/widgets/TextSkillMastery.h"
#include "ui/widgets/CardParts.h"
#include "util/Format.h"

namespace ag {

namespace {

constexpr SkillType kSkill = SkillType::Cooking;
// Page i shows kTabs[i], while ScrollTo and OnTabClicked convert between page and tab by adding or
// subtracting one. The order here must therefore match the enum values 1, 2 and 3.
constexpr std::array<CookingTabType, 3> kTabs = {CookingTabType::CookingFire, CookingTabType::Furnance,
                                                 CookingTabType::Pot};

bool IsCookingTask() { return TaskManager::Instance().TaskType() == kSkill; }

std::string CurrentTaskKey() { return player::TaskKeyOf(kSkill); }

// Null while no recipe is chosen for the tab, so callers test the result before using it.
const Contents_Cooking* RecipeOf(CookingTabType tab) {
    const std::string key = CookingManager::Instance().GetCurrentRecipe(tab);
    return key.empty() ? nullptr : GameData::Get<Contents_Cooking>(key);
}

}  // namespace

std::string CookingTabId(CookingTabType tab) { return EnumHelper<CookingTabType>::GetEnumString(tab); }

// ---------------------------------------------------------------- tab button

void TabCooking::SetView(UIViewCooking& screen, CookingTabType tab) {
    _uiViewCooking = &screen;
    _cookingTabType = tab;
    _button.id = "cooking.tab." + CookingTabId(tab);
    // The old subscription is dropped before the new one is made, so the button follows one tab's
    // index at a time. Drawing is left to the new subscription: Render is not called directly
    // here.
    index_.Dispose();
    if (ObscuredIntReactiveProperty* index = CookingManager::Instance().GetCookingTabIndex(tab))
        index_ = index->Subscribe([this](const int32_t& i) { Render(i); });
    // Subscribed once and kept over later SetView calls; the handler reads the screen and tab from
    // the members at click time, so it follows whatever SetView stored last.
    if (click_.IsEmpty())
        click_ = StreamExtensions::OnClickSoundAsObservable(_button).Subscribe([this](const Unit&) {
            if (_uiViewCooking) _uiViewCooking->OnTabClicked(_cookingTabType);
        });
}

void TabCooking::Render(int32_t index) {
    _image = ImageManager::GetImage(_cookingTabType, index);
    // The index counts within the tab's shop series. For a pot, index 0 shows the name of entry 0
    // of \"BasicPot\"; a negative index, or an index without a shop entry, falls through to the
    // texts below.
    if (index >= 0) {
        const char* series = _cookingTabType == CookingTabType::CookingFire ? "NormalCookingFire"
                             : _cookingTabType == CookingTabType::Furnance  ? "BasicFurnace"
                                                                            : "BasicPot";
        if (const Shop_Item* entry = ShopManager::GetShopData(series, index)) {
            LocalizeFormat(_textName, NameManager::GetName(*entry));
            return;
        }
    }
    switch (_cookingTabType) {
        case CookingTabType::Pot: LocalizeFormat(_textName, "Text_NeedPot"); break;
        case CookingTabType::Furnance: LocalizeFormat(_textName, "Text_NeedFurnace"); break;
        default: LocalizeFormat(_textName, "Name_CookingFire"); break;
    }
}

void TabCooking::DisposeAll() {
    index_.Dispose();
    click_.Dispose();
}

// ------------------------------------------------------------- start buttons

void ButtonStartCook::SetView(CookingTabType tab) {
    _cookingTabType = tab;
    // isAuto has to be set before this runs, since the id is made from it here; Create does so
    // right after adding the automatic button.
    _button.id = "cooking." + CookingTabId(tab) + (isAuto ? ".auto" : ".cook");
    auto_.Dispose();
    if (DataCooking* data = CookingManager::Instance().GetCookingData(tab))
        auto_ = data->IsAutoCooking.AsObservable().Subscribe([this](const bool&) { Render(); });
    // Draws the caption even when the tab has no cooking data and so nothing was subscribed.
    Render();
    if (click_.IsEmpty())
        click_ = StreamExtensions::OnClickSoundAsObservable(_button).Subscribe([this](const Unit&) { OnClicked(); });
}

void ButtonStartCook::Render() {
    CookingManager& manager = CookingManager::Instance();
    // Stays zero when the tab has no recipe. The manual and the automatic button ask for different
    // times, so their captions can differ for the same recipe.
    float seconds = 0.0f;
    if (const Contents_Cooking* recipe = RecipeOf(_cookingTabType))
        seconds = isAuto ? manager.GetAutoCookTime(*recipe) : manager.GetCookTime(*recipe);
    LocalizeFormat(_textButton, isAuto ? "Text_PassiveCook" : "Text_ActiveCook", Format("{0}s", seconds));
}

void ButtonStartCook::OnClicked() {
    CookingManager& manager = CookingManager::Instance();
    if (isAuto)
        manager.TryStartAutoCooking(_cookingTabType);
    else
        manager.StartCooking(_cookingTabType, false);
}

void ButtonStartCook::DisposeAll() {
    auto_.Dispose();
    click_.Dispose();
}

// ---------------------------------------------------------- perfect switch

void ButtonPerfectCook::Bind() {
    _button.id = "cooking.perfect";
    DataTask* task = player::Task();
    // Without a player task record neither the value nor the click is bound, and the switch keeps
    // its default off state until Bind is called again.
    if (!task) return;
    value_.Dispose();
    value_ = task->PerfectCooking.Subscribe([this](const int32_t& value) {
        // Exactly 1 counts as on; any other stored value shows as off, and the next click turns it
        // into 1.
        _goOn = value == 1;
        _goOff = !_goOn;
        LocalizeFormat(_text, _goOn ? "Text_Cooking_PerfectOn" : "Text_Cooking_PerfectOff");
    });
    if (click_.IsEmpty())
        click_ = StreamExtensions::OnClickSoundAsObservable(_button).Subscribe([](const Unit&) {
            // The record is looked up at click time instead of being captured. The handler changes
            // the stored value alone; the caption and flags follow through the subscription above.
            if (DataTask* t = player::Task()) t->PerfectCooking.SetValue(t->PerfectCooking.Value() == 1 ? 0 : 1);
        });
}

void ButtonPerfectCook::DisposeAll() {
    value_.Dispose();
    click_.Dispose();
}

// --------------------------------------------------------------- dish stack

void UIItemCookingStack::SetView(CookingTabType tab) {
    _cookingTabType = tab;
    _button.id = "cooking." + CookingTabId(tab) + ".stack";
    changes_.Dispose();
    DataCooking* data = CookingManager::Instance().GetCookingData(tab);
    if (!data) return;
    // The dish and its count change separately, so either one triggers Render, which reads both
    // afresh and does not rely on which of them changed.
    changes_ = Merge(data->DummyItem.AsObservable().AsUnit(), data->DummyItemCount.AsObservable().AsUnit())
                   .Subscribe([this](const Unit&) { Render(); });
    if (click_.IsEmpty())
        click_ = StreamExtensions::OnClickSoundAsObservable(_button).Subscribe(
            [this](const Unit&) { CookingManager::Instance().TakeDummyItem(_cookingTabType); });
}

void UIItemCookingStack::Render() {
    DataCooking* data = CookingManager::Instance().GetCookingData(_cookingTabType);
    const std::string dish = data ? data->DummyItem.Value().value_or(std::string()) : std::string();
    const int32_t count = data ? data->DummyItemCount.Value() : 0;
    shown = !dish.empty() && count > 0;
    _button.visible = shown;
    // The picture and texts of the last stack stay in the members while it is hidden, so shown has
    // to be checked before they are drawn.
    if (!shown) return;
    _image = ImageManager::GetItemImage(dish);
    SetPlainText(_textCount, Format("{0:N0}", count));
    LocalizeFormat(_textLabel, "Text_Cooking_Stack", LocalizeFormat(NameManager::GetName(dish)));
}

void UIItemCookingStack::DisposeAll() {
    changes_.Dispose();
    click_.Dispose();
}

// --------------------------------------------------------------------- page

UIItemCooking* UIItemCooking::Create(GameObject& object, CookingTabType tab) {
    auto* page = object.AddComponent<UIItemCooking>();
    page->_cookingTabType = tab;
    // The slots are made once and start inactive; FillRecipe later turns on as many as the recipe
    // needs, so a recipe change creates no objects.
    for (std::size_t i = 0; i < kIngredientSlots; ++i) {
        auto* item = AddChild<ImageItem>(object, "Ingredient_" + std::to_string(i));
        item->_showName = true;
        item->gameObject()->SetActive(false);
        page->_imageItems.push_back(item);
    }
    page->_buttonStartCook = AddChild<ButtonStartCook>(object, "ButtonStartCook");
    page->_buttonStartAutoCook = AddChild<ButtonStartCook>(object, "ButtonStartAutoCook");
    page->_buttonStartAutoCook->isAuto = true;
    page->imageCookingSuccess = AddChild<ImageCookingBonus>(object, "ChanceSuccess");
    page->imageCookingPerfect = AddChild<ImageCookingBonus>(object, "ChancePerfect");
    page->imageCookingMultiple = AddChild<ImageCookingBonus>(object, "ChanceDouble");
    page->imageCookingNoUse = AddChild<ImageCookingBonus>(object, "ChanceNoUse");
    page->_uiItemCookingStack = AddChild<UIItemCookingStack>(object, "CookingStack");
    card_parts::AddMastery(object, kSkill, page->_textSkillMastery, page->_sliderSkillMastery);
    page->_sliderTask = card_parts::AddTaskBar(object, kSkill);
    card_parts::AddGains(object, page->_uiExp, page->_uiMasteryExp, page->_uiProficiencyExp);
    page->_buttonSelectRecipe.id = "cooking." + CookingTabId(tab) + ".recipe";
    return page;
}

std::vector<ImageItem*> UIItemCooking::ShownIngredients() const {
    std::vector<ImageItem*> shown;
    for (ImageItem* item : _imageItems)
        if (item->gameObject()->activeSelf()) shown.push_back(item);
    return shown;
}

// Resets what a filling turns on again where it applies. FillRecipe does not hide unused
// ingredient slots or the healing value itself, so this has to run before it.
void UIItemCooking::HideAll() {
    for (ImageItem* item : _imageItems) item->gameObject()->SetActive(false);
    hpShown = false;
    _goCurrentCooking = false;
}

void UIItemCooking::SetView(CookingTabType tab) {
    _cookingTabType = tab;
    // The recipe name binds once, when it starts; it is made on the first
    // filling, when the player document is there to bind to.
    if (!_textRecipeName) {
        _textRecipeName = AddChild<TextSelectCookingRecipe>(*gameObject(), "TextSelectCookingRecipe");
        _textRecipeName->_cookingTabType = tab;
        _textRecipeName->gameObject()->StartComponents();
    }
    HideAll();
    LocalizeFormat(_textSelectRecipe, "Text_Cooking_Change");
    LocalizeFormat(_textNoIngredients, "Text_Cooking_NoIngredients");
    LocalizeFormat(_textCurrentCooking, "Text_Cooking_Now");
    LocalizeFormat(_textAutoTask, "Text_Cooking_Auto");
    // The click is bound on the first filling and outlives the refills; it passes the page's
    // current tab to the recipe view.
    if (selectClick_.IsEmpty())
        selectClick_ = StreamExtensions::OnClickSoundAsObservable(_buttonSelectRecipe).Subscribe([this](const Unit&) {
            UIViewManager::ShowView(UIViewSelectCookingRecipe::kViewName, SelectCookingRecipeArgs{_cookingTabType});
        });

    // Skip(1) below drops the value delivered on subscribing. Without it SetView would be entered
    // again while tabIndex_ is still empty, and would subscribe again without end. The
    // subscription is kept over refills, so later cookware purchases refill the page as well.
    CookingManager& manager = CookingManager::Instance();
    // Buying the tab's first cookware turns the description into the page at once.
    if (tabIndex_.IsEmpty() && tab != CookingTabType::CookingFire)
        if (ObscuredIntReactiveProperty* index = manager.GetCookingTabIndex(tab))
            tabIndex_ = index->AsObservable().Skip(1).Subscribe([this](const int32_t&) { SetView(_cookingTabType); });
    // Both are dropped before the cookware check, so a page that shows the description is not
    // refilled by changes of recipe or task.
    recipeChanges_.Dispose();
    taskChanges_.Dispose();
    if (!manager.IsTabUsable(tab)) {
        // The cookware is not bought yet: what to buy stands in for the page.
        _goCooking = false;
        _goDesc = true;
        LocalizeFormat(_textDesc, tab == CookingTabType::Furnance ? "Text_PurchaseFurnace" : "Text_PurchasePot");
        _goNoIngredients = true;
        // With no recipe there is no mastery to follow. Together with _goCooking being false,
        // which makes Fill and RefreshTaskState return early, this leaves the description
        // undisturbed.
        recipe = nullptr;
        masteryLevel_.Dispose();
        return;
    }
    _goCooking = true;
    _goDesc = false;
    _buttonStartCook->SetView(tab);
    _buttonStartAutoCook->SetView(tab);
    _uiItemCookingStack->SetView(tab);

    DataCooking* data = manager.GetCookingData(tab);
    if (!data) return;
    // The current values arrive at once and fill the page.
    recipeChanges_ = Merge(data->IsAutoCooking.AsObservable().AsUnit(), data->SelectedRecipe.AsObservable().AsUnit())
                         .BatchFrame()
                         .Subscribe([this](const Unit&) { Fill(); });
    // The subscription above gathers its values per frame, so this direct call fills the page
    // without waiting for them.
    Fill();
    // Fill has just refreshed the task state, so both streams skip their current value and react
    // to later changes. These are not gathered per frame, unlike the recipe changes.
    if (DataTask* task = player::Task())
        taskChanges_ = Merge(data->IsAutoCooking.AsObservable().Skip(1).AsUnit(),
                             task->CurrentTaskInfo.AsObservable().Skip(1).AsUnit())
                           .Subscribe([this](const Unit&) { RefreshTaskState(); });
}

// The order matters: HideAll clears the earlier recipe's slots, FillRecipe then sets the recipe
// member, and RefreshTaskState reads that member last.
void UIItemCooking::Fill() {
    if (!_goCooking) return;
    HideAll();
    FillRecipe(RecipeOf(_cookingTabType));
    // The captions carry the chosen recipe's times.
    _buttonStartCook->Refresh();
    _buttonStartAutoCook->Refresh();
    RefreshTaskState();
}

void UIItemCooking::RefreshTaskState() {
    if (!_goCooking) return;
    DataCooking* data = CookingManager::Instance().GetCookingData(_cookingTabType);
    // This asks whether cooking of whatever recipe is the current task; the flag set at the end of
    // this method asks for the shown recipe in particular.
    _buttonStartAutoCookShown = IsCookingTask();
    _buttonStartAutoCook->_button.visible = _buttonStartAutoCookShown;
    // The automatic state needs a chosen recipe as well as the switch; otherwise the page falls
    // back to the start buttons.
    _autoTask = recipe != nullptr && data && data->IsAutoCooking.Value();
    _defaultTask = !_autoTask;
    _goCurrentCooking = recipe != nullptr && CurrentTaskKey() == recipe->Name;
}

void UIItemCooking::FillRecipe(const Contents_Cooking* shown) {
    recipe = shown;
    // The subscription belongs to the previous recipe, so it ends here before either branch below.
    masteryLevel_.Dispose();
    if (!recipe) {
        _selectedRecipeEmpty = true;
        _selectedRecipe.reset();
        _goNoIngredients = true;
        chancesShown = false;
        _uiExp->SetView(SkillExpType::SkillExp, 0);
        _uiMasteryExp->SetView(SkillExpType::SkillMastery, 0);
        _uiProficiencyExp->SetView(SkillExpType::SkillProficiency, 0);
        _textSkillMastery->SetTargetKey(std::string());
        _sliderSkillMastery->SetTargetKey(std::string());
        _sliderTask->SetTargetKey(std::string());
        return;
    }
    CookingManager& manager = CookingManager::Instance();
    _selectedRecipeEmpty = false;
    _selectedRecipe = ImageManager::GetItemImage(recipe->Name);
    hpShown = true;
    LocalizeFormat(_uiHP, "Text_FoodHp", manager.GetHealingValue(*recipe));
    FillExperience();

    chancesShown = true;
    imageCookingSuccess->SetView(CookingBonusType::SuccessChance, recipe->Name);
    imageCookingPerfect->SetView(CookingBonusType::PerfectChance, recipe->Name);
    imageCookingMultiple->SetView(CookingBonusType::DoubleChance, recipe->Name);
    imageCookingNoUse->SetView(CookingBonusType::NoUseChance, recipe->Name);

    std::size_t shownCount = 0;
    // i walks the recipe and shownCount the slots. A name that does not parse is skipped without
    // using up a slot, and amounts are still read by i: with a bad second name and amounts 2, 5
    // and 3, slot 0 gets 2 and slot 1 gets 3. A missing amount counts as 0, and ingredients beyond
    // the available slots are left out.
    for (std::size_t i = 0; i < recipe->Ingredients.size() && shownCount < _imageItems.size(); ++i) {
        ItemType ingredient{};
        if (!GameStaticUtils::TryParseEnum(recipe->Ingredients[i], ingredient)) continue;
        const int64_t amount = i < recipe->IngredientsCount.size() ? recipe->IngredientsCount[i] : 0;
        ImageItem* picture = _imageItems[shownCount++];
        picture->gameObject()->SetActive(true);
        picture->SetView(ingredient, ImageItemViewType::InventoryUseCount, amount);
    }
    // Counts the slots really filled, so a recipe whose ingredient names all fail to parse also
    // shows the text for no ingredients.
    _goNoIngredients = shownCount == 0;

    _textSkillMastery->SetTargetKey(recipe->Name);
    _sliderSkillMastery->SetTargetKey(recipe->Name);
    _sliderTask->SetTargetKey(recipe->Name);

    // Later mastery levels change the mastery and proficiency a cook earns.
    const std::string key = recipe->Name;
    // FillExperience already ran above, so the current level is skipped; several level changes
    // within a frame lead to one refresh.
    masteryLevel_ = SkillManager::Instance()
                        .ObservableMasteryLevel(kSkill, key)
                        .AsObservable()
                        .Skip(1)
                        .BatchFrame()
                        .Subscribe([this](const int32_t&) { FillExperience(); });
}

void UIItemCooking::FillExperience() {
    if (!recipe) return;
    SkillManager& skills = SkillManager::Instance();
    // Mastery comes from the manual cook time, also while automatic cooking is on, and proficiency
    // is worked out from that mastery, so it has to be found first.
    const int32_t mastery =
        skills.GetMateryEXP(kSkill, recipe->Name, CookingManager::Instance().GetCookTime(*recipe));
    _uiExp->SetView(SkillExpType::SkillExp, recipe->XP);
    _uiMasteryExp->SetView(SkillExpType::SkillMastery, mastery);
    _uiProficiencyExp->SetView(SkillExpType::SkillProficiency, skills.GetProficiencyEXP(kSkill, mastery));
}

// Runs from both OnDestroy and the destructor. The handlers capture this page, so none of them may
// stay subscribed after it is gone.
void UIItemCooking::DisposeAll() {
    tabIndex_.Dispose();
    recipeChanges_.Dispose();
    taskChanges_.Dispose();
    masteryLevel_.Dispose();
    selectClick_.Dispose();
}

// ------------------------------------------------------------------- screen

AG_REGISTER_SCREEN(UIViewCooking, Cooking);

UIViewCooking* UIViewCooking::Build(GameObject& object) {
    auto* screen = object.AddComponent<UIViewCooking>();
    // A cook earns its experience when it succeeds and the failure experience otherwise.
    const auto expectedExp = [](const Contents_Cooking& r) {
        // SuccessPercentage is used as a fraction. With 0.7, 10 XP and 2 FailureXP the expected
        // gain is 0.7 * 10 + 0.3 * 2 = 7.6 per cook.
        return r.SuccessPercentage * static_cast<float>(r.XP) + (1.0f - r.SuccessPercentage) * static_cast<float>(r.FailureXP);
    };
    screen->_skillGoal = AddChild<SkillGoal>(object, "SkillGoal", SkillType::Cooking,
                                             TaskRecordRate<Contents_Cooking, CookingManager>(SkillType::Cooking, expectedExp));
    Instance = screen;
    GameObject* tabs = GameObject::Create("Tabs", &object);
    GameObject* pages = GameObject::Create("Pages", &object);
    for (CookingTabType tab : kTabs) {
        screen->_tabCookings.push_back(AddChild<TabCooking>(*tabs, "TabCooking_" + CookingTabId(tab)));
        GameObject* page = GameObject::Create("UIItemCooking_" + CookingTabId(tab), pages);
        // Tab buttons and pages are added in the same loop, so one index addresses both lists and
        // kTabs.
        screen->_uiItemCooking.push_back(UIItemCooking::Create(*page, tab));
    }
    screen->_buttonPerfectCook = AddChild<ButtonPerfectCook>(object, "ButtonPerfectCook");
    screen->carousel.SetPageCount(static_cast<int>(kTabs.size()));
    // A swipe that lands on another page shows that page's tab.
    screen->carousel.OnSelectionChange = [screen] {
        // Passing true for fromChange keeps ScrollTo from moving the carousel that has just
        // reported the move. Swipes before Initialize are ignored, as the pages have not been
        // filled yet.
        if (screen->isInitialized && screen->IsShown()) screen->ScrollTo(screen->carousel.SelectedIndex(), true);
    };
    screen->BindStopButton("cooking", {SkillType::Cooking});
    return screen;
}

bool UIViewCooking::IsShown() const { return gameObject() && gameObject()->activeInHierarchy(); }

void UIViewCooking::Initialize() {
    isInitialized = true;
    // The cooking fire is the fallback when nothing is being cooked, the running recipe is not
    // found, or its cookware does not parse or is None.
    CookingTabType tab = CookingTabType::CookingFire;
    if (const std::string running = CurrentTaskKey(); !running.empty()) {
        if (const auto* recipe = GameData::Get<Contents_Cooking>(running)) {
            CookingTabType cookware{};
            if (GameStaticUtils::TryParseEnum(recipe->Cookware, cookware) && cookware != CookingTabType::None)
                tab = cookware;
        }
    }
    CurrentTab.SetValue(static_cast<int32_t>(tab));
    for (std::size_t i = 0; i < _tabCookings.size(); ++i) _tabCookings[i]->SetView(*this, kTabs[i]);
    if (_buttonPerfectCook) _buttonPerfectCook->Bind();
    // CurrentTab already equals this tab, so without force ScrollTo would take the page as shown
    // and leave it unfilled. Subtracting one turns the tab value into a page index.
    ScrollTo(static_cast<int32_t>(tab) - 1, false, true);
}

void UIViewCooking::ScrollTo(int index, bool fromChange, bool force) {
    if (index < 0 || index >= static_cast<int>(_uiItemCooking.size())) return;
    const int32_t tab = index + 1;
    // A page that is already current is not refilled unless forced, since its own subscriptions
    // keep it up to date.
    if (tab != CurrentTab.Value() || force) _uiItemCooking[static_cast<std::size_t>(index)]->SetView(kTabs[index]);
    CurrentTab.SetValue(tab);
    for (std::size_t i = 0; i < _tabCookings.size(); ++i) _tabCookings[i]->SetOnOff(static_cast<int>(i) == index);
    if (!fromChange) carousel.ScrollTo(index, 0.0f);
}

void UIViewCooking::OnTabClicked(CookingTabType tab) {
    const int index = static_cast<int>(tab) - 1;
    // Tabs without a page, such as a value of 0 giving index -1, are ignored before the index is
    // used.
    if (index < 0 || index >= static_cast<int>(_uiItemCooking.size())) return;
    // The page is filled at once; the carousel eases over to it.
    const bool differs = static_cast<int32_t>(tab) != CurrentTab.Value();
    if (differs) _uiItemCooking[static_cast<std::size_t>(index)]->SetView(tab);
    // Set before the carousel moves: when the carousel then reports this page, ScrollTo finds the
    // tab unchanged and does not fill the page a second time.
    CurrentTab.SetValue(static_cast<int32_t>(tab));
    for (std::size_t i = 0; i < _tabCookings.size(); ++i) _tabCookings[i]->SetOnOff(static_cast<int>(i) == index);
    carousel.ScrollTo(index);
}

void UIViewCooking::OnDestroy() {
    // The callback holds a raw pointer to this screen, so it is removed before the screen goes
    // away.
    carousel.OnSelectionChange = nullptr;
    if (Instance == this) Instance = nullptr;
    SkillTaskUIView::OnDestroy();
}

UIViewCooking::~UIViewCooking() {
    carousel.OnSelectionChange = nullptr;
    // Repeats the clean-up of OnDestroy for a screen destroyed without that call. The comparison
    // leaves Instance alone when a newer screen has already taken it over.
    if (Instance == this) Instance = nullptr;
}

}  // namespace ag
