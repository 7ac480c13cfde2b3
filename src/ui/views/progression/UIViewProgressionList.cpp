/*
 * Fills four popups that list rows for the skill of the current screen. They share one path: Show
 * calls SetItems, which clears the old records, lets the popup's Fill collect and order new ones,
 * and reloads the scroller; the scroller then calls back for the row count, new row objects and
 * the filling of each row by index. The records must therefore be in place before a reload. Rows
 * that show changing values subscribe to the player's skill record, and the proficiency rows also
 * spend from it through SkillManager.
 */
#include "ui/views/progression/UIViewProgressionList.h"

#include <algorithm>
#include <cmath>

#include "core/NoticeMessages.h"
#include "core/persistence/DataSkillset.h"
#include "core/persistence/UserDataContainer.h"
#include "ui/PlayerRecords.h"
#include "data/DesignData.h"
#include "data/EnumHelper.h"
#include "data/GameData.h"
#include "data/NameManager.h"
#include "platform/MessageBroker.h"
#include "skills/SkillManager.h"
#include "ui/StreamExtensions.h"
#include "ui/UIViewManager.h"
#include "ui/ViewRegistration.h"
#include "ui/screens/ScreenManager.h"
#include "ui/views/common/UIViewCheck.h"
#include "ui/widgets/SliderSkillMastery.h"
#include "ui/widgets/SliderSkillProficiency.h"
#include "ui/widgets/TextSkillMasteryLevel.h"
#include "ui/widgets/TextSkillProficiency.h"
#include "util/Format.h"
#include "util/GameUtils.h"
#include "util/LocalizeFormat.h"

