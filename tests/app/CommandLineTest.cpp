#include <gtest/gtest.h>

#include <vector>

#include "app/CommandLine.h"

namespace ag {
namespace {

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
    const std::vector<std::vector<const char*>> cases = {
        {"--bogus"},          {"--fps", "0"},          {"--fps", "abc"},     {"--quit-after", "-1"},
        {"--quit-after", "nan"}, {"--seed", "-3"},     {"--data-dir"},       {"--headless", "--offscreen"},
        {"--headless", "--screenshot", "a.png"}, {"--screenshot", ""}, {"--screenshot"}, {"stray"},
    };
    for (const auto& args : cases) {
        ParseResult r = Parse(args);
        EXPECT_FALSE(r.options) << args[0];
        EXPECT_EQ(r.exitCode, 2) << args[0];
        EXPECT_EQ(r.message.find('\n'), std::string::npos) << r.message;
        EXPECT_FALSE(r.message.empty());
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

}  // namespace
}  // namespace ag
