#pragma once
// Managers are single instances living as named children of the root object.
// The first request finds or creates the child named after the class and
// initializes the manager (unless it initializes manually); destroying the
// object disposes it (unless it disposes manually).
#include <stdexcept>
#include <typeinfo>
#include <string>

#include "platform/GameObject.h"
#include "platform/Log.h"

namespace ag {

class ManagerBase : public Component {
public:
    virtual bool InitializeManually() const { return false; }
    virtual bool DisposeManually() const { return false; }
    virtual void Initialize() {}
    virtual void Dispose() {}
};

namespace detail {
// The root's object, or null before the root exists.
GameObject* ManagerRootObject();
// The unqualified class name of a manager type ("TaskManager").
std::string ManagerClassName(const std::type_info& type);
}  // namespace detail

template <class T>
class AbstractManager : public ManagerBase {
public:
    static T& Instance() {
        if (instance_) return *instance_;
        GameObject* root = detail::ManagerRootObject();
        if (!root) throw std::logic_error("a manager was requested before the root exists");
        if (root->IsDestroying()) throw std::logic_error("a manager was requested while the root is being destroyed");

        const std::string name = detail::ManagerClassName(typeid(T));
        GameObject* object = root->FindChild(name);
        bool created = false;
        T* manager = object ? object->GetComponent<T>() : nullptr;
        if (!object) {
            object = GameObject::Create(name, root);
            created = true;
        }
        if (!manager) manager = Attach(object);
        PlatformLog::Info("매니저 인스턴스 최초 호출 " + name + (created ? " (생성)" : ""));
        return *manager;
    }

    // The instance if it exists; never creates one.
    static T* Existing() { return instance_; }

    // Adds the manager to `object` as the scene does when it composes the
    // root's children, initializing it at once unless it initializes manually.
    static T* Attach(GameObject* object) {
        T* manager = object->AddComponent<T>();
        instance_ = manager;
        base_ = manager;
        if (!manager->InitializeManually()) manager->Initialize();
        return manager;
    }

    ~AbstractManager() override { Forget(); }

    void OnDestroy() override {
        if (!DisposeManually()) Dispose();
        Forget();
    }

private:
    // Compares as the base class: in the base destructor the object is no
    // longer a T.
    void Forget() {
        if (base_ != this) return;
        base_ = nullptr;
        instance_ = nullptr;
    }

    static inline T* instance_ = nullptr;
    static inline AbstractManager* base_ = nullptr;
};

}  // namespace ag
