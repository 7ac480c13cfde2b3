/*
 * Looks the canvas up among the roots on each call, skipping one already being destroyed.
 */
#include "ui/UICanvas.h"

namespace ag::UICanvas {

GameObject* Get() {
    for (const auto& root : GameObject::Roots())
        if (root->name() == kName && !root->IsDestroying()) return root.get();
    return nullptr;
}

void Destroy() { GameObject::Destroy(Get()); }

}  // namespace ag::UICanvas
