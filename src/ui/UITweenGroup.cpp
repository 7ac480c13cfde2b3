/*
 * Keeps a snapshot of the graphics and objects below the group, taken by Start or by a call to
 * Set, and fades from it. DOFade and Fade check the snapshot against a fresh walk of the children,
 * so a graphic added later stays untouched until the next Set. A group in excepts answers from its
 * own snapshot, so it has to be collected before the fade for its members to be left out.
 */
#include "ui/UITweenGroup.h"

#include <algorithm>
#include <unordered_set>

namespace ag {

namespace {

// Lists the parent before its children, starting with the group's own object; an object being
// destroyed is left out with its whole subtree.
void CollectObjects(GameObject& object, std::vector<GameObject*>& out) {
    if (object.IsDestroying()) return;
    out.push_back(&object);
    for (const auto& child : object.children()) CollectObjects(*child, out);
}

}  // namespace

void UITweenGroup::Start() {
    if (setAutomatically) Set();
}

void UITweenGroup::Set() { ForceReset(); }

void UITweenGroup::ForceReset() {
    graphics.clear();
    transforms.clear();
    gameObject()->GetComponentsInChildren(graphics, true);
    CollectObjects(*gameObject(), transforms);
}

// DOFade asks this once, when the tween is made: a graphic on an inactive object gets no tween,
// even if it is activated during the delay.
bool UITweenGroup::ShouldFade(const UIGraphic* graphic) const {
    return graphic && graphic->enabled && graphic->gameObject()->activeInHierarchy() && !IsExcept(graphic);
}

std::vector<Tween> UITweenGroup::DOFade(float endValue, float duration, float delay) {
    std::vector<Tween> tweens;
    if (graphics.empty()) return tweens;
    // A collected graphic may have been destroyed since; only the ones still
    // below the group are touched.
    std::vector<UIGraphic*> present;
    gameObject()->GetComponentsInChildren(present, true);
    const std::unordered_set<UIGraphic*> alive(present.begin(), present.end());
    for (UIGraphic* graphic : graphics) {
        // The set compares pointer values only, so it must be asked first: ShouldFade reads the
        // graphic, which may be gone.
        if (!alive.count(graphic) || !ShouldFade(graphic)) continue;
        // The tween can outlive the graphic. Once the token expires, the getter gives 0 and the
        // setter writes nothing.
        std::weak_ptr<const int> life = graphic->LifeToken();
        // The fade leaves from the alpha the graphic has when it starts
        // moving, so a delayed fade follows whatever ran before it.
        Tween tween = Tweens::AlphaFrom(
            [graphic, life]() { return life.expired() ? 0.0f : graphic->alpha; }, endValue, duration,
            [graphic, life](float a) {
                if (!life.expired()) graphic->alpha = a;
            });
        if (delay > 0) tween.SetDelay(delay);
        tweens.push_back(tween);
    }
    return tweens;
}

void UITweenGroup::Fade(float endValue) {
    std::vector<UIGraphic*> present;
    gameObject()->GetComponentsInChildren(present, true);
    const std::unordered_set<UIGraphic*> alive(present.begin(), present.end());
    for (UIGraphic* graphic : graphics)
        if (alive.count(graphic) && ShouldFade(graphic)) graphic->alpha = endValue;
}

void UITweenGroup::SetActive(bool active) {
    if (gameObject()->activeSelf() != active) gameObject()->SetActive(active);
}

bool UITweenGroup::Contains(const UIGraphic* target) const {
    return std::find(graphics.begin(), graphics.end(), target) != graphics.end();
}

bool UITweenGroup::Contains(const GameObject* target) const {
    return std::find(transforms.begin(), transforms.end(), target) != transforms.end();
}

// Null entries are skipped, and a group not yet collected excludes nothing.
bool UITweenGroup::IsExcept(const UIGraphic* target) const {
    return std::any_of(excepts.begin(), excepts.end(), [&](const UITweenGroup* g) { return g && g->Contains(target); });
}

bool UITweenGroup::IsExcept(const GameObject* target) const {
    return std::any_of(excepts.begin(), excepts.end(), [&](const UITweenGroup* g) { return g && g->Contains(target); });
}

}  // namespace ag
