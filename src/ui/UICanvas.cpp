/*
 * Looks the canvas up by name among the scene roots on each call and keeps no pointer of its own,
 * so a repeated Build changes nothing.
 */
#include "ui/UICanvas.h"

namespace ag::UICanvas {

GameObject* Get() {
    // A root already being destroyed is skipped, so Build makes a new canvas instead of returning
    // it.
    for (const auto& root : GameObject::Roots())
        if (root->name() == kName && !root->IsDestroying()) return root.get();
    return nullptr;
}

GameObject* Build() {
    if (GameObject* existing = Get()) return existing;
    GameObject* canvas = GameObject::CreateRoot(kName);
    ListenToRuleMessages(*canvas);
    BuildScreenParts(*canvas);
    BuildNoticeParts(*canvas);
    canvas->StartComponents();
    return canvas;
}

void Destroy() { GameObject::Destroy(Get()); }

}  // namespace ag::UICanvas
