#include "ui/screens/NavigationButtons.h"

#include "ui/StreamExtensions.h"
#include "core/persistence/UserDataContainer.h"
#include "ui/PlayerRecords.h"
#include "audio/SoundManager.h"
#include "data/EnumHelper.h"
#include "data/GameData.h"
#include "data/NameManager.h"
#include "platform/MessageBroker.h"
#include "skills/SkillManager.h"
#include "tasks/TaskManager.h"
#include "ui/UIViewManager.h"
#include "ui/screens/BottomUIView.h"
#include "ui/screens/ScreenManager.h"
#include "util/LocalizeFormat.h"

namespace ag {

void ScreenButton::Start() {
    StreamExtensions::OnClickSoundAsObservable(button).Subscribe([this](const Unit&) { OnClick(); }).AddTo(subscriptions_);
    Bind();
}

void ButtonLobby::OnClick() { ScreenManager::SetScreen(ScreenType::Lobby); }

// CloseOverScreen returns false when there was nothing to close, which covers a hidden menu, one
// already sliding shut and the lobby; in those cases the menu is opened.
void ButtonMenuOpen::OnClick() {
    // The button opens the menu and, pressed again, closes it.
    if (BottomUIView* bottom = BottomUIView::Instance(); bottom && !bottom->CloseOverScreen()) bottom->TryOpen();
}

void ButtonOpenView::OnClick() { UIViewManager::ShowView(viewName); }

void ButtonScreen::OnClick() { ScreenManager::SetScreen(skillType); }

// --- Bottom menu skill buttons ------------------------------------------------------------

namespace {

// "menu." and the skill's name in lower case: "menu.woodcutting".
std::string MenuButtonId(SkillType skill) {
    std::string name = EnumHelper<SkillType>::GetEnumString(skill);
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return "menu." + name;
}

}  // namespace

ButtonTask::ButtonTask(SkillType skill) : ScreenButton(MenuButtonId(skill)), _skillType(skill) {}

void ButtonTask::OnClick() { ScreenManager::SetScreen(_skillType); }

void ButtonTask::Bind() {
    _imageSkill = ImageManager::GetImage(_skillType);
    _textSkill = _skillType == SkillType::Attack ? LocalizeFormat("Name_Attack_Menu")
                                                 : LocalizeFormat("Name_" + EnumHelper<SkillType>::GetEnumString(_skillType));
    // Access is read once here: a locked skill gets no level stream, so its level stays 0.
    const bool accessible = ScreenManager::IsAbleToAccess(_skillType);
    _lockShown = _hasLock && !accessible;
    if (!accessible) return;
    SkillManager::Instance().ObservableSkillLevel(_skillType).Subscribe([this](const int32_t& lv) { level = lv; })
        .AddTo(subscriptions_);
}

// --- Music switch -------------------------------------------------------------------------

void ButtonPlayPause::Bind() {
    // The switch starts from the player's stored choice, so its picture and
    // its first click agree with what is playing.
    BoolReactiveProperty* playSound = player::PlaySound();
    if (playSound) isPlay = playSound->Value();
    if (isPlay) Apply();
    // The choice can also change elsewhere (the settings popup); follow it.
    if (playSound)
        playSound->Subscribe([this](const bool& play) {
            if (play == isPlay) return;
            isPlay = play;
            Apply();
        }).AddTo(subscriptions_);
}

void ButtonPlayPause::OnClick() {
    if (BoolReactiveProperty* playSound = player::PlaySound()) {
        playSound->SetValue(!isPlay);
        return;
    }
    isPlay = !isPlay;
    Apply();
}

void ButtonPlayPause::Apply() {
    SoundManager& sound = SoundManager::Instance();
    if (!isPlay) {
        sound.StopAllBGM();
        return;
    }
    sound.PlayBGM(BGM::main_bgm_loop);
    const SkillType task = TaskManager::Instance().TaskType();
    // A task value of 0 asks for no second track; the main loop is then the only one requested.
    if (static_cast<int32_t>(task) != 0) sound.PlayBGM(task);
}

// --- Buttons of the sub screen's skill ----------------------------------------------------

void SkillViewButton::OnClick() { UIViewManager::ShowView(viewName); }

void SkillViewButton::Bind() {
    ScreenManager::ObservableSkillType()
        .Subscribe([this](const SkillType& skill) { button.visible = IsShownFor(skill); })
        .AddTo(subscriptions_);
}

bool ButtonMasteryLevel::IsShownFor(SkillType skill) const { return ScreenManager::IsMasteryButtonActive(skill); }

bool ButtonSkillLevelUnlocked::IsShownFor(SkillType skill) const { return ScreenManager::IsMasteryButtonActive(skill); }

// The pool to spend exists where the mastery buttons are: the screens of the
// skills with mastery (not the bank, the shop or the combat screen).
bool ButtonUseProficiency::IsShownFor(SkillType skill) const { return ScreenManager::IsMasteryButtonActive(skill); }

bool ButtonProficiencyCheckPoint::IsShownFor(SkillType skill) const {
    const std::string& name = EnumHelper<SkillType>::GetEnumString(skill);
    for (const Pool_Checkpoints* checkpoint : GameData::GetAll<Pool_Checkpoints>())
        if (checkpoint->Skill == name) return true;
    return false;
}

namespace {
// The skill's token item, when the skill has one.
std::optional<ItemType> TokenItem(SkillType skill) {
    ItemType token{};
    // Found by name alone: Woodcutting looks for MasteryToken_Woodcutting, and a skill whose name
    // matches no such item gives an empty result.
    if (!EnumHelper<ItemType>::TryParseName("MasteryToken_" + EnumHelper<SkillType>::GetEnumString(skill), token))
        return std::nullopt;
    return token;
}
}  // namespace

bool ButtonGetProficiencyToken::IsShownFor(SkillType skill) {
    // Only a screen with the mastery buttons has tokens to claim, and only a
    // skill with a token item.
    return ScreenManager::IsAbleToAccess(skill) && ScreenManager::IsMasteryButtonActive(skill) &&
           TokenItem(skill).has_value();
}

void ButtonGetProficiencyToken::Bind() {
    ScreenManager::ObservableSkillType().Subscribe([this](const SkillType& skill) { Follow(skill); }).AddTo(subscriptions_);
    // OnDestroy disposes only subscriptions_, so the count stream, which is replaced for each
    // skill, is tied to it by this entry.
    subscriptions_.Add(Subscription::FromAction([this] { countSubscription_.Dispose(); }));
}

void ButtonGetProficiencyToken::Follow(SkillType skill) {
    countSubscription_.Dispose();
    button.visible = IsShownFor(skill);
    if (!button.visible) return;
    image = ImageManager::GetImage(*TokenItem(skill));
    countSubscription_ = SkillManager::Instance().ObservableTokenCount(skill).Subscribe([this, skill](const int64_t&) {
        tokenCount = SkillManager::Instance().GetTokenCount(skill);
        text = LocalizeFormat(tokenCount == 1 ? "Text_ClaimTokeninBank" : "Text_ClaimTokensinBank", tokenCount);
    });
}

void ButtonGetProficiencyToken::OnClick() {
    if (!button.visible) return;
    // Both the skill and the count are read at the click rather than taken from tokenCount; a
    // count of 0 makes no claim.
    const SkillType skill = ScreenManager::GetSkillType();
    const int32_t count = SkillManager::Instance().GetTokenCount(skill);
    if (count != 0) SkillManager::Instance().TryUseTokens(skill, count);
}

}  // namespace ag
