/*
 * Builds a card per rock and keeps each one in step with the managers through subscriptions. The
 * screen's Initialize hands a key to a card, whose itemType property triggers Setup; Setup looks
 * up the record, drops the former rock's subscriptions and binds the card to the new rock's hit
 * points, respawn, task, level and mastery. The small Refresh methods then redraw one part each
 * from current values. A click goes to TaskManager, and the highlight comes back through the task
 * subscription.
 */
#include "ui/widgets/SkillGoalRates.h"
#include "ui/widgets/UITextShopItem.h"
#include "ui/views/mining/UIViewMining.h"

#include "core/persistence/DataTask.h"
#include "data/DesignData.h"
#include "data/GameData.h"
#include "skills/SkillManager.h"
#include "tasks/MiningManager.h"
#include "tasks/TaskManager.h"
#include "ui/PlayerRecords.h"
#include "ui/StreamExtensions.h"
#include "ui/ViewRegistration.h"
#include "ui/widgets/ImageEXP.h"
#include "ui/widgets/ImageSecond.h"
#include "ui/widgets/SliderCustom.h"
#include "ui/widgets/SliderSkillMastery.h"
#include "ui/widgets/SliderTask.h"
#include "ui/widgets/TextSkillMastery.h"
#include "ui/widgets/CardParts.h"
#include "util/Format.h"

