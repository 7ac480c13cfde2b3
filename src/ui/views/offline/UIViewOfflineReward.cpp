/*
 * Turns one offline record into a popup of text lines with icons. Show keeps the record from its
 * arguments, SetView asks BuildLines for plain Line values and copies them into reusable line
 * objects, and the base class then displays the view. BuildLines and the two time formatters are
 * static and depend only on their input and the localized texts and images, so the wording can be
 * checked without a view. Line objects are kept between shows and switched on or off, which is why
 * ShownLines filters by active state.
 */
#include "ui/views/offline/UIViewOfflineReward.h"

#include "util/NumberText.h"

#include <algorithm>

#include "ui/StreamExtensions.h"
#include "data/NameManager.h"
#include "ui/UIViewManager.h"
#include "ui/ViewRegistration.h"
#include "util/GameUtils.h"

namespace ag {

namespace {

SkillType ToSkill(int32_t value) { return static_cast<SkillType>(value); }

// The icon at the top: the combat skills Strength and Defence train through
// fights, which show as Attack.
std::optional<Image> RecordIcon(int32_t skillType) {
    const SkillType skill = ToSkill(skillType);
    if (skill == SkillType::Strength || skill == SkillType::Defence) return ImageManager::GetImage(SkillType::Attack);
    return ImageManager::GetImage(skill);
}

std::string SkillName(int32_t skillType) { return LocalizeFormat(NameManager::GetName(ToSkill(skillType))); }
std::string ItemName(ItemType item) { return LocalizeFormat(NameManager::GetName(item)); }

// Appends one line per entry in the order of `counts`. The term receives the item name first and
// the count second, so texts for gained and consumed items must use the same argument order.
void AddItemLines(std::vector<UIViewOfflineReward::Line>& lines, const OfflineItemCounts& counts,
                  std::string_view term, OfflineLineKind kind) {
    for (const auto& [item, count] : counts)
        lines.push_back({ImageManager::GetImage(item), LocalizeFormat(term, ItemName(item), CountText(count)), kind});
}

}  // namespace

// ---- UIItemOfflineReward ------------------------------------------------------------

void UIItemOfflineReward::SetView(const std::optional<Image>& icon, const std::string& desc) {
    imageShown = icon.has_value();
    _image = icon;
    SetPlainText(_text, desc);
}

// ---- UIViewOfflineReward ------------------------------------------------------------

AG_REGISTER_VIEW(UIViewOfflineReward, UIViewOfflineReward::kViewName);

// The container is made here rather than in Awake; a view added without Build has no `_content`,
// and CreateLine then hangs its lines on the view's own object.
UIViewOfflineReward* UIViewOfflineReward::Build(GameObject& object) {
    auto* view = object.AddComponent<UIViewOfflineReward>();
    view->_content = GameObject::Create("Content", &object);
    return view;
}

void UIViewOfflineReward::Awake() {
    UIViewBase::Awake();
    title = LocalizeFormat("Text_OfflineReward_Title");
    _textClose = LocalizeFormat("Text_OK");
    _btnClose2.id = std::string(kViewName) + ".close2";
}

// The subscription captures `this`, so it is tied to `_lifetime` and ends with it.
void UIViewOfflineReward::Start() {
    StreamExtensions::OnClickSoundAsObservable(_btnClose2)
        .Subscribe([this](const Unit&) { Hide(false); })
        .AddTo(_lifetime);
}

// Arguments of another type, or none, leave `_data` as it was, so the previous record is shown
// again. The lines are filled before the base shows the view, so it does not appear with the old
// content.
void UIViewOfflineReward::Show(bool instantAction, const ViewArgs* args) {
    if (const auto* offline = ArgsAs<OfflineRewardArgs>(args)) _data = offline->reward;
    SetView();
    UIViewBase::Show(instantAction, args);
}

// Without a record the list of lines is empty and the loop below hides all line objects, while the
// icon and the time text keep their last values.
void UIViewOfflineReward::SetView() {
    const std::vector<Line> lines = _data ? BuildLines(*_data) : std::vector<Line>{};
    // The time text has two forms. With 64800 s counted and 108300 s away it uses the capped term
    // with 18 h and 30 h 5 min; an excess of up to one second is ignored, so 64800.5 s away still
    // gives the plain form.
    if (_data) {
        _imageIcon = RecordIcon(_data->skillType);
        // An absence longer than the limit says how much of it counted.
        if (_data->awaySec > static_cast<double>(_data->totalSec) + 1.0)
            LocalizeFormat(_textTime, "Offline_TimerCapped", CompactTime(_data->totalSec),
                           CompactTime(static_cast<float>(_data->awaySec)));
        else
            LocalizeFormat(_textTime, "Text_OfflineReward_Timer", GetTimeStrSimple(_data->totalSec));
    }
    while (_items.size() < lines.size()) _items.push_back(CreateLine());
    // The pool of line objects only grows. After a record with five lines, one with three fills
    // objects 0 to 2 and deactivates 3 and 4, which stay ready for a longer record.
    for (std::size_t i = 0; i < _items.size(); ++i) {
        if (i < lines.size()) {
            _items[i]->SetView(lines[i].icon, lines[i].text);
            _items[i]->kind = lines[i].kind;
            _items[i]->gameObject()->SetActive(true);
        } else {
            _items[i]->gameObject()->SetActive(false);
        }
    }
}

// The order is fixed: each skill's experience followed directly by its level gain, then the
// monster, the gained items and the consumed items.
std::vector<UIViewOfflineReward::Line> UIViewOfflineReward::BuildLines(const DataOfflineReward& data) {
    std::vector<Line> lines;
    for (const DataOfflineReward::Skill& entry : data.skillList) {
        // A skill without positive experience is left out entirely, including its level line.
        if (entry.exp <= 0) continue;
        const auto icon = ImageManager::GetImage(ToSkill(entry.skillType));
        const std::string name = SkillName(entry.skillType);
        lines.push_back({icon, LocalizeFormat("Text_OfflineReward_SkillExp", name, CountText(entry.exp)),
                         OfflineLineKind::Experience});
        if (entry.prevLevel < entry.currentLevel) {
            // Widening before the subtraction keeps it from overflowing. Going from level 4 to 5
            // gives 1 and picks the singular term; 4 to 7 gives 3 and picks the other one. Both
            // terms get the same four arguments.
            const int64_t gained = static_cast<int64_t>(entry.currentLevel) - entry.prevLevel;
            lines.push_back({icon,
                             LocalizeFormat(gained == 1 ? "Offline_SkillLevelOne" : "Text_OfflineReward_SkillLevel", name,
                                            gained, entry.prevLevel, entry.currentLevel),
                             OfflineLineKind::Levels});
        }
    }
    // Both a count and a key are needed, because the key forms the name term and selects the
    // picture.
    if (data.monsterKillCount > 0 && !data.monsterKey.empty()) {
        const std::string monster = LocalizeFormat("Name_Monster_" + data.monsterKey);
        lines.push_back({ImageManager::GetMonsterImage(data.monsterKey),
                         LocalizeFormat("Text_OfflineReward_Monster", monster, CountText(data.monsterKillCount)),
                         OfflineLineKind::Monster});
    }
    AddItemLines(lines, data.rewardList, "Text_OfflineReward_GetItem", OfflineLineKind::Gained);
    AddItemLines(lines, data.consumeList, "Text_OfflineReward_ConsumeItem", OfflineLineKind::Consumed);
    return lines;
}

std::string UIViewOfflineReward::CompactTime(float sec) {
    // Whole seconds; only the parts that are not zero ("18h", "30h 5m").
    const int64_t s = sec > 0 ? static_cast<int64_t>(std::min(static_cast<double>(sec), 9.2e15)) : 0;
    std::string text;
    // Puts the space only between parts, so a skipped leading part leaves no gap. For 108300 s the
    // calls get 30, 5 and 0, and the last one adds nothing.
    auto part = [&text](const char* term, int64_t n) {
        if (n == 0) return;
        if (!text.empty()) text += " ";
        text += LocalizeFormat(term, n);
    };
    part("Text_Time_Hour_Simple", s / 3600);
    part("Text_Time_Min_Simple", (s % 3600) / 60);
    part("Text_Time_Sec_Simple", s % 60);
    // At zero seconds all three parts are skipped, so a zero seconds text stands in for an empty
    // string.
    return text.empty() ? LocalizeFormat("Text_Time_Sec_Simple", 0) : text;
}

// Unlike CompactTime, this keeps zero parts once a larger unit is present: 3600 s gives 1 hour, 0
// minutes and 0 seconds. 3725 s gives 1, 2 and 5, and 59 s gives seconds alone.
std::string UIViewOfflineReward::GetTimeStrSimple(float sec) {
    // Whole seconds, truncated; a negative, non-finite or huge value (never
    // passed by the task manager) is clamped instead of overflowing the cast.
    const int32_t s = sec > 0 ? static_cast<int32_t>(std::min(static_cast<double>(sec), 2147483647.0)) : 0;
    if (s < 60) return LocalizeFormat("Text_Time_Sec_Simple", s);
    const std::string seconds = LocalizeFormat("Text_Time_Sec_Simple", s % 60);
    if (s < 3600) return LocalizeFormat("Text_Time_Min_Simple", s / 60) + " " + seconds;
    return LocalizeFormat("Text_Time_Hour_Simple", s / 3600) + " " +
           LocalizeFormat("Text_Time_Min_Simple", (s % 3600) / 60) + " " + seconds;
}

std::vector<const UIItemOfflineReward*> UIViewOfflineReward::ShownLines() const {
    std::vector<const UIItemOfflineReward*> shown;
    for (const UIItemOfflineReward* item : _items)
        if (item->gameObject()->activeSelf()) shown.push_back(item);
    return shown;
}

UIItemOfflineReward* UIViewOfflineReward::CreateLine() {
    GameObject* parent = _content != nullptr ? _content : gameObject();
    GameObject* line = GameObject::Create("UIItemOfflineReward", parent);
    return line->AddComponent<UIItemOfflineReward>();
}

}  // namespace ag
