/*
 * Shows the fishing areas as carousel pages, lets the player choose a spot and starts or stops
 * fishing it. The screen makes a page per area, leaves out the areas not open to the player and
 * moves between the rest by arrows or swipes. A page shows either its overview or the details of
 * one spot, and a tap on an unlocked card runs the page's SetView again with that spot. The pages
 * read the screen's record list through a pointer. Initialize has to run before any scrolling,
 * since it fills areaList, whose positions match those of the pages.
 */
#include "ui/widgets/SkillGoalRates.h"
#include "ui/widgets/UITextShopItem.h"
#include "ui/views/fishing/UIViewFishing.h"

#include <algorithm>

#include "core/persistence/DataInventory.h"
#include "core/persistence/DataSkillset.h"
#include "core/persistence/DataTask.h"
#include "data/DesignData.h"
#include "data/GameData.h"
#include "items/ItemManager.h"
#include "skills/SkillManager.h"
#include "tasks/FishingManager.h"
#include "tasks/TaskManager.h"
#include "ui/PlayerRecords.h"
#include "ui/StreamExtensions.h"
#include "ui/ViewRegistration.h"
#include "ui/widgets/ImageEXP.h"
#include "ui/widgets/SliderSkillMastery.h"
#include "ui/widgets/SliderTask.h"
#include "ui/widgets/TextSkillMastery.h"
#include "ui/widgets/CardParts.h"
#include "util/Format.h"

