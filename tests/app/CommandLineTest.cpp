/*
 * Checks the contract of ParseCommandLine by handing it argument lists and reading back the
 * ParseResult. Accepted input must fill the options member, while refused input must leave it
 * empty and give exit code 2 with a message of one line. The tests go through the Parse helper,
 * start no game and share no state, so they can run in any order. Options are read only after a
 * check that they exist, so a refusal shows its message instead of reading an empty optional.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/CommandLine.h"

namespace ag {
namespace {

// Takes the list by value because the program name is put in front: argv[0] is not an option, so
// Parse({"--fps", "30"}) passes three arguments.
ParseResult Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "ashgrove");
    return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, ReadsEveryOption) {
    ParseResult r = Parse({"--data-dir", "/tmp/x", "--headless", "--fps", "30", "--quit-after", "2.5", "--seed", "7"});
    ASSERT_TRUE(r.options) << r.message;
    EXPECT_EQ(r.options->dataDir, "/tmp/x");
    EXPECT_TRUE(r.options->headless);
    EXPECT_EQ(r.options->fps, 30);
    EXPECT_DOUBLE_EQ(*r.options->quitAfter, 2.5);
    EXPECT_EQ(*r.options->seed, 7u);
}

TEST(CommandLine, VerboseIsOffUnlessAsked) {
    ParseResult quiet = Parse({"--headless"});
    ParseResult verbose = Parse({"--headless", "--verbose"});
    ASSERT_TRUE(quiet.options && verbose.options);
    EXPECT_FALSE(quiet.options->verbose);
    EXPECT_TRUE(verbose.options->verbose);
}

TEST(CommandLine, CheckDataTakesAnOptionalFile) {
    ParseResult shipped = Parse({"--check-data"});
    ASSERT_TRUE(shipped.options);
    EXPECT_TRUE(shipped.options->checkData);
    // The flag and the file are separate: without a name checkData is set and checkDataFile stays
    // empty, so a caller can tell the two forms apart.
    EXPECT_FALSE(shipped.options->checkDataFile);
    ParseResult file = Parse({"--check-data", "other.json"});
    ASSERT_TRUE(file.options);
    EXPECT_EQ(*file.options->checkDataFile, "other.json");
}

TEST(CommandLine, OffscreenRunsTakeAScreenshotFile) {
    ParseResult r = Parse({"--offscreen", "--quit-after", "8", "--screenshot", "shot.png"});
    ASSERT_TRUE(r.options) << r.message;
    EXPECT_TRUE(r.options->offscreen);
    EXPECT_FALSE(r.options->headless);
    EXPECT_EQ(*r.options->screenshot, "shot.png");
}

TEST(CommandLine, BadInputGivesOneLineAndStatusTwo) {
    // Each entry is a whole command line. 18446744073709551616 is 2^64, one more than 64 unsigned
    // bits hold, and 1e400 is beyond the largest double, about 1.8e308. A test for negative values
    // alone would let nan through, since its comparisons are false. Flags refuse a value of either
    // sense, so =no cannot be taken for the flag being set.
    const std::vector<std::vector<const char*>> cases = {
        {"--bogus"},          {"--fps", "0"},          {"--fps", "abc"},     {"--quit-after", "-1"},
        {"--quit-after", "nan"}, {"--seed", "-3"},     {"--data-dir"},       {"--headless", "--offscreen"},
        {"--headless", "--screenshot", "a.png"}, {"--screenshot", ""}, {"--screenshot"}, {"stray"},
        {"--data-dir", ""},   {"--seed", "18446744073709551616"}, {"--seed", "1.5"}, {"--seed", "x"},
        {"--quit-after", "1e400"}, {"--quit-after", "inf"}, {"--quit-after", "abc"}, {"--fps", "1e3"},
        {"--fps", "99999999999999999999"}, {"--headless=yes"}, {"--headless=true"}, {"--offscreen=1"},
        {"--list-backups=yes"}, {"--list-backups=no"}, {"--verbose=0"}, {"--developer=false"},
    };
    for (const auto& args : cases) {
        ParseResult r = Parse(args);
        // Names the failing case, such as "--fps 0"; an entry with one word has no args[1] to
        // read.
        const std::string given = args[0] + std::string(args.size() > 1 ? std::string(" ") + args[1] : "");
        EXPECT_FALSE(r.options) << given;
        EXPECT_EQ(r.exitCode, 2) << given;
        // A newline at the end fails too, so the message comes without its line end.
        EXPECT_EQ(r.message.find('\n'), std::string::npos) << r.message;
        EXPECT_FALSE(r.message.empty());
        // Readable: no parser dump of a double's limits.
        EXPECT_LT(r.message.size(), 160u) << r.message;
        // These are the first digits of the largest double written without an exponent, which runs
        // to 309 digits.
        EXPECT_EQ(r.message.find("1797693134862315"), std::string::npos) << r.message;
    }
}

TEST(CommandLine, SaveActionsAreOneAtATime) {
    ParseResult list = Parse({"--list-backups"});
    ASSERT_TRUE(list.options);
    EXPECT_TRUE(list.options->HasSaveAction());
    ParseResult restore = Parse({"--restore-backup", "2026-12-24T12:40:05Z"});
    ASSERT_TRUE(restore.options);
    EXPECT_EQ(*restore.options->restoreBackup, "2026-12-24T12:40:05Z");
    EXPECT_FALSE(Parse({"--headless"}).options->HasSaveAction());

    // Two actions together, an action beside the data check, an empty file name and a missing
    // value are refused alike.
    const std::vector<std::vector<const char*>> refused = {
        {"--export-save", "a.json", "--import-save", "b.json"},
        {"--list-backups", "--check-data"},
        {"--import-save", ""},
        {"--restore-backup"},
    };
    for (const auto& args : refused) {
        ParseResult r = Parse(args);
        EXPECT_FALSE(r.options) << args[0] << " " << args[1];
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.message.find('\n'), std::string::npos) << r.message;
    }
}

// An offscreen run counts as having a window here; only a headless one refuses a script.
TEST(CommandLine, ScriptedPlayNeedsAWindowAndListsWidgetsOnlyWithAScript) {
    ParseResult r = Parse({"--offscreen", "--script", "play.txt", "--list-widgets"});
    ASSERT_TRUE(r.options) << r.message;
    EXPECT_EQ(*r.options->script, "play.txt");
    EXPECT_TRUE(r.options->listWidgets);
    ParseResult window = Parse({"--script", "play.txt"});
    ASSERT_TRUE(window.options) << window.message;
    EXPECT_FALSE(window.options->listWidgets);

    const std::vector<std::vector<const char*>> bad = {
        {"--list-widgets"}, {"--script"}, {"--script", ""}, {"--headless", "--script", "play.txt"},
    };
    for (const auto& args : bad) {
        ParseResult b = Parse(args);
        EXPECT_FALSE(b.options) << args[0];
        EXPECT_EQ(b.exitCode, 2) << args[0];
        EXPECT_EQ(b.message.find('\n'), std::string::npos) << b.message;
    }
}

TEST(CommandLine, BadNumbersSayWhatIsWrong) {
    EXPECT_NE(Parse({"--fps", "abc"}).message.find("not a number"), std::string::npos);
    EXPECT_NE(Parse({"--fps", "0"}).message.find("from 1 to 100000"), std::string::npos);
    // The text sought is the largest seed, 2^64 - 1. The input is one higher and ends in 6, so a
    // message that only repeats the input does not pass.
    EXPECT_NE(Parse({"--seed", "18446744073709551616"}).message.find("18446744073709551615"), std::string::npos);
    EXPECT_NE(Parse({"--quit-after", "-1"}).message.find("negative"), std::string::npos);
    EXPECT_NE(Parse({"--headless=yes"}).message.find("--headless takes no value"), std::string::npos);
    EXPECT_NE(Parse({"--data-dir", ""}).message.find("--data-dir"), std::string::npos);
}

TEST(CommandLine, NumbersAtTheirLimitsAreAccepted) {
    ParseResult r = Parse({"--seed", "18446744073709551615", "--fps", "100000", "--quit-after", "0"});
    ASSERT_TRUE(r.options) << r.message;
    // The top seed must arrive exact: read through a double it would round up to 2^64, and a
    // signed 64-bit integer cannot hold it.
    EXPECT_EQ(*r.options->seed, 18446744073709551615u);
    EXPECT_EQ(r.options->fps, 100000);
    // Zero is a valid time and differs from no --quit-after at all, which is why the value is
    // optional.
    EXPECT_EQ(*r.options->quitAfter, 0.0);
    ParseResult one = Parse({"--fps", "1", "--seed", "0"});
    ASSERT_TRUE(one.options) << one.message;
    EXPECT_EQ(one.options->fps, 1);
}

}  // namespace
}  // namespace ag
