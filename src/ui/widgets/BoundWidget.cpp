/*
 * Maps the component callbacks onto binding and unbinding by the widget's timing. Start and
 * OnEnable both go through Rebind, which drops the until-disabled subscriptions before Bind makes
 * new ones, so those never double up when both callbacks run.
 */
#include "ui/widgets/BoundWidget.h"

#include "ui/PlayerRecords.h"
#include "ui/screens/ScreenManager.h"

namespace ag {

void BoundWidget::Start() {
    if (timing_ == BindTiming::OnEnableOnly) return;
    Rebind();
}

void BoundWidget::OnEnable() {
    if (timing_ == BindTiming::OnStartOnly) return;
    Rebind();
}

void BoundWidget::OnDisable() {
    // A start-only widget keeps its subscriptions through a disabling, since OnEnable would not
    // make them again.
    if (timing_ == BindTiming::OnStartOnly) return;
    untilDisabled_.Dispose();
}

void BoundWidget::OnDestroy() {
    untilDisabled_.Dispose();
    lifetime_.Dispose();
}

void BoundWidget::Rebind() {
    untilDisabled_.Dispose();
    if (!IsDataLoaded()) return;
    // A disabled widget binds when it is enabled again.
    if (gameObject() && !gameObject()->activeInHierarchy()) return;
    Bind();
}

bool BoundWidget::IsDataLoaded() { return player::IsLoaded(); }

SkillType ResolveWidgetSkill(SkillType skill, bool forceSetting) {
    if (skill != SkillType{}) return skill;
    if (forceSetting) return SkillType{};
    return ScreenManager::GetSkillType();
}

}  // namespace ag
