/*
 * Runs the farming screen, with one page per crop category, bulk action buttons and pooled plot
 * cards. UIViewFarming::ScrollTo fills the page being shown, the page deals its plots out two to a
 * row, and each row spawns or returns cards to match. A card finds its plot's record by areaKey,
 * subscribes to it and derives a state that decides which buttons it offers. Clicks go to
 * FarmingManager, and changes to the record come back through the subscriptions. Unlocking refills
 * the page instead, since a locked card has no record to watch. Build creates the objects that
 * Initialize then fills.
 */
#include "ui/widgets/SkillGoal.h"
#include "ui/views/farming/UIViewFarming.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <functional>

#include "core/persistence/DataFarming.h"
#include "core/persistence/DataFarmingArea.h"
#include "core/persistence/DataInventory.h"
#include "core/persistence/DataTask.h"
#include "data/DesignData.h"
#include "data/EnumHelper.h"
#include "data/EnumParse.h"
#include "data/GameData.h"
#include "data/NameManager.h"
#include "skills/SkillManager.h"
#include "ui/PlayerRecords.h"
#include "tasks/FarmingManager.h"
#include "ui/StreamExtensions.h"
#include "ui/UIViewManager.h"
#include "ui/ViewRegistration.h"
#include "ui/screens/MagneticScrollTab.h"
#include "ui/views/farming/UIViewSelectSeed.h"
#include "ui/views/shop/UIItemSimpleShop.h"
#include "util/Format.h"
#include "util/GamePools.h"
#include "util/GameStaticUtils.h"
#include "util/GameUtils.h"
#include "util/TimeUtil.h"

