/*
 * Builds and runs the combat screen: a list of areas that unfold into monsters, the field of the
 * current fight and the equipment page, joined by a carousel and a tab bar. UIViewCombat::Build
 * assembles the parts; their Start, OnEnable and Initialize methods bind them to the player
 * document and the managers. Clicks call the battle, task and item managers, and changes come back
 * through streams that run the Refresh methods. Page changes from code and from swipes meet in
 * UIViewCombat::ScrollTo. Parts that bind again in OnEnable drop their old subscriptions first, so
 * binding can be repeated.
 */
#include "ui/views/combat/UIViewCombat.h"

#include <algorithm>
#include <cmath>

#include "combat/BattleManager.h"
#include "core/CombatMessages.h"
#include "core/persistence/DataEquipment.h"
#include "core/persistence/DataItem.h"
#include "core/persistence/DataTask.h"
#include "ui/PlayerRecords.h"
#include "data/DesignData.h"
#include "data/EnumHelper.h"
#include "data/GameData.h"
#include "items/ItemManager.h"
#include "platform/Log.h"
#include "platform/MessageBroker.h"
#include "stats/StatusManager.h"
#include "tasks/TaskManager.h"
#include "ui/StreamExtensions.h"
#include "ui/UIViewManager.h"
#include "ui/ViewRegistration.h"
#include "ui/screens/MagneticScrollTab.h"
#include "ui/views/combat/UIViewMonsterDrop.h"
#include "ui/widgets/SliderCombat.h"
#include "util/Format.h"

