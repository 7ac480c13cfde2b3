#pragma once
// The UI canvas "Canvas - UI": one scene object under which every screen part,
// popup and notice of the game lives. Building it composes the screen parts and
// the notices, starts listening to the rules' messages that open views, and
// starts them, so headless runs and the window share the same views; only
// drawing differs. Popups register themselves (ui/ViewRegistration.h).
#include "platform/GameObject.h"

namespace ag {

namespace UICanvas {

inline constexpr const char* kName = "Canvas - UI";

// Builds the canvas (once; later calls return the existing one), in ui/Composition.cpp.
GameObject* Build();
// The canvas, or null before Build and after Destroy.
GameObject* Get();
// Destroys the canvas and everything under it.
void Destroy();

}  // namespace UICanvas

// The parts of the canvas (ui/Composition.cpp, but for the listeners).
void BuildScreenParts(GameObject& canvas);       // top bar, lobby, skill screens, bottom menu
void BuildNoticeParts(GameObject& canvas);       // notice list, level-up banner, save failures
void ListenToRuleMessages(GameObject& canvas);   // rule messages that open views (ui/RuleListeners.cpp)

}  // namespace ag
