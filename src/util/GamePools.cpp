/*
 * Keeps elements in two tables keyed by template name, one for those in use and one for those
 * released. Spawn takes the oldest released element or, when none waits, builds one with the
 * registered factory, and Despawn moves it back. A marker component on each element reports its
 * destruction through Forget, which takes the pointer out of both tables. Neither table keeps a
 * name whose list has become empty, and the lookups rely on this.
 */
#include "util/GamePools.h"

#include <algorithm>
#include <unordered_map>

#include "util/GameUtils.h"

namespace ag {

namespace {

// The map is built on first use, so a template may be registered during static initialization. All
// pool instances share it.
std::unordered_map<std::string, GamePools::TemplateFactory>& Templates() {
    static std::unordered_map<std::string, GamePools::TemplateFactory> templates;
    return templates;
}

// Marks an element as pooled; tells the pool when the element is destroyed
// (by a view that owned it) so that the pool drops it.
class PooledElement final : public Component {
public:
    void OnDestroy() override {
        // Existing() can give null, and then there is no table to clean up.
        if (GamePools* pools = GamePools::Existing()) pools->Forget(gameObject());
    }
};

void ResetTransform(GameObject& element) {
    element.localPosition = Vector3{};
    element.localRotation = Vector3{};
    element.localScale = Vector3{1, 1, 1};
}

}  // namespace

void GamePools::RegisterTemplate(const std::string& name, TemplateFactory factory) {
    Templates()[name] = std::move(factory);
}

// Elements already queued under the name can still be spawned, because Spawn looks at the queue
// before the templates.
void GamePools::UnregisterTemplate(const std::string& name) { Templates().erase(name); }

bool GamePools::HasTemplate(const std::string& name) { return Templates().count(name) != 0; }

void GamePools::Initialize() {
    // Only the pointers are dropped; no element is destroyed here.
    spawnPoolList_.clear();
    despawnPoolList_.clear();
}

void GamePools::Dispose() {
    spawnPoolList_.clear();
    despawnPoolList_.clear();
}

GameObject* GamePools::Spawn(const std::string& itemObjName, bool isView, GameObject* parent) {
    GameObject* element = nullptr;
    if (auto queued = despawnPoolList_.find(itemObjName); queued != despawnPoolList_.end()) {
        // front() needs no size check, since a queue is erased as soon as its last element is
        // taken or forgotten.
        element = queued->second.front();
        queued->second.pop_front();
        if (queued->second.empty()) despawnPoolList_.erase(queued);
    } else {
        const auto found = Templates().find(itemObjName);
        if (found == Templates().end()) {
            GameUtils::Warning("GamePools Spawn Fail : " + itemObjName);
            return nullptr;
        }
        element = GameObject::Create(itemObjName, gameObject());
        try {
            // The element is in no table yet and carries no marker, so when the factory throws,
            // destroying it is the whole cleanup before the exception goes on to the caller.
            found->second(*element);
        } catch (...) {
            GameObject::Destroy(element);
            throw;
        }
        element->AddComponent<PooledElement>();
    }
    element->SetParent(parent != nullptr ? parent : gameObject());
    ResetTransform(*element);
    spawnPoolList_[itemObjName].push_back(element);
    // Activation comes last, so whatever it triggers finds the element parented, reset and listed
    // as spawned.
    element->SetActive(isView);
    return element;
}

void GamePools::Despawn(GameObject* itemObj) {
    if (itemObj == nullptr) return;
    // Queuing the same pointer twice would let two later Spawn calls hand out one element to two
    // users.
    for (const auto& [name, queue] : despawnPoolList_) {
        if (std::find(queue.begin(), queue.end(), itemObj) != queue.end()) return;
    }
    itemObj->SetActive(false);
    GameObject* home = gameObject();
    itemObj->SetParent(home != nullptr && home->activeInHierarchy() ? home : nullptr);
    ResetTransform(*itemObj);

    std::string name;
    for (auto it = spawnPoolList_.begin(); it != spawnPoolList_.end(); ++it) {
        auto& list = it->second;
        const auto pos = std::find(list.begin(), list.end(), itemObj);
        if (pos == list.end()) continue;
        // The name is copied before the erase, which destroys the key it comes from. The erase
        // also invalidates the iterator, so the break must follow.
        name = it->first;
        list.erase(pos);
        if (list.empty()) spawnPoolList_.erase(it);
        break;
    }
    // No element is ever linked to another in this game, so there is nothing
    // further to release with it.
    if (itemObj->GetComponent<PooledElement>() == nullptr) itemObj->AddComponent<PooledElement>();
    despawnPoolList_[name].push_back(itemObj);
}

bool GamePools::IsSpawned(const GameObject* itemObj) const {
    for (const auto& [name, list] : spawnPoolList_) {
        if (std::find(list.begin(), list.end(), itemObj) != list.end()) return true;
    }
    return false;
}

// Counting the key is enough, because a name leaves the table together with its last element.
bool GamePools::IsSpawned(const std::string& itemObjName) const { return spawnPoolList_.count(itemObjName) != 0; }

std::vector<GameObject*> GamePools::GetSpawnedItems(const std::string& itemObjName) const {
    const auto found = spawnPoolList_.find(itemObjName);
    return found == spawnPoolList_.end() ? std::vector<GameObject*>{} : found->second;
}

int GamePools::ReleasedCount(const std::string& itemObjName) const {
    const auto found = despawnPoolList_.find(itemObjName);
    return found == despawnPoolList_.end() ? 0 : static_cast<int>(found->second.size());
}

// The pointer is only compared, not dereferenced, so this works while the element is being
// destroyed. The name is not known here, hence the search through every list of both tables.
void GamePools::Forget(const GameObject* itemObj) {
    auto dropFrom = [itemObj](auto& table) {
        for (auto it = table.begin(); it != table.end();) {
            auto& elements = it->second;
            elements.erase(std::remove(elements.begin(), elements.end(), itemObj), elements.end());
            it = elements.empty() ? table.erase(it) : std::next(it);
        }
    };
    dropFrom(spawnPoolList_);
    dropFrom(despawnPoolList_);
}

void GamePools::LogSpawnFailure(const std::string& itemObjName) { GameUtils::Error(itemObjName + "이 없습니다!"); }

void GamePools::LogError(const std::exception& error) { GameUtils::LogException(error); }

}  // namespace ag
