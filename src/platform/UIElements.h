#pragma once
// The engine's interactive elements that views own as plain members: a button
// that publishes its clicks and a slider with a value range and press/release
// notices. They hold state only; drawing code turns a press in the window into
// Click() or Press/Release, and tests call the same operations.
#include <algorithm>
#include <string>

#include "platform/Observable.h"

namespace ag {

class UIButton {
public:
    UIButton() = default;
    explicit UIButton(std::string id) : id(std::move(id)) {}

    // The widget id the drawing records this button's rectangle under
    // ("lobby.recommend"); automation clicks buttons by it.
    std::string id;
    bool interactable = true;
    bool visible = true;

    // Every click while interactable.
    Observable<Unit> OnClick() { return clicks_.AsObservable(); }
    void Click() {
        if (interactable) clicks_.OnNext(Unit{});
    }

private:
    Subject<Unit> clicks_;
};

class UISlider {
public:
    UISlider() = default;
    explicit UISlider(std::string id) : id(std::move(id)) {}

    std::string id;
    float minValue = 0.0f;
    float maxValue = 1.0f;

    float value() const { return value_; }
    // Clamped into the range (whichever way round its ends are set); a change
    // is published.
    void SetValue(float v) {
        const float clamped = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
        if (clamped == value_) return;
        value_ = clamped;
        changes_.OnNext(value_);
    }
    // Share of the range in [0, 1] (0 for an empty range).
    float normalized() const { return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0.0f; }

    Observable<float> OnValueChanged() { return changes_.AsObservable(); }
    // The pointer went down on / came up from the slider.
    Observable<Unit> OnPointerDown() { return downs_.AsObservable(); }
    Observable<Unit> OnPointerUp() { return ups_.AsObservable(); }
    void PointerDown() { downs_.OnNext(Unit{}); }
    void PointerUp() { ups_.OnNext(Unit{}); }

private:
    float value_ = 0.0f;
    Subject<float> changes_;
    Subject<Unit> downs_;
    Subject<Unit> ups_;
};

}  // namespace ag
