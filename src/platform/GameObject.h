#pragma once
// A scene-object stand-in: a named node with a parent, children, an active
// flag, a local transform and components. Parents own their children; the
// scene owns the root objects. Destroying an object tells its components
// (OnDestroy), then destroys its children, then detaches it.
#include <memory>
#include <string>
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
    // Called once when the owning object is destroyed.
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    GameObject* owner_ = nullptr;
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

    const std::string& name() const { return name_; }
    GameObject* parent() const { return parent_; }
    // Moves the object under `parent` (to the scene's roots when null).
    void SetParent(GameObject* parent);
    GameObject* FindChild(const std::string& name) const;
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const { return active_ && (!parent_ || parent_->activeInHierarchy()); }
    void SetActive(bool active) { active_ = active; }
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
        return raw;
    }

private:
    std::unique_ptr<GameObject> Detach();
    void DestroyTree();

    std::string name_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool destroying_ = false;
};

}  // namespace ag
