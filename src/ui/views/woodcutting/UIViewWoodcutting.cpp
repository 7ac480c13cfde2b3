/*
 * Fills the woodcutting screen: a card for each tree record and a panel for the trees being cut. A
 * card click hands its tree to WoodcuttingManager and asks the screen to refresh; the screen also
 * subscribes to the player's task record and refills cards and panel when the task key or the set
 * of cut trees changes. Nothing is carried from one fill to the next as truth: each reads the
 * record, the tree data and the managers again. Cards and panel slots are made when first needed
 * and then reused, so filling must be repeatable without stacking up subscriptions.
 */
#include "ui/views/woodcutting/UIViewWoodcutting.h"

#include <algorithm>

#include "ui/ViewRegistration.h"
#include "ui/StreamExtensions.h"
#include "core/persistence/DataTask.h"
#include "data/DesignData.h"
#include "data/EnumParse.h"
#include "data/GameData.h"
#include "skills/SkillManager.h"
#include "tasks/TaskManager.h"
#include "tasks/WoodcuttingManager.h"
#include "ui/PlayerRecords.h"
#include "ui/widgets/SkillGoalRates.h"
#include "ui/widgets/ImageEXP.h"
#include "ui/widgets/ImageItem.h"
#include "ui/widgets/ImageSecond.h"
#include "ui/widgets/SliderSkillMastery.h"
#include "ui/widgets/SliderTask.h"
#include "ui/widgets/TextSkillMastery.h"
#include "ui/widgets/UITextShopItem.h"
#include "ui/widgets/CardParts.h"
#include "util/Format.h"

