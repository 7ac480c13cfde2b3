/*
 * Builds the firemaking screen, keeps it in step with the player's records and hands burn and
 * bonfire clicks to FiremakingManager. Build makes the widgets and binds the buttons; Initialize
 * then subscribes to the selected wood and the running task. A new selection goes through itemType
 * into SetView, which looks up the log record, refills the panel and renews the subscriptions tied
 * to that log. Build must come first, because SetView uses the widget pointers without checking
 * them.
 */
#include "ui/widgets/SkillGoalRates.h"
#include "ui/views/firemaking/UIViewFiremaking.h"

#include "core/persistence/DataInventory.h"
#include "core/persistence/DataTask.h"
#include "ui/PlayerRecords.h"
#include "data/DesignData.h"
#include "data/EnumParse.h"
#include "data/GameData.h"
#include "platform/MessageBroker.h"
#include "skills/SkillManager.h"
#include "tasks/FiremakingManager.h"
#include "ui/StreamExtensions.h"
#include "ui/ViewRegistration.h"
#include "ui/widgets/ImageEXP.h"
#include "ui/widgets/ImageSecond.h"
#include "ui/widgets/SliderBonfire.h"
#include "ui/widgets/SliderSkillMastery.h"
#include "ui/widgets/SliderTask.h"
#include "ui/widgets/TextFiremakingCampfire.h"
#include "ui/widgets/TextSkillMastery.h"
#include "ui/widgets/CardParts.h"
#include "util/Format.h"
#include "util/GameUtils.h"

