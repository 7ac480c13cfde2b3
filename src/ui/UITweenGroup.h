#pragma once
// Fading a group of user-interface elements together. In our UI a "graphic"
// is anything drawn with an alpha: a UIGraphic component on an object. A
// group collects the graphics and objects below it and fades them, leaving
// out the members of the groups listed in `excepts`.
#include <memory>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Tween.h"

namespace ag {

class UIGraphic : public Component {
public:
    float alpha = 1.0f;
    bool enabled = true;

    // Lives exactly as long as the graphic, so a running fade can tell that
    // its graphic went away.
    std::weak_ptr<const int> LifeToken() const { return life_; }

private:
    std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};

class UITweenGroup : public Component {
public:
    std::vector<UIGraphic*> graphics;
    std::vector<GameObject*> transforms;
    // Groups whose members this group does not fade.
    std::vector<UITweenGroup*> excepts;
    // Collect the lists when the component starts.
    bool setAutomatically = true;

    void Start() override;

    // Collect graphics and objects from this object and all its children,
    // inactive ones included.
    void Set();
    void ForceReset();

    // Alpha tweens to `endValue` on every collected graphic that is active,
    // enabled and not excepted, each starting after `delay` seconds when
    // positive. Returns the started tweens.
    std::vector<Tween> DOFade(float endValue, float duration, float delay = 0.0f);
    // Sets the alpha of the same graphics at once.
    void Fade(float endValue);
    // Activates or deactivates the group's object when its state differs.
    void SetActive(bool active);

    // Whether `target` is one of the collected graphics / objects.
    bool Contains(const UIGraphic* target) const;
    bool Contains(const GameObject* target) const;
    // Whether any group of `excepts` contains `target`.
    bool IsExcept(const UIGraphic* target) const;
    bool IsExcept(const GameObject* target) const;

private:
    bool ShouldFade(const UIGraphic* graphic) const;
};

}  // namespace ag
