/*
 * Shows either the running task or, at rest, a suggested skill, together with a list of skills and
 * their levels. Start wires the inputs: a screen change toggles and refills the panel, a task
 * change refills it while the lobby shows, a level message patches a single row, and a click opens
 * the suggestion. Refresh does the refilling and picks between the two states from the task's
 * skill, so the flags and texts change together.
 */
#include "ui/views/lobby/LobbyUIView.h"

#include "core/SkillMessages.h"
#include "data/Activities.h"
#include "platform/MessageBroker.h"
#include "ui/StreamExtensions.h"
#include "data/NameManager.h"
#include "skills/SkillManager.h"
#include "tasks/TaskManager.h"
#include "ui/screens/ScreenManager.h"
#include "util/LocalizeFormat.h"

namespace ag {

SkillType LobbyUIView::RecommendedSkill() {
    static constexpr SkillType kPriority[] = {SkillType::Woodcutting, SkillType::Firemaking, SkillType::Mining,
                                              SkillType::Attack, SkillType::Fishing};
    SkillManager& skills = SkillManager::Instance();
    // With Woodcutting at 99 and Firemaking at 40 this returns Firemaking; the order of the array
    // decides, not the lowest level.
    for (SkillType skill : kPriority)
        if (skills.GetSkillLevel(skill) <= 98) return skill;
    return SkillType::Attack;
}

void LobbyUIView::Start() {
    ScreenManager::ObservableScreenType()
        .Subscribe([this](const ScreenType& screen) {
            gameObject()->SetActive(screen == ScreenType::Lobby);
            if (screen == ScreenType::Lobby) Refresh();
        })
        .AddTo(subscriptions_);
    // A task that starts or ends while the lobby is shown (a skill's manager
    // stops when the logs run out or the bank is full) shows at once.
    TaskManager::Instance()
        .ObservableTaskType()
        .Skip(1)
        .Subscribe([this](const SkillType&) {
            // A change made while another screen shows is dropped, since entering the lobby
            // refreshes anyway.
            if (ScreenManager::GetScreenType() == ScreenType::Lobby) Refresh();
        })
        .AddTo(subscriptions_);
    // A level reached while the lobby is shown (a catch-up, a fight) shows at once.
    MessageBroker::Default()
        .Receive<SkillLevelUpdate>()
        .Subscribe([this](const SkillLevelUpdate& m) {
            // The level is read from the manager rather than the message, and the row is patched
            // in place without rebuilding pictures and names.
            for (OverviewRow& row : overview)
                if (row.skill == m.skillType) row.level = SkillManager::Instance().GetSkillLevel(m.skillType);
        })
        .AddTo(subscriptions_);
    StreamExtensions::OnClickSoundAsObservable(_buttonToRecommend)
        .Subscribe([this](const Unit&) { ScreenManager::SetScreen(recommendedSkill); })
        .AddTo(subscriptions_);
}

void LobbyUIView::Refresh() {
    taskSkill = TaskManager::Instance().TaskType();
    _imageTask = ImageManager::GetImage(taskSkill);
    // The zero skill type stands for resting.
    const bool resting = static_cast<int32_t>(taskSkill) == 0;
    _textDoingTaskShown = !resting;
    _textRestShown = resting;
    _textRecommendTaskShown = resting;
    _buttonToRecommend.visible = resting;
    RefreshOverview();
    if (!resting) {
        _textDoingTask = LocalizeFormat(NameManager::GetOngoingName(taskSkill));
        // The last suggestion stays in its fields here, hidden by the flags set above.
        return;
    }
    recommendedSkill = RecommendedSkill();
    recommendedImage = ImageManager::GetImage(recommendedSkill);
    recommendedName = LocalizeFormat(NameManager::GetName(recommendedSkill));
    _textRest = LocalizeFormat(NameManager::GetOngoingName(taskSkill));
    _textRecommendTask = LocalizeFormat("Text_RecommendAction", recommendedName);
}

void LobbyUIView::RefreshOverview() {
    SkillManager& skills = SkillManager::Instance();
    overview.clear();
    for (SkillType skill : Activities::LobbySkills())
        overview.push_back(OverviewRow{skill, ImageManager::GetImage(skill), LocalizeFormat(NameManager::GetName(skill)),
                                       skills.GetSkillLevel(skill)});
}

}  // namespace ag