namespace ag {

namespace {

constexpr SkillType kSkill = SkillType::Farming;

const std::string& CategoryName(FarmingTabType tab) { return EnumHelper<FarmingTabType>::GetEnumString(tab); }

}  // namespace

// Turns the remaining seconds into a label and a flag telling whether the countdown still runs.
// From one minute up only whole minutes count, so 125 seconds gives 2 minutes. Below that the
// fraction is dropped and one is added: 59.4 shows 60 and 1.0 shows 2, while 0.9 comes to 1, which
// is shown as 0 and reported as finished. Negative input ends up finished too.
FarmingCountdown FarmingCountdownText(double secondsLeft) {
    if (secondsLeft >= 60.0) {
        const double minutes = std::floor(secondsLeft / 60.0);
        return {GameUtils::GetTwoDuration_Min(static_cast<float>(minutes)), true};
    }
    // Whole seconds plus one; at one second or less the countdown is over.
    const double seconds = std::trunc(secondsLeft) + 1.0;
    if (seconds <= 1.0) return {GameUtils::GetDuration_Sec(0.0f), false};
    return {GameUtils::GetDuration_Sec(static_cast<float>(seconds)), true};
}

// ---------------------------------------------------------------- plot card

void UIItemFarming::RegisterTemplate() {
    // The pool needs this template before it can build a card; UIItemFarmingRow::SetView registers
    // it when it is absent.
    GamePools::RegisterTemplate(kPoolName, [](GameObject& element) { element.AddComponent<UIItemFarming>(); });
}

// Looks the record up afresh on each call, so a card reused for another plot, or one whose plot
// was just unlocked, gets the current answer. Null covers missing farming data, a card without a
// plot and a plot without a record.
DataFarmingArea* UIItemFarming::Record() const {
    DataFarming* farming = player::Farming();
    return farming && !areaKey.empty() ? farming->TryGetFarmingArea(areaKey) : nullptr;
}

void UIItemFarming::SetView(UIViewFarmingScroller& scroller, const Contents_Farming_Area& data) {
    scroller_ = &scroller;
    _data = &data;
    areaKey = data.Name;
    const std::string prefix = "farming.plot." + areaKey;
    _btnUnlock.id = prefix + ".unlock";
    _btnSeed.id = prefix + ".seed";
    _btnCompost.id = prefix + ".compost";
    _btnGloop.id = prefix + ".gloop";
    _btnStart.id = prefix + ".start";
    _btnDestroy.id = prefix + ".destroy";
    _btnHarvest.id = prefix + ".harvest";
    LocalizeFormat(_textTitle, NameManager::GetFarmingAreaName(data.Category));
    // The handlers are in place before the state is worked out. An inactive card stops here, and
    // OnEnable binds it once it becomes active.
    BindButtons();
    if (gameObject()->activeInHierarchy()) Bind();
}

void UIItemFarming::OnEnable() {
    // A card fresh from the pool can be enabled before SetView has given it a plot; there is
    // nothing to bind then.
    if (_data) Bind();
}

void UIItemFarming::OnDestroy() {
    DisposeAll();
    // Existing can return null, in which case there is no pool left to tell about the card.
    if (GamePools* pools = GamePools::Existing()) pools->Forget(gameObject());
}

void UIItemFarming::Bind() {
    // Binding can happen many times on one card, so the subscriptions of the previous plot or
    // state go first; otherwise they would keep updating this card.
    record_.Dispose();
    countdown_.Dispose();
    DataFarmingArea* record = Record();
    if (!record) {
        // Locked: the conditions follow the level and the gold held.
        state = State::Locked;
        SkillManager::Instance().ObservableSkillLevel(kSkill).Subscribe([this](const int32_t&) { SetLockInfo(); })
            .AddTo(record_);
        if (DataInventory* inventory = player::Inventory())
            inventory->GetReactiveItemCount(ItemType::Gold).Subscribe([this](const int64_t&) { SetLockInfo(); })
                .AddTo(record_);
        SetLockInfo();
        return;
    }
    // Compost and gloop affect only the survival figures, so they refresh those without restarting
    // the countdown.
    Merge(record->CompostCount.AsObservable().AsUnit(), record->GloopCount.AsObservable().AsUnit())
        .Subscribe([this](const Unit&) { SetSurvival(); })
        .AddTo(record_);
    // Later changes of the crop or its end time set the card up again.
    Merge(record->CurrentFarm.AsObservable().Skip(1).AsUnit(), record->EndTime.AsObservable().Skip(1).AsUnit())
        .Subscribe([this](const Unit&) { SetUp(); })
        .AddTo(record_);
    // Skip(1) above drops the value each property gives on subscribing, so this one call does the
    // first set-up.
    SetUp();
}

void UIItemFarming::SetLockInfo() {
    if (!_data) return;
    // A plot of level 1 or below counts as met without asking for the skill level.
    levelMet = _data->Level <= 1 || SkillManager::Instance().GetSkillLevel(kSkill) >= _data->Level;
    DataInventory* inventory = player::Inventory();
    // Without an inventory the gold condition is unmet, so the plot stays locked.
    goldMet = inventory && inventory->IsMoreThan(ItemType::Gold, _data->Price);
    _goCantUnlock = !levelMet || !goldMet;
    LocalizeFormat(_textLevelCondition, "Text_LevelLocked", _data->Level);
    SetPlainText(_textGoldCondition, GameStaticUtils::ToCostString(static_cast<int64_t>(_data->Price)));
}

void UIItemFarming::SetSurvival() {
    survival = FarmingManager::Instance().GetSurvivalProbability(areaKey);
    // The probability is a fraction: 0.85 is shown as 85%.
    LocalizeFormat(_textSurvival, "Text_GrowthProbability", Format("{0:N0}%", survival * 100.0f));
    if (DataFarmingArea* record = Record())
        SetPlainText(_textCompost, Format("{0}/{1}", record->CompostCount.Value(), FarmingManager::MaxCompost));
}

void UIItemFarming::SetUp() {
    // Stopped before the state is read, so the early returns for a locked, empty or planted plot
    // leave no clock running.
    countdown_.Dispose();
    countdownRunning = false;
    DataFarmingArea* record = Record();
    if (!record) {
        state = State::Locked;
        return;
    }
    SetSurvival();
    // Cleared up front because an early return or an unknown crop would otherwise leave the last
    // crop's picture, name or time on the card.
    _imageSeed.reset();
    _textSeedName = TextElement{};
    _textTime = TextElement{};
    // A missing crop and an empty name both mean an empty plot.
    const std::string crop = record->CurrentFarm.Value().value_or(std::string());
    const Contents_Farming* cropRecord = crop.empty() ? nullptr : GameData::Get<Contents_Farming>(crop);
    if (crop.empty()) {
        state = State::Empty;
        LocalizeFormat(_textState, "Text_Farming_Empty");
        return;
    }
    // A crop key without a design record still goes through the states below, only without picture
    // and name.
    if (cropRecord) {
        _imageSeed = ImageManager::GetItemImage(cropRecord->Reward);
        LocalizeFormat(_textSeedName, NameManager::GetName(cropRecord->Reward));
    }
    // DateTime::MinValue marks an end time that has not been set. The card then shows the full
    // growth time, not a countdown.
    if (record->EndTime.Value() == DateTime::MinValue()) {
        state = State::Planted;
        // Sown but not started: nothing grows until the player starts it.
        LocalizeFormat(_textState, "Text_Farming_Planted");
        const float minutes = cropRecord ? FarmingManager::Instance().GetFarmMin(*cropRecord) : 0.0f;
        LocalizeFormat(_textTime, "Text_Farming_GrowthTime", GameUtils::GetTwoDuration_Min(minutes));
        return;
    }
    // The state must be set before the countdown starts, because RenderCountdown uses it to decide
    // whether to go on.
    SetGrowthState(*record);
    StartCountdown();
}

void UIItemFarming::SetGrowthState(const DataFarmingArea& record) {
    state = record.IsAbleToHarvest() ? State::Ready : State::Growing;
    LocalizeFormat(_textState, state == State::Ready ? "Text_CultivationCompleted" : "Text_Cultivating");
}

void UIItemFarming::StartCountdown() {
    // Shown at once (the tick's first value) and then on every shared second,
    // until the end is reached; the next set-up starts it afresh.
    countdownRunning = true;
    // The flag is set before subscribing because the first tick may arrive inside Subscribe, and a
    // tick that finds it false draws nothing.
    countdown_ = TimeUtil::IntervalRemainTime().Subscribe([this](const int64_t&) {
        if (countdownRunning) RenderCountdown();
    });
    // If that first tick already ended the countdown, as for a ripe crop, countdown_ did not yet
    // hold the subscription, so it is released here. When a later tick ends it, only the flag
    // changes and the next set-up disposes the subscription.
    if (!countdownRunning) countdown_.Dispose();
}

void UIItemFarming::RenderCountdown() {
    DataFarmingArea* record = Record();
    if (!record) return;
    // Measured from the stored end time on each tick, not counted down, so late or missed ticks
    // add no error.
    const double left = (record->EndTime.Value() - GameUtils::GetGameTime()).TotalSeconds();
    const FarmingCountdown countdown = FarmingCountdownText(left);
    SetPlainText(_textTime, countdown.text);
    // The text reads 0 in the last second, before the crop can be harvested: a
    // growing card keeps counting until it can, then shows the harvest.
    if (state == State::Growing) SetGrowthState(*record);
    // With 0.4 seconds left the text has finished but the card is still growing, so ticking goes
    // on. Once the record can be harvested the state turns to Ready and the flag falls.
    countdownRunning = countdown.running || state == State::Growing;
}

// The pointers refer to this card's own members and are valid only as long as the card. Compost
// and gloop are offered only before growth starts, and a growing crop can only be destroyed.
std::vector<UIButton*> UIItemFarming::ShownButtons() {
    switch (state) {
        case State::Locked: return {&_btnUnlock};
        case State::Empty: return {&_btnSeed, &_btnCompost, &_btnGloop};
        case State::Planted: return {&_btnStart, &_btnCompost, &_btnGloop};
        case State::Growing: return {&_btnDestroy};
        case State::Ready: return {&_btnHarvest};
    }
    return {};
}

void UIItemFarming::BindButtons() {
    // SetView runs on each refill, but the handlers are added once; a second set would run each
    // action twice. They read areaKey at the click, so they follow the card to its next plot.
    if (clicks_.Count() > 0) return;
    const auto on = [this](UIButton& button, auto action) {
        StreamExtensions::OnClickSoundAsObservable(button).Subscribe([this, action](const Unit&) {
            if (_data) action();
        }).AddTo(clicks_);
    };
    // The manager is looked up on each click: a pooled card outlives screens.
    on(_btnUnlock, [this] {
        // A successful unlock refills the whole page, which rebinds this card and replaces its
        // lock subscriptions with those of the new record.
        if (FarmingManager::Instance().TryAddArea(areaKey) && scroller_) scroller_->SetView(scroller_->category);
    });
    on(_btnSeed, [this] {
        FarmingTabType category{};
        // The seed view opens only if the category text names a known tab. Passing areaKey limits
        // the choice to this plot, unlike the bulk button, which passes the category alone.
        if (GameStaticUtils::TryParseEnum(_data->Category, category))
            UIViewManager::ShowView(UIViewSelectSeed::kViewName, SelectSeedArgs(category, areaKey));
    });
    on(_btnCompost, [this] { FarmingManager::Instance().TryAddCompost(areaKey, 1); });
    on(_btnGloop, [this] { FarmingManager::Instance().TryAddGloop(areaKey); });
    on(_btnStart, [this] { FarmingManager::Instance().TryStartFarm(areaKey); });
    on(_btnDestroy, [this] { FarmingManager::Instance().TryDestroySeed(areaKey); });
    on(_btnHarvest, [this] { FarmingManager::Instance().TryHarvest(areaKey); });
}

void UIItemFarming::DisposeAll() {
    record_.Dispose();
    countdown_.Dispose();
}

// ---------------------------------------------------------------------- row

void UIItemFarmingRow::SetView(UIViewFarmingScroller& scroller, const std::vector<const Contents_Farming_Area*>& plots) {
    // The template has to be registered before the first Spawn below.
    if (!GamePools::HasTemplate(UIItemFarming::kPoolName)) UIItemFarming::RegisterTemplate();
    // A shrinking row returns its surplus cards to the pool.
    while (cards.size() > plots.size()) {
        // Cards leave from the back, so the remaining ones keep their places and match plots by
        // index.
        GamePools::Instance().Despawn(cards.back()->gameObject());
        cards.pop_back();
    }
    while (cards.size() < plots.size()) {
        auto* card = GamePools::Instance().Spawn<UIItemFarming>(UIItemFarming::kPoolName, true, gameObject());
        // A failed spawn leaves before the loop below, which would otherwise index past the end of
        // cards.
        if (!card) return;
        // A card from the pool may have stood elsewhere among its siblings; moving it last keeps
        // the display order equal to the order in cards.
        card->gameObject()->SetAsLastSibling();
        card->gameObject()->StartComponents();
        cards.push_back(card);
    }
    for (std::size_t i = 0; i < plots.size(); ++i) cards[i]->SetView(scroller, *plots[i]);
}

void UIItemFarmingRow::Clear() {
    GamePools* pools = GamePools::Existing();
    // With no pool left to take the cards they are destroyed instead. Either way the list is
    // emptied afterwards, so the row keeps no pointer to a card it gave up.
    for (UIItemFarming* card : cards) {
        if (pools)
            pools->Despawn(card->gameObject());
        else
            GameObject::Destroy(card->gameObject());
    }
    cards.clear();
}

// ---------------------------------------------------------- category buttons

void ButtonSimpleFarm::SetView(SimpleFarmType buttonType, FarmingTabType tab) {
    type = buttonType;
    category = tab;
    _button.id = "farming." + CategoryName(tab) + "." + EnumHelper<SimpleFarmType>::GetEnumString(buttonType);
    // Indexed by the enum's numeric value, so the order here must follow SimpleFarmType. A value
    // outside the table falls back to the first name.
    static constexpr const char* kNames[] = {"Desc_PlantAll", "Desc_UseCompost", "Desc_UseWeirdGloop",
                                             "Desc_HarvestingAll"};
    const auto index = static_cast<std::size_t>(buttonType);
    LocalizeFormat(_textName, index < 4 ? kNames[index] : "Desc_PlantAll");
    SetPlainText(_textFee, GameStaticUtils::ToCostString(FarmingManager::GetSimpleFarmFee(buttonType)));
    // One subscription serves the button for good, because OnClicked reads type and category when
    // it runs.
    if (click_.IsEmpty())
        click_ = StreamExtensions::OnClickSoundAsObservable(_button).Subscribe([this](const Unit&) { OnClicked(); });
}

void ButtonSimpleFarm::OnClicked() {
    FarmingManager& farming = FarmingManager::Instance();
    // The other actions need no further choice from the player, so they go straight to the manager
    // for the whole category.
    if (type != SimpleFarmType::PlantAll) {
        farming.TrySimpleFarm(type, category);
        return;
    }
    // Planting all first needs the fee; the seed view plants and takes it.
    if (farming.CheckSimpleFarmFee(type)) UIViewManager::ShowView(UIViewSelectSeed::kViewName, SelectSeedArgs(category));
}

// --------------------------------------------------------------------- page

UIViewFarmingScroller* UIViewFarmingScroller::Create(GameObject& object) {
    // SetView uses the four buttons and the content object without checks, so a page has to be
    // made through here.
    auto* page = object.AddComponent<UIViewFarmingScroller>();
    GameObject* buttons = GameObject::Create("Buttons", &object);
    page->_btnPlantAll = GameObject::Create("PlantAll", buttons)->AddComponent<ButtonSimpleFarm>();
    page->_btnUseCompost = GameObject::Create("UseCompost", buttons)->AddComponent<ButtonSimpleFarm>();
    page->_btnUseWeirdGloop = GameObject::Create("UseWeirdGloop", buttons)->AddComponent<ButtonSimpleFarm>();
    page->_btnHarvestingAll = GameObject::Create("HarvestingAll", buttons)->AddComponent<ButtonSimpleFarm>();
    page->_content = GameObject::Create("Content", &object);
    return page;
}

void UIViewFarmingScroller::SetView(FarmingTabType tab) {
    category = tab;
    filled = true;
    _btnPlantAll->SetView(SimpleFarmType::PlantAll, tab);
    _btnUseCompost->SetView(SimpleFarmType::UseCompost, tab);
    _btnUseWeirdGloop->SetView(SimpleFarmType::UseWeirdGloop, tab);
    _btnHarvestingAll->SetView(SimpleFarmType::HarvestingAll, tab);

    const std::vector<const Contents_Farming_Area*> plots = FarmingManager::Instance().GetAreaList(tab);
    // Rounded up so that an odd plot gets its own row: five plots make three rows, and the last
    // holds only plot 4.
    const std::size_t rowCount = (plots.size() + 1) / 2;
    while (rows.size() < rowCount) {
        GameObject* object = GameObject::Create("UIItemFarmingRow_" + std::to_string(rows.size()), _content);
        rows.push_back(object->AddComponent<UIItemFarmingRow>());
        object->StartComponents();
    }
    // All rows are visited, not just the needed ones: a surplus row gets an empty pair, which
    // hides it and sends its cards back to the pool.
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::vector<const Contents_Farming_Area*> pair;
        for (std::size_t i = r * 2; i < plots.size() && i < r * 2 + 2; ++i) pair.push_back(plots[i]);
        // The row is activated before its cards are set, since a card binds at once only when it
        // is active in the hierarchy.
        rows[r]->gameObject()->SetActive(!pair.empty());
        rows[r]->SetView(*this, pair);
    }
}

