#pragma once
// The drawing of a skill screen's header (ui/widgets/SkillGoal.h): the level
// and the experience needed on one line, the bar to the next level, and the
// pace of the current task with the time to the next level.
namespace ag {
class SkillGoal;
}

namespace ag::draw {

// Draws the header `width` logical units wide at the cursor, records it as
// `<id>` for automation, and moves the cursor below it.
void SkillGoalHeader(SkillGoal& goal, float width, const char* id);

}  // namespace ag::draw