namespace ag {

namespace {

constexpr SkillType kSkill = SkillType::Fishing;

// The spot being fished, or empty when the current task is not fishing.
std::string FishedSpot() { return player::TaskKeyOf(kSkill); }

// Without a skillset record every spot counts as locked.
bool IsUnlocked(const Contents_Fishing& data) {
    const DataSkillset* skills = player::Skillset();
    return skills && skills->IsHigherLevel(kSkill, data.Level);
}

// Whether the item was ever in the inventory (reads without creating a stack).
bool WasEverEarned(ItemType type) {
    const DataInventory* inventory = player::Inventory();
    if (!inventory) return false;
    const std::shared_ptr<DataItem>* item = inventory->Items.Find(type);
    // A missing stack and a null pointer both count as not earned. The held amount is not read, so
    // an item marked as earned still counts when none is left.
    return item && *item && (*item)->IsEarned;
}

// Takes a fraction, not a percentage: 0.25 becomes "25%".
std::string Percent(float fraction) { return Format("{0:N0}%", fraction * 100.0f); }

}  // namespace

// ---------------------------------------------------------------- a spot card

void UIItemLockedFish::SetView(UIItemFishing& page, const Contents_Fishing& data, bool unlocked) {
    page_ = &page;
    _data = &data;
    shown = true;
    locked = !unlocked;
    // Compared by address, which works because the page's spot and the cards' records are taken
    // from the same `spots` list.
    selected = page.spot == &data;
    _btnClicked.id = "fishing.spot." + data.Name;
    _imageFish = ImageManager::GetItemImage(data.Reward);
    // A locked card shows the level it needs in place of its name, worded by the row it stands in.
    if (unlocked)
        LocalizeFormat(_textName, "Name_" + data.Name);
    else
        LocalizeFormat(_textName, inDetails ? "Text_Level" : "Text_LevelLocked", data.Level);
    // Cards are refilled many times but bound once, as OnClicked reads page_ and _data at the
    // moment of the tap.
    if (click_.IsEmpty())
        click_ = StreamExtensions::OnClickSoundAsObservable(_btnClicked).Subscribe([this](const Unit&) { OnClicked(); });
}

void UIItemLockedFish::OnClicked() {
    // The lock is read again: the level may have risen since the card was filled.
    if (!page_ || !_data || !shown || !IsUnlocked(*_data)) return;
    // This refills the very card that was tapped. Both strings belong to the design record and not
    // to the card, so they stay valid meanwhile.
    page_->SetView(_data->Locations, _data->Name);
}

// ------------------------------------------------------------------ an area page

UIItemFishing* UIItemFishing::Create(GameObject& object) {
    auto* page = object.AddComponent<UIItemFishing>();
    page->_uiExp = AddChild<ImageEXP>(object, "EXP");
    page->_uiStrength = AddChild<ImageEXP>(object, "StrengthEXP");
    page->_uiMastery = AddChild<ImageEXP>(object, "MasteryEXP");
    page->_uiProficiency = AddChild<ImageEXP>(object, "ProficiencyEXP");
    card_parts::AddMastery(object, kSkill, page->_textSkillMastery, page->_sliderSkillMastery);
    page->_sliderTask = card_parts::AddTaskBar(object, kSkill);
    page->_btnFish.id = "fishing.fish";
    page->_btnStop.id = "fishing.detail.stop";
    // Bound before the page has a spot, which is fine because OnFish and OnStop return when there
    // is none.
    page->fishClick_ = StreamExtensions::OnClickSoundAsObservable(page->_btnFish).Subscribe([page](const Unit&) {
        page->OnFish();
    });
    page->stopClick_ = StreamExtensions::OnClickSoundAsObservable(page->_btnStop).Subscribe([page](const Unit&) {
        page->OnStop();
    });
    return page;
}

void UIItemFishing::SetView(const std::string& area, const std::string& key) {
    location = area;
    spots.clear();
    if (records)
        for (const Contents_Fishing* record : *records)
            if (record->Locations == area) spots.push_back(record);

    // An empty key falls back to the spot being fished. If that is Y, the page whose area holds Y
    // opens on its details, while any other page finds no match in `spots` and shows its overview.
    const std::string chosen = key.empty() ? FishedSpot() : key;
    spot = nullptr;
    for (const Contents_Fishing* record : spots)
        if (record->Name == chosen) spot = record;

    _goFishingView = spot != nullptr;
    _goFishingConditionView = spot != nullptr;
    _goLocationView = spot == nullptr;
    if (spot) {
        FillDetails(*spot);
    } else {
        LocalizeFormat(_textLocationHint, "Text_ChooseFishingSpot");
        selectedStyle = false;
        // The overview has no spot to follow, so mastery updates stop and the task bar loses its
        // target.
        observeMasteryLevel_.Dispose();
        _sliderTask->SetTargetKey(std::string());
    }

    // The level's current value arrives at once and fills the cards.
    observeSkillLevel_.Dispose();
    // Has to come after the choice of the spot, because FillCards already runs during Subscribe
    // and reads `spots` and `spot`.
    observeSkillLevel_ =
        SkillManager::Instance().ObservableSkillLevel(kSkill).Subscribe([this](const int32_t&) { FillCards(); });
}

// Keeps the chosen spot. On an overview the key is empty, so the page switches to the details once
// one of its own spots is being fished.
void UIItemFishing::Refresh() { SetView(location, spot ? spot->Name : std::string()); }

void UIItemFishing::FillDetails(const Contents_Fishing& data) {
    FishingManager& manager = FishingManager::Instance();
    const bool fished = FishedSpot() == data.Name;
    selectedStyle = fished;
    _imageFish = ImageManager::GetItemImage(data.Reward);
    LocalizeFormat(_textName, "Name_" + data.Name);
    // The order is fixed as fish, junk, special. The entries are read without a size check, so
    // GetChances must return at least three.
    const std::vector<float> chances = manager.GetChances(data);
    LocalizeFormat(_textFishChance, "Text_FishValue", Percent(chances[0]));
    LocalizeFormat(_textJunkChance, "Text_JunkValue", Percent(chances[1]));
    LocalizeFormat(_textSpecialChance, "Text_SpecialValue", Percent(chances[2]));
    // The shortest and longest cast with two decimals: 4 and 8.5 give "4.00s~8.50s".
    SetPlainText(_textTime, Format("{0:N2}s~{1:N2}s", manager.GetMinTime(data), manager.GetMaxTime(data)));
    LocalizeFormat(_textState, fished ? "Text_Fishing" : "Text_NotFishing");
    // Exactly one of the two buttons is visible, depending on whether this spot is the running
    // task.
    _btnFish.visible = !fished;
    _btnStop.visible = fished;
    _textSkillMastery->SetTargetKey(data.Name);
    _sliderSkillMastery->SetTargetKey(data.Name);
    _sliderTask->SetTargetKey(data.Name);
    // Reads `spot` and not `data`, so SetView must have set it to this record before calling here.
    FillMarkers();

    // Only later levels matter (the markers were just filled); at most one
    // refresh per frame, and none while the page is hidden.
    observeMasteryLevel_.Dispose();
    // The visibility filter stands after the batching, so it judges the page when the batched
    // value is delivered and not when the level changed.
    observeMasteryLevel_ = SkillManager::Instance()
                               .ObservableMasteryLevel(kSkill, data.Name)
                               .AsObservable()
                               .Skip(1)
                               .BatchFrame()
                               .Where([this](const int32_t&) { return gameObject()->activeInHierarchy(); })
                               .Subscribe([this](const int32_t&) { FillMarkers(); });
}

void UIItemFishing::FillMarkers() {
    if (!spot) return;
    SkillManager& skills = SkillManager::Instance();
    // The mastery gain rests on the average cast time, the same duration the header's pace is
    // given in Build.
    const float average = FishingManager::Instance().GetAverageTime(*spot);
    const int32_t mastery = skills.GetMateryEXP(kSkill, spot->Name, average);
    _uiExp->SetView(SkillExpType::SkillExp, spot->XP);
    // Strength is an optional gain. Without it the marker is left untouched and may still hold
    // another spot's value, so strengthShown decides whether it counts.
    strengthShown = spot->RewardStrength > 0;
    if (strengthShown) _uiStrength->SetView(SkillType::Strength, spot->RewardStrength);
    _uiMastery->SetView(SkillExpType::SkillMastery, mastery);
    _uiProficiency->SetView(SkillExpType::SkillProficiency, skills.GetProficiencyEXP(kSkill, mastery));
}

// Both rows list the same spots; they differ in `inDetails`, which picks the wording of a locked
// card.
void UIItemFishing::FillCards() {
    FillRow(_uiItemLockedFishes_Location, false);
    FillRow(_uiItemLockedFishes_Fishing, true);
}

// The row grows to the largest number of spots seen and never shrinks: with 3 cards and an area of
// 2 spots, the third is only hidden. Cards must not be destroyed here, since this can run inside a
// card's own click handler, and the unique_ptrs keep their addresses fixed for those handlers.
void UIItemFishing::FillRow(std::vector<std::unique_ptr<UIItemLockedFish>>& row, bool inDetails) {
    while (row.size() < spots.size()) {
        row.push_back(std::make_unique<UIItemLockedFish>());
        row.back()->inDetails = inDetails;
    }
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (i < spots.size())
            row[i]->SetView(*this, *spots[i], IsUnlocked(*spots[i]));
        else
            row[i]->shown = false;
    }
}

