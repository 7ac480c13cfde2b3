#include "platform/GameObject.h"

#include <algorithm>

namespace ag {
namespace {

std::vector<std::unique_ptr<GameObject>>& SceneRoots() {
    static std::vector<std::unique_ptr<GameObject>> roots;
    return roots;
}

}  // namespace

GameObject::~GameObject() = default;

GameObject* GameObject::CreateRoot(const std::string& name) { return Create(name, nullptr); }

GameObject* GameObject::Create(const std::string& name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(name);
    GameObject* raw = object.get();
    raw->parent_ = parent;
    (parent ? parent->children_ : SceneRoots()).push_back(std::move(object));
    return raw;
}

const std::vector<std::unique_ptr<GameObject>>& GameObject::Roots() { return SceneRoots(); }

std::unique_ptr<GameObject> GameObject::Detach() {
    auto& siblings = parent_ ? parent_->children_ : SceneRoots();
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
    if (it == siblings.end()) return nullptr;
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    return self;
}

void GameObject::SetParent(GameObject* parent) {
    if (parent == parent_) return;
    std::unique_ptr<GameObject> self = Detach();
    if (!self) return;
    parent_ = parent;
    (parent ? parent->children_ : SceneRoots()).push_back(std::move(self));
}

GameObject* GameObject::FindChild(const std::string& name) const {
    for (const auto& c : children_)
        if (c->name_ == name && !c->destroying_) return c.get();
    return nullptr;
}

void GameObject::DestroyTree() {
    destroying_ = true;
    // The object's own components hear of it first (the root saves the
    // document while every manager still exists), then the children go,
    // newest first, so that later objects that depend on earlier ones are
    // gone before them.
    for (auto it = components_.rbegin(); it != components_.rend(); ++it) (*it)->OnDestroy();
    while (!children_.empty()) {
        GameObject* child = children_.back().get();
        child->DestroyTree();
        children_.pop_back();
    }
}

void GameObject::Destroy(GameObject* object) {
    if (!object || object->destroying_) return;
    object->DestroyTree();
    std::unique_ptr<GameObject> self = object->Detach();
    // `self` frees the object here, after every OnDestroy ran.
}

void GameObject::DestroyAll() {
    while (!SceneRoots().empty()) Destroy(SceneRoots().back().get());
}

}  // namespace ag
