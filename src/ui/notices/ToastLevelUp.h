#pragma once
// The level-up banner: one object that slides down from above the top of the
// screen on every skill level-up and back up after a while. Its anchored
// vertical position is 0 when hidden and kShownY when fully shown.
#include <optional>
#include <vector>

#include "core/SkillMessages.h"
#include "data/ImageManager.h"
#include "platform/Disposable.h"
#include "platform/GameObject.h"
#include "platform/Tween.h"
#include "util/LocalizeFormat.h"

namespace ag {

class ToastLevelUp : public Component {
public:
    static constexpr float kShownY = -210.0f;
    static constexpr float kMoveSeconds = 1.0f;
    static constexpr float kHoldSeconds = 3.0f;

    // The banner rests hidden at (0, 0) from its creation.
    ToastLevelUp() = default;

    void Start() override;
    void OnDestroy() override;

    // Shows the banner for the skill's current level; a running banner is
    // interrupted and moves on from where it is.
    void Show(const SkillLevelUpdate& msg);

    // True while the banner is away from its hidden place or moving.
    bool IsVisible() const;

    std::optional<Image> _skillIcon;
    TextElement _text;
    Vector2 _rect;  // the anchored position; y runs from 0 (hidden) to kShownY
    std::vector<Tween> _tween;

private:
    void KillTweens();

    CompositeDisposable lifetime_;
};

}  // namespace ag