void UIItemFishing::OnFish() {
    if (!spot || !IsUnlocked(*spot)) return;
    TaskManager::Instance().SetTask(kSkill, spot->Name);
    Refresh();
}

void UIItemFishing::OnStop() {
    if (!spot) return;
    // Ends the task only if it is this spot, so a button that is out of date cannot stop some
    // other task. The refresh afterwards sets the buttons right.
    if (FishedSpot() == spot->Name) TaskManager::Instance().SetTaskNone();
    Refresh();
}

void UIItemFishing::DisposeAll() {
    observeSkillLevel_.Dispose();
    observeMasteryLevel_.Dispose();
    fishClick_.Dispose();
    stopClick_.Dispose();
}

// -------------------------------------------------------------------- the screen

AG_REGISTER_SCREEN(UIViewFishing, Fishing);

UIViewFishing* UIViewFishing::Build(GameObject& object) {
    auto* screen = object.AddComponent<UIViewFishing>();
    // A cast lasts the spot's average time (as the offline catch-up counts it).
    const auto xp = [](const Contents_Fishing& r) { return static_cast<float>(r.XP); };
    const auto averageCast = [](FishingManager& m, const Contents_Fishing& r) { return m.GetAverageTime(r); };
    screen->_skillGoal = AddChild<SkillGoal>(object, "SkillGoal", SkillType::Fishing,
                                             TaskRecordRate<Contents_Fishing, FishingManager>(SkillType::Fishing, xp, averageCast));
    screen->_textShopItem = AddChild<UITextShopItem>(object, "TextShopItem");
    screen->_textShopItem->_category = "Fishing";
    screen->BindStopButton("fishing", {kSkill});
    screen->_btnLeft.id = "fishing.left";
    screen->_btnRight.id = "fishing.right";
    StreamExtensions::OnClickSoundAsObservable(screen->_btnLeft)
        .Subscribe([screen](const Unit&) { screen->ScrollLeft(); })
        .AddTo(screen->subscriptions_);
    StreamExtensions::OnClickSoundAsObservable(screen->_btnRight)
        .Subscribe([screen](const Unit&) { screen->ScrollRight(); })
        .AddTo(screen->subscriptions_);
    // A swipe that settles on another page shows it.
    screen->carousel.OnSelectionChange = [screen] {
        // While Initialize is filling pages and setting the page count, selection changes are
        // ignored, because _index may not fit the new list yet. The `true` tells ScrollTo that the
        // carousel has already moved.
        if (screen->isInitialized && !screen->initializing_ && screen->gameObject()->activeInHierarchy())
            screen->ScrollTo(screen->carousel.SelectedIndex(), true);
    };
    return screen;
}

