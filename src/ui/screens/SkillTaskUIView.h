#pragma once
// The base of every screen the sub screen can show (a skill's screen, the
// inventory, the shop). The skill screen holder switches them on and off and
// initializes the one that becomes active.
#include "platform/GameObject.h"

namespace ag {

class SkillTaskUIView : public Component {
public:
    // Refreshes the screen when it becomes the shown one.
    virtual void Initialize() {}
    // Switches the screen's own object on or off.
    virtual void SetActive(bool onOff);
};

}  // namespace ag
