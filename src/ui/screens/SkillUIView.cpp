/*
 * Shows the screen of the chosen skill and hides the others. Values from ScreenManager's merged
 * stream run Apply, which switches the holder and then its screens, while shown_ remembers the
 * visible one between runs. Placeholders fill in their texts and level when they are initialized.
 */
#include "ui/screens/SkillUIView.h"

#include "data/Activities.h"
#include "data/EnumHelper.h"
#include "data/NameManager.h"
#include "skills/SkillManager.h"
#include "ui/screens/ScreenManager.h"
#include "util/LocalizeFormat.h"

namespace ag {

// The subscription lasts until OnDestroy, so a holder that Apply has switched off still hears the
// change back to Sub.
void SkillUIView::Start() {
    ScreenManager::ObservableScreenType().Subscribe([this](const ScreenType& screen) { Apply(screen); }).AddTo(subscriptions_);
}

void SkillUIView::Apply(ScreenType screen) {
    const bool onSub = screen == ScreenType::Sub;
    gameObject()->SetActive(onSub);
    if (!onSub) {
        // Forgetting the screen makes the next visit from the lobby initialize it again, even for
        // the same skill.
        shown_ = nullptr;
        return;
    }
    const SkillType chosen = ScreenManager::GetSkillType();
    for (const auto& [skill, view] : _taskObject) {
        const bool on = skill == chosen;
        view->SetActive(on);
        // Initialized when it comes into view, not on every repeat of the
        // same value of the merged stream.
        if (on && view != shown_) {
            shown_ = view;
            view->Initialize();
        }
    }
    // Without an entry for the chosen skill, the loop has switched the whole table off and nothing
    // counts as shown.
    if (!ScreenOf(chosen)) shown_ = nullptr;
}

SkillTaskUIView* SkillUIView::ScreenOf(SkillType skill) const {
    for (const auto& [s, view] : _taskObject)
        if (s == skill) return view;
    return nullptr;
}

SkillTaskUIView* SkillUIView::ActiveScreen() const {
    for (const auto& [s, view] : _taskObject)
        if (view->gameObject()->activeInHierarchy()) return view;
    return nullptr;
}

void PlaceholderSkillScreen::Initialize() {
    image = ImageManager::GetImage(skillType);
    name = skillType == SkillType::Attack ? LocalizeFormat("Name_Attack_Menu") : LocalizeFormat(NameManager::GetName(skillType));
    message = LocalizeFormat("Announce_WaitForUpdate");
    if (Activities::IsLeveled(skillType)) {
        level = SkillManager::Instance().GetSkillLevel(skillType);
        levelText = LocalizeFormat("Text_Level", level);
    } else {
        level = 0;
        levelText.clear();
    }
}

}  // namespace ag
