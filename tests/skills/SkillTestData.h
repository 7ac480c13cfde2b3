#pragma once
// Small design-data tables for the progress tests, built as JSON text in the test.
#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

#include "stats/StatusManager.h"
#include "core/GameManager.h"
#include "core/persistence/UserDataContainer.h"
#include "core/persistence/UserDataManager.h"
#include "data/GameData.h"
#include "platform/FrameScheduler.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/MessageBroker.h"

namespace ag::test {

using Json = nlohmann::ordered_json;

// A level table (SkillLevel or MasteryLevel) with one row per total experience, levels 1, 2, ...
inline Json LevelRows(const std::vector<int>& exps) {
    Json rows = Json::object();
    for (std::size_t i = 0; i < exps.size(); ++i) {
        const int level = static_cast<int>(i) + 1;
        rows[std::to_string(level)] = {{"Level", level}, {"Exp", exps[i]}};
    }
    return rows;
}

// Five checkpoints of a skill; the last one is the full pool.
inline void AddCheckpoints(Json& data, const std::string& skill, const std::vector<int>& poolXps) {
    Json& rows = data["Pool_Checkpoints"];
    if (rows.is_null()) rows = Json::object();
    for (std::size_t i = 0; i < poolXps.size(); ++i) {
        rows[skill + "_" + std::to_string(i)] = {
            {"Index", static_cast<int>(i)},
            {"PoolXP", poolXps[i]},
            {"PoolPer", static_cast<double>(poolXps[i]) / poolXps.back()},
            {"Skill", skill},
            {"Apply_Status", skill + "MasteryPool" + std::to_string(i)}};
    }
}

// A content record with the fields the progress rules read (Level, XP, Name) and zero for
// the rest of what a schema carries.
inline Json Content(const std::string& name, int level, int xp) {
    return {{"Name", name}, {"Level", level}, {"XP", xp}};
}

inline void AddContent(Json& data, const std::string& schema, const Json& record) {
    Json& rows = data[schema];
    if (rows.is_null()) rows = Json::object();
    rows[record["Name"].get<std::string>()] = record;
}

inline std::vector<int> StandardLevels() { return {0, 100, 250, 500, 1000}; }

// A full 99-row table whose row i needs i * step experience.
inline std::vector<int> LinearLevels(int step) {
    std::vector<int> exps;
    for (int i = 0; i < 99; ++i) exps.push_back(i * step);
    return exps;
}

// Design records of summed stats (Category 0) so that bonuses can be fed through a source.
inline void AddSummedStatuses(Json& data, const std::vector<std::string>& names) {
    Json& rows = data["Status"];
    if (rows.is_null()) rows = Json::object();
    for (const std::string& name : names)
        rows[name] = {{"Index", 0}, {"Category", 0}, {"Name", name}, {"Format", "{0:P0}"}};
}

// Puts the game back to nothing: no root, no managers, no bus subscribers, no design data.
inline void ResetWorld() {
    if (GameManager::Instance()) GameManager::DestroyRoot();
    MessageBroker::Default().Reset();
    FrameScheduler::Instance().Reset();
    PlatformLog::StopCapture();
    GameData::Reset();
}

// A new player's document in an in-memory store, under a fresh root.
inline void StartNewPlayer() {
    UserDataManager::SetStore(std::make_shared<MemoryKeyValueStore>());
    GameManager::CreateRoot();
}

// A fresh game with the given design data and a new player's document.
class ProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatformLog::SetStandardErrorEnabled(false);
        ResetWorld();
    }
    void TearDown() override { ResetWorld(); }
    void Start(const Json& data) {
        std::string error;
        ASSERT_TRUE(GameData::LoadFromText(data.dump(), &error)) << error;
        StartNewPlayer();
    }
    UserDataContainer& Doc() { return *UserDataManager::GetData(); }
    // Feeds a bonus into the player's totals through the pet source, which no rebuild clears.
    static void SetBonus(StatusType type, float value) {
        StatusManager& status = StatusManager::Instance();
        status.GetStatusCache(StatusOriginType::Pet)->Set(type, value);
        status.UpdateStatus();
    }
};

}  // namespace ag::test
