#pragma once
// Pools of view elements by template name: a released element is reused
// (oldest first) before a template is instantiated again. Templates are
// registered by name; the template of name N is the view resource
// "OutGame/GamePools/" + N.
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AbstractManager.h"
#include "platform/GameObject.h"

namespace ag {

class GamePools : public AbstractManager<GamePools> {
public:
    // Fills a freshly created element (named after the template) with its
    // components and children.
    using TemplateFactory = std::function<void(GameObject& element)>;

    static constexpr std::string_view kTemplateFolder = "OutGame/GamePools/";

    // Templates outlive pool instances (views register theirs once).
    static void RegisterTemplate(const std::string& name, TemplateFactory factory);
    static void UnregisterTemplate(const std::string& name);
    static bool HasTemplate(const std::string& name);

    // Empties both tables.
    void Initialize() override;
    void Dispose() override;

    // An element of the template, parented under `parent` (the pool's own
    // object when null) with a reset transform, active when `isView`; null
    // (after a warning) when the template does not exist.
    GameObject* Spawn(const std::string& itemObjName, bool isView, GameObject* parent = nullptr);

    // The element's component of type T; null when the element could not be
    // made (error line) or anything failed (logged).
    template <class T>
    T* Spawn(const std::string& itemObjName, bool isView, GameObject* parent = nullptr);

    // Deactivates the element, parks it and queues it for reuse under the
    // name it was spawned with (the empty name for an element the pool never
    // handed out). A second release of a queued element does nothing.
    void Despawn(GameObject* itemObj);

    bool IsSpawned(const GameObject* itemObj) const;
    bool IsSpawned(const std::string& itemObjName) const;
    // A copy of the elements in use for the name, in spawn order.
    std::vector<GameObject*> GetSpawnedItems(const std::string& itemObjName) const;
    // Released elements waiting for reuse under the name.
    int ReleasedCount(const std::string& itemObjName) const;

    // Called when a pooled element is destroyed by its owner, so that no table
    // keeps a pointer to it.
    void Forget(const GameObject* itemObj);

private:
    void LogSpawnFailure(const std::string& itemObjName);
    static void LogError(const std::exception& error);

    std::map<std::string, std::vector<GameObject*>> spawnPoolList_;
    std::map<std::string, std::deque<GameObject*>> despawnPoolList_;
};

template <class T>
T* GamePools::Spawn(const std::string& itemObjName, bool isView, GameObject* parent) {
    try {
        GameObject* element = Spawn(itemObjName, isView, parent);
        if (element == nullptr) {
            LogSpawnFailure(itemObjName);
            return nullptr;
        }
        return element->GetComponent<T>();
    } catch (const std::exception& error) {
        LogError(error);
        return nullptr;
    }
}

}  // namespace ag
