/*
 * Creates the widgets that skill cards share as named children of the card's object and hands
 * their pointers back through reference parameters or the return value. Only the skill and fixed
 * display options are set here, not the record to show.
 */
#include "ui/widgets/CardParts.h"

#include "ui/widgets/ImageEXP.h"
#include "ui/widgets/SliderSkillMastery.h"
#include "ui/widgets/SliderTask.h"
#include "ui/widgets/TextSkillMastery.h"

namespace ag::card_parts {

void AddMastery(GameObject& object, SkillType skill, TextSkillMastery*& text, SliderSkillMastery*& bar) {
    text = AddChild<TextSkillMastery>(object, "TextSkillMastery");
    text->_skillType = skill;
    text->_localize = true;
    bar = AddChild<SliderSkillMastery>(object, "SliderSkillMastery");
    bar->_skillType = skill;
}

SliderTask* AddTaskBar(GameObject& object, SkillType skill) {
    auto* bar = AddChild<SliderTask>(object, "SliderTask");
    bar->_skillType = skill;
    bar->_forceWithTarget = true;
    return bar;
}

// The three markers have no kind or amount until the caller runs SetView on each.
void AddGains(GameObject& object, ImageEXP*& experience, ImageEXP*& mastery, ImageEXP*& proficiency) {
    experience = AddChild<ImageEXP>(object, "EXP");
    mastery = AddChild<ImageEXP>(object, "MasteryEXP");
    proficiency = AddChild<ImageEXP>(object, "ProficiencyEXP");
}

}  // namespace ag::card_parts
