#pragma once
// The parts that the card (or detail panel) of a skill's content record shows,
// built together on the card's object under their usual names: the record's
// mastery as a line of text and a bar, the bar of the action in progress, and
// the markers of what one action gains (experience, mastery, proficiency).
#include "data/Enums.h"
#include "platform/GameObject.h"

namespace ag {

class ImageEXP;
class SliderSkillMastery;
class SliderTask;
class TextSkillMastery;

namespace card_parts {

// "TextSkillMastery" (the localized sentence) and "SliderSkillMastery" of `skill`.
void AddMastery(GameObject& object, SkillType skill, TextSkillMastery*& text, SliderSkillMastery*& bar);
// "SliderTask" of `skill`, shown for the card's own record even before it runs.
SliderTask* AddTaskBar(GameObject& object, SkillType skill);
// "EXP", "MasteryEXP" and "ProficiencyEXP".
void AddGains(GameObject& object, ImageEXP*& experience, ImageEXP*& mastery, ImageEXP*& proficiency);

}  // namespace card_parts
}  // namespace ag
