// Saved documents of today's game and the document each becomes after
// loading, five hours away (fixed clock, fixed seed) and a minute of frames.
// A change that alters how an old save loads or catches up fails here.
//
// ASHGROVE_WRITE_REGRESSION=1 (re)writes the inputs of the task players
// from the new player and every expected document; review the difference.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "LoadPath.h"
#include "core/PersistenceFixture.h"
#include "core/persistence/UserDataJson.h"

namespace ag {
namespace {

using Json = nlohmann::ordered_json;

// Feeds a stored document through RunLoadPath and compares the resulting text, character by
// character, with a recorded one. Each case is a pair in the regression folder, the input
// <name>.json and the expected <name>.after.json. The comparison holds only while clock, seed,
// design data and frame count stay the same, so the fixture sets these up and Check seeds again
// before each load. In write mode a test that builds its input must write it before calling Check,
// which reads it back from disk.
constexpr double kHoursAway = 5.0;
// A minute at 60 frames a second.
constexpr int kFrames = 3600;

std::string RegressionPath(const std::string& name) {
    return std::string(ASHGROVE_SOURCE_DIR) + "/tests/core/regression/" + name;
}

// A missing file gives nullopt, which differs from an empty one. One final line end is dropped to
// undo the one WriteText adds, so a text written and read back compares equal.
std::optional<std::string> ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string text = buffer.str();
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

void WriteText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text << '\n'; }

// The name is also the stem of the regression files, so renaming a player means renaming its
// files.
struct TaskPlayer {
    const char* name;
    int skill;
    const char* task;
    // Items the task uses up: type number and count.
    std::vector<std::pair<int, int64_t>> items;
    // Runs parallel to items and is read with the same index, so both need the same length: for
    // smithing, 84 goes with CopperOre and 85 with TinOre.
    std::vector<const char*> itemNames;
};

const std::vector<TaskPlayer>& TaskPlayers() {
    static const std::vector<TaskPlayer> players = {
        {"task_woodcutting", 9, "NormalTree", {}, {}},
        {"task_fishing", 10, "RawShrimp", {}, {}},
        {"task_mining", 11, "CopperOre", {}, {}},
        {"task_firemaking", 12, "NormalLogs", {{39, 400}}, {"NormalLogs"}},
        {"task_smithing", 13, "BronzeBar", {{84, 300}, {85, 300}}, {"CopperOre", "TinOre"}},
        {"task_cooking", 14, "Shrimp", {{48, 500}}, {"RawShrimp"}},
        {"task_attack", 1, "Bandit", {}, {}},
    };
    return players;
}

class RegressionSaves : public test::PersistenceTest {
protected:
    void SetUp() override {
        PersistenceTest::SetUp();
        test::LoadShippedDesignData();
        RandomSource::Seed(20240101);
    }
    // Five hours are 18000 seconds before the fixture's clock. The time is stored in the input
    // files and used only when writing them, so changing kHoursAway has no effect on a check until
    // the inputs are rewritten.
    DateTime Away() { return clock->Now().AddSeconds(-kHoursAway * 3600.0); }

    static bool Writing() {
        const char* env = std::getenv("ASHGROVE_WRITE_REGRESSION");
        return env && std::string(env) == "1";
    }

    // Checks (or writes) the document `name` becomes.
    void Check(const std::string& name) {
        SCOPED_TRACE(name);
        const std::optional<std::string> input = ReadText(RegressionPath(name + ".json"));
        ASSERT_TRUE(input) << "missing " << RegressionPath(name + ".json");
        RandomSource::Seed(20240101);
        const std::string saved = test::RunLoadPath(*input, kFrames);
        ASSERT_NO_THROW(UserDataJson::Read(saved));
        // Kept one field a line, so that a change shows in a review as the fields it changed.
        const std::string after = Json::parse(saved).dump(1);
        if (Writing()) {
            WriteText(RegressionPath(name + ".after.json"), after);
            return;
        }
        const std::optional<std::string> expected = ReadText(RegressionPath(name + ".after.json"));
        ASSERT_TRUE(expected) << "missing " << name << ".after.json";
        EXPECT_EQ(after, *expected) << "the save " << name << " now loads and catches up differently";
    }
};

// This input is not generated: new_player.json has to exist even in write mode, which renews only
// the expected document.
TEST_F(RegressionSaves, ANewPlayer) { Check("new_player"); }

TEST_F(RegressionSaves, AMidGamePlayerWithEveryKindOfRecord) {
    // Starts from the rich golden document and replaces just the task, so the other records go
    // through loading as they are.
    if (Writing()) {
        Json doc = Json::parse(test::ReadGolden("rich_player.json"));
        doc["Task"]["CurrentSkillType"]["Value"] = 9;
        doc["Task"]["CurrentTaskInfo"]["Value"] = "OakTree";
        doc["Task"]["LatestFocusTime"]["Value"] = Away().ToJsonText();
        WriteText(RegressionPath("mid_game.json"), doc.dump());
    }
    Check("mid_game");
}

TEST_F(RegressionSaves, APlayerWithARunningTaskOfEachSkill) {
    for (const TaskPlayer& player : TaskPlayers()) {
        if (Writing()) {
            Json doc = Json::parse(test::ReadGolden("new_player.json"));
            doc["Task"]["CurrentSkillType"]["Value"] = player.skill;
            doc["Task"]["CurrentTaskInfo"]["Value"] = player.task;
            doc["Task"]["LatestFocusTime"]["Value"] = Away().ToJsonText();
            Json& items = doc["Inventory"]["Items"];
            for (std::size_t i = 0; i < player.items.size(); ++i)
                items[player.itemNames[i]] = Json{{"Type", player.items[i].first},
                                                  {"Count", Json{{"Value", player.items[i].second}}},
                                                  {"IsEarned", true}};
            // Counts the kinds of item, not the pieces: smithing gets 2 for its 600 ores, and a
            // task without items gets 0.
            doc["Inventory"]["Count"]["Value"] = static_cast<int>(player.items.size());
            WriteText(RegressionPath(std::string(player.name) + ".json"), doc.dump());
        }
        Check(player.name);
        // A fatal failure inside Check returns only from Check, so the loop has to stop itself
        // here.
        if (HasFatalFailure()) return;
        // The catch-up did something: the saved document differs from the input.
        EXPECT_NE(ReadText(RegressionPath(std::string(player.name) + ".after.json")),
                  ReadText(RegressionPath(std::string(player.name) + ".json")))
            << player.name;
    }
}

}  // namespace
}  // namespace ag
