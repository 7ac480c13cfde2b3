#pragma once
// A bar of the bonfire countdown: 0 once the bonfire's end time has passed.
// While the countdown reads 0 (no logs burn) a burning bonfire shows its
// stored time left against its full duration; a bonfire lit refreshes it.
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