void UIViewFarmingScroller::Clear() {
    // Only the cards are given up; the row objects stay and are filled again by the next SetView.
    filled = false;
    for (UIItemFarmingRow* row : rows) row->Clear();
}

std::vector<UIItemFarming*> UIViewFarmingScroller::Cards() const {
    std::vector<UIItemFarming*> cards;
    for (UIItemFarmingRow* row : rows)
        for (UIItemFarming* card : row->cards) cards.push_back(card);
    return cards;
}

// Searches only the cards this page holds now, so a cleared page or a plot of another category
// gives null.
UIItemFarming* UIViewFarmingScroller::Card(const std::string& areaKey) const {
    for (UIItemFarming* card : Cards())
        if (card->areaKey == areaKey) return card;
    return nullptr;
}

// ------------------------------------------------------------------- screen

AG_REGISTER_SCREEN(UIViewFarming, Farming);

UIViewFarming* UIViewFarming::Build(GameObject& object) {
    auto* screen = object.AddComponent<UIViewFarming>();
    screen->_skillGoal = AddChild<SkillGoal>(object, "SkillGoal", SkillType::Farming);
    screen->_skillGoal->noPaceTerm = "Goal_NoPaceFarming";
    GameObject* bar = GameObject::Create("TabBar", &object);
    screen->tabBar = bar->AddComponent<MagneticScrollTabController>();
    screen->tabBar->id = "farming";
    screen->tabBar->Obj_TabMove = GameObject::Create("TabMove", bar);
    GameObject* pages = GameObject::Create("Pages", &object);
    for (std::size_t i = 0; i < kFarmingCategories.size(); ++i) {
        GameObject* tab = GameObject::Create("Tab_" + std::to_string(i), bar);
        auto* view = tab->AddComponent<UIItemMagneticScrollFarmingTab>();
        view->magneticScrollTabController = screen->tabBar;
        // The tab objects, their views, the layouts and the pages are added in step, so one index
        // means the same category in all of these lists.
        screen->tabBar->Obj_TabBase.push_back(tab);
        screen->tabBar->magneticScrollTabs.push_back(view);
        screen->tabBar->tabLayouts.push_back(TabLayoutElement{TabLayoutElement::kFingerWidth, 0.0f, 0.0f});
        screen->_uiItemFarmingTabs.push_back(view);
        GameObject* page = GameObject::Create("UIViewFarmingScroller_" + std::to_string(i), pages);
        screen->_uiViewFarmingScrollerList.push_back(UIViewFarmingScroller::Create(*page));
    }
    GameObject* shops = GameObject::Create("Shops", &object);
    for (const char* name : {"Compost", "WeirdGloop"})
        screen->_uiItemSimpleShops.push_back(GameObject::Create(name, shops)->AddComponent<UIItemSimpleShop>());

    // The page count and the tab lists are complete before the bar is attached and its buttons are
    // created; the click loop further down needs those buttons to exist.
    screen->carousel.SetPageCount(static_cast<int>(kFarmingCategories.size()));
    screen->tabBar->SetCarousel(&screen->carousel);
    screen->tabBar->CreateTabButtons();
    screen->tabBar->MovingTabComplete(0);
    // The bar follows the carousel; the screen fills the page the pages land on.
    std::function<void()> barHook = screen->carousel.OnSelectionChange;
    // The handler present after SetCarousel is wrapped and called first, because plain assignment
    // would drop it. The screen is held as a raw pointer, which is why teardown clears this
    // handler.
    screen->carousel.OnSelectionChange = [screen, barHook] {
        if (barHook) barHook();
        if (screen->gameObject()->activeInHierarchy()) screen->ScrollTo(screen->carousel.SelectedIndex(), true);
    };
    // A tab click fills its page at once while the pages ease over to it.
    for (std::size_t i = 0; i < screen->tabBar->tabButtons.size(); ++i) {
        // Copied into the handler by value, so each button keeps its own page number.
        const int index = static_cast<int>(i);
        screen->tabBar->tabButtons[i]->OnClick().Subscribe([screen, index](const Unit&) {
            screen->ScrollTo(index, true);
        }).AddTo(screen->tabClicks_);
    }
    return screen;
}