void UIViewFishing::EnsurePages() {
    if (_list.empty()) _list = GameData::GetAll<Contents_Fishing>();
    // Areas keep the order of their first appearance: records in A, B, A give the list A, B.
    std::vector<std::string> areas;
    for (const Contents_Fishing* record : _list)
        if (std::find(areas.begin(), areas.end(), record->Locations) == areas.end()) areas.push_back(record->Locations);
    // Pages are made for the full list, before Initialize removes any area, so each index into
    // areaList also has a page.
    while (_uiItemFishings.size() < areas.size()) {
        GameObject* object = GameObject::Create("UIItemFishing_" + std::to_string(_uiItemFishings.size()), gameObject());
        UIItemFishing* page = UIItemFishing::Create(*object);
        // The page keeps this pointer, so _list has to outlive it; the list is filled once and not
        // replaced afterwards.
        page->records = &_list;
        _uiItemFishings.push_back(page);
        // Pages made after the screen started start their widgets now.
        if (started()) object->StartComponents();
    }
    // The full list is restored on each call, so an area removed last time can come back when its
    // condition is met.
    areaList = std::move(areas);
}

void UIViewFishing::Initialize() {
    isInitialized = true;
    if (!player::IsLoaded()) return;
    EnsurePages();
    // The hidden areas, by what the player wears and has found.
    if (!ItemManager::Instance().IsEquippedItem(ItemType::BarbarianGloves))
        std::erase(areaList, std::string(kBarbarianArea));
    // Removing an area moves the later ones down: when B leaves A, B, C, the second page stands
    // for C. The loop below notices this by comparing page.location.
    if (!WasEverEarned(ItemType::MessageinaBottle)) std::erase(areaList, std::string(kSecretArea));

    // Every shown page is filled, so a swipe shows its neighbour as it is: a page
    // that now stands for another area starts on its overview; the others keep
    // their chosen spot and take the current times and chances.
    initializing_ = true;
    for (std::size_t i = 0; i < _uiItemFishings.size(); ++i) {
        UIItemFishing& page = *_uiItemFishings[i];
        // Surplus pages are switched off and kept, ready for a later call that shows more areas.
        const bool shown = i < areaList.size();
        page.gameObject()->SetActive(shown);
        if (!shown) continue;
        if (page.location != areaList[i])
            page.SetView(areaList[i], std::string());
        else
            page.Refresh();
    }
    carousel.SetPageCount(static_cast<int>(areaList.size()));
    initializing_ = false;

    // The first area is the fallback when nothing is being fished or the fished spot lies in an
    // area left out above.
    int target = 0;
    if (const auto* fished = GameData::Get<Contents_Fishing>(FishedSpot())) {
        const auto it = std::find(areaList.begin(), areaList.end(), fished->Locations);
        if (it != areaList.end()) target = static_cast<int>(it - areaList.begin());
    }
    ScrollTo(target, false);

    // Pages follow the task when it changes elsewhere (the Stop button, a full inventory).
    taskChanges_.Dispose();
    if (DataTask* task = player::Task()) {
        // The current values are skipped, as the pages have just been filled with them.
        taskChanges_ = Merge(task->CurrentSkillType.AsObservable().Skip(1).AsUnit(),
                             task->CurrentTaskInfo.AsObservable().Skip(1).AsUnit())
                           .Subscribe([this](const Unit&) {
                               for (std::size_t i = 0; i < areaList.size() && i < _uiItemFishings.size(); ++i)
                                   _uiItemFishings[i]->Refresh();
                           });
    }
}