namespace ag {

namespace {

constexpr SkillType kSkill = SkillType::Firemaking;

}  // namespace

AG_REGISTER_SCREEN(UIViewFiremaking, Firemaking);

UIViewFiremaking* UIViewFiremaking::Build(GameObject& object) {
    auto* screen = object.AddComponent<UIViewFiremaking>();
    screen->_skillGoal = AddChild<SkillGoal>(object, "SkillGoal", SkillType::Firemaking,
                                             TaskRecordRate<Contents_Firemaking, FiremakingManager>(SkillType::Firemaking));
    card_parts::AddGains(object, screen->_uiExp, screen->_uiMasteryExp, screen->_uiProficiencyExp);
    screen->_imageTime = AddChild<ImageSecond>(object, "Time");

    // Created inactive; SetView switches it on once a log record is found.
    screen->_goLogDetails = GameObject::Create("LogDetails", &object);
    screen->_goLogDetails->SetActive(false);
    card_parts::AddMastery(*screen->_goLogDetails, kSkill, screen->_textSkillMastery, screen->_sliderSkillMastery);
    screen->_sliderTask = card_parts::AddTaskBar(*screen->_goLogDetails, kSkill);

    GameObject* bonfire = GameObject::Create("Bonfire", &object);
    screen->_textCampfire = AddChild<TextFiremakingCampfire>(*bonfire, "TextFiremakingCampfire");
    screen->_sliderBonfire = AddChild<SliderBonfire>(*bonfire, "SliderBonfire");

    screen->_buttonSelectWood.id = "firemaking.selectWood";
    screen->_buttonBurn.id = "firemaking.burn";
    screen->_buttonBonfire.id = "firemaking.bonfire";
    StreamExtensions::OnClickSoundAsObservable(screen->_buttonSelectWood)
        .Subscribe([](const Unit&) { UIViewManager::ShowView("SelectWood"); })
        .AddTo(screen->clicks_);
    // The handler holds the raw screen pointer, so its subscription is kept in clicks_, which
    // DisposeAll ends before the screen is gone.
    StreamExtensions::OnClickSoundAsObservable(screen->_buttonBurn)
        .Subscribe([screen](const Unit&) { screen->OnClickBurn(); })
        .AddTo(screen->clicks_);
    StreamExtensions::OnClickSoundAsObservable(screen->_buttonBonfire)
        .Subscribe([screen](const Unit&) { screen->OnClickBonfire(); })
        .AddTo(screen->clicks_);
    screen->BindStopButton("firemaking", {kSkill});
    return screen;
}

void UIViewFiremaking::Initialize() {
    _textSelectWood = LocalizeFormat("Text_Firemaking_SelectWood");
    _textBurn = LocalizeFormat("Text_Firemaking_Burn");
    _textBonfire = LocalizeFormat("Text_Firemaking_Bonfire", FiremakingManager::BonfireLogRequirement);
    LocalizeFormat(_textBonfireDesc, "Text_Firemaking_BonfireDesc", FiremakingManager::BonfireLogRequirement);

    // Dropped before the record is checked, so a repeated call never leaves two subscriptions
    // behind, and nothing from an earlier record stays when there is none now.
    selectedWood_.Dispose();
    taskChanges_.Dispose();
    DataTask* record = player::Task();
    if (!record) return;
    DataTask& task = *record;
    // The current choice arrives at once and fills the screen.
    selectedWood_ = task.SelectedWood.Subscribe([this](const std::optional<std::string>& key) {
        // No selection becomes the empty key, which SetView turns into the empty state.
        itemType.SetValue(key.value_or(std::string()));
        SetView();
    });
    // Whether the chosen log burns depends on the skill and on the task info, so a change of
    // either one checks the button again.
    taskChanges_ = Merge(task.CurrentSkillType.AsObservable().AsUnit(), task.CurrentTaskInfo.AsObservable().AsUnit())
                       .Subscribe([this](const Unit&) { RefreshBurnButton(); });
}

void UIViewFiremaking::SetView() {
    const std::string key = itemType.Value().value_or(std::string());
    // An empty key skips the lookup. A null record leads to the same empty state as having no key.
    log = key.empty() ? nullptr : GameData::Get<Contents_Firemaking>(key);
    // These two subscriptions belong to the previous log and must end before the early return
    // below, or its held count would go on writing into the empty panel.
    heldCount_.Dispose();
    masteryLevel_.Dispose();
    // Must follow the assignment of `log`, which the button's check compares with the running
    // task.
    RefreshBurnButton();

    if (!log) {
        // The empty state: no picture, nothing held, zeros on the markers and the time.
        _imageLog.reset();
        LocalizeFormat(_textName, "Text_Firemaking_NoLog");
        LocalizeFormat(_textHint, "Text_Firemaking_ChooseLogHint");
        _textHeld.text.clear();
        heldCount = 0;
        _uiExp->SetView(SkillExpType::SkillExp, 0);
        _uiMasteryExp->SetView(SkillExpType::SkillMastery, 0);
        _uiProficiencyExp->SetView(SkillExpType::SkillProficiency, 0);
        _imageTime->SetView(0.0f);
        _goLogDetails->SetActive(false);
        return;
    }

    _imageLog = ImageManager::GetItemImage(log->Name);
    LocalizeFormat(_textName, "Name_" + log->Name);
    _textHint.text.clear();
    // Cleared first, so the previous log's count does not linger when there is no inventory or the
    // name is not an ItemType and nothing gets subscribed.
    heldCount = 0;
    _textHeld.text.clear();
    ItemType logType{};
    if (DataInventory* inventory = player::Inventory(); inventory && GameStaticUtils::TryParseEnum(log->Name, logType)) {
        heldCount_ = inventory->GetReactiveItemCount(logType).Subscribe([this](int64_t held) {
            heldCount = held;
            LocalizeFormat(_textHeld, "Text_Firemaking_Held", Format("{0:N0}", held));
        });
    }

    _goLogDetails->SetActive(true);
    _textSkillMastery->SetTargetKey(log->Name);
    _sliderSkillMastery->SetTargetKey(log->Name);
    _sliderTask->SetTargetKey(log->Name);
    FillMarkers();
    ObserveLog(log->Name);
}

// Runs on each new log and again on each later mastery level. The mastery gain uses the manager's
// GetBurnTime while the time marker shows the record's own BurnTime, so the two need not agree.
// The proficiency gain is worked out from the mastery gain, which therefore has to be computed
// first.
void UIViewFiremaking::FillMarkers() {
    if (!log) return;
    SkillManager& skills = SkillManager::Instance();
    const int32_t mastery = skills.GetMateryEXP(kSkill, log->Name, FiremakingManager::Instance().GetBurnTime(*log));
    _uiExp->SetView(SkillExpType::SkillExp, log->XP);
    _uiMasteryExp->SetView(SkillExpType::SkillMastery, mastery);
    _uiProficiencyExp->SetView(SkillExpType::SkillProficiency, skills.GetProficiencyEXP(kSkill, mastery));
    // The raw burn time of the design data, as the log's own number.
    _imageTime->SetView(static_cast<float>(log->BurnTime));
}

// The callback refills from `log` and not from `key`, so this subscription must end when the log
// changes, as SetView sees to.
void UIViewFiremaking::ObserveLog(const std::string& key) {
    // The current level arrives at once; the markers were just filled with it.
    masteryLevel_ = SkillManager::Instance()
                        .ObservableMasteryLevel(kSkill, key)
                        .AsObservable()
                        .Skip(1)
                        .Subscribe([this](const int32_t&) { FillMarkers(); });
}

// False without a log, so the burn button stays visible in the empty state.
bool UIViewFiremaking::IsBurningChosenLog() const {
    return log && player::TaskKeyOf(kSkill) == log->Name;
}

void UIViewFiremaking::RefreshBurnButton() {
    // While the chosen log burns the Stop button stands in its place; burning it
    // again would only restart the burn.
    _buttonBurn.visible = !IsBurningChosenLog();
}

// The button is not switched here: RefreshBurnButton runs when taskChanges_ reports a change of
// the task.
void UIViewFiremaking::OnClickBurn() {
    // The rule refuses a log the player holds none of and tells why.
    FiremakingManager::Instance().TryStartBurning();
}

void UIViewFiremaking::OnClickBonfire() { FiremakingManager::Instance().TryStartBonfire(); }

// Called from both OnDestroy and the destructor, so it has to bear running twice on the same
// object. The callbacks it ends point into this screen.
void UIViewFiremaking::DisposeAll() {
    selectedWood_.Dispose();
    taskChanges_.Dispose();
    masteryLevel_.Dispose();
    heldCount_.Dispose();
    clicks_.Dispose();
}

void UIViewFiremaking::OnDestroy() {
    DisposeAll();
    SkillTaskUIView::OnDestroy();
}

UIViewFiremaking::~UIViewFiremaking() { DisposeAll(); }

}  // namespace ag