namespace ag {

namespace {

constexpr SkillType kSkill = SkillType::Mining;

}  // namespace

// ---------------------------------------------------------------- the card

UIItemMining* UIItemMining::Create(GameObject& object) {
    // The child widgets are made here because Setup and the Refresh methods use their pointers
    // without a null check; a card added in another way would crash on its first key.
    auto* card = object.AddComponent<UIItemMining>();
    card_parts::AddGains(object, card->_imageSkill, card->_imageMastery, card->_imageProficiency);
    card->_imageTime = AddChild<ImageSecond>(object, "Second");
    card->_sliderTask = card_parts::AddTaskBar(object, kSkill);
    card->_sliderHP = AddChild<SliderCustom>(object, "SliderHP");
    card_parts::AddMastery(object, kSkill, card->_textSkillMastery, card->_sliderSkillMastery);
    return card;
}

void UIItemMining::Start() {
    // The current key arrives at once; each new one fills the card.
    itemTypeSubscription_ = itemType.Subscribe([this](const std::optional<std::string>& key) {
        // The property starts as an empty string, so a card without a rock yet is skipped here.
        if (key && !key->empty()) Setup(*key);
    });
    click_ = StreamExtensions::OnClickSoundAsObservable(_btnSelf).Subscribe([this](const Unit&) { OnClicked(); });
}

void UIItemMining::Setup(const std::string& key) {
    // Without this, changes to the former rock would go on refreshing the card after it has moved
    // to another key.
    rockSubscriptions_.Dispose();
    observeMasteryLevel_.Dispose();
    _data = GameData::Get<Contents_Mining>(key);
    // For an unknown key the card stays unbound: the old subscriptions are gone and the other
    // methods return early on the null record.
    if (!_data) return;
    _btnSelf.id = "mining.rock." + key;
    LocalizeFormat(_textName, "Name_" + key);
    LocalizeFormat(_textOpenLevel, "Text_Level", _data->Level);
    _textSkillMastery->SetTargetKey(key);
    _sliderSkillMastery->SetTargetKey(key);
    _sliderTask->SetTargetKey(key);
    Refresh();

    MiningManager& manager = MiningManager::Instance();
    DataTask* task = player::Task();
    // Whether the rock is the current task follows the task type and key.
    if (task) {
        // The streams carry no value, so RefreshCurrent reads the task itself. A switch that
        // changes both type and key may run it twice, which is harmless because it recomputes the
        // same flags.
        Merge(task->CurrentSkillType.AsObservable().AsUnit(), task->CurrentTaskInfo.AsObservable().AsUnit())
            .Subscribe([this](const Unit&) { RefreshCurrent(); })
            .AddTo(rockSubscriptions_);
    }
    // The hit points: picture and text here, the bar through its own binding.
    Merge(manager.GetTaskHP(key).AsObservable().AsUnit(), manager.GetTaskMaxHP(key).AsObservable().AsUnit())
        .Subscribe([this](const Unit&) { RefreshHP(); })
        .AddTo(rockSubscriptions_);
    manager.GetTaskRespawnTime(key).AsObservable().Subscribe([this](const float&) { RefreshRespawn(); }).AddTo(
        rockSubscriptions_);
    // This stream tells the bar when to read again; the value comes from the function given to
    // SetView below.
    Observable<Unit> hpChanges = manager.GetTaskHP(key).AsObservable().AsUnit();
    if (task)
        hpChanges = Merge(Merge(hpChanges, manager.GetTaskMaxHP(key).AsObservable().AsUnit()),
                          Merge(task->CurrentSkillType.AsObservable().AsUnit(),
                                task->CurrentTaskInfo.AsObservable().AsUnit()));
    // The function captures the key by value and not the card. With 15 of 20 hit points it gives
    // 0.75; a full count of 0 gives an empty bar instead of a division by zero.
    _sliderHP->SetView(hpChanges, [key] {
        MiningManager& rocks = MiningManager::Instance();
        const int32_t full = rocks.GetTaskMaxHP(key).Value();
        return full > 0 ? static_cast<float>(rocks.GetTaskHP(key).Value()) / static_cast<float>(full) : 0.0f;
    });
    SkillManager::Instance().ObservableSkillLevel(kSkill).Subscribe([this](const int32_t& level) {
        RefreshLock(level);
    }).AddTo(rockSubscriptions_);
    // Refresh has already drawn the markers for the present mastery level, so the first value is
    // skipped and later level changes redraw them.
    observeMasteryLevel_ = SkillManager::Instance().ObservableMasteryLevel(kSkill, key).AsObservable().Skip(1).Subscribe(
        [this](const int32_t&) { RefreshMarkers(); });
}

void UIItemMining::Refresh() {
    if (!_data) return;
    _imageTime->SetView(MiningManager::Instance().GetMaxTime(*_data));
    RefreshMarkers();
}

void UIItemMining::RefreshMarkers() {
    if (!_data) return;
    SkillManager& skills = SkillManager::Instance();
    // The mastery experience depends on the swing time, and the proficiency experience below is
    // worked out from it, so this comes first.
    const int32_t mastery = skills.GetMateryEXP(kSkill, _data->Name, MiningManager::Instance().GetMaxTime(*_data));
    _imageSkill->SetView(SkillExpType::SkillExp, _data->XP);
    _imageMastery->SetView(SkillExpType::SkillMastery, mastery);
    _imageProficiency->SetView(SkillExpType::SkillProficiency, skills.GetProficiencyEXP(kSkill, mastery));
}

void UIItemMining::RefreshCurrent() {
    const bool current = _data && player::TaskKeyOf(kSkill) == _data->Name;
    _goOn1 = current;
    _goOn2 = current;
}

void UIItemMining::RefreshHP() {
    if (!_data) return;
    MiningManager& manager = MiningManager::Instance();
    const int32_t hp = manager.GetTaskHP(_data->Name).Value();
    // Must be set before RefreshRespawn runs at the end, because that method does nothing unless
    // the rock is depleted.
    depleted = hp <= 0;
    _imageItem = ImageManager::GetItemImage(depleted ? kDepletedPicture : _data->Reward);
    SetPlainText(_textHP, Format("{0}/{1}", hp, manager.GetTaskMaxHP(_data->Name).Value()));
    RefreshRespawn();
}

void UIItemMining::RefreshRespawn() {
    // While the rock has hit points the text keeps its last countdown; it is written again on the
    // next depletion.
    if (!_data || !depleted) return;
    LocalizeFormat(_textRespawn, "Text_RockRespawn",
                   Format("{0:N1}s", MiningManager::Instance().GetTaskRespawnTime(_data->Name).Value()));
}

void UIItemMining::RefreshLock(int32_t miningLevel) {
    // The exact level is enough: a rock of level 15 is unlocked at mining level 15.
    if (_data) _goLocked = miningLevel < _data->Level;
}

void UIItemMining::OnClicked() {
    if (!_data) return;
    // The level is asked from the manager at the moment of the click instead of relying on the
    // veil's flag.
    if (SkillManager::Instance().GetSkillLevel(kSkill) < _data->Level) return;
    // Clicking the rock already being mined leaves its task alone rather than setting it again.
    if (IsCurrent()) return;
    TaskManager::Instance().SetTask(kSkill, _data->Name);
}

// Runs from both OnDestroy and the destructor, so it has to bear being called twice.
void UIItemMining::DisposeAll() {
    rockSubscriptions_.Dispose();
    itemTypeSubscription_.Dispose();
    click_.Dispose();
    observeMasteryLevel_.Dispose();
}

// -------------------------------------------------------------- the screen

AG_REGISTER_SCREEN(UIViewMining, Mining);

namespace {

float RockExp(const Contents_Mining& rock) { return static_cast<float>(rock.XP); }

// A rock gives its hit points in swings, then waits out its respawn before the
// next swing: each swing carries its share of that wait.
float SwingSecondsWithRespawn(MiningManager& mining, const Contents_Mining& rock) {
    // With a swing of 3 s, 10 hit points and a respawn of 20 s, each swing counts as 3 + 20 / 10 =
    // 5 s.
    const float swing = mining.MaxTaskTime.Value();
    const int32_t hitPoints = mining.GetMaxHP(rock.Name);
    // Without hit points there is nothing to share the wait over, so the plain swing time is used
    // and the division avoided.
    if (hitPoints <= 0) return swing;
    return swing + mining.GetRespawnTime(rock) / static_cast<float>(hitPoints);
}

}  // namespace

UIViewMining* UIViewMining::Build(GameObject& object) {
    auto* screen = object.AddComponent<UIViewMining>();
    screen->_skillGoal = AddChild<SkillGoal>(object, "SkillGoal", SkillType::Mining,
                                             TaskRecordRate<Contents_Mining, MiningManager>(
                                                 SkillType::Mining, RockExp, SwingSecondsWithRespawn));
    screen->_textShopItem = AddChild<UITextShopItem>(object, "TextShopItem");
    screen->_textShopItem->_category = "Mining";
    // Made here because Initialize creates the cards as children of this object.
    screen->content = GameObject::Create("Content", &object);
    screen->BindStopButton("mining", {kSkill});
    return screen;
}

void UIViewMining::Initialize() {
    // Without a loaded player no cards are made or filled.
    if (!player::IsLoaded()) return;
    const std::vector<const Contents_Mining*>& rocks = GameData::GetAll<Contents_Mining>();
    // Cards are added up to the number of rocks and reused on later calls; surplus ones are hidden
    // below, not destroyed.
    while (items.size() < rocks.size()) {
        GameObject* object = GameObject::Create("UIItemMining_" + std::to_string(items.size()), content);
        items.push_back(UIItemMining::Create(*object));
        // Cards made after the screen started start now.
        if (started()) object->StartComponents();
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        const bool shown = i < rocks.size();
        items[i]->gameObject()->SetActive(shown);
        if (!shown) continue;
        // On a started card this runs Setup at once. On one that has not started, the key waits in
        // the property until Start subscribes, and the Refresh below returns because there is no
        // record yet.
        items[i]->SetItemType(rocks[i]->Name);
        // The same key fills nothing again; times and markers follow statuses and mastery.
        items[i]->Refresh();
    }
}

}  // namespace ag
