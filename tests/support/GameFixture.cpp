/*
 * Brings the process-wide game state to a known start for a test, then fills it in stages.
 * ResetGame comes first, since it replaces the store and the resource root; a loader then supplies
 * the design data, and CreateRootWithMemoryStore builds the root on a fresh store. ResetGame
 * leaves the design data alone, so a loaded table carries over to later tests.
 */
#include "GameFixture.h"

#include "core/GameManager.h"
#include "core/persistence/GameSettings.h"
#include "core/persistence/GameStatistics.h"
#include "core/persistence/UserDataManager.h"
#include "data/GameData.h"
#include "platform/FrameScheduler.h"
#include "platform/GameObject.h"
#include "platform/KeyValueStore.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/MessageBroker.h"
#include "platform/Resources.h"
#include "platform/Tween.h"
#include "util/GameUtils.h"
#include "util/TimeUtil.h"

namespace ag::test {
namespace {

// Whether the table in memory is the shipped one, so tests that need it do
// not parse the file again.
bool g_shippedLoaded = false;

}  // namespace

std::shared_ptr<ManualClock> ResetGame(uint64_t seed) {
    // Shutdown saves go to a throwaway store, never to one a test set up.
    UserDataManager::SetStore(std::make_shared<MemoryKeyValueStore>());
    GameObject::DestroyAll();
    Tweens::KillAll();
    GameSettings::Current() = {};
    GameSettings::Apply();
    GameStatistics::Stop();
    MessageBroker::Default().Reset();
    FrameScheduler::Instance().Reset();
    TimeUtil::Reset();
    GameUtils::IsLog = true;
    PlatformLog::StopCapture();
    PlatformLog::SetStandardErrorEnabled(false);
    Resources::SetRoot(std::string(ASHGROVE_SOURCE_DIR) + "/resources");
    Localization::Instance().Reset();
    // Each call installs a new clock, so a pointer kept from an earlier reset no longer steers the
    // game's time.
    auto clock = std::make_shared<ManualClock>();
    Clock::Set(clock);
    RandomSource::Seed(seed);
    return clock;
}

void LoadDesignData(const std::string& json) {
    // Cleared before parsing, so even a failed load makes the next LoadShippedDesignData read the
    // resources again.
    g_shippedLoaded = false;
    std::string error;
    ASSERT_TRUE(GameData::LoadFromText(json, &error)) << error;
}

void LoadShippedDesignData() {
    if (g_shippedLoaded && GameData::IsLoaded()) return;
    Resources::SetRoot(std::string(ASHGROVE_SOURCE_DIR) + "/resources");
    std::string error;
    ASSERT_TRUE(GameData::LoadFromResources(&error)) << error;
    // Reached only on success, because ASSERT_TRUE returns from this function on failure.
    g_shippedLoaded = true;
}

void CreateRootWithMemoryStore(const std::string& storedDocument) {
    auto store = std::make_shared<MemoryKeyValueStore>();
    // An empty string leaves the key unset instead of storing an empty document.
    if (!storedDocument.empty()) {
        store->Set(UserDataManager::StorageKey, storedDocument);
        store->Flush();
    }
    UserDataManager::SetStore(store);
    GameManager::CreateRoot();
}

}  // namespace ag::test
