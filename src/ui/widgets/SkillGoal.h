#pragma once
// A skill screen's header: the level, the share of the level done, the
// experience still needed, the experience per hour at the current task and
// the time to the next level at that rate. The rate comes from the rules'
// own per-action figures (the screen's `rate` function: seconds and
// experience of one action), never from a sampled average.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "ui/widgets/BoundWidget.h"

namespace ag {

// One action of the current task: its seconds and its expected experience.
struct ActionRate {
    float seconds = 0;
    float exp = 0;
};

// What the header shows, from the level's progress and the rate.
struct GoalFigures {
    double fraction = 0;           // share of the level done, 0..1
    int64_t expNeeded = 0;         // experience to the next level (0 at the top)
    std::optional<double> expPerHour;     // none without a running task
    std::optional<double> secondsToNext;  // whole actions to the next level times their seconds
    bool atTop = false;

    // `expInLevel` of `span` (span 0: the top level).
    static GoalFigures Compute(int32_t expInLevel, int32_t span, const std::optional<ActionRate>& rate);
};

class SkillGoal : public SkillBoundWidget {
public:
    SkillGoal() : SkillBoundWidget(BindTiming::OnStartAndEnable) {}
    // The header of `skill`'s screen with the pace of its current task.
    explicit SkillGoal(SkillType skill, std::function<std::optional<ActionRate>()> pace = {}) : SkillGoal() {
        _skillType = skill;
        rate = std::move(pace);
    }

    // The current task's figures for this skill; none while another skill (or nothing) runs.
    std::function<std::optional<ActionRate>()> rate;
    // The line shown without a pace: a skill that is never a task (farming)
    // says how it gains experience instead of asking for a task.
    std::string noPaceTerm = "Goal_NoTask";

    int32_t level = 1;
    GoalFigures figures;
    std::string textLevel, textNeeded, textRate, textTime;

    // Reads the skill and the rate again and rebuilds the texts.
    void Refresh();

protected:
    void Bind() override;
};

}  // namespace ag
