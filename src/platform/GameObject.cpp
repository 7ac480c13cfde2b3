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
    ++sceneRevision_;
    return raw;
}

const std::vector<std::unique_ptr<GameObject>>& GameObject::Roots() { return SceneRoots(); }

std::unique_ptr<GameObject> GameObject::Detach() {
    auto& siblings = parent_ ? parent_->children_ : SceneRoots();
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
    if (it == siblings.end()) return nullptr;
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    ++sceneRevision_;
    return self;
}

void GameObject::SetParent(GameObject* parent) {
    if (parent == parent_) return;
    std::unique_ptr<GameObject> self = Detach();
    if (!self) return;
    parent_ = parent;
    (parent ? parent->children_ : SceneRoots()).push_back(std::move(self));
    ++sceneRevision_;
}

GameObject* GameObject::FindChild(const std::string& name) const {
    for (const auto& c : children_)
        if (c->name_ == name && !c->destroying_) return c.get();
    return nullptr;
}

void GameObject::SetActive(bool active) {
    if (active == active_) return;
    const bool parentActive = !parent_ || parent_->activeInHierarchy();
    active_ = active;
    ++sceneRevision_;
    if (!parentActive) return;
    // Collect first: a callback may add or remove objects.
    std::vector<Component*> changed;
    CollectStateChange(true, active, changed);
    for (Component* c : changed) {
        if (!active) {
            c->OnDisable();
        } else if (!c->gameObject()->activeInHierarchy()) {
            // An earlier callback switched it off again: it stays as it was.
            continue;
        } else if (!c->started_) {
            c->started_ = true;
            c->Start();
        } else {
            c->OnEnable();
        }
    }
}

// The components of this subtree whose state in the hierarchy flips with this
// object: inactive descendants do not change, whatever their parent does.
void GameObject::CollectStateChange(bool parentActive, bool becomesActive, std::vector<Component*>& out) const {
    if (destroying_ || !parentActive) return;
    for (const auto& c : components_)
        if (becomesActive || c->started_) out.push_back(c.get());
    for (const auto& child : children_)
        if (child->active_) child->CollectStateChange(true, becomesActive, out);
}

void GameObject::StartComponents() {
    if (!activeInHierarchy()) return;
    std::vector<Component*> pending;
    CollectStateChange(true, true, pending);
    for (Component* c : pending) {
        // A Start before it may have switched this component's object off:
        // it then starts when its object is first active again.
        if (c->started_ || !c->gameObject()->activeInHierarchy()) continue;
        c->started_ = true;
        c->Start();
    }
}

void GameObject::SetAsLastSibling() {
    auto& siblings = parent_ ? parent_->children_ : SceneRoots();
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
    if (it == siblings.end()) return;
    std::rotate(it, it + 1, siblings.end());
    ++sceneRevision_;
}

int GameObject::SiblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : SceneRoots();
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::DestroyTree() {
    if (activeInHierarchy())
        for (auto it = components_.rbegin(); it != components_.rend(); ++it)
            if ((*it)->started_) (*it)->OnDisable();
    destroying_ = true;
    ++sceneRevision_;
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
    self.reset();
    // Nothing found before the object went may be handed out again.
    ++sceneRevision_;
}

void GameObject::DestroyAll() {
    while (!SceneRoots().empty()) Destroy(SceneRoots().back().get());
}

}  // namespace ag