namespace ag {

// Set by Build and cleared by Release. It is null while no combat screen exists, so callers test
// it before use.
UIViewCombat* UIViewCombat::Instance = nullptr;

namespace {

// Scrolls the combat screen to `page` when it is shown.
void ScrollCombatTo(int page) {
    if (UIViewCombat::Instance && UIViewCombat::Instance->IsActive()) UIViewCombat::Instance->ScrollTo(page, false);
}

// Looks up the design record by the battle monster's Key, so the field can compare records instead
// of battle objects. No monster gives null.
const Monster* RecordOf(const BattleManager::Monster* monster) {
    return monster ? GameData::Get<Monster>(monster->Key) : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- monster row

void UIItemCombatAreaMonster::SetView(const Monster& data) {
    // The row keeps a pointer, not a copy, so the record must live as long as the row can be
    // clicked.
    _data = &data;
    _btnCombat.id = "combat.monster." + data.Name;
    _btnReward.id = "combat.monster." + data.Name + ".drops";
    _imageIcon = ImageManager::GetMonsterImage(data.Name);
    LocalizeFormat(_textName, "Name_Monster_" + data.Name);
    LocalizeFormat(_textLevel, "Text_CombatLevel", data.CombatLevel);
    SetPlainText(_textHp, std::to_string(data.FinalMaxHp));
    // Clicks are bound on the first SetView only. The handlers read _data at the moment of the
    // click, so a row that is given another monster needs no new binding, and a second binding
    // would run each click twice.
    if (clicks_.Count() == 0) {
        StreamExtensions::OnClickSoundAsObservable(_btnCombat)
            .Subscribe([this](const Unit&) { OnClickCombat(); })
            .AddTo(clicks_);
        StreamExtensions::OnClickSoundAsObservable(_btnReward)
            .Subscribe([this](const Unit&) {
                if (_data) UIViewManager::ShowView("MonsterDrop", MonsterDropArgs{_data->Name});
            })
            .AddTo(clicks_);
    }
}

void UIItemCombatAreaMonster::OnClickCombat() {
    if (!_data) return;
    BattleManager::Instance().StartBattle(_data->Name);
    // Page 1 is the field. The battle is started first, so the page is entered with the fight
    // already requested; false makes the tab bar move along.
    if (UIViewCombat::Instance) UIViewCombat::Instance->ScrollTo(1, false);
}

// ---------------------------------------------------------------- area row

Color UIItemCombatArea::DifficultyColour(const std::string& difficulty, Color current) const {
    if (difficulty == "VeryEasy") return _colorVeryEasy;
    if (difficulty == "Easy") return _colorEasy;
    if (difficulty == "Medium") return _colorMedium;
    if (difficulty == "Hard") return _colorHard;
    if (difficulty == "VeryHard") return _colorVeryHard;
    // A name outside the five levels leaves the caller's colour as it was.
    return current;
}

void UIItemCombatArea::SetView(const Combat_Area& data) {
    _data = &data;
    _btnSelf.id = "combat.area." + data.Name;
    _imageIcon = ImageManager::GetCombatAreaImage(data.Name);
    LocalizeFormat(_textName, "Name_" + data.Name);
    LocalizeFormat(_textDifficulty_0, "Text_" + data.MinDifficulty);
    LocalizeFormat(_textDifficulty_1, "Text_" + data.MaxDifficulty);
    _imageDifficulty_0 = DifficultyColour(data.MinDifficulty, _imageDifficulty_0);
    _imageDifficulty_1 = DifficultyColour(data.MaxDifficulty, _imageDifficulty_1);
    // A fold still running would go on writing panelHeight after the reset below, so it is stopped
    // first. The row then starts folded, with height and target both at 0.
    fold_.Kill();
    _isExpanded = false;
    panelHeight = panelTarget = 0.0f;
    if (click_.IsEmpty())
        click_ = StreamExtensions::OnClickSoundAsObservable(_btnSelf).Subscribe([this](const Unit&) { Toggle(); });
}

// Unfolds or folds the row. The monster rows are made at the first unfolding and kept, so later
// clicks only animate the panel's height.
void UIItemCombatArea::Toggle() {
    if (!_data) return;
    _isExpanded = !_isExpanded;
    if (_isExpanded) {
        if (!_isPanelInitialized) {
            std::size_t count = 0;
            // Takes the monsters whose Locations equals the area's name. Here count is the number
            // of rows filled so far: existing rows are used first, and a new one is created when
            // count reaches items.size().
            for (const Monster* monster : GameData::GetAll<Monster>()) {
                if (monster->Locations != _data->Name) continue;
                if (count == items.size()) {
                    GameObject* row = GameObject::Create("UIItemCombatAreaMonster_" + std::to_string(count), content);
                    items.push_back(row->AddComponent<UIItemCombatAreaMonster>());
                    row->StartComponents();
                }
                items[count++]->SetView(*monster);
            }
            _isPanelInitialized = true;
        }
        // The height follows from the number of rows: three monsters give 3 * kMonsterRowHeight +
        // kPanelFrameHeight.
        panelTarget = static_cast<float>(items.size()) * kMonsterRowHeight + kPanelFrameHeight;
    } else {
        panelTarget = 0.0f;
    }
    // The old tween must end before the new one starts, or both would write panelHeight. The new
    // one sets out from the present height, so a click halfway through a fold turns it round
    // without a jump.
    fold_.Kill();
    fold_ = Tweens::Float(panelHeight, panelTarget, kFoldSeconds, [this](float h) { panelHeight = h; });
}

// Both the tween and the click handler capture this, so they have to end before the row does.
void UIItemCombatArea::Release() {
    fold_.Kill();
    click_.Dispose();
}

// ---------------------------------------------------------------- area list

void UICombatAreaList::SetView() {
    // The list is filled on the first call; the later calls that come when the page is entered
    // again leave the rows and their folds as they are.
    if (isInitialized) return;
    isInitialized = true;
    std::vector<const Combat_Area*> areas;
    // An area gets a row only if at least one monster names it in Locations; otherwise the row
    // would unfold to an empty panel.
    for (const Combat_Area* area : GameData::GetAll<Combat_Area>()) {
        const auto& monsters = GameData::GetAll<Monster>();
        if (std::any_of(monsters.begin(), monsters.end(),
                        [area](const Monster* m) { return m->Locations == area->Name; }))
            areas.push_back(area);
    }
    while (items.size() < areas.size()) {
        GameObject* row = GameObject::Create("UIItemCombatArea_" + std::to_string(items.size()), content);
        auto* item = row->AddComponent<UIItemCombatArea>();
        item->content = GameObject::Create("Content", row);
        items.push_back(item);
        row->StartComponents();
    }
    for (std::size_t i = 0; i < areas.size(); ++i) items[i]->SetView(*areas[i]);
}

// ---------------------------------------------------------------- stat lines

std::string UIItemCombatStatus::FormatValue(StatusType type, float value) {
    // The number format comes from the stat's record, and N0 stands in when there is no record or
    // its format is empty. The pattern is put together at run time: N0 becomes {0:N0}. A format
    // that the formatter rejects ends in the same N0 fallback, so a bad entry in the data still
    // gives a readable number.
    const StatusRecord* record = GameData::Get<StatusRecord>(EnumHelper<StatusType>::GetEnumString(type));
    const std::string format = record && !record->Format.empty() ? record->Format : "N0";
    try {
        return Format("{0:" + format + "}", value);
    } catch (const FormatError&) {
        return Format("{0:N0}", value);
    }
}

// Zero counts as neither gain nor loss: 5 gives the plus colour, -2 the minus colour and 0 the
// colour passed in.
Color UIItemCombatStatus::ColourBySign(float value, Color origin) {
    if (value > 0.0f) return kColorPlus;
    if (value < 0.0f) return kColorMinus;
    return origin;
}

void UIItemCombatStatus::SetView(const Status& main, const Status* other) {
    const StatusRecord* record = GameData::Get<StatusRecord>(EnumHelper<StatusType>::GetEnumString(_type));
    // Stats of category 98 are worked out against the other side, the rest come from the main side
    // alone. For the player's lines, other is null while there is no monster.
    const float value = record && record->Category == 98 ? StatusManager::GetRelativeStatusValue(main, other, _type)
                                                         : main.Get(_type);
    SetPlainText(_text, FormatValue(_type, value));
    colour = _isColorText ? ColourBySign(value, _colorOrigin) : _colorOrigin;
}

// Without a monster the line shows a zero in the stat's own format and the neutral colour, so the
// column keeps its shape.
void UIItemCombatStatus::SetEmpty() {
    SetPlainText(_text, FormatValue(_type, 0.0f));
    colour = _colorOrigin;
}

// Replaces the lines with one per type, in the given order. A type that also stands in coloured
// takes its colour from the sign of its value. The lines hold names only until Refresh fills in
// the values.
void UICombatStatus::SetLines(const std::vector<StatusType>& types, const std::vector<StatusType>& coloured) {
    _items.clear();
    for (StatusType type : types) {
        UIItemCombatStatus line;
        line._type = type;
        line._isColorText = std::find(coloured.begin(), coloured.end(), type) != coloured.end();
        LocalizeFormat(line._name, "Name_" + std::string(EnumHelper<StatusType>::GetEnumString(type)));
        _items.push_back(std::move(line));
    }
}

// Existing() can return null, and both cases are covered: without a status manager the lines stay
// as they are, and without a battle manager there is simply no monster.
void UICombatStatus::Refresh() {
    StatusManager* status = StatusManager::Existing();
    BattleManager* battle = BattleManager::Existing();
    if (!status) return;
    BattleManager::Monster* monster = battle ? battle->CurrentMonster() : nullptr;
    // The two panels pass the same pair of statuses in opposite order, each with its own side as
    // main. A missing monster empties the monster's panel, while the player's panel still shows
    // values.
    for (UIItemCombatStatus& line : _items) {
        if (_isPlayer)
            line.SetView(status->PlayerStatus(), monster ? &monster->Status : nullptr);
        else if (monster)
            line.SetView(monster->Status, &status->PlayerStatus());
        else
            line.SetEmpty();
    }
}

// Start and OnEnable both come here, so the old subscriptions go first; otherwise one change would
// refresh the lines several times. The code counts on subscriptions_ taking new entries after
// Dispose.
void UICombatStatus::Subscribe() {
    subscriptions_.Dispose();
    BattleManager::Instance()
        .MonsterObservable.Subscribe([this](BattleManager::Monster* const&) { Refresh(); })
        .AddTo(subscriptions_);
    ItemManager::Instance().ObservableEquipmentChange.Subscribe([this](const Unit&) { Refresh(); }).AddTo(subscriptions_);
}

void UICombatStatus::Start() {
    Subscribe();
    Refresh();
}

void UICombatStatus::OnEnable() {
    Subscribe();
    Refresh();
}

// ---------------------------------------------------------------- combat styles

void ButtonCombatSkill::Setup(SkillType skill) {
    _skillType = skill;
    _btnSelf.id = "combat.style." + std::string(EnumHelper<SkillType>::GetEnumString(skill));
    _imageIcon = ImageManager::GetImage(skill);
    LocalizeFormat(_textName, "Name_" + std::string(EnumHelper<SkillType>::GetEnumString(skill)));
    // Setup may run again with another skill, and a leftover binding would handle each click a
    // second time.
    click_.Dispose();
    click_ = StreamExtensions::OnClickSoundAsObservable(_btnSelf).Subscribe([this](const Unit&) {
        TaskManager& tasks = TaskManager::Instance();
        DataTask* record = player::Task();
        if (!record) return;
        DataTask& task = *record;
        if (tasks.IsBattleType()) {
            // Changes the trained style and keeps the monster.
            if (tasks.TaskType() != _skillType)
                tasks.SetTask(_skillType, task.CurrentTaskInfo.Value().value_or(std::string()));
        } else {
            // Outside a fight the choice is kept for the next one.
            task.LatestBattleType = static_cast<int32_t>(_skillType);
            // The task's skill does not change in this branch, so the subscription made in
            // OnEnable has nothing to report. The marks are therefore set by hand: this button on,
            // its siblings under the same parent off.
            _goOn = true;
            if (GameObject* parent = gameObject()->parent())
                for (const auto& child : parent->children())
                    if (auto* other = child->GetComponent<ButtonCombatSkill>(); other && other != this) other->_goOn = false;
        }
    });
    // Binds again now that _skillType holds the new skill, since the mark is decided by comparing
    // with it.
    OnEnable();
}

void ButtonCombatSkill::OnEnable() {
    task_.Dispose();
    DataTask* task = player::Task();
    if (!task) return;
    // The task's skill in the player document (read without creating the task manager).
    task_ = task->CurrentSkillType.Subscribe([this](const int32_t& value) {
        const auto type = static_cast<SkillType>(value);
        const DataTask* current = player::Task();
        // During a fight the trained style is marked, otherwise the style kept for the next fight.
        // With a task outside combat and Strength in LatestBattleType, the Strength button is on
        // and the other two are off.
        if (TaskManager::IsBattleType(type))
            _goOn = type == _skillType;
        else
            _goOn = current && current->LatestBattleType == static_cast<int32_t>(_skillType);
    });
}

// ---------------------------------------------------------------- presets

void ButtonEquipmentPreset::Setup(int32_t index) {
    _index = index;
    _btnSelf.id = "combat.preset." + std::to_string(index);
    // Presets count from 0 and their labels from 1, so index 0 reads "1".
    SetPlainText(_textName, std::to_string(index + 1));
    click_.Dispose();
    click_ = StreamExtensions::OnClickSoundAsObservable(_btnSelf).Subscribe(
        [this](const Unit&) { ItemManager::Instance().SetEquipmentPreset(_index); });
    OnEnable();
}

void ButtonEquipmentPreset::Refresh() {
    const DataEquipment* equipment = player::Equipment();
    if (!equipment) return;
    // UnlockedPreset is the highest index that may show: at 1, presets 0 and 1 appear and preset 2
    // stays hidden.
    shown = equipment->UnlockedPreset.Value() >= _index;
    _goOn = equipment->CurrentPreset.Value() == _index;
}

// Follows both values with the same Refresh, because unlocking changes what shows and switching
// changes the mark. Without equipment data the button stays unbound until the next OnEnable.
void ButtonEquipmentPreset::OnEnable() {
    values_.Dispose();
    DataEquipment* equipment = player::Equipment();
    if (!equipment) return;
    equipment->UnlockedPreset.Subscribe([this](const int32_t&) { Refresh(); }).AddTo(values_);
    equipment->CurrentPreset.Subscribe([this](const int32_t&) { Refresh(); }).AddTo(values_);
}

// ---------------------------------------------------------------- food

int32_t ButtonFood::FoodHeal(ItemType type) {
    const Item* item = GameData::Get<Item>(EnumHelper<ItemType>::GetEnumString(type));
    if (!item) return 0;
    // The bonus is a fraction added to 1, and the cast drops the decimals: a bonus of 0.25 on a
    // FoodHP of 50 gives 62.5, shown as 62.
    const float heal = (1.0f + StatusManager::Get(StatusType::CookingHealingPercentage)) * static_cast<float>(item->FoodHP);
    return static_cast<int32_t>(heal);
}

void ButtonFood::Refresh() {
    const DataEquipment* equipment = player::Equipment();
    const std::shared_ptr<DataItem> food = equipment ? equipment->FoodSlot : nullptr;
    if (!food) {
        _imageIcon.reset();
        SetPlainText(_textCount, "");
        SetPlainText(_textHp, "");
        _goFood = false;
        _goEmpty = true;
        // The icon was cleared above, so the remembered type has to go too; otherwise the same
        // food put back in the slot would be taken for unchanged and get no icon.
        _prevType.reset();
        return;
    }
    SetPlainText(_textCount, Format("{0:N0}", food->Count.Value()));
    // Icon and healing text belong to the type and are renewed when it changes, while the count
    // above is written on every refresh.
    if (_prevType != food->Type) {
        _prevType = food->Type;
        _imageIcon = ImageManager::GetItemImage(EnumHelper<ItemType>::GetEnumString(food->Type));
        LocalizeFormat(_textHp, "Text_FoodHp", FoodHeal(food->Type));
    }
    _goFood = true;
    _goEmpty = false;
}

void ButtonFood::Bind() {
    Unbind();
    auto follow = [this](const std::shared_ptr<DataItem>& food) {
        // A change of slot brings another food object. The count subscription has to move over to
        // it, or the button would go on following the old stack.
        count_.Dispose();
        if (food) count_ = food->Count.Subscribe([this](const int64_t&) { Refresh(); });
        Refresh();
    };
    const DataEquipment* equipment = player::Equipment();
    // The food already in the slot is taken over by hand, and the stream then runs the same lambda
    // for later changes.
    follow(equipment ? equipment->FoodSlot : nullptr);
    slot_ = ItemManager::Instance().ObservableFoodSlot.Subscribe(follow);
}

void ButtonFood::Start() {
    _btnSelf.id = "combat.food";
    _btnFind.id = "combat.food.find";
    StreamExtensions::OnClickSoundAsObservable(_btnSelf)
        .Subscribe([](const Unit&) {
            // The slot is checked at the moment of the click: with food in it the click uses that
            // food, with an empty slot it opens the food choice.
            if (const DataEquipment* equipment = player::Equipment(); equipment && equipment->FoodSlot)
                ItemManager::Instance().UseEquippedFood(1, 1.0f);
            else
                UIViewManager::ShowView("SelectFood");
        })
        .AddTo(clicks_);
    StreamExtensions::OnClickSoundAsObservable(_btnFind)
        .Subscribe([](const Unit&) { UIViewManager::ShowView("SelectFood"); })
        .AddTo(clicks_);
    Bind();
}

// Only the data bindings are renewed here. The click handlers are added in Start alone, so
// repeated enabling does not multiply them.
void ButtonFood::OnEnable() { Bind(); }

// ---------------------------------------------------------------- equipment

void UIItemCombatEquipment::SetView(const std::shared_ptr<DataItem>& item) {
    // The row may still follow the count of the item it showed before, so that subscription ends
    // before the new item is taken in.
    _disposed.Dispose();
    _data = item;
    if (!item) {
        _goEquip = false;
        _goAmount = false;
        shownType.reset();
        return;
    }
    if (shownType != item->Type) {
        shownType = item->Type;
        _imageIcon = ImageManager::GetItemImage(EnumHelper<ItemType>::GetEnumString(item->Type));
    }
    _goEquip = true;
    // Only the ammunition row shows and follows an amount. It relies on _type, which
    // UICombatEquipment::Build sets before the row receives its first item.
    _goAmount = _type == EquipmentSlotType::Ammunition;
    if (_goAmount)
        _disposed = item->Count.Subscribe(
            [this](const int64_t& count) { SetPlainText(_textCount, Format("{0:N0}", count)); });
}

// SetView fills the lines from index 0 without gaps, so this count is also the index of the first
// hidden line.
int UITooltipEquipment::ShownLineCount() const {
    return static_cast<int>(std::count(_shownLines.begin(), _shownLines.end(), true));
}

void UITooltipEquipment::SetView(const std::shared_ptr<DataItem>& item, EquipmentSlotType slot) {
    _data = item;
    _slot = slot;
    _shownLines.fill(false);
    if (!item) {
        shown = false;
        return;
    }
    const std::string key(EnumHelper<ItemType>::GetEnumString(item->Type));
    LocalizeFormat(_textName, Format("Name_{0}", key));
    // The same _status object serves one item after another, so it is reset before the stats of
    // the new item go in.
    _status.ResetValue();
    StatusManager::Instance().SetEquipmentStatus(GameData::Get<Equipment>(key), _status);
    // The stats of an Equipment record, in the order of its fields.
    static constexpr std::array<StatusType, kLines> kOrder = {
        StatusType::StabAttack,   StatusType::SlashAttack,   StatusType::Block,
        StatusType::RangeAttack,  StatusType::MagicAttack,   StatusType::Strength,
        StatusType::RangeStrength, StatusType::Defence,      StatusType::RangeDefence,
        StatusType::MagicDefence, StatusType::DamageReduction, StatusType::MagicDamageMaxPercentage,
        StatusType::AtkDelay};
    std::size_t line = 0;
    for (StatusType type : kOrder) {
        const float value = _status.Get(type);
        if (value == 0.0f) continue;
        const StatusRecord* record = GameData::Get<StatusRecord>(EnumHelper<StatusType>::GetEnumString(type));
        const std::string name = LocalizeFormat("Name_" + (record ? record->Name : std::string(EnumHelper<StatusType>::GetEnumString(type))));
        // The plus sign is added by hand, while a minus comes with the formatted number. A stat
        // named Block with value 4 and format N0 reads "Block +4".
        SetPlainText(_textStatusItems[line],
                     name + " " + (value > 0.0f ? "+" : "") + UIItemCombatStatus::FormatValue(type, value));
        _colors[line] = UIItemCombatStatus::ColourBySign(value, Color{1, 1, 1, 1});
        _shownLines[line] = true;
        ++line;
    }
    shown = true;
}

void UICombatEquipment::Build() {
    // Existing rows mean that the page is built; a second pass would double the rows and their
    // click handlers.
    if (!_items.empty()) return;
    _btnEquipInfo.id = "combat.equipinfo";
    _tooltip._btnUnequip.id = "combat.tooltip.unequip";
    _tooltip._btnClose.id = "combat.tooltip.close";
    for (EquipmentSlotType slot : EnumHelper<EquipmentSlotType>::AllValues()) {
        auto row = std::make_unique<UIItemCombatEquipment>();
        row->_type = slot;
        const std::string name(EnumHelper<EquipmentSlotType>::GetEnumString(slot));
        row->_btnSelf.id = "combat.slot." + name;
        LocalizeFormat(row->_textSlot, "Text_" + name);
        // The row itself stays in place when its unique_ptr moves into _items, so the handler can
        // keep this plain pointer for as long as the list owns the row.
        UIItemCombatEquipment* raw = row.get();
        StreamExtensions::OnClickSoundAsObservable(row->_btnSelf)
            .Subscribe([this, raw](const Unit&) {
                // A click on an empty slot does nothing. The item is read at the click, so the
                // handler follows whatever Refresh last put into the row.
                if (raw->_data) _tooltip.SetView(raw->_data, raw->_type);
            })
            .AddTo(clicks_);
        _items.push_back(std::move(row));
    }
    StreamExtensions::OnClickSoundAsObservable(_tooltip._btnUnequip)
        .Subscribe([this](const Unit&) {
            // The slot is read after Hide, so Hide has to leave _slot in place.
            _tooltip.Hide();
            if (_tooltip._slot) ItemManager::Instance().Unequip(*_tooltip._slot);
        })
        .AddTo(clicks_);
    StreamExtensions::OnClickSoundAsObservable(_tooltip._btnClose)
        .Subscribe([this](const Unit&) { _tooltip.Hide(); })
        .AddTo(clicks_);
    StreamExtensions::OnClickSoundAsObservable(_btnEquipInfo)
        .Subscribe([](const Unit&) { UIViewManager::ShowView("EquipInfo"); })
        .AddTo(clicks_);
}

// Closes the tooltip first, because the item it describes may no longer be worn after the change.
void UICombatEquipment::Refresh() {
    _tooltip.Hide();
    DataEquipment* equipment = player::Equipment();
    if (!equipment) return;
    EquipmentSlots& slots = equipment->GetCurrentSlots();
    for (auto& row : _items) {
        // Find may give null for the slot, and a slot that is found may hold no item; both end as
        // an empty row.
        std::shared_ptr<DataItem>* item = slots.Find(row->_type);
        row->SetView(item ? *item : nullptr);
    }
}

void UICombatEquipment::Start() {
    // The rows have to exist before OnEnable fills them. Should OnEnable run earlier than Start,
    // the list is still empty and Refresh has no row to fill.
    Build();
    OnEnable();
}

void UICombatEquipment::OnEnable() {
    change_.Dispose();
    change_ = ItemManager::Instance().ObservableEquipmentChange.Subscribe([this](const Unit&) { Refresh(); });
    Refresh();
}

// ---------------------------------------------------------------- the field

UICombatField* UICombatField::Create(GameObject& object) {
    // Creates the parts and sets their ids, flags and stat lines; pictures, clicks and streams are
    // bound later, in Start and Subscribe.
    auto* field = object.AddComponent<UICombatField>();
    field->_btnReward.id = "combat.field.drops";
    field->_btnShowEquipmentStatus.id = "combat.field.equipinfo";
    field->monsterHp = AddChild<SliderHP>(object, "MonsterHP");
    field->monsterAttack = AddChild<SliderAttackDelay>(object, "MonsterAttackDelay");
    field->playerHp = AddChild<SliderHP>(object, "PlayerHP");
    field->playerHp->_isPlayer = true;
    field->playerAttack = AddChild<SliderAttackDelay>(object, "PlayerAttackDelay");
    field->playerAttack->_isPlayer = true;
    for (SliderHP* bar : {field->monsterHp, field->playerHp}) bar->_isSimple = true;
    for (SliderAttackDelay* bar : {field->monsterAttack, field->playerAttack}) bar->_isSimple = true;

    // What each side's lines compare: damage and accuracy against the other
    // side, then the side's own defences.
    const std::vector<StatusType> playerLines = {
        StatusType::RelativeMeleeDamageMax, StatusType::RelativeMeleeDamageMin, StatusType::RelativeMeleeAccuracy,
        StatusType::FinalAtkDelay,          StatusType::FinalMeleeEvasion,      StatusType::FinalDamageReduction,
        StatusType::FinalHpRegenerate};
    const std::vector<StatusType> monsterLines = {
        StatusType::FinalMeleeDamageMax, StatusType::FinalMeleeAccuracy, StatusType::FinalAtkDelay,
        StatusType::FinalMeleeEvasion,   StatusType::FinalDamageReduction, StatusType::FinalHpRegenerate};
    field->playerStatus = AddChild<UICombatStatus>(object, "PlayerStatus");
    field->playerStatus->_isPlayer = true;
    field->playerStatus->SetLines(playerLines, {StatusType::FinalDamageReduction});
    field->monsterStatus = AddChild<UICombatStatus>(object, "MonsterStatus");
    field->monsterStatus->SetLines(monsterLines, {StatusType::FinalDamageReduction});

    GameObject* styles = GameObject::Create("Styles", &object);
    const std::array<SkillType, 3> kinds = {SkillType::Attack, SkillType::Strength, SkillType::Defence};
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        field->styles[i] = AddChild<ButtonCombatSkill>(*styles, "ButtonCombatSkill_" + std::to_string(i));
        // Start hands this value back to Setup, so it has to be set before the field starts.
        field->styles[i]->_skillType = kinds[i];
    }
    field->food = AddChild<ButtonFood>(object, "ButtonFood");
    return field;
}

void UICombatField::Refresh(const Monster* record) {
    // Remembered even when null: Subscribe compares the next monster with it, and the drops button
    // reads it when clicked.
    shownMonster = record;
    if (record) {
        _imageAreaIcon = ImageManager::GetCombatAreaImage(record->Locations);
        LocalizeFormat(_textAreaName, "Name_" + record->Locations);
        _imageMonsterIcon = ImageManager::GetMonsterImage(record->Name);
        LocalizeFormat(_textMonsterName, "Name_Monster_" + record->Name);
    } else {
        _imageAreaIcon.reset();
        _imageMonsterIcon.reset();
        SetPlainText(_textAreaName, "");
        SetPlainText(_textMonsterName, "");
    }
}

void UICombatField::Subscribe() {
    monster_.Dispose();
    BattleManager& battle = BattleManager::Instance();
    // Brings the field up to date at once, without waiting for the stream's next value.
    Refresh(RecordOf(battle.CurrentMonster()));
    // The stream carries the monster every frame of a fight; the field only
    // changes with the monster.
    monster_ = battle.MonsterObservable.Subscribe([this](BattleManager::Monster* const& monster) {
        const Monster* record = RecordOf(monster);
        // Repeats of the same record are skipped. Without a record the refresh runs each time,
        // which merely clears the same fields again.
        if (record != shownMonster || !record) Refresh(record);
    });
}

void UICombatField::Start() {
    _imagePlayerIcon = ImageManager::GetImage(SkillType::Hitpoints);
    const StringReactiveProperty* userName = player::UserName();
    // The name can be missing in three ways: no property, a property without a value, or an empty
    // text. All three lead to the localized default name below.
    const std::string name = userName ? userName->Value().value_or(std::string()) : std::string();
    if (name.empty())
        LocalizeFormat(_textPlayerName, "Text_CombatPlayer");
    else
        SetPlainText(_textPlayerName, name);
    for (std::size_t i = 0; i < styles.size(); ++i) styles[i]->Setup(styles[i]->_skillType);
    StreamExtensions::OnClickSoundAsObservable(_btnReward)
        .Subscribe([this](const Unit&) {
            if (shownMonster) UIViewManager::ShowView("MonsterDrop", MonsterDropArgs{shownMonster->Name});
        })
        .AddTo(clicks_);
    StreamExtensions::OnClickSoundAsObservable(_btnShowEquipmentStatus)
        .Subscribe([](const Unit&) { UIViewManager::ShowView("EquipInfo"); })
        .AddTo(clicks_);
    Subscribe();
}

void UICombatField::OnEnable() { Subscribe(); }

// ---------------------------------------------------------------- the screen

AG_REGISTER_SCREEN(UIViewCombat, Attack);

// Assembles the screen in an order that matters in two places: the tabs must be in their lists
// before CreateTabButtons, and the carousel needs its page count and its link to the bar before
// its hooks are wrapped.
UIViewCombat* UIViewCombat::Build(GameObject& object) {
    auto* screen = object.AddComponent<UIViewCombat>();
    Instance = screen;
    screen->BindStopButton("combat", {SkillType::Attack, SkillType::Strength, SkillType::Defence});

    // The tab bar: one tab per page, named and pictured.
    GameObject* bar = GameObject::Create("TabController", &object);
    screen->TabController = bar->AddComponent<MagneticScrollTabController>();
    screen->TabController->id = "combat";
    screen->TabController->Obj_TabMove = GameObject::Create("TabMove", bar);
    // Terms, pictures and the pages list further down share one index: 0 for the areas, 1 for the
    // fight, 2 for the equipment. A change of order has to be made in all three.
    const std::array<const char*, kPageCount> tabTerms = {"Text_CombatTabAreas", "Text_CombatTabFight",
                                                          "Text_CombatTabEquipment"};
    const std::array<SkillType, kPageCount> tabPictures = {SkillType::Attack, SkillType::Hitpoints, SkillType::Defence};
    for (int i = 0; i < kPageCount; ++i) {
        GameObject* tab = GameObject::Create("Tab_" + std::to_string(i), bar);
        screen->TabController->Obj_TabBase.push_back(tab);
        auto* view = tab->AddComponent<UIItemMagneticScrollCombatTab>();
        view->magneticScrollTabController = screen->TabController;
        view->image = ImageManager::GetImage(tabPictures[static_cast<std::size_t>(i)]);
        view->textView = LocalizeFormat(tabTerms[static_cast<std::size_t>(i)]);
        screen->TabController->magneticScrollTabs.push_back(view);
        screen->TabController->tabLayouts.push_back(TabLayoutElement{TabLayoutElement::kFingerWidth, 0.0f, 0.0f});
    }
    screen->TabController->CreateTabButtons();
    screen->ScrollRect.SetPageCount(kPageCount);
    screen->TabController->SetCarousel(&screen->ScrollRect);
    // The bar follows the pages; the screen refreshes the page chosen by a swipe.
    auto barSelection = screen->ScrollRect.OnSelectionChange;
    // A hook holds a single function, so plain assignment would cut off one set earlier. That one
    // was saved above and is called first; then the screen reacts to the new selection.
    screen->ScrollRect.OnSelectionChange = [screen, barSelection] {
        if (barSelection) barSelection();
        screen->OnSelectionChange();
    };
    auto barScrolling = screen->ScrollRect.OnScrolling;
    screen->ScrollRect.OnScrolling = [screen, barScrolling] {
        if (barScrolling) barScrolling();
        screen->OnScrolling();
    };

    GameObject* areas = GameObject::Create("AreaList", &object);
    screen->areaList = areas->AddComponent<UICombatAreaList>();
    screen->areaList->content = GameObject::Create("Content", areas);
    screen->field = UICombatField::Create(*GameObject::Create("CombatField", &object));
    GameObject* equipment = GameObject::Create("Equipment", &object);
    screen->equipmentPage = equipment->AddComponent<UICombatEquipmentPage>();
    screen->equipmentPage->equipment = AddChild<UICombatEquipment>(*equipment, "UICombatEquipment");
    GameObject* presets = GameObject::Create("Presets", equipment);
    // Presets beyond the first show only once unlocked.
    for (int32_t i = 0; i < 3; ++i) {
        auto* preset = AddChild<ButtonEquipmentPreset>(*presets, "ButtonEquipmentPreset_" + std::to_string(i));
        // Initialize later passes this index to Setup, so it has to be in place before the screen
        // first comes into view.
        preset->_index = i;
        screen->equipmentPage->presets.push_back(preset);
    }
    // ScrollTo picks the page to refresh by tab number, so this order must match the tabs.
    screen->pages = {screen->areaList, screen->field, screen->equipmentPage};

    // Stopping the fight (the Stop button first ends the task) empties the field
    // and returns to the areas.
    StreamExtensions::OnClickSoundAsObservable(screen->_btnStop)
        .Subscribe([screen](const Unit&) {
            BattleManager::Instance().StopBattle();
            screen->ScrollTo(0, false);
        })
        .AddTo(screen->lifetime_);
    // A defeat returns to the areas.
    MessageBroker::Default()
        .Receive<CombatDefeated>()
        .Subscribe([](const CombatDefeated&) { ScrollCombatTo(0); })
        .AddTo(screen->lifetime_);
    return screen;
}

// A screen that is itself switched on still counts as hidden while one of its parents is off, as
// the skill screen holder is in the lobby.
bool UIViewCombat::IsActive() const { return gameObject() && gameObject()->activeInHierarchy(); }

// Runs when the screen comes into view. The first visit sets up the presets and opens the areas;
// later visits keep the current page and renew the task bindings.
void UIViewCombat::Initialize() {
    if (!isInitialized) {
        // Set before ScrollTo, because OnSelectionChange drops the carousel's reports as long as
        // this is false.
        isInitialized = true;
        for (ButtonEquipmentPreset* preset : equipmentPage->presets) preset->Setup(preset->_index);
        ScrollTo(0, false);
    }
    taskType_.Dispose();
    DataTask* task = player::Task();
    if (!task) return;
    // Keeps btnCombat true while the current task is one of the combat styles.
    taskType_ = task->CurrentSkillType.Subscribe(
        [this](const int32_t& type) { btnCombat = TaskManager::IsBattleType(static_cast<SkillType>(type)); });
    // The style buttons bind again as well, so that their marks are worked out from the task as it
    // stands on this visit.
    for (ButtonCombatSkill* style : field->styles) style->OnEnable();
}

// Code calls this with fromChange false, and the tab bar is told to move. The carousel's own
// report comes in with true and only refreshes the page, since telling the bar again would send
// the change round in a circle.
void UIViewCombat::ScrollTo(int index, bool fromChange) {
    // With three pages, -1 becomes 0 and 7 becomes 2.
    index = std::clamp(index, 0, kPageCount - 1);
    if (index != _index) {
        // The pages list stays empty until Build fills it, so both the bounds and the pointer are
        // checked.
        if (static_cast<std::size_t>(index) < pages.size() && pages[static_cast<std::size_t>(index)])
            pages[static_cast<std::size_t>(index)]->SetView();
    }
    // Stored before the bar is told. After ScrollTo(1, false) from page 0 the carousel may report
    // page 1 in turn; ScrollTo(1, true) then finds the index unchanged and does not refresh the
    // page a second time.
    _index = index;
    if (!fromChange && TabController) TabController->OnTabClicked(index);
}

void UIViewCombat::OnSelectionChange() {
    // Reports that arrive while the screen is hidden or before its first Initialize are dropped,
    // so they cannot refresh pages that are not set up yet.
    if (!IsActive() || !isInitialized) return;
    ScrollTo(std::min(ScrollRect.SelectedIndex(), 2), true);
}

void UIViewCombat::OnScrolling() { GameUtils::Log("OnScrolling"); }

// Runs from OnDestroy and again from the destructor, so it has to bear being repeated. The
// subscriptions end here because their handlers use the screen's pointer. Instance is cleared only
// if it still means this screen, which leaves a screen built later in place.
void UIViewCombat::Release() {
    taskType_.Dispose();
    lifetime_.Dispose();
    if (Instance == this) Instance = nullptr;
}

void UIViewCombat::OnDestroy() {
    Release();
    // The base class ends the Stop button's own subscription, so its version has to run too.
    SkillTaskUIView::OnDestroy();
}

// Covers a screen that is deleted without OnDestroy having run.
UIViewCombat::~UIViewCombat() { Release(); }

}  // namespace ag
