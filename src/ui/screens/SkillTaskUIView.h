#pragma once
// The base of every screen the sub screen can show (a skill's screen, the
// inventory, the shop). The skill screen holder switches them on and off and
// initializes the one that becomes active.
//
// A screen whose skill runs as the current task carries a Stop button: it is
// shown while the current task is of one of the screen's task skills and ends
// the task (the player returns to resting).
#include <vector>

#include "data/Enums.h"
#include "platform/Disposable.h"
#include "platform/GameObject.h"
#include "platform/UIElements.h"

namespace ag {

class SkillTaskUIView : public Component {
public:
    // Refreshes the screen when it becomes the shown one.
    virtual void Initialize() {}
    // Switches the screen's own object on or off.
    virtual void SetActive(bool onOff);

    // "<screen>.stop"; ends the current task when clicked.
    UIButton _btnStop;
    // Whether the current task is of one of the screen's task skills (the Stop button shows).
    bool IsOwnTaskRunning() const;

    void OnDestroy() override { stopSubscription_.Dispose(); }

protected:
    // Gives the Stop button its id and binds it; `skills` are the task skills
    // whose running task it ends (the combat screen names the three combat skills).
    void BindStopButton(const char* screenId, std::vector<SkillType> skills);

private:
    std::vector<SkillType> taskSkills_;
    Subscription stopSubscription_;
};

}  // namespace ag