namespace ag {

namespace {

constexpr SkillType kSkill = SkillType::Woodcutting;

// The record keeps the skill as a plain integer. The panel checks it before it looks up the task
// key as a tree name.
bool IsWoodcuttingTask(const DataTask& task) {
    return task.CurrentSkillType.Value() == static_cast<int32_t>(kSkill);
}

// A child object carrying one component of type W.
}  // namespace

// ---------------------------------------------------------------- the card

UIItemWoodcutting* UIItemWoodcutting::Create(GameObject& object) {
    auto* card = object.AddComponent<UIItemWoodcutting>();
    card_parts::AddMastery(object, kSkill, card->_textSkillMastery, card->_sliderSkillMastery);
    return card;
}

// Runs again on the same card at each refill of the screen, so it replaces the level subscription
// but keeps the click subscription.
void UIItemWoodcutting::SetView(UIViewWoodcutting& screen, const Contents_Woodcutting& data) {
    _uiViewWoodcutting = &screen;
    _data = &data;
    _btnClicked.id = "woodcutting.tree." + data.Name;

    WoodcuttingManager& manager = WoodcuttingManager::Instance();
    SetPlainText(_textSecond, Format("{0:N1}s", manager.GetCutTime(data)));
    LocalizeFormat(_textName, "Name_" + data.Name);
    LocalizeFormat(_textEXP, "Text_XP", data.XP);
    _textSkillMastery->SetTargetKey(data.Name);
    _sliderSkillMastery->SetTargetKey(data.Name);

    cutting_ = manager.IsProgress(data);
    _imageWood = ImageManager::GetItemImage(data.Name);

    // The level's current value arrives at once and sets the lock info.
    observeSkillLevel_.Dispose();
    // `_data` must be set before this point, because SetLockInfo runs during the subscription and
    // returns early without it.
    observeSkillLevel_ = SkillManager::Instance().ObservableSkillLevel(kSkill).Subscribe(
        [this](const int32_t& level) { SetLockInfo(level); });

    // Subscribed once and kept, since a second subscription would handle one click twice. The
    // handler reads `_data` at the time of the click, so it follows the card's present tree.
    if (clickSubscription_.IsEmpty())
        clickSubscription_ = StreamExtensions::OnClickSoundAsObservable(_btnClicked).Subscribe(
            [this](const Unit&) { OnClicked(); });
}

// The needed level itself unlocks the tree: with Level 10, skill level 9 locks the card and 10
// opens it. The level text is written in both cases.
void UIItemWoodcutting::SetLockInfo(int32_t woodcuttingLevel) {
    if (!_data) return;
    locked_ = woodcuttingLevel < _data->Level;
    LocalizeFormat(_textLockedLevel, "Text_Level", _data->Level);
}

// Asks SkillManager for the level at the time of the click, with the same comparison as
// SetLockInfo. The screen is refreshed whether or not the task was taken.
void UIItemWoodcutting::OnClicked() {
    if (!_data) return;
    if (SkillManager::Instance().GetSkillLevel(kSkill) < _data->Level) return;
    WoodcuttingManager::Instance().TrySetTask(*_data);
    if (_uiViewWoodcutting) _uiViewWoodcutting->Refresh();
}

// Both handlers capture this card, so they must end before the card does.
void UIItemWoodcutting::DisposeAll() {
    observeSkillLevel_.Dispose();
    clickSubscription_.Dispose();
}

// --------------------------------------------------------------- the panel

UIItemCurrentWoodcutting* UIItemCurrentWoodcutting::Create(GameObject& object) {
    auto* panel = object.AddComponent<UIItemCurrentWoodcutting>();
    panel->_uiExp = AddChild<ImageEXP>(object, "EXP");
    panel->_uiProficiencyExps = AddChild<ImageEXP>(object, "ProficiencyEXP");
    panel->_uiSecond = AddChild<ImageSecond>(object, "Second");
    GameObject* progress = GameObject::Create("Progress", &object);
    panel->_sliderTask = AddChild<SliderTask>(*progress, "SliderTask");
    panel->_sliderTask->_skillType = kSkill;
    // Objects in this list are shown only while a tree is being cut; SetView switches them.
    panel->_goProgress.push_back(progress);
    // Slots for the main tree and one more; further slots are made when more trees are cut.
    panel->EnsureSlots(2);
    return panel;
}

// Only adds slots, so indices stay valid and a smaller set of trees just leaves slots hidden. With
// 2 slots present, a count of 4 adds Item_2 and Item_3.
void UIItemCurrentWoodcutting::EnsureSlots(std::size_t count) {
    GameObject& object = *gameObject();
    while (_uiItems.size() < count) {
        const std::string index = std::to_string(_uiItems.size());
        auto* item = AddChild<ImageItem>(object, "Item_" + index);
        auto* mastery = AddChild<ImageEXP>(object, "MasteryEXP_" + index);
        item->gameObject()->SetActive(false);
        mastery->gameObject()->SetActive(false);
        // Slots made after the panel started start now when shown.
        if (started()) {
            item->gameObject()->StartComponents();
            mastery->gameObject()->StartComponents();
        }
        // These four lists grow together, so that one slot index is valid in each of them.
        _uiItems.push_back(item);
        _uiMasteryExps.push_back(mastery);
        slotTreeImages.emplace_back();
        slotTreeNames.emplace_back();
    }
}

// The index must lie below the slot count; call EnsureSlots first.
void UIItemCurrentWoodcutting::ShowSlot(std::size_t index, bool shown) {
    _uiItems[index]->gameObject()->SetActive(shown);
    _uiMasteryExps[index]->gameObject()->SetActive(shown);
}

int UIItemCurrentWoodcutting::VisibleSlotCount() const {
    int shown = 0;
    for (const ImageItem* item : _uiItems)
        if (item->gameObject()->activeSelf()) ++shown;
    return shown;
}

// Fills a slot without showing it, and returns the mastery experience so that SetView can derive
// the main tree's proficiency from it. The mastery amount depends on the cut time.
int32_t UIItemCurrentWoodcutting::FillSlot(std::size_t index, const Contents_Woodcutting& tree) {
    SkillManager& skills = SkillManager::Instance();
    const float cutTime = WoodcuttingManager::Instance().GetCutTime(tree);
    const int32_t mastery = skills.GetMateryEXP(kSkill, tree.Name, cutTime);
    _uiMasteryExps[index]->SetView(SkillExpType::SkillMastery, mastery);
    slotTreeImages[index] = ImageManager::GetItemImage(tree.Name);
    LocalizeFormat(slotTreeNames[index], "Name_" + tree.Name);
    ItemType logs{};
    if (GameStaticUtils::TryParseEnum(tree.Reward, logs)) _uiItems[index]->SetView(logs, ImageItemViewType::Count, tree.Count);
    return mastery;
}

void UIItemCurrentWoodcutting::SetView() {
    _dataTask = player::Task();
    const Contents_Woodcutting* main = nullptr;
    if (_dataTask && IsWoodcuttingTask(*_dataTask))
        main = GameData::Get<Contents_Woodcutting>(_dataTask->CurrentTaskInfo.Value().value_or(std::string()));
    // True only when a record exists, its skill is woodcutting and its key names a known tree.
    cutting_ = main != nullptr;

    int32_t experience = 0;
    int32_t proficiency = 0;
    float second = 0.0f;
    // Hides every slot first, so that trees from an earlier, larger set do not stay visible.
    for (std::size_t i = 0; i < _uiItems.size(); ++i) ShowSlot(i, false);
    if (cutting_) {
        WoodcuttingManager& manager = WoodcuttingManager::Instance();
        // A copy: the names are read while slots are filled.
        const std::vector<std::string> extraTrees(_dataTask->CurrentWoodcutting.begin(),
                                                  _dataTask->CurrentWoodcutting.end());
        // Slot 0 belongs to the main tree and extra tree i to slot i + 1, so two extra trees need
        // three slots.
        EnsureSlots(extraTrees.size() + 1);
        ShowSlot(0, true);
        experience = main->XP;
        proficiency = SkillManager::Instance().GetProficiencyEXP(kSkill, FillSlot(0, *main));
        second = manager.GetCutTime(*main);
        for (std::size_t i = 0; i < extraTrees.size(); ++i) {
            const auto* tree = GameData::Get<Contents_Woodcutting>(extraTrees[i]);
            // A name without a tree record leaves its slot hidden; the later trees keep their own
            // indices.
            if (!tree) continue;
            FillSlot(i + 1, *tree);
            ShowSlot(i + 1, true);
            // The slowest tree sets the time shown: 3 seconds for the main tree and 5 for an extra
            // one give 5.
            second = std::max(second, manager.GetCutTime(*tree));
        }
        ObserveMainTreeMastery(main->Name);
    } else {
        observeMasteryLevel_.Dispose();
    }

    LocalizeFormat(_textState, cutting_ ? "Text_OngoingWoodcutting" : "Desc_Woodcutting");
    _uiExp->SetView(SkillExpType::SkillExp, experience);
    _uiProficiencyExps->SetView(SkillExpType::SkillProficiency, proficiency);
    _uiSecond->SetView(second);
    for (GameObject* go : _goProgress) go->SetActive(cutting_);
}

// SetView calls this on each fill while cutting, also from the subscription made here. Skipping
// the current value is what stops a fill from causing the next one without end.
void UIItemCurrentWoodcutting::ObserveMainTreeMastery(const std::string& mainTree) {
    observeMasteryLevel_.Dispose();
    // Only later levels matter (the panel was just filled with the current one);
    // at most one refresh per frame, and none while the panel is hidden.
    observeMasteryLevel_ = SkillManager::Instance()
                               .ObservableMasteryLevel(kSkill, mainTree)
                               .AsObservable()
                               .Skip(1)
                               .BatchFrame()
                               .Where([this](const int32_t&) { return gameObject()->activeInHierarchy(); })
                               .Subscribe([this](const int32_t&) { SetView(); });
}

// -------------------------------------------------------------- the screen

void UIViewWoodcutting::Initialize() {
    // Fills first and subscribes after, so the current key can be skipped below. Disposing the old
    // subscription lets Initialize run again without double refills.
    SetView();
    disposable.Dispose();
    DataTask* record = player::Task();
    if (!record) return;
    DataTask& task = *record;
    Observable<Unit> keyChanges = task.CurrentTaskInfo.AsObservable().Skip(1).AsUnit();
    // Adds, removes, replacements and resets each change which slots are needed, so all four lead
    // to a full refill.
    Observable<Unit> treeChanges =
        Merge(Merge(task.CurrentWoodcutting.ObserveAdd().AsUnit(), task.CurrentWoodcutting.ObserveRemove().AsUnit()),
              Merge(task.CurrentWoodcutting.ObserveReplace().AsUnit(), task.CurrentWoodcutting.ObserveReset()));
    disposable = Merge(keyChanges, treeChanges).Subscribe([this](const Unit&) { SetView(); });
}

void UIViewWoodcutting::SetView() {
    if (!player::IsLoaded()) return;
    const std::vector<const Contents_Woodcutting*>& trees = GameData::GetAll<Contents_Woodcutting>();
    // Cards are matched to tree records by position and are only ever added, so later fills reuse
    // them.
    while (items.size() < trees.size()) {
        GameObject* object = GameObject::Create("UIItemWoodcutting_" + std::to_string(items.size()), content);
        items.push_back(UIItemWoodcutting::Create(*object));
        // Cards made after the screen started start their widgets now.
        object->StartComponents();
    }
    for (std::size_t i = 0; i < trees.size(); ++i) items[i]->SetView(*this, *trees[i]);
    if (_currentWoodcutting) _currentWoodcutting->SetView();
}

// ---- UIViewWoodcutting ------------------------------------------------------------

AG_REGISTER_SCREEN(UIViewWoodcutting, Woodcutting);

// The screen object with the current-task panel on top and the card container below.
UIViewWoodcutting* UIViewWoodcutting::Build(GameObject& object) {
    auto* screen = object.AddComponent<UIViewWoodcutting>();
    // One cut takes the slowest time of the trees being cut and gives the main tree's experience.
    screen->_skillGoal = AddChild<SkillGoal>(object, "SkillGoal", SkillType::Woodcutting,
                                             TaskRecordRate<Contents_Woodcutting, WoodcuttingManager>(SkillType::Woodcutting));
    GameObject* panel = GameObject::Create("CurrentWoodcutting", &object);
    screen->_currentWoodcutting = UIItemCurrentWoodcutting::Create(*panel);
    screen->_textShopItem = AddChild<UITextShopItem>(object, "TextShopItem");
    screen->_textShopItem->_category = "Woodcutting";
    // Parent of the cards, which SetView creates later from the tree records.
    screen->content = GameObject::Create("Content", &object);
    screen->BindStopButton("woodcutting", {SkillType::Woodcutting});
    return screen;
}

}  // namespace ag
