/*
 * Checks how design data in JSON becomes typed records that are looked up by schema and short name
 * or listed in table order. The table is static state, so each load replaces it, a failed load
 * leaves none behind, and the fixture resets it after its tests. GameData::LoadFromText tolerates
 * fields of the wrong type, while DataLoad refuses the same small table with a problem line. The
 * later tests compare the two ways of loading the shipped table, then cover the scan for top-level
 * members and the error lines for malformed text.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "data/DataLoad.h"
#include "data/DesignData.h"
#include "data/GameData.h"
#include "data/PoolCheckpoints.h"
#include "platform/Resources.h"

namespace ag {
namespace {

// Mostly well formed, with three oddities that LoadFromText has to accept: a word for
// DropProbability, a number among the DropItems names, and a schema called SomethingElse that no
// test asks for.
const char* kSmallTable = R"({
  "Item": {
    "Gold": {"Key": "Item_Gold", "Index": 1, "Price": 0, "FoodHP": 0, "Name": "Gold", "Type": "currency"},
    "Shrimp": {"Key": "Item_Shrimp", "Index": 60, "Price": 3, "FoodHP": 5, "Name": "Shrimp", "Type": "consumable"}
  },
  "SkillLevel": {
    "1": {"Key": "SkillLevel_1", "Level": 1, "Exp": 0},
    "2": {"Key": "SkillLevel_2", "Level": 2, "Exp": 80}
  },
  "Chest": {
    "BirdsNest": {"DropProbability": "often", "Name": "BirdsNest", "DropPropCountMin": [1, 2],
                  "DropPropCountMax": [2, 3], "DropWeights": [1, 2.5], "DropItems": ["OakTreeSeeds", 7]}
  },
  "SomethingElse": {"x": {}}
})";

class GameDataTest : public ::testing::Test {
protected:
    // The table outlives the test object, so without this a later test could find records it never
    // loaded.
    void TearDown() override { GameData::Reset(); }
};

TEST_F(GameDataTest, RecordsAreFoundBySchemaAndShortName) {
    ASSERT_TRUE(GameData::LoadFromText(kSmallTable));
    const Item* gold = GameData::Get<Item>("Gold");
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->Key, "Item_Gold");
    EXPECT_EQ(gold->Type, "currency");
    EXPECT_EQ(GameData::Get<Item>("Shrimp")->FoodHP, 5);
    EXPECT_EQ(GameData::Get<Equipment>("Gold"), nullptr);  // another schema
    EXPECT_EQ(GameData::Get<Item>("gold"), nullptr);       // exact short names only
    EXPECT_EQ(GameData::Get<Item>("Item_Gold"), nullptr);  // not the full key
}

TEST_F(GameDataTest, RepeatedRequestsReturnTheSameRecordAndList) {
    ASSERT_TRUE(GameData::LoadFromText(kSmallTable));
    EXPECT_EQ(GameData::Get<Item>("Shrimp"), GameData::Get<Item>("Shrimp"));
    const auto& first = GameData::GetAll<Item>();
    const auto& second = GameData::GetAll<Item>();
    // Compares addresses, not contents: GetAll hands out one stored list and does not build a new
    // one for each call.
    EXPECT_EQ(&first, &second);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0]->Name, "Gold");  // table order
    EXPECT_EQ(first[1]->Name, "Shrimp");
    EXPECT_TRUE(GameData::GetAll<Monster>().empty());  // a schema without records
}

// A bad value costs only itself, not the record or the load. "often" reads as 0, and in DropItems
// the 7 becomes an empty string that keeps its place, so positions still line up with DropWeights:
// 1 for OakTreeSeeds, 2.5 for the empty name.
TEST_F(GameDataTest, FieldsOfTheWrongTypeReadAsEmpty) {
    ASSERT_TRUE(GameData::LoadFromText(kSmallTable));
    const Chest* nest = GameData::Get<Chest>("BirdsNest");
    ASSERT_NE(nest, nullptr);
    EXPECT_EQ(nest->DropProbability, 0.0f);
    EXPECT_EQ(nest->DropWeights, (FloatList{1.0f, 2.5f}));
    EXPECT_EQ(nest->DropItems, (StringList{"OakTreeSeeds", ""}));
}

TEST_F(GameDataTest, TextThatIsNoTableLoadsNothing) {
    ASSERT_TRUE(GameData::LoadFromText(kSmallTable));
    // Only the first text meets a loaded table and so shows that a failed load discards the old
    // one; the others start with nothing loaded. The last two are valid JSON but not objects.
    for (const char* text : {"", "{", "[1, 2]", "\"Item\""}) {
        std::string error;
        EXPECT_FALSE(GameData::LoadFromText(text, &error)) << text;
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(GameData::GetAll<Item>().empty());
        EXPECT_FALSE(GameData::IsLoaded());
    }
}

TEST_F(GameDataTest, LoadingAgainReplacesTheTable) {
    ASSERT_TRUE(GameData::LoadFromText(kSmallTable));
    ASSERT_TRUE(GameData::LoadFromText(R"({"Item": {"Bones": {"Name": "Bones", "Price": 3}}})"));
    // Nothing is merged: Gold is gone although the new text also has an Item schema, and
    // SkillLevel is empty because the new text leaves it out.
    EXPECT_EQ(GameData::Get<Item>("Gold"), nullptr);
    EXPECT_EQ(GameData::GetAll<SkillLevel>().size(), 0u);
    EXPECT_EQ(GameData::Get<Item>("Bones")->Price, 3);
}

// A skill's checkpoints are found once per load: a new table brings its own, none stays behind.
TEST_F(GameDataTest, ASkillsCheckpointsFollowTheTableLoaded) {
    ASSERT_TRUE(GameData::LoadFromText(R"({"Pool_Checkpoints": {
        "M1": {"PoolXP": 10, "Skill": "Mining"}, "W1": {"PoolXP": 20, "Skill": "Woodcutting"},
        "M2": {"PoolXP": 30, "Skill": "Mining"}}})"));
    ASSERT_EQ(GetPoolCheckpoints(SkillType::Mining).size(), 2u);
    // The Woodcutting row between the two Mining rows is skipped and table order is kept, so
    // Mining holds 10 and then 30.
    EXPECT_EQ(GetPoolCheckpoints(SkillType::Mining)[1]->PoolXP, 30);
    EXPECT_EQ(&GetPoolCheckpoints(SkillType::Mining), &GetPoolCheckpoints(SkillType::Mining));

    ASSERT_TRUE(GameData::LoadFromText(R"({"Pool_Checkpoints": {"M9": {"PoolXP": 90, "Skill": "Mining"}}})"));
    // A list kept from the first load would still hold two entries here, and Woodcutting would
    // still hold one.
    ASSERT_EQ(GetPoolCheckpoints(SkillType::Mining).size(), 1u);
    EXPECT_EQ(GetPoolCheckpoints(SkillType::Mining)[0]->PoolXP, 90);
    EXPECT_TRUE(GetPoolCheckpoints(SkillType::Woodcutting).empty());
    GameData::Reset();
    EXPECT_TRUE(GetPoolCheckpoints(SkillType::Mining).empty());
}

TEST_F(GameDataTest, ShippedTableLoadsWithItsLevelTables) {
    ASSERT_EQ(DataLoad::InitFromResources(), std::nullopt);
    const auto& rows = GameData::GetAll<SkillLevel>();
    ASSERT_EQ(rows.size(), 99u);
    EXPECT_EQ(rows[0]->Level, 1);
    EXPECT_EQ(rows[0]->Exp, 0);
    EXPECT_EQ(rows[98]->Level, 99);
    // The same pointer, so Get and GetAll share one record object; the short name is the level
    // written as text.
    EXPECT_EQ(rows[0], GameData::Get<SkillLevel>("1"));
    EXPECT_EQ(GameData::GetAll<MasteryLevel>().size(), 99u);
    EXPECT_EQ(GameData::Get<Item>("Gold")->Key, "Item_Gold");
    EXPECT_EQ(GameData::Get<StatusRecord>("FinalMaxHp")->Key, "Status_FinalMaxHp");
    EXPECT_EQ(GameData::Get<Contents_Woodcutting>("NormalTree")->Key, "Contents_Woodcutting_NormalTree");
    EXPECT_EQ(GameData::Get<Skill>("Woodcutting")->Key, "Skill_Woodcutting");
    EXPECT_TRUE(GameData::GetAll<Buy_Item>().empty());
}

TEST_F(GameDataTest, InvalidTextIsNeverLoaded) {
    auto problem = DataLoad::InitFromText(kSmallTable, "small.json");
    ASSERT_TRUE(problem.has_value());
    // Searching backwards from position 0 can match only at the start, so this tests that the
    // problem line begins with the source name.
    EXPECT_EQ(problem->rfind("small.json: ", 0), 0u) << *problem;
    EXPECT_FALSE(GameData::IsLoaded());
    EXPECT_TRUE(GameData::GetAll<Item>().empty());
}

// Every record of every schema as loaded now (copies, so a later load cannot change them).
struct LoadedTables {
    // One list per schema in ForEachSchema order, empty ones included, so a record that moved to
    // another schema shows up as a difference.
    std::vector<std::vector<std::string>> keys;
    // Lines of the form key.field=value for all schemas together, in visiting order.
    std::vector<std::string> fields;
};

LoadedTables SnapshotTables() {
    LoadedTables out;
    ForEachSchema([&]<class Rec>() {
        std::vector<std::string> keys;
        for (const Rec* record : GameData::GetAll<Rec>()) {
            keys.push_back(record->Key);
            ForEachField(*record, [&](std::string_view name, const auto& value) {
                std::ostringstream line;
                line << record->Key << "." << name << "=";
                // A string also has size() and indexing, so it is excluded here or it would be
                // written letter by letter. Lists put a comma after each element: 1 and 2.5 become
                // "1,2.5,", which keeps an empty last name visible.
                if constexpr (requires { value.size(); value[0]; } && !std::is_same_v<std::decay_t<decltype(value)>, std::string>)
                    for (const auto& element : value) line << element << ",";
                else
                    line << value;
                out.fields.push_back(line.str());
            });
        }
        out.keys.push_back(std::move(keys));
    });
    return out;
}

TEST_F(GameDataTest, TheShippedTableLoadedSchemaBySchemaEqualsItsWholeParse) {
    ASSERT_EQ(DataLoad::InitFromResources(), std::nullopt);
    // Has to be taken before LoadFromText below replaces the table.
    const LoadedTables pieces = SnapshotTables();
    const auto text = Resources::ReadText("gde_data");
    ASSERT_TRUE(text);
    ASSERT_TRUE(GameData::LoadFromText(*text));
    const LoadedTables whole = SnapshotTables();
    EXPECT_EQ(pieces.keys, whole.keys);
    ASSERT_EQ(pieces.fields.size(), whole.fields.size());
    // Stops at the first differing line, which names the record and field; the size check above
    // keeps the index in range for both lists.
    for (std::size_t i = 0; i < whole.fields.size(); ++i) ASSERT_EQ(pieces.fields[i], whole.fields[i]);
    // Two empty snapshots would also be equal, so this makes sure that real data was compared.
    EXPECT_GT(whole.fields.size(), 1000u);
}

// An empty optional means only that the scan declines the text, not that it is malformed: a
// top-level list and a key with an escape are valid JSON and are still refused.
TEST(TopLevelMembers, FindsEachValueOutsideStringsListsAndObjects) {
    // The string under "x" holds braces, a comma, an escaped quote and a bracket, none of which
    // may end the value or change the nesting depth.
    const std::string text = " {\"a\" : {\"x\": \"}{,\\\"]\"}, \"b\":[1, {\"c\": 2}] ,\"c\":7\n}\n";
    const auto members = FindTopLevelMembers(text);
    ASSERT_TRUE(members);
    ASSERT_EQ(members->size(), 3u);
    const char* values[] = {"{\"x\": \"}{,\\\"]\"}", "[1, {\"c\": 2}]", "7"};
    const char* keys[] = {"a", "b", "c"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ((*members)[i].key, keys[i]);
        // The range is half-open and leaves out surrounding blanks: the value of "b" ends before
        // the space, and 7 ends before the line break.
        EXPECT_EQ(text.substr((*members)[i].begin, (*members)[i].end - (*members)[i].begin), values[i]);
    }
    // An object without members gives an empty list, which differs from a refusal.
    EXPECT_TRUE(FindTopLevelMembers(" { } ") && FindTopLevelMembers(" { } ")->empty());
    // Texts the scan leaves to a whole parse.
    for (const char* refused : {"[1]", "{\"a\": 1} x", "{\"\\u0041\": 1}", "{\"a\": [1, 2}", "{\"a\": 1]", "{\"a\" 1}", "", "{"})
        EXPECT_FALSE(FindTopLevelMembers(refused)) << refused;
}

TEST(DataLoadSteps, AMalformedTextIsReportedAsAWholeParseReportsIt) {
    // A missing comma, a missing value, a mismatched bracket, trailing text and a cut-off literal
    // all have to give the same line.
    for (const char* text : {"{\"Item\": {} \"Chest\": {}}", "{\"Item\": }", "{\"Item\": {\"a\": [1, 2}}", "{\"Item\": {}} x", "{\"Item\": tru}"}) {
        EXPECT_EQ(DataLoad::InitFromText(text, "bad.json"), "bad.json: design data: the text is not valid JSON") << text;
        EXPECT_FALSE(GameData::IsLoaded());
    }
    // Valid JSON of the wrong shape gets its own message.
    EXPECT_EQ(DataLoad::InitFromText("[1, 2]", "list.json"),
              "list.json: design data: the top level is not an object of schemas");
}

}  // namespace
}  // namespace ag
