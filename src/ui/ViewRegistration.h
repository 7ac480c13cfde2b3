#pragma once
// Every view registers itself once, in its own source file, with one line:
//
//   AG_REGISTER_VIEW(UIViewCheck, "Check");             // a popup, shown by name
//   AG_REGISTER_SCREEN(UIViewWoodcutting, Woodcutting);  // the screen of a skill
//
// A popup is built on its first ShowView; a skill's screen is built with the
// canvas, under the skill screen holder. Either is built by the class's static
// `Build(GameObject&)` when it has one (to add child objects), else by adding
// the component to the view's object. Its drawing registers itself the same
// way in its draw file (ui/draw/DrawRegistry.h).
//
// The registrations are static objects; the programs that show views link
// the ui archives whole, so no registration is left out by the linker.
#include <functional>
#include <map>
#include <string>

#include "data/Enums.h"
#include "platform/GameObject.h"
#include "ui/UIViewManager.h"

namespace ag {

class SkillTaskUIView;

namespace detail {

template <class T>
T* BuildView(GameObject& object) {
    if constexpr (requires { T::Build(object); })
        return T::Build(object);
    else
        return object.AddComponent<T>();
}

template <class T>
bool RegisterView(const char* viewName) {
    UIViewManager::RegisterViewFactory(viewName, [](GameObject& object) -> UIViewBase* { return BuildView<T>(object); });
    return true;
}

}  // namespace detail

// The screens of the skills (and of the bank and the shop) by the skill they show.
class ScreenRegistry {
public:
    // Builds the screen under `holder` on an object named after the class.
    using Factory = std::function<SkillTaskUIView*(GameObject& holder)>;

    static bool Register(SkillType skill, Factory factory);
    // The factory of the skill's screen; empty when the skill has none yet.
    static const Factory* Find(SkillType skill);
};

namespace detail {

template <class T>
bool RegisterScreen(SkillType skill, const char* objectName) {
    return ScreenRegistry::Register(skill, [objectName](GameObject& holder) -> SkillTaskUIView* {
        return BuildView<T>(*GameObject::Create(objectName, &holder));
    });
}

}  // namespace detail
}  // namespace ag

#define AG_REGISTER_VIEW(Type, viewName) \
    [[maybe_unused]] static const bool kRegistered##Type = ::ag::detail::RegisterView<Type>(viewName)

#define AG_REGISTER_SCREEN(Type, skill) \
    [[maybe_unused]] static const bool kRegistered##Type = ::ag::detail::RegisterScreen<Type>(::ag::SkillType::skill, #Type)