namespace ag {

AG_REGISTER_VIEW(UIViewMasteryLevel, "MasteryLevel");
AG_REGISTER_VIEW(UIViewSkillLevelUnlocked, "SkillLevelUnlocked");
AG_REGISTER_VIEW(UIViewProficiencyCheckPoint, "ProficiencyCheckPoint");
AG_REGISTER_VIEW(UIViewUseProficiency, "UseProficiency");

namespace {

const std::string& SkillName(SkillType skill) { return EnumHelper<SkillType>::GetEnumString(skill); }

// The pointer leads into the player's own skillset and is not owned by the caller. It is null when
// there is no skillset, which callers have to check.
DataSkill* SkillRecord(SkillType skill) {
    DataSkillset* skills = player::Skillset();
    return skills ? &skills->GetSkill(skill) : nullptr;
}

}  // namespace

// ---- The shared list -------------------------------------------------------------------

void UIViewProgressionList::Awake() {
    UIViewBase::Awake();
    _useStack = true;
    _useBackButton = true;
    btnClose1.id = ViewName + ".close2";
    // Row height and data source are set up here, before Show triggers the first reload.
    scroller.rowHeight = cellViewHeight;
    GameObject* rows = GameObject::Create("Rows", gameObject());
    // The callbacks go through this object, so the scroller reaches the RowCount, MakeRow and
    // FillRow of the concrete popup.
    scroller.SetDataSource(
        *rows, [this] { return RowCount(); }, [this](GameObject& object) { return MakeRow(object); },
        [this](Component& row, int index) { FillRow(row, index); });
    StreamExtensions::OnClickSoundAsObservable(btnClose1).Subscribe([this](const Unit&) { Hide(false); }).AddTo(_lifetime);
}

void UIViewProgressionList::Show(bool instantAction, const ViewArgs* args) {
    // The list is filled before the base shows the view, so it doesn't appear with the previous
    // skill's rows.
    SetItems();
    UIViewBase::Show(instantAction, args);
}

void UIViewProgressionList::SetItems() {
    const SkillType skill = ScreenManager::GetSkillType();
    // When the current screen has no skill, the popup keeps the list it had.
    if (skill == SkillType{}) return;
    // Stored before the reload because row names and some rows read the skill from this field.
    skillType = skill;
    // Needed before Fill, since several popups append to their records and would otherwise list
    // them twice.
    Clear();
    Fill(skill);
    ReloadData(0);
}

void UIViewProgressionList::ReloadData(int index) {
    GameUtils::Log("UIViewShopScroller ReloadData");
    float factor = 0.0f;
    // Index 0, or a list with no scroll size, starts at the top with factor 0.
    if (index > 0 && scroller.ScrollSize() > 0.0f) factor = GetScrollPositionForDataIndexRate(index);
    scroller.ReloadData(factor);
}

float UIViewProgressionList::GetScrollPositionForDataIndexRate(int index) const {
    const float size = scroller.ScrollSize();
    if (!(size > 0.0f)) return 0.0f;
    // The last row and anything past it map to the very end. With a scroll size of 500, a row at
    // position 300 gives 0.6, and one at 600 is cut to 500 and gives 1.
    const float position = index >= RowCount() - 1 ? size : scroller.PositionOfIndex(index);
    return std::min(position, size) / size;
}

void UIViewProgressionList::Remove() {
    // Emptied first, so that the reload finds no rows to fill.
    Clear();
    scroller.ReloadData(0.0f);
}

std::string UIViewProgressionList::RowName(int index) const {
    // The index follows the skill's string directly: index 2 of Mining ends in "_Mining2".
    return std::string(RowClassName()) + "_" + SkillName(skillType) + std::to_string(index);
}

// ---- "MasteryLevel" -----------------------------------------------------------------------

void UIItemMasteryLevel::SetView(UIViewMasteryLevel& view, const Mastery_Unlocks& record) {
    owner = &view;
    data = &record;
    skillType = view.skillType;
    SetPlainText(textLevel, std::to_string(record.Level));
    // The key is put together from the record: Skill "Mining" with Level 10 reads the text
    // "Mastery_Mining_10".
    LocalizeFormat(textDesc, Format("Mastery_{0}_{1}", record.Skill, record.Level));
}

void UIViewMasteryLevel::Fill(SkillType skill) {
    LocalizeFormat(textSkill, NameManager::GetName(skill));
    const std::string& name = SkillName(skill);
    // The table covers all skills and names them by string, so the enum's string is what is
    // compared.
    for (const Mastery_Unlocks* record : GameData::GetAll<Mastery_Unlocks>())
        if (record->Skill == name) datas.push_back(record);
    // Records of equal level keep the order of the table.
    std::stable_sort(datas.begin(), datas.end(),
                     [](const Mastery_Unlocks* a, const Mastery_Unlocks* b) { return a->Level < b->Level; });
    // Uses the skill name localized at the top of this method, so that step has to come first.
    title = LocalizeFormat("Text_MasteryLevel_Title", textSkill.text);
}

Component* UIViewMasteryLevel::MakeRow(GameObject& object) { return object.AddComponent<UIItemMasteryLevel>(); }

void UIViewMasteryLevel::FillRow(Component& row, int index) {
    auto& item = static_cast<UIItemMasteryLevel&>(row);
    item.rowName = RowName(index);
    item.SetView(*this, *datas[static_cast<std::size_t>(index)]);
}

// ---- "SkillLevelUnlocked" -----------------------------------------------------------------

void UIItemSkillLevelUnlocked::SetView(UIViewSkillLevelUnlocked& view, const SkillLevelInfo& record) {
    owner = &view;
    // Points at an element of the view's own list, so it holds until that list is next cleared or
    // filled; the row must be filled again after that.
    data = &record;
    SetPlainText(textLevel, std::to_string(record.Level));
    imageItem = ImageManager::Load(record.Image);
    LocalizeFormat(textDesc, record.NameKey);
    const DataSkillset* skills = player::Skillset();
    // Worked out once per filling. The row doesn't follow the level, so a level gained while the
    // popup is open shows after the next SetItems.
    on = skills && skills->IsHigherLevel(record.SkillType, record.Level);
}

void UIViewSkillLevelUnlocked::Fill(SkillType skill) {
    datas = SkillLevelInfo::GetDatas(skill);
    imageTitle = ImageManager::GetImage(skill);
    LocalizeFormat(textTitle, NameManager::GetName(skill));
    title = LocalizeFormat("Text_SkillLevelUnlocked_Title", textTitle.text);
}

Component* UIViewSkillLevelUnlocked::MakeRow(GameObject& object) {
    return object.AddComponent<UIItemSkillLevelUnlocked>();
}

void UIViewSkillLevelUnlocked::FillRow(Component& row, int index) {
    auto& item = static_cast<UIItemSkillLevelUnlocked&>(row);
    item.rowName = RowName(index);
    item.SetView(*this, datas[static_cast<std::size_t>(index)]);
}

// ---- "ProficiencyCheckPoint" --------------------------------------------------------------

void UIItemProficiencyCheckPoint::SetView(SkillType skill, const Pool_Checkpoints& record) {
    // Set before subscribing, because the subscription delivers the current pool at once and
    // Render does nothing without a record.
    data = &record;
    // PoolPer is a fraction: 0.25 is shown as "25%".
    SetPlainText(textPercent, Format("{0:N0}%", record.PoolPer * 100.0f));
    LocalizeFormat(textStatus, record.Apply_Status);
    // A row filled again must first stop following the pool of its former skill. Without a skill
    // record it is drawn once below as if the pool were empty.
    poolSubscription_.Dispose();
    if (DataSkill* skillRecord = SkillRecord(skill))
        poolSubscription_ = skillRecord->Proficiency.Subscribe([this](const int32_t& pool) { Render(pool); });
    else
        Render(0);
}

void UIItemProficiencyCheckPoint::Render(int32_t pool) {
    if (!data) return;
    // Reaching the threshold exactly counts. With PoolXP 5,000, a pool of 4,999 shows 1 remaining
    // and a pool of 5,000 turns the row on. The difference is taken in 64 bits.
    on = pool >= data->PoolXP;
    if (on)
        LocalizeFormat(textState, "Text_ActiveProficiency", Format("{0:N0}", data->PoolXP));
    else
        LocalizeFormat(textState, "Text_RemainProficiency", Format("{0:N0}", int64_t{data->PoolXP} - pool),
                       Format("{0:N0}", data->PoolXP));
}

void UIViewProficiencyCheckPoint::Fill(SkillType skill) {
    const std::string& name = SkillName(skill);
    // The checkpoint at the full pool is left out. The tolerance allows for float rounding: 0.95
    // lies 0.05 from 1 and stays, while 0.995 would be dropped.
    for (const Pool_Checkpoints* record : GameData::GetAll<Pool_Checkpoints>())
        if (record->Skill == name && std::fabs(record->PoolPer - 1.0f) > 0.01f) datas.push_back(record);
    // The order comes from Index and not from the percentage.
    std::stable_sort(datas.begin(), datas.end(),
                     [](const Pool_Checkpoints* a, const Pool_Checkpoints* b) { return a->Index < b->Index; });
    title = LocalizeFormat("Text_ProficiencyCheckPoint_Title", LocalizeFormat(NameManager::GetName(skill)));
}

Component* UIViewProficiencyCheckPoint::MakeRow(GameObject& object) {
    return object.AddComponent<UIItemProficiencyCheckPoint>();
}

void UIViewProficiencyCheckPoint::FillRow(Component& row, int index) {
    auto& item = static_cast<UIItemProficiencyCheckPoint&>(row);
    item.rowName = RowName(index);
    item.SetView(skillType, *datas[static_cast<std::size_t>(index)]);
}

// ---- "UseProficiency" ---------------------------------------------------------------------

UIItemUseProficiency* UIItemUseProficiency::Build(GameObject& object) {
    // SetView uses both child widgets without a null check, so rows have to be made through this
    // method.
    auto* row = object.AddComponent<UIItemUseProficiency>();
    row->textMasteryLevel = AddChild<TextSkillMasteryLevel>(object, "TextSkillMasteryLevel");
    row->sliderMastery = AddChild<SliderSkillMastery>(object, "SliderSkillMastery");
    return row;
}

void UIItemUseProficiency::SetView(const SkillLevelInfo& record) {
    skillType = record.SkillType;
    name = record.Name;
    image = ImageManager::Load(record.Image);
    LocalizeFormat(textName, record.NameKey);
    btnLevelUp.id = "UseProficiency.levelup." + record.Name;
    // The widgets get their skill before the key, so that the key is looked up under the right
    // skill.
    textMasteryLevel->_skillType = skillType;
    textMasteryLevel->SetTargetKey(name);
    sliderMastery->_skillType = skillType;
    sliderMastery->SetTargetKey(name);
    SetPlainText(textCount, Format("+{0}", levelUpCount));

    // The row may have shown another entry before; its old subscriptions would redraw this one for
    // the wrong changes.
    masterySubscription_.Dispose();
    poolSubscription_.Dispose();
    if (DataSkill* skill = SkillRecord(skillType)) {
        // The first value arrives during this call and draws the row, so the fields Render reads
        // are set above. The pool subscription below skips its first value to avoid drawing the
        // same state twice.
        masterySubscription_ = skill->GetMastery(name).Exp.Subscribe([this](const int32_t&) { Render(); });
        // The button follows the pool too: spending elsewhere may leave too little.
        poolSubscription_ = skill->Proficiency.AsObservable().Skip(1).Subscribe([this](const int32_t&) { Render(); });
    }
    // Bound once and kept across refills. OnLevelUp reads the row's fields at the time of the
    // click, so a second subscription would only level up twice per click.
    if (clickSubscription_.IsEmpty())
        clickSubscription_ = StreamExtensions::OnClickSoundAsObservable(btnLevelUp).Subscribe([this](const Unit&) { OnLevelUp(); });
}

void UIItemUseProficiency::Render() {
    DataSkill* skill = SkillRecord(skillType);
    if (!skill) return;
    SkillManager& skills = SkillManager::Instance();
    const auto [levels, need] = skills.GetMasteryXPToLevelUp(skill->GetMastery(name).Exp.Value(), levelUpCount);
    // Kept for OnLevelUp, so the check on a click uses the same cost as the text shows.
    needed = need;
    LocalizeFormat(textCost, "Text_UseProficiencyToMasteryLevel", levels, Format("{0:N0}", need));
    // The button stays visible when spending would lose a checkpoint; that case is handled by a
    // question after the click.
    btnLevelUp.visible = skills.CanUseProficiency(skillType, need) != ProficiencyUseType::LackProficiency;
}

void UIItemUseProficiency::OnLevelUp() {
    SkillManager& skills = SkillManager::Instance();
    // Asked again on the click, as the answer decides between refusing, confirming and spending at
    // once.
    switch (skills.CanUseProficiency(skillType, needed)) {
        case ProficiencyUseType::LackProficiency:
            MessageBroker::Default().Publish(AnnounceMsg(false, skillType, "Announce_LackProficiency"));
            break;
        case ProficiencyUseType::LoseCheckPoint: {
            CheckArgs args;
            // The values are copied and the row itself is not captured, because the row may show
            // another entry or be gone by the time the question is answered.
            const SkillType skill = skillType;
            const std::string target = name;
            const int32_t step = levelUpCount;
            args.onOK = [skill, target, step] { SkillManager::Instance().TryLevelUpMastery(skill, target, step); };
            args.descTerm = "Announce_LackProficiency";
            UIViewManager::ShowView("Check", std::move(args));
            break;
        }
        default:
            skills.TryLevelUpMastery(skillType, name, levelUpCount);
            break;
    }
}

void UIItemUseProficiency::DisposeAll() {
    masterySubscription_.Dispose();
    poolSubscription_.Dispose();
    clickSubscription_.Dispose();
}

UIViewUseProficiency* UIViewUseProficiency::Build(GameObject& object) {
    auto* view = object.AddComponent<UIViewUseProficiency>();
    view->sliderSkillProficiency = AddChild<SliderSkillProficiency>(object, "SliderSkillProficiency");
    view->textSkillProficiency = AddChild<TextSkillProficiency>(object, "TextSkillProficiency");
    view->textSkillProficiency->_localize = true;
    return view;
}

void UIViewUseProficiency::Awake() {
    // The base goes first: it sets up the scroller and the shared close button before this popup
    // adds its own toggle.
    UIViewProgressionList::Awake();
    btnToggle.id = ViewName + ".hide99";
    StreamExtensions::OnClickSoundAsObservable(btnToggle)
        .Subscribe([this](const Unit&) {
            hideMaxLevels = !hideMaxLevels;
            // The filter is applied in Fill, so the whole list is built again, which also returns
            // it to the top.
            SetItems();
        })
        .AddTo(_lifetime);
}

void UIViewUseProficiency::Fill(SkillType skill) {
    // While hiding is on, an entry at 98 stays and one at 99 is dropped. The test runs at filling
    // time, so an entry that reaches 99 while listed remains until the next SetItems. Kept entries
    // are moved into the list.
    for (SkillLevelInfo& entry : SkillLevelInfo::GetDatas(skill))
        if (!hideMaxLevels || entry.Level < 99) datas.push_back(std::move(entry));
    // Both header widgets are made by Build; the checks let a view without them still fill its
    // rows.
    if (sliderSkillProficiency) sliderSkillProficiency->SetSkillType(skill);
    if (textSkillProficiency) textSkillProficiency->SetSkillType(skill);
    title = LocalizeFormat("Text_UseProficiency_Title", LocalizeFormat(NameManager::GetName(skill)));
}

Component* UIViewUseProficiency::MakeRow(GameObject& object) { return UIItemUseProficiency::Build(object); }

void UIViewUseProficiency::FillRow(Component& row, int index) {
    auto& item = static_cast<UIItemUseProficiency&>(row);
    item.rowName = RowName(index);
    // The row takes over the skill, name and texts it needs and keeps no pointer to this entry,
    // unlike the rows of the other popups.
    item.SetView(datas[static_cast<std::size_t>(index)]);
}

}  // namespace ag
