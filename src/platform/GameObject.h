#pragma once
// A scene-object stand-in: a named node with a parent, children, an active
// flag, a local transform and components. Parents own their children; the
// scene owns the root objects. Destroying an object tells its components
// (OnDisable when they were running, then OnDestroy), then destroys its
// children, then detaches it.
//
// Component lifecycle: a component starts (Start, once) when StartComponents
// reaches it on an object that is active in the hierarchy, or later when its
// object first becomes active in the hierarchy. A started component hears
// OnDisable when its object stops being active in the hierarchy and OnEnable
// when it becomes active again. The first activation runs Start only.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ag {

class GameObject;

struct Vector3 {
    float x = 0, y = 0, z = 0;
    bool operator==(const Vector3&) const = default;
};

class Component {
public:
    virtual ~Component() = default;
    GameObject* gameObject() const { return owner_; }
    bool started() const { return started_; }

    virtual void Start() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Called once when the owning object is destroyed.
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    GameObject* owner_ = nullptr;
    bool started_ = false;
};

class GameObject {
public:
    explicit GameObject(std::string name) : name_(std::move(name)) {}
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    // A new root object of the scene.
    static GameObject* CreateRoot(const std::string& name);
    // A new child of `parent` (a root when parent is null).
    static GameObject* Create(const std::string& name, GameObject* parent);
    // Destroys the object and its subtree now.
    static void Destroy(GameObject* object);
    // Destroys every root object (end of the run, test reset).
    static void DestroyAll();
    static const std::vector<std::unique_ptr<GameObject>>& Roots();
    // Changes whenever an object is created, moved, reordered, switched on
    // or off or destroyed, or gets a component: what a search of the scene
    // found stays valid while it is the same.
    static std::uint64_t SceneRevision() { return sceneRevision_; }

    const std::string& name() const { return name_; }
    GameObject* parent() const { return parent_; }
    // Moves the object under `parent` (to the scene's roots when null).
    void SetParent(GameObject* parent);
    GameObject* FindChild(const std::string& name) const;
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const { return active_ && (!parent_ || parent_->activeInHierarchy()); }
    // Changes the object's own flag; components of every object whose state
    // in the hierarchy changes hear of it (Start, OnEnable or OnDisable).
    void SetActive(bool active);
    // Starts the components not started yet on this object and its
    // descendants that are active in the hierarchy.
    void StartComponents();
    // Moves the object to the end of its parent's children (drawn last).
    void SetAsLastSibling();
    int SiblingIndex() const;
    bool IsDestroying() const { return destroying_; }

    Vector3 localPosition;
    Vector3 localRotation;
    Vector3 localScale{1, 1, 1};

    template <class C>
    C* GetComponent() const {
        for (const auto& c : components_)
            if (auto* typed = dynamic_cast<C*>(c.get())) return typed;
        return nullptr;
    }

    template <class C, class... Args>
    C* AddComponent(Args&&... args) {
        auto component = std::make_unique<C>(std::forward<Args>(args)...);
        C* raw = component.get();
        raw->owner_ = this;
        components_.push_back(std::move(component));
        ++sceneRevision_;
        return raw;
    }

    // Components of type C on this object and its descendants, depth first in
    // child order; inactive objects only with includeInactive.
    template <class C>
    void GetComponentsInChildren(std::vector<C*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& c : components_)
            if (auto* typed = dynamic_cast<C*>(c.get())) out.push_back(typed);
        for (const auto& child : children_)
            if (!child->destroying_) child->GetComponentsInChildren(out, includeInactive);
    }
    // The first of them, without collecting the rest.
    template <class C>
    C* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        for (const auto& c : components_)
            if (auto* typed = dynamic_cast<C*>(c.get())) return typed;
        for (const auto& child : children_)
            if (!child->destroying_)
                if (C* found = child->GetComponentInChildren<C>(includeInactive)) return found;
        return nullptr;
    }

private:
    std::unique_ptr<GameObject> Detach();
    void CollectStateChange(bool parentActive, bool becomesActive, std::vector<Component*>& out) const;
    void DestroyTree();

    static inline std::uint64_t sceneRevision_ = 0;

    std::string name_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool destroying_ = false;
};

// The first component C on `root` and its descendants, as
// GetComponentInChildren finds it, searched again only when the scene
// changed since the last search from the same root.
template <class C>
C* FindInChildrenCached(const GameObject& root, bool includeInactive = false) {
    struct Found {
        const GameObject* root = nullptr;
        std::uint64_t revision = 0;
        C* component = nullptr;
    };
    static Found found[2];
    Found& last = found[includeInactive ? 1 : 0];
    if (last.root != &root || last.revision != GameObject::SceneRevision())
        last = {&root, GameObject::SceneRevision(), root.GetComponentInChildren<C>(includeInactive)};
    return last.component;
}

// A new child of `parent` named `name` carrying one component C (built with
// `args`); returns the component.
template <class C, class... Args>
C* AddChild(GameObject& parent, const std::string& name, Args&&... args) {
    return GameObject::Create(name, &parent)->AddComponent<C>(std::forward<Args>(args)...);
}

}  // namespace ag
