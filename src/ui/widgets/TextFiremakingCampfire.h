#pragma once
// Whether a bonfire burns: "Firemaking_BonfireOn" with its effect
// ("Firemaking_BonfireEffect", the bonus as "{0:N0}%"), or "Firemaking_BonfireOff"
// with the effect hidden. Follows the bonfire countdown for its lifetime, and
// the stored bonfire: one lit while the countdown reads 0 (no logs burn) is
// read from its stored end time.
#include "ui/widgets/BoundWidget.h"
#include "util/LocalizeFormat.h"

namespace ag {

class TextFiremakingCampfire : public BoundWidget {
public:
    TextFiremakingCampfire() : BoundWidget(BindTiming::OnStartOnly) {}

    // Whether the widget has each text to fill.
    bool _hasTextCampfire = true;
    bool _hasTextCampfireEffect = true;

    bool isOn = false;
    TextElement _textCampfire;
    TextElement _textCampfireEffect;
    bool effectVisible = false;

protected:
    void Bind() override;

private:
    void Render(float bonfireTime);
};

}  // namespace ag
