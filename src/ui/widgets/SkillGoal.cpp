/*
 * Turns a skill's progress and the pace of its task into the header's texts. Bind only sets up
 * triggers (experience, task changes and a half-second tick), and each of them leads to Refresh,
 * which reads everything anew. Compute does the arithmetic from its arguments alone, so the
 * figures depend on no earlier refresh.
 */
#include "ui/widgets/SkillGoal.h"

#include <algorithm>
#include <cmath>

#include "platform/FrameScheduler.h"
#include "skills/SkillManager.h"
#include "tasks/TaskManager.h"
#include "ui/widgets/WidgetData.h"
#include "util/GameUtils.h"
#include "util/LocalizeFormat.h"
#include "util/NumberText.h"

namespace ag {

// With 40 of 100 experience and a rate of 3 seconds for 25 experience, the fraction is 0.4 and 60
// is needed. The pace is 25 * 3600 / 3 = 30000 an hour, and ceil(60 / 25) = 3 actions take 9
// seconds.
GoalFigures GoalFigures::Compute(int32_t expInLevel, int32_t span, const std::optional<ActionRate>& rate) {
    GoalFigures f;
    if (span <= 0) {
        f.atTop = true;
        f.fraction = 1.0;
        return f;
    }
    // Keeps the fraction within 0..1 and the need from going negative when the experience lies
    // outside the level's span.
    const int64_t done = std::clamp<int64_t>(expInLevel, 0, span);
    f.fraction = static_cast<double>(done) / static_cast<double>(span);
    f.expNeeded = int64_t{span} - done;
    // Without a usable rate both optionals stay empty, which also keeps zero out of the divisions
    // below.
    if (!rate || rate->seconds <= 0 || rate->exp <= 0) return f;
    f.expPerHour = static_cast<double>(rate->exp) * 3600.0 / static_cast<double>(rate->seconds);
    const double actions = std::ceil(static_cast<double>(f.expNeeded) / static_cast<double>(rate->exp));
    f.secondsToNext = actions * static_cast<double>(rate->seconds);
    return f;
}

void SkillGoal::Bind() {
    const SkillType skill = ResolveWidgetSkill(_skillType);
    if (skill == SkillType{}) return;
    widget_data::Skill(skill).Exp.Subscribe([this](int32_t) { Refresh(); }).AddTo(untilDisabled_);
    // A new task shows its pace at once; its trees and stat totals within half a second.
    TaskManager::Instance().ObservableTaskInfo().Subscribe([this](const std::optional<std::string>&) { Refresh(); })
        .AddTo(untilDisabled_);
    FrameScheduler::Instance().Interval(0.5).Subscribe([this](const int64_t&) { Refresh(); }).AddTo(untilDisabled_);
}

void SkillGoal::Refresh() {
    const SkillType skill = ResolveWidgetSkill(_skillType);
    // Checked again here because Refresh is public and can be called without Bind having run.
    if (skill == SkillType{} || !IsDataLoaded()) return;
    SkillManager& skills = SkillManager::Instance();
    level = skills.GetSkillLevel(skill);
    const auto [cur, span] = skills.GetSkillExp(skill);
    figures = GoalFigures::Compute(cur, span, rate ? rate() : std::nullopt);
    textLevel = LocalizeFormat("Goal_Level", level);
    if (figures.atTop) {
        textNeeded = LocalizeFormat("Goal_MaxLevel");
        textRate.clear();
        textTime.clear();
        return;
    }
    textNeeded = LocalizeFormat("Goal_ExpNeeded", CountText(figures.expNeeded), level + 1);
    if (!figures.expPerHour) {
        textRate = LocalizeFormat(noPaceTerm);
        textTime.clear();
        return;
    }
    textRate = LocalizeFormat("Goal_ExpPerHour", CountText(static_cast<int64_t>(*figures.expPerHour)));
    // Compute sets both optionals together, so the time is present whenever the pace is.
    const double seconds = *figures.secondsToNext;
    // Under a minute the time is given in seconds; from there on minutes are rounded up, so 61
    // seconds become 2 minutes.
    const std::string duration = seconds < 60.0 ? GameUtils::GetDuration_Sec(static_cast<float>(seconds))
                                                : GameUtils::GetTwoDuration_Min(static_cast<float>(std::ceil(seconds / 60.0)));
    textTime = LocalizeFormat("Goal_TimeToLevel", duration);
}

}  // namespace ag
