// The bars of a skill: experience share, mastery share, proficiency and the
// progress of the current action.
#include "core/persistence/DataTask.h"
#include "skills/SkillManager.h"
#include "tasks/CookingManager.h"
#include "tasks/FiremakingManager.h"
#include "tasks/FishingManager.h"
#include "tasks/MiningManager.h"
#include "tasks/SmithingManager.h"
#include "tasks/WoodcuttingManager.h"
#include "ui/widgets/SliderSkillExpRate.h"
#include "ui/widgets/SliderSkillMastery.h"
#include "ui/widgets/SliderSkillProficiency.h"
#include "ui/widgets/SliderTask.h"
#include "ui/widgets/WidgetData.h"
#include "util/TimeUtil.h"

namespace ag {

using widget_data::ProgressShare;
using widget_data::Skill;

// ---- SliderSkillExpRate ---------------------------------------------------------

void SliderSkillExpRate::Bind() {
    const SkillType skill = ResolveWidgetSkill(_skillType);
    if (skill == SkillType{}) return;
    Skill(skill).Exp.Subscribe([this, skill](int32_t) {
        _slider.SetValue(ProgressShare(SkillManager::Instance().GetSkillExp(skill)));
    }).AddTo(untilDisabled_);
}

// ---- SliderSkillMastery ---------------------------------------------------------

void SliderSkillMastery::SetSKillType(SkillType skill, const std::string& target) {
    // Let go of the binding to the old skill first: the new key reaching it
    // would look up, and so add, a mastery record of that key in the old skill.
    untilDisabled_.Dispose();
    _skillType = skill;
    _targetKey.SetValue(target);
    Rebind();
}

void SliderSkillMastery::Bind() {
    if (ResolveWidgetSkill(_skillType, _forceSetting) == SkillType{}) return;
    _targetKey.Subscribe([this](const std::optional<std::string>& value) {
        expObservable_.Dispose();
        const std::string key = value.value_or(std::string());
        // Read again for each task: the sub screen may have moved to another skill.
        const SkillType skill = ResolveWidgetSkill(_skillType, _forceSetting);
        // No task chosen: nothing to show (and no empty mastery record to create).
        if (key.empty() || skill == SkillType{}) return;
        expObservable_ = Skill(skill).GetMastery(key).Exp.Subscribe([this, skill, key](int32_t) { Render(skill, key); });
    }).AddTo(untilDisabled_);
    Subscription::FromAction([this] { expObservable_.Dispose(); }).AddTo(untilDisabled_);
}

void SliderSkillMastery::Render(SkillType skill, const std::string& key) {
    _slider.SetValue(ProgressShare(Skill(skill).GetCurrentMastery(key)));
}

// ---- SliderSkillProficiency -----------------------------------------------------

void SliderSkillProficiency::Bind() {
    const SkillType skill = ResolveWidgetSkill(_skillType, _forceSetting);
    if (skill == SkillType{}) return;
    Skill(skill).Proficiency.Subscribe([this, skill](int32_t) {
        const std::pair<int32_t, int32_t> rate = widget_data::Data().Skillset->GetProficiencyRate(skill);
        _slider.SetValue(rate.second > 0 ? static_cast<float>(rate.first) / static_cast<float>(rate.second) : 0.0f);
    }).AddTo(untilDisabled_);
}

// ---- SliderTask -----------------------------------------------------------------

namespace {

struct TaskTimes {
    ObscuredFloatReactiveProperty* taskTime = nullptr;
    ObscuredFloatReactiveProperty* maxTaskTime = nullptr;
};

template <class Manager>
TaskTimes TimesOf() {
    Manager& manager = Manager::Instance();
    return {&manager.TaskTime, &manager.MaxTaskTime};
}

// The countdown of the skill's current action; none for skills without one.
TaskTimes TaskTimesOf(SkillType skill) {
    switch (skill) {
        case SkillType::Woodcutting: return TimesOf<WoodcuttingManager>();
        case SkillType::Fishing: return TimesOf<FishingManager>();
        case SkillType::Mining: return TimesOf<MiningManager>();
        case SkillType::Firemaking: return TimesOf<FiremakingManager>();
        case SkillType::Smithing: return TimesOf<SmithingManager>();
        case SkillType::Cooking: return TimesOf<CookingManager>();
        default: return {};
    }
}

}  // namespace

void SliderTask::SetTargetKey(const std::string& key) {
    _targetKey = key;
    Rebind();
}

void SliderTask::Bind() {
    const SkillType skill = ResolveWidgetSkill(_skillType);
    if (skill == SkillType{}) return;
    const TaskTimes times = TaskTimesOf(skill);
    if (times.taskTime) {
        times.taskTime->Subscribe([this, skill](float) { Render(skill); }).AddTo(untilDisabled_);
    } else {
        TimeUtil::IntervalRemainTime().Subscribe([this, skill](int64_t) { Render(skill); }).AddTo(untilDisabled_);
    }
}

void SliderTask::Render(SkillType skill) {
    const std::optional<std::string>& current = widget_data::Data().Task->CurrentTaskInfo.Value();
    const bool otherTask = !_targetKey.empty() && _targetKey != current.value_or(std::string());
    const bool noTarget = _forceWithTarget && _targetKey.empty();
    const TaskTimes times = TaskTimesOf(skill);
    // A manager without an action yet has no full time; its bar stays empty.
    if (otherTask || noTarget || !times.taskTime || !(times.maxTaskTime->Value() > 0.0f)) {
        _slider.SetValue(0.0f);
        return;
    }
    _slider.SetValue(1.0f - times.taskTime->Value() / times.maxTaskTime->Value());
}

}  // namespace ag
