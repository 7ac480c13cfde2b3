#pragma once
// Set-up shared by the task manager tests: a fresh game on a small design table, the fixture
// that captures the log and records the announcements, and the player-state edits most tests make.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "stats/StatusManager.h"
#include "core/NoticeMessages.h"
#include "core/persistence/DataInventory.h"
#include "data/EnumHelper.h"
#include "platform/Log.h"
#include "platform/MessageBroker.h"
#include "platform/Random.h"
#include "support/GameFixture.h"

namespace ag::test {

// A fresh game on the design table `designJson` with a new player kept in memory.
inline void StartGameOn(const char* designJson) {
    ResetGame();
    LoadDesignData(designJson);
    CreateRootWithMemoryStore();
}

inline void SetStatus(StatusType type, float value) { StatusManager::Instance().PlayerStatus().Set(type, value); }

// Replaces the shared random source by one that returns `draws` in order.
inline std::shared_ptr<ScriptedRandom> Script(std::vector<double> draws,
                                              ScriptedRandom::WhenExhausted end = ScriptedRandom::WhenExhausted::Throw) {
    auto source = std::make_shared<ScriptedRandom>(std::move(draws), end);
    RandomSource::Set(source);
    return source;
}

// Adds one of every item type not in `keep` until only `freeSlotsLeft` slots are free.
inline void FillInventoryExcept(DataInventory& inventory, const std::vector<ItemType>& keep, int freeSlotsLeft) {
    for (ItemType type : EnumHelper<ItemType>::AllValues()) {
        if (inventory.Count.Value() >= inventory.Capacity.Value() - freeSlotsLeft) return;
        if (std::find(keep.begin(), keep.end(), type) == keep.end()) inventory.AddItem(type, 1);
    }
}

// Each test starts with `Start()` (a fresh game), captures the log and records every
// announcement in `announcements`; the game is reset afterwards.
template <void (*Start)()>
class TaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        Start();
        PlatformLog::StartCapture();
        announcementSubscription_ = MessageBroker::Default().Receive<AnnounceMsg>().Subscribe(
            [this](const AnnounceMsg& m) { announcements.push_back(m); });
    }
    void TearDown() override {
        announcementSubscription_.Dispose();
        PlatformLog::StopCapture();
        ResetGame();
    }

    std::vector<AnnounceMsg> announcements;

private:
    Subscription announcementSubscription_;
};

}  // namespace ag::test
