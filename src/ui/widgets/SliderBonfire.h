#pragma once
// A bar of the bonfire countdown: 0 once the bonfire's end time has passed.
#include "platform/UIElements.h"
#include "ui/widgets/BoundWidget.h"

namespace ag {

class SliderBonfire : public BoundWidget {
public:
    UISlider _slider;
    float value() const { return _slider.value(); }

protected:
    void Bind() override;

private:
    void Render();
};

}  // namespace ag