void UIViewFarming::Initialize() {
    for (std::size_t i = 0; i < _uiItemFarmingTabs.size(); ++i)
        _uiItemFarmingTabs[i]->SetView({std::any(kFarmingCategories[i])});
    if (tabBar) tabBar->MovingTabComplete(carousel.SelectedIndex());
    // Build adds Compost first and WeirdGloop second, and the fixed indexes rely on that order.
    if (_uiItemSimpleShops.size() >= 2) {
        _uiItemSimpleShops[0]->SetView("Compost", "farming");
        _uiItemSimpleShops[1]->SetView("WeirdGloop", "farming");
    }
    ScrollTo(0, false);
}

// Makes a page current. The index is clamped, so with three pages a request for 7 opens page 2,
// and without pages nothing happens. Passing true for fromSwipe means the carousel is already
// moving there and must not be moved again.
void UIViewFarming::ScrollTo(int index, bool fromSwipe) {
    const int last = static_cast<int>(_uiViewFarmingScrollerList.size()) - 1;
    if (last < 0) return;
    index = std::clamp(index, 0, last);
    // A tab click and the carousel's selection change can both ask for the same page; the second
    // request finds it current and does not refill it.
    if (index != _index) {
        _uiViewFarmingScrollerList[static_cast<std::size_t>(index)]->SetView(
            kFarmingCategories[static_cast<std::size_t>(index)]);
        // The page shown before is emptied, except the first one.
        if (_index > 0) _uiViewFarmingScrollerList[static_cast<std::size_t>(_index)]->Clear();
        // Updated before the carousel is moved below, so a selection callback for this page does
        // not fill it again.
        _index = index;
    }
    if (!fromSwipe) carousel.ScrollTo(index, 0.0f);
}

UIViewFarmingScroller* UIViewFarming::ShownPage() const {
    // The index may not point at a page before the first ScrollTo, so callers must expect null.
    if (_index < 0 || _index >= static_cast<int>(_uiViewFarmingScrollerList.size())) return nullptr;
    return _uiViewFarmingScrollerList[static_cast<std::size_t>(_index)];
}

void UIViewFarming::OnDestroy() {
    // The click handlers and the carousel hook hold a raw pointer to this screen, so they are cut
    // before the base class tears down the rest.
    tabClicks_.Dispose();
    carousel.OnSelectionChange = nullptr;
    carousel.OnScrolling = nullptr;
    SkillTaskUIView::OnDestroy();
}

// Repeats the cleanup for a screen that is deleted without OnDestroy having run.
UIViewFarming::~UIViewFarming() {
    tabClicks_.Dispose();
    carousel.OnSelectionChange = nullptr;
    carousel.OnScrolling = nullptr;
}

}  // namespace ag
