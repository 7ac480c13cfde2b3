/*
 * Maps a skill to the factory of its screen; registering the same skill again replaces the earlier
 * factory.
 */
#include "ui/ViewRegistration.h"

namespace ag {
namespace {

std::map<SkillType, ScreenRegistry::Factory>& Screens() {
    // Created on first use, since registrations run during static initialization, in no fixed
    // order between source files.
    static std::map<SkillType, ScreenRegistry::Factory> screens;
    return screens;
}

}  // namespace

bool ScreenRegistry::Register(SkillType skill, Factory factory) {
    Screens()[skill] = std::move(factory);
    return true;
}

const ScreenRegistry::Factory* ScreenRegistry::Find(SkillType skill) {
    auto it = Screens().find(skill);
    return it == Screens().end() ? nullptr : &it->second;
}

}  // namespace ag
