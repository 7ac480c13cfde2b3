#pragma once
// A bar whose value the owner computes: each value of the owner's change stream
// (until disabled) shows the value function's result.
#include <functional>

#include "platform/Observable.h"
#include "platform/UIElements.h"
#include "ui/widgets/BoundWidget.h"

namespace ag {

class SliderCustom : public BoundWidget {
public:
    UISlider _slider;
    float value() const { return _slider.value(); }

    void SetView(Observable<Unit> changes, std::function<float()> valueOf);

protected:
    void Bind() override;

private:
    Observable<Unit> changes_;
    std::function<float()> valueOf_;
};

}  // namespace ag
