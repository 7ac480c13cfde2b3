#pragma once
// The bottom menu: a slider that slides open to its maximum and closed to its
// minimum, snapping to one side when the player lets go of it. It opens on
// the lobby, hides on the sub screen, and the top bar's menu button opens it
// over a skill screen.
#include <functional>
#include <vector>

#include "platform/Disposable.h"
#include "platform/GameObject.h"
#include "platform/Tween.h"
#include "platform/UIElements.h"

namespace ag {

class ButtonTask;

// A slider that tweens its value to either end and snaps there on release.
class MagneticSlider : public Component {
public:
    MagneticSlider();
    ~MagneticSlider() override;
    void OnDestroy() override;

    // Tween the value to the maximum / minimum over `sec` seconds, then run
    // the max / min action. The returned tween ends on completion or kill.
    Tween TweenToMax();
    Tween TweenToMin();

    // A tween toward the minimum is running.
    bool IsClosing() const { return _tweener.IsActive() && _tweenTarget == _slider.minValue; }

    void SetMaxAction(std::function<void()> action) { _onMaxAction = std::move(action); }
    void SetMinAction(std::function<void()> action) { _onMinAction = std::move(action); }

    // The pointer went down / up on the slider (the slider's own notices call these).
    void OnPointerDown();
    void OnPointerUp();

    UISlider _slider;
    float sec = 0.16f;
    float _beforeValue = 0.0f;
    bool _tryMagnetic = false;
    Tween _tweener;

private:
    Tween TweenTo(float target, const std::function<void()>* action);

    float _tweenTarget = 0.0f;

    std::function<void()> _onMinAction;
    std::function<void()> _onMaxAction;
    CompositeDisposable subscriptions_;
};

class SliderBottomMenu : public MagneticSlider {};

class BottomUIView : public Component {
public:
    BottomUIView();
    ~BottomUIView() override;

    static inline constexpr const char* kObjectName = "Bottom_Menu";

    // The registered bottom menu, else the one found on an object named
    // "Bottom_Menu"; null when there is none.
    static BottomUIView* Instance();

    void Start() override;
    void OnDestroy() override;

    // Shows the menu and slides it open.
    void TryOpen();
    // Slides the menu closed; the closed slider then hides it off the lobby.
    void TryHide();
    bool IsMenuActive() const;
    // The menu shows more than its handle and is not closing: open, or opening.
    bool IsOpen() const;
    // A tap on the handle: an open menu closes, a closed one opens.
    void ToggleByTap();
    // A tap outside the open menu (on the lobby or over a skill screen)
    // closes it; false when it was not open. On the lobby its handle stays.
    bool CloseByTapOutside();
    // The menu is open (or opening) over a skill screen, where it is a
    // passing choice: Escape, the menu button and a tap outside close it.
    bool IsOpenOverScreen() const;
    // Closes the menu when it is open over a skill screen; false when it was not.
    bool CloseOverScreen();

    SliderBottomMenu* _sliderBottomMenu = nullptr;
    // The skill buttons of the menu, in menu order.
    std::vector<ButtonTask*> buttons;

private:
    CompositeDisposable subscriptions_;
};

}  // namespace ag
