// End-to-end offline fight: a new player's document whose task is a fight
// against the first monster of the first combat area, with the latest focus
// time an hour back, run through the real binary and its SQLite store. A new
// player holds the hour: alive at the end, with kills, gold, bones and
// Attack and Hitpoints experience.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/BinaryRun.h"
#include "platform/DateTime.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

using ag::test::BinaryRun;
using ag::test::RunBinary;

std::string ReadDocument(const fs::path& store) {
    sqlite3* db = nullptr;
    sqlite3_open(store.c_str(), &db);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key='userdata'", -1, &s, nullptr);
    std::string v = sqlite3_step(s) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(s, 0)) : "";
    sqlite3_finalize(s);
    sqlite3_close(db);
    return v;
}

void WriteDocument(const fs::path& store, const std::string& value) {
    sqlite3* db = nullptr;
    sqlite3_open(store.c_str(), &db);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "UPDATE prefs SET value=?1 WHERE key='userdata'", -1, &s, nullptr);
    sqlite3_bind_text(s, 1, value.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_step(s);
    sqlite3_finalize(s);
    sqlite3_close(db);
}

// The key of the first monster (in table order) that lives in `area`.
std::string FirstMonsterOf(const std::string& area) {
    std::ifstream in(std::string(ASHGROVE_SOURCE_DIR) + "/resources/gde_data.json");
    const Json data = Json::parse(in);
    for (const auto& [key, monster] : data["Monster"].items())
        if (monster["Locations"] == area) return monster["Name"].get<std::string>();
    return {};
}

int32_t SkillExp(const Json& doc, const char* skill) {
    const Json& skills = doc["Skillset"]["Skills"];
    return skills.contains(skill) ? skills[skill]["Exp"]["Value"].get<int32_t>() : 0;
}

int64_t ItemCount(const Json& doc, const char* item) {
    const Json& items = doc["Inventory"]["Items"];
    return items.contains(item) ? items[item]["Count"]["Value"].get<int64_t>() : 0;
}

TEST(OfflineBattleRun, ANewPlayersHourFightingTheFirstGolbinVillageMonsterEndsAliveWithKillsGoldBonesAndExperience) {
    const fs::path dir = fs::temp_directory_path() / ("ashgrove-offline-battle-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const BinaryRun first = RunBinary("--headless --data-dir " + dir.string() + " --quit-after 4");
    ASSERT_EQ(first.status, 0) << first.output;

    const std::string monster = FirstMonsterOf("GolbinVillage");
    ASSERT_FALSE(monster.empty());
    const fs::path store = dir / "prefs.sqlite3";
    int32_t startHitpointsExp = 0;
    {
        Json doc = Json::parse(ReadDocument(store));
        // A new player starts with Hitpoints at level 10 and nothing else trained.
        EXPECT_EQ(doc["Skillset"]["Skills"]["Hitpoints"]["Level"]["Value"].get<int>(), 10);
        EXPECT_EQ(SkillExp(doc, "Attack"), 0);
        startHitpointsExp = SkillExp(doc, "Hitpoints");
        Json& task = doc["Task"];
        task["CurrentSkillType"]["Value"] = 1;  // Attack
        task["CurrentTaskInfo"]["Value"] = monster;
        task["LatestFocusTime"]["Value"] = ag::DateTime::SystemNow().AddSeconds(-3600.0).ToJsonText();
        WriteDocument(store, doc.dump());
    }

    const BinaryRun run = RunBinary("--headless --verbose --seed 7 --data-dir " + dir.string() + " --quit-after 3.5");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("TryGetOfflineReward Attack 3600."), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(", Monster: " + monster + ", Kill: "), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("ShowView CombatDefeat"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("ShowView OfflineReward"), std::string::npos) << run.output;

    const Json doc = Json::parse(ReadDocument(store));
    EXPECT_GT(ItemCount(doc, "Gold"), 0);
    EXPECT_GT(ItemCount(doc, "Bones"), 0);
    EXPECT_GT(SkillExp(doc, "Attack"), 0);
    EXPECT_GT(SkillExp(doc, "Hitpoints"), startHitpointsExp);
    // The fight goes on after the hour.
    EXPECT_EQ(doc["Task"]["CurrentSkillType"]["Value"].get<int>(), 1);
    fs::remove_all(dir);
}

}  // namespace
