#pragma once
// Bars of a fighter's hit points and attack countdown, for the player
// (`_isPlayer`) or the current monster. Monster bars follow the battle's monster
// stream and move their inner subscription to each monster it carries; without
// a monster they show a full bar (hit points text of 0 and 0, delay "1.00").
#include "platform/UIElements.h"
#include "ui/widgets/BoundWidget.h"
#include "util/LocalizeFormat.h"

namespace ag {

class Status;

class SliderCombatBase : public BoundWidget {
public:
    // The inner subscription is released through the until-disabled bag, which
    // must run while this object's members still exist.
    ~SliderCombatBase() override { untilDisabled_.Dispose(); }

    bool _isPlayer = false;
    bool _isSimple = false;
    // Whether the widget has a text to fill.
    bool _hasText = true;

    UISlider _slider;
    float value() const { return _slider.value(); }
    TextElement _text;

protected:
    void Bind() override;
    // Subscribes to the values of `status` the bar shows.
    virtual Subscription SubscribeStatus(Status& status) = 0;
    virtual void RenderNone() = 0;

private:
    Subscription monsterDisposable_;
};

// Hit points over the maximum: "{0}/{1}" with `_isSimple`, else "Text_CurrentHP".
class SliderHP : public SliderCombatBase {
protected:
    Subscription SubscribeStatus(Status& status) override;
    void RenderNone() override;

private:
    void Render(float hp, float maxHp);
};

// The remaining share of the attack countdown: "{0:F2}s" of the delay with
// `_isSimple`, else "Text_CurrentAttackDelay".
class SliderAttackDelay : public SliderCombatBase {
protected:
    Subscription SubscribeStatus(Status& status) override;
    void RenderNone() override;

private:
    void Render(float attackTime, float delay);
};

}  // namespace ag