void UIViewFishing::ScrollTo(int index, bool fromChange) {
    if (index < 0 || index >= static_cast<int>(areaList.size())) return;
    // A page newly moved to drops its earlier choice: it opens on the fished spot if that lies
    // here, else on the overview. Going to the page already shown leaves its spot alone.
    if (index != _index) _uiItemFishings[static_cast<std::size_t>(index)]->SetView(areaList[index], std::string());
    // Set before the carousel moves, so a selection change raised by that move finds the same
    // index and does not fill the page again.
    _index = index;
    // The carousel jumps, so its selection never lags behind the page shown.
    if (!fromChange) carousel.ScrollTo(index, 0.0f);
    LocalizeFormat(_textAreaName, "Name_" + areaList[static_cast<std::size_t>(index)]);
}

void UIViewFishing::ScrollLeft() {
    const int count = static_cast<int>(areaList.size());
    if (count == 0) return;
    // Wraps around: with 4 areas, index 0 leads to 3, and so does a negative index.
    ScrollTo(_index <= 0 ? count - 1 : _index - 1, false);
}

void UIViewFishing::ScrollRight() {
    const int count = static_cast<int>(areaList.size());
    if (count == 0) return;
    // Wraps around: with 4 areas, index 3 leads to 0 and index 1 to 2. The comparison also catches
    // an index left past the end of a list that has become shorter.
    ScrollTo(_index >= count - 1 ? 0 : _index + 1, false);
}

// Null when _index lies outside the shown areas, so callers have to check the result.
UIItemFishing* UIViewFishing::CurrentPage() const {
    if (_index < 0 || _index >= static_cast<int>(areaList.size())) return nullptr;
    return _uiItemFishings[static_cast<std::size_t>(_index)];
}

void UIViewFishing::DisposeAll() {
    taskChanges_.Dispose();
    subscriptions_.Dispose();
    // This callback holds the raw screen pointer and is not a subscription, so disposing the
    // others does not end it and it is cleared by hand.
    carousel.OnSelectionChange = nullptr;
}

void UIViewFishing::OnDestroy() {
    DisposeAll();
    SkillTaskUIView::OnDestroy();
}

UIViewFishing::~UIViewFishing() { DisposeAll(); }

}  // namespace ag
