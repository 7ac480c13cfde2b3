/*
 * Slides the bottom menu open and shut and keeps it in step with the current screen. The slider
 * part runs one tween at a time toward either end, and on release picks the end from how far the
 * player dragged. The view part turns screen changes, taps and button presses into those same two
 * tweens. Whether the menu counts as open is worked out from the slider's active state, value and
 * running tween, not kept in a flag of its own.
 */
#include "ui/screens/BottomUIView.h"

#include <cmath>

#include "ui/UICanvas.h"
#include "ui/screens/ScreenManager.h"

namespace ag {

// --- MagneticSlider ------------------------------------------------------------------------

MagneticSlider::MagneticSlider() {
    _slider.id = "menu.slider";
    _slider.OnPointerDown().Subscribe([this](const Unit&) { OnPointerDown(); }).AddTo(subscriptions_);
    _slider.OnPointerUp().Subscribe([this](const Unit&) { OnPointerUp(); }).AddTo(subscriptions_);
}

// The tween writes into this slider; it must not outlive it.
MagneticSlider::~MagneticSlider() { _tweener.Kill(); }

void MagneticSlider::OnDestroy() { _tweener.Kill(); }

Tween MagneticSlider::TweenToMax() { return TweenTo(_slider.maxValue, &_onMaxAction); }

Tween MagneticSlider::TweenToMin() { return TweenTo(_slider.minValue, &_onMinAction); }

Tween MagneticSlider::TweenTo(float target, const std::function<void()>* action) {
    // The previous tween is stopped first, so two tweens never write the slider's value at once.
    _tweener.Kill();
    _tweenTarget = target;
    _tweener = Tweens::Float(_slider.value(), target, sec, [this](float v) { _slider.SetValue(v); });
    // The action is passed by address and read on completion, so one set while the tween runs
    // still takes effect; an empty one is skipped.
    _tweener.OnComplete([action] {
        if (*action) (*action)();
    });
    return _tweener;
}

void MagneticSlider::OnPointerDown() {
    _beforeValue = _slider.value();
    _tryMagnetic = true;
}

void MagneticSlider::OnPointerUp() {
    // A release without a recorded press is ignored, since there is no starting value to compare
    // with.
    if (!_tryMagnetic) return;
    _tryMagnetic = false;
    _tweener.Kill();
    const float current = _slider.value();
    const float d = std::fabs(_beforeValue - current);
    const float range = _slider.maxValue - _slider.minValue;
    // A drag of more than 1/4.5 of the range moves the menu in the drag's direction. On a 0 to 1
    // slider the limit is about 0.22: from 0 to 0.3 opens it, while from 0 to 0.1 falls through
    // and returns to the minimum.
    if (d > range / 4.5f) {
        if (_beforeValue > current)
            TweenToMin();
        else
            TweenToMax();
    } else if (_beforeValue > range * 0.5f) {
        TweenToMax();
    } else {
        TweenToMin();
    }
}

// --- BottomUIView --------------------------------------------------------------------------

namespace {
BottomUIView* registered = nullptr;

// Searches depth first. An object with the right name but no view component does not end the
// search; its children are still tried.
BottomUIView* FindByName(const GameObject& object) {
    if (object.name() == BottomUIView::kObjectName)
        if (auto* view = object.GetComponent<BottomUIView>()) return view;
    for (const auto& child : object.children())
        if (BottomUIView* found = FindByName(*child)) return found;
    return nullptr;
}
}  // namespace

BottomUIView::BottomUIView() { registered = this; }

BottomUIView::~BottomUIView() {
    // Only the view that is still registered clears the pointer, so destroying an older view
    // leaves a newer one in place.
    if (registered == this) registered = nullptr;
}

BottomUIView* BottomUIView::Instance() {
    if (registered) return registered;
    if (GameObject* canvas = UICanvas::Get()) return FindByName(*canvas);
    return nullptr;
}

void BottomUIView::Start() {
    if (_sliderBottomMenu)
        _sliderBottomMenu->SetMinAction([this] {
            // The screen is checked when the slide ends, not when it starts, so a menu that closes
            // after a return to the lobby keeps its handle.
            if (ScreenManager::GetScreenType() != ScreenType::Lobby && _sliderBottomMenu)
                _sliderBottomMenu->gameObject()->SetActive(false);
        });
    ScreenManager::ObservableScreenType()
        .Subscribe([this](const ScreenType& screen) {
            // Back on the lobby before the menu finished closing, it opens
            // again rather than staying shut.
            if (screen == ScreenType::Lobby && (!IsMenuActive() || _sliderBottomMenu->IsClosing()))
                TryOpen();
            else if (screen == ScreenType::Sub && IsMenuActive())
                TryHide();
        })
        .AddTo(subscriptions_);
}

void BottomUIView::OnDestroy() {
    subscriptions_.Dispose();
    if (registered == this) registered = nullptr;
}

bool BottomUIView::IsMenuActive() const { return _sliderBottomMenu && _sliderBottomMenu->gameObject()->activeSelf(); }

bool BottomUIView::IsOpen() const {
    if (!IsMenuActive() || _sliderBottomMenu->IsClosing()) return false;
    const UISlider& slider = _sliderBottomMenu->_slider;
    // A tween that has just begun opening still has the value at the minimum, so the running tween
    // counts as open too.
    return slider.value() > slider.minValue || _sliderBottomMenu->_tweener.IsActive();
}

void BottomUIView::ToggleByTap() {
    // A tap while the menu is closing opens it again, because a closing menu does not count as
    // open.
    if (IsOpen())
        TryHide();
    else
        TryOpen();
}

bool BottomUIView::CloseByTapOutside() {
    if (!IsOpen()) return false;
    TryHide();
    return true;
}

void BottomUIView::TryOpen() {
    if (!_sliderBottomMenu) return;
    // A menu closed off the lobby was deactivated, so it is made active before it slides.
    _sliderBottomMenu->gameObject()->SetActive(true);
    _sliderBottomMenu->TweenToMax();
}

bool BottomUIView::IsOpenOverScreen() const {
    // The value need not be checked here: on the sub screen a menu that finishes closing is
    // deactivated, so an active one that is not closing counts as open.
    return IsMenuActive() && ScreenManager::GetScreenType() == ScreenType::Sub && !_sliderBottomMenu->IsClosing();
}

bool BottomUIView::CloseOverScreen() {
    if (!IsOpenOverScreen()) return false;
    TryHide();
    return true;
}

void BottomUIView::TryHide() {
    if (_sliderBottomMenu) _sliderBottomMenu->TweenToMin();
}

}  // namespace ag
