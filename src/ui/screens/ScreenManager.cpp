/*
 * Keeps the screen kind and the chosen skill as integers in two reactive values, with static calls
 * that read, change and observe them on the shared instance. Opening a skill passes an access
 * check first and then stores the skill and the screen kind. The observables merge both values,
 * drop the number they receive and read the current state again, so a change to either one
 * delivers a typed value.
 */
#include "ui/screens/ScreenManager.h"

#include "core/NoticeMessages.h"
#include "data/Activities.h"
#include "data/EnumHelper.h"
#include "platform/MessageBroker.h"
#include "util/GameUtils.h"

namespace ag {

namespace {
int32_t Raw(SkillType skill) { return static_cast<int32_t>(skill); }
}  // namespace

void ScreenManager::Initialize() { SetScreenType(ScreenType::Lobby); }

void ScreenManager::SetScreen(ag::ScreenType screenType) { Instance().SetScreenType(screenType); }

void ScreenManager::SetScreen(SkillType skill) {
    if (!IsAbleToAccess(skill)) {
        GameUtils::Debug("아직 없음!");
        MessageBroker::Default().Publish(AnnounceMsg(true, skill, "Announce_WaitForUpdate"));
        return;
    }
    ScreenManager& manager = Instance();
    // The skill goes in before the screen kind, so a subscriber that reacts to the change to Sub
    // already reads the new skill.
    manager.skillType.SetValue(Raw(skill));
    manager.SetScreenType(ScreenType::Sub);
}

void ScreenManager::SetScreen(const std::string& viewName) {
    if (viewName == "Lobby") {
        SetScreen(ScreenType::Lobby);
        return;
    }
    // The screens answer to their skill's name; the combat screen belongs to
    // all the fighting styles, so it answers to none of them.
    for (SkillType skill : Activities::ScreenSkills())
        if (Activities::TaskKindOf(skill) != TaskKind::Fight && viewName == EnumHelper<SkillType>::GetEnumString(skill)) {
            SetScreen(ScreenType::Sub);
            return;
        }
}

// Inside the class the member ScreenType hides the enum of the same name, hence ag:: for the
// parameter's type. Before a :: the lookup skips data members, so ScreenType::Lobby still finds
// the enum.
void ScreenManager::SetScreenType(ag::ScreenType screenType) { ScreenType.SetValue(static_cast<int32_t>(screenType)); }

ag::ScreenType ScreenManager::GetScreenType() { return static_cast<ag::ScreenType>(Instance().ScreenType.Value()); }

SkillType ScreenManager::GetSkillType() { return static_cast<SkillType>(Instance().skillType.Value()); }

Observable<ag::ScreenType> ScreenManager::ObservableScreenType() {
    ScreenManager& manager = Instance();
    return Merge(manager.skillType.AsObservable(), manager.ScreenType.AsObservable()).Select([](const int32_t&) {
        return GetScreenType();
    });
}

Observable<SkillType> ScreenManager::ObservableSkillType() {
    ScreenManager& manager = Instance();
    return Merge(manager.skillType.AsObservable(), manager.ScreenType.AsObservable()).Select([](const int32_t&) {
        return GetSkillType();
    });
}

bool ScreenManager::IsAbleToAccess(SkillType skill) { return Activities::IsAbleToAccess(skill); }

bool ScreenManager::IsMasteryButtonActive(SkillType skill) { return Activities::HasMasteryButtons(skill); }

}  // namespace ag
