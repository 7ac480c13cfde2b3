/*
 * Runs the design data checks against the shipped table and against copies of it that are broken
 * in one place each. The shipped JSON is parsed once and shared as a constant, and a test that
 * needs bad data copies it first, so the tests don't affect each other and can run in any order.
 * The expected texts are compared whole, which fixes the wording of the problem lines as well as
 * the fact that a problem is found. The same checks are then run from raw text and through the
 * command that reads a file, and a last test has the authoring tool compare its output with the
 * committed files.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "data/DataValidator.h"

namespace ag {
namespace {

using Json = nlohmann::ordered_json;

// Parsed on the first call and kept for the rest of the run. The result is const, so a test has to
// take a copy before it changes anything. A missing or malformed file makes parse throw, which
// fails the test that asked first.
const Json& Shipped() {
    static const Json root = [] {
        std::ifstream in(std::string(ASHGROVE_SOURCE_DIR) + "/resources/gde_data.json");
        std::stringstream text;
        text << in.rdbuf();
        return Json::parse(text.str());
    }();
    return root;
}

TEST(DataValidatorTest, ShippedTableIsValid) {
    const auto problems = ValidateDesignDataAll(Shipped(), "gde_data.json", 20);
    // One failure is added per problem, so a single run lists them together instead of stopping at
    // the first.
    for (const auto& p : problems) ADD_FAILURE() << p;
}

// One way to break the table: a label for the failure output, a change made in place on a private
// copy, and the line that must result.
struct Corruption {
    const char* what;
    std::function<void(Json&)> apply;
    const char* expected;  // the problem line (after "f.json: ")
};

TEST(DataValidatorTest, EachKindOfBadDataIsReportedOnOneLine) {
    // Each row changes as little as it can, so that the check it aims at is the first to speak.
    // The texts hold numbers taken from the shipped table: erasing one monster gives "has 41
    // records, expected 42", and one more drop weight gives 7 entries against 6 items. Adding a
    // monster or a drop to the shipped data therefore means updating these lines too.
    const Corruption cases[] = {
        {"missing schema", [](Json& d) { d.erase("Chest"); }, "Chest: the schema is missing"},
        {"count", [](Json& d) { d["Monster"].erase("Golbin"); }, "Monster: has 41 records, expected 42"},
        {"missing field", [](Json& d) { d["Contents_Mining"]["CopperOre"].erase("HP"); },
         "Contents_Mining \"CopperOre\" field HP: missing"},
        {"float for int", [](Json& d) { d["Item"]["Gold"]["Price"] = 1.5; }, "Item \"Gold\" field Price: expected a 32-bit integer"},
        {"int beyond 32 bits", [](Json& d) { d["Item"]["Bones"]["Price"] = 3000000000LL; },
         "Item \"Bones\" field Price: expected a 32-bit integer"},
        {"string in a list", [](Json& d) { d["Chest"]["BirdsNest"]["DropWeights"][0] = "heavy"; },
         "Chest \"BirdsNest\" field DropWeights: expected a list of numbers"},
        {"wrong key", [](Json& d) { d["Item"]["Bones"]["Key"] = "Item_Bone"; },
         "Item \"Bones\" field Key: is \"Item_Bone\", expected \"Item_Bones\""},
        {"name differs from short name", [](Json& d) { d["Monster"]["Cow"]["Name"] = "Bull"; },
         "Monster \"Cow\" field Name: is \"Bull\", expected the short name"},
        {"drop item", [](Json& d) { d["Monster"]["Golbin"]["DropItems"][0] = "CopperOres"; },
         "Monster \"Golbin\" field DropItems: \"CopperOres\" is not an item"},
        {"parallel lists", [](Json& d) { d["Monster"]["Golbin"]["DropWeights"].push_back(1.0); },
         "Monster \"Golbin\" field DropWeights: has 7 entries but DropItems has 6"},
        {"bones", [](Json& d) { d["Monster"]["Cow"]["BonesName"] = "Bone"; }, "Monster \"Cow\" field BonesName: \"Bone\" is not an item"},
        {"area", [](Json& d) { d["Monster"]["Golbin"]["Locations"] = "Nowhere"; },
         "Monster \"Golbin\" field Locations: \"Nowhere\" is not a combat area"},
        {"attack delay", [](Json& d) { d["Monster"]["Golbin"]["FinalAtkDelay"] = 0; },
         "Monster \"Golbin\" field FinalAtkDelay: must be positive, is 0"},
        {"drop chance", [](Json& d) { d["Chest"]["TreasureChest"]["DropProbability"] = 1.5; },
         "Chest \"TreasureChest\" field DropProbability: chance 1.5 is outside [0, 1]"},
        {"equipment without record", [](Json& d) { d["Item"]["Bones"]["Type"] = "equipment"; },
         "Item \"Bones\" field Type: an equipment item needs an Equipment record"},
        {"slot", [](Json& d) { d["Equipment"]["BronzeHelmet"]["Type"] = "Hat"; },
         "Equipment \"BronzeHelmet\" field Type: \"Hat\" is not a slot"},
        {"chest without record", [](Json& d) { d["Item"]["OldBoot"]["Type"] = "chest"; },
         "Item \"OldBoot\" field Type: a chest item needs a Chest record"},
        {"item without member", [](Json& d) {
             // The record is copied before the erase, which would destroy it. Putting it back
             // under another name keeps the number of items the same, so the record count has
             // nothing to report and the absent member Bones is what remains.
             Json rec = d["Item"]["Bones"];
             d["Item"].erase("Bones");
             // Key and Name follow the new short name. Left as they were, they would break the
             // rules that the "wrong key" and "name differs" rows test, and a different line could
             // come out.
             rec["Key"] = "Item_Bonez";
             rec["Name"] = "Bonez";
             d["Item"]["Bonez"] = rec;
         },
         "Item \"Bones\": no record for the member Bones"},
        {"currency", [](Json& d) { d["Shop_Item"]["IronAxe"]["Spent_Currency"][1] = "IronBars"; },
         "Shop_Item \"IronAxe\" field Spent_Currency: \"IronBars\" is neither an item nor a skill"},
        {"shop tab", [](Json& d) { d["Shop_Item"]["Compost"]["Category"] = "Farm"; },
         "Shop_Item \"Compost\" field Category: \"Farm\" is not a shop tab"},
        {"series gap", [](Json& d) { d["Shop_Item"]["DragonAxe"]["Index"] = 9; },
         "Shop_Item field Index: the series Woodcutting 3 is not numbered 0..6"},
        {"bank prices", [](Json& d) { d["Shop_Item"]["ExtraBankSlot7"]["Cost"][0] = 1; },
         "Shop_Item \"ExtraBankSlot7\" field Cost: a bank slot must cost more than the one before"},
        {"stat name", [](Json& d) {
             // Status and Value both grow by one entry. With just the name added, the lists would
             // differ in length, and that could be reported in place of the unknown stat.
             d["Apply_Status"]["IronAxe"]["Status"].push_back("Speed");
             d["Apply_Status"]["IronAxe"]["Value"].push_back(1.0);
         },
         "Apply_Status \"IronAxe\" field Status: \"Speed\" is not a stat"},
        {"summed stat category", [](Json& d) { d["Status"]["MaxHp"]["Category"] = 1; },
         "Status \"MaxHp\" field Category: a summed stat needs category 0"},
        {"level table", [](Json& d) { d["SkillLevel"]["5"]["Exp"] = 10; }, "SkillLevel \"5\" field Exp: decreases from the row before"},
        {"level table start", [](Json& d) { d["MasteryLevel"]["1"]["Exp"] = 1; },
         "MasteryLevel \"1\" field Exp: the first row must need 0 experience"},
        {"pool order", [](Json& d) { d["Pool_Checkpoints"]["Mining_2"]["PoolXP"] = 1; },
         "Pool_Checkpoints \"Mining_2\" field PoolXP: must rise along the skill's checkpoints"},
        {"pool share order", [](Json& d) { d["Pool_Checkpoints"]["Fishing_2"]["PoolPer"] = 0.2; },
         "Pool_Checkpoints \"Fishing_2\" field PoolPer: must rise along the skill's checkpoints"},
        {"full pool", [](Json& d) { d["Pool_Checkpoints"]["Farming_4"]["PoolPer"] = 0.99; },
         "Pool_Checkpoints \"Farming_4\" field PoolPer: the last checkpoint of a skill is the full pool (1)"},
        {"mastery unlock skill", [](Json& d) { d["Mastery_Unlocks"]["Mining_10"]["Skill"] = "Digging"; },
         "Mastery_Unlocks \"Mining_10\" field Skill: \"Digging\" is not a skill"},
        {"cookware", [](Json& d) { d["Contents_Cooking"]["Shrimp"]["Cookware"] = "None"; },
         "Contents_Cooking \"Shrimp\" field Cookware: \"None\" is not a cookware tab"},
        {"cook time", [](Json& d) { d["Contents_Cooking"]["Bread"]["AutoCookTime"] = 0; },
         "Contents_Cooking \"Bread\" field AutoCookTime: must be positive, is 0"},
        {"ingredient", [](Json& d) { d["Contents_Smithing"]["BronzeBar"]["Ingredients"][1] = "Tin"; },
         "Contents_Smithing \"BronzeBar\" field Ingredients: \"Tin\" is not an item"},
        {"smithing double chance", [](Json& d) { d["Contents_Smithing"]["IronBar"]["MasteryLastX2Percentage"] = 5; },
         "Contents_Smithing \"IronBar\" field MasteryLastX2Percentage: chance 5 is outside [0, 1]"},
        {"smithing skip chance",
         [](Json& d) { d["Contents_Smithing"]["IronBar"]["MasteryIngredientsSkipPercentage_99"] = -0.5; },
         "Contents_Smithing \"IronBar\" field MasteryIngredientsSkipPercentage_99: chance -0.5 is outside [0, 1]"},
        {"cut time", [](Json& d) { d["Contents_Woodcutting"]["OakTree"]["CutTime"] = -1; },
         "Contents_Woodcutting \"OakTree\" field CutTime: must be positive, is -1"},
        {"fishing chance", [](Json& d) { d["Contents_Fishing"]["RawShrimp"]["ChanceJunk"] = -0.1; },
         "Contents_Fishing \"RawShrimp\" field ChanceJunk: chance -0.1 is outside [0, 1]"},
        {"growth time", [](Json& d) { d["Contents_Farming"]["Potatoes"]["Time"] = 0; },
         "Contents_Farming \"Potatoes\" field Time: must be positive, is 0"},
        {"crop category", [](Json& d) { d["Contents_Farming"]["Potatoes"]["Category"] = "Fields"; },
         "Contents_Farming \"Potatoes\" field Category: \"Fields\" is not a plot kind"},
        {"plot category", [](Json& d) { d["Contents_Farming_Area"]["Herbs_3"]["Category"] = "Flowers"; },
         "Contents_Farming_Area \"Herbs_3\" field Category: \"Flowers\" is not a plot kind"},
    };
    for (const Corruption& c : cases) {
        // A fresh copy for each row keeps one corruption from leaking into the next.
        Json data = Shipped();
        c.apply(data);
        // This call returns at most one problem, unlike ValidateDesignDataAll, so a row whose
        // change breaks two rules would show just one of them.
        const auto problem = ValidateDesignData(data, "f.json");
        // This has to be an ASSERT: the next line dereferences the optional, which is undefined
        // when it is empty. It also ends the test, so rows after a corruption that goes unnoticed
        // are not tried.
        ASSERT_TRUE(problem.has_value()) << c.what;
        EXPECT_EQ(*problem, std::string("f.json: ") + c.expected) << c.what;
    }
}

TEST(DataValidatorTest, TheThreeRingsWithoutItemsAreAllowed) {
    Json data = Shipped();
    // Makes sure the record is there before it is used. On a table that isn't const, operator[]
    // would insert a null for a missing name, and the test would go on with an empty ring.
    ASSERT_TRUE(data["Equipment"].contains("RingBarrage"));
    // RingBarrage passes in the shipped table, so the same record under a name that isn't excepted
    // shows that the exception depends on the name and not on what the record holds.
    Json ring = data["Equipment"]["RingBarrage"];
    data["Equipment"].erase("RingBarrage");
    // Key and Name are renamed along with the record, and one record replaces another, so the key,
    // name and count rules stay satisfied and the missing ItemType member is the one thing left to
    // report.
    ring["Key"] = "Equipment_RingOfNothing";
    ring["Name"] = "RingOfNothing";
    data["Equipment"]["RingOfNothing"] = ring;
    EXPECT_EQ(ValidateDesignData(data, "f.json"), "f.json: Equipment \"RingOfNothing\": the short name is not a ItemType member");
}

TEST(DataValidatorTest, TextThatIsNotJsonIsAProblem) {
    // The first text breaks off after a colon and fails in the parser. The second is valid JSON
    // but an array, so it gets past the parser and fails on its shape. The two have separate
    // messages.
    EXPECT_EQ(ValidateDesignDataText("{\"Item\": ", "x.json"), "x.json: design data: the text is not valid JSON");
    EXPECT_EQ(ValidateDesignDataText("[]", "x.json"), "x.json: design data: the top level is not an object of schemas");
}

TEST(DataValidatorTest, CheckDataCommandReportsValidAndInvalidFiles) {
    const auto dir = std::filesystem::temp_directory_path() / "ashgrove_check_data_test";
    // A directory that is left from an interrupted run is no error here, and the files in it are
    // overwritten below.
    std::filesystem::create_directories(dir);
    const auto good = (dir / "good.json").string();
    const auto bad = (dir / "bad.json").string();
    // The stream is a temporary, destroyed at the end of the statement. That flushes and closes
    // the file before RunCheckData opens it.
    std::ofstream(good) << Shipped().dump();
    Json broken = Shipped();
    broken["Monster"]["Golbin"]["Locations"] = "Nowhere";
    std::ofstream(bad) << broken.dump();

    // Success is looked for on standard output and problems on standard error, so each call
    // captures the stream it is about. A capture must be ended by its GetCaptured call before the
    // same stream is captured again.
    testing::internal::CaptureStdout();
    EXPECT_EQ(RunCheckData(good), 0);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("design data valid"), std::string::npos);

    testing::internal::CaptureStderr();
    EXPECT_EQ(RunCheckData(bad), 1);
    // The whole output is compared, so one problem gives exactly one line: the path as it was
    // passed in, a colon, the problem and a line break.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              bad + ": Monster \"Golbin\" field Locations: \"Nowhere\" is not a combat area\n");

    testing::internal::CaptureStderr();
    // This name was never written, so the read itself fails. The exit code is 1, the same as for
    // bad data, and the message is what tells the two apart.
    EXPECT_EQ(RunCheckData((dir / "missing.json").string()), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot be read"), std::string::npos);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace ag

namespace ag {
namespace {

// The committed table and texts are exactly what the authoring tool produces, so nobody
// edits the generated files by hand and loses the change at the next build.
TEST(GeneratedDataTest, CommittedFilesMatchTheAuthoringTool) {
    // Tries the interpreter first, so a machine without it skips the test instead of failing as if
    // the data were out of date.
    if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not installed";
    // Standard output is dropped, but standard error stays visible, so what the tool writes there
    // still shows in the test log.
    const std::string command =
        "python3 " + std::string(ASHGROVE_SOURCE_DIR) + "/tools/gamedata/build_gamedata.py --check > /dev/null";
    // Zero means the command ran and exited with 0. A script that is missing or stops with an
    // error gives another value and fails here as well.
    EXPECT_EQ(std::system(command.c_str()), 0) << "run tools/gamedata/build_gamedata.py and commit the result";
}

}  // namespace
}  // namespace ag
