// Scripts played by the real binary offscreen: the woodcutting script of
// tests/scripts/ runs to its quit, a failing line ends the run with status 1
// and names that line, and a malformed script is refused before the game
// starts with status 2.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/BinaryRun.h"

namespace {

namespace fs = std::filesystem;

class ScriptRun : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("ashgrove-script-run-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Writes `text` as a script file and returns its path.
    std::string Script(const std::string& name, const std::string& text) const {
        const fs::path file = dir / name;
        std::ofstream(file) << text;
        return file.string();
    }
    // A run with a fresh player in its own data folder.
    ag::test::BinaryRun Play(const std::string& script, const std::string& extra = "",
                             const std::string& workingDir = "") const {
        return ag::test::RunBinary("--offscreen --seed 1 --data-dir " + (dir / "data").string() + " --script " +
                                       script + " " + extra,
                                   workingDir);
    }

    fs::path dir;
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST_F(ScriptRun, TheWoodcuttingScriptCutsTheFirstTreeAndQuitsWithZero) {
    const fs::path build(ASHGROVE_BUILD_DIR);
    const fs::path shot = build / "screenshots" / "woodcutting_script.png";
    fs::remove(shot);
    const std::string script = (fs::path(ASHGROVE_SOURCE_DIR) / "tests" / "scripts" / "woodcutting.txt").string();
    // The script names its screenshot relative to the folder it runs from.
    const ag::test::BinaryRun run = Play(script, "--list-widgets", build.string());
    ASSERT_EQ(run.status, 0) << run.output;
    ASSERT_TRUE(fs::exists(shot)) << run.output;
    EXPECT_GT(fs::file_size(shot), 1000u);

    // The ids of the last frame, one a line and sorted: the woodcutting
    // screen with the tree being cut.
    std::vector<std::string> ids;
    for (const std::string& line : Lines(run.output))
        if (line.find('.') != std::string::npos && line.find(' ') == std::string::npos) ids.push_back(line);
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    for (const char* id : {"woodcutting.tree.NormalTree", "woodcutting.stop", "top.lobby"})
        EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id << " not listed:\n" << run.output;
    EXPECT_EQ(std::find(ids.begin(), ids.end(), "menu.woodcutting"), ids.end()) << "the lobby's menu is gone";
}

TEST_F(ScriptRun, ANewPlayerStartsTheFirstActivityOfEveryScreen) {
    const fs::path build(ASHGROVE_BUILD_DIR);
    const std::string script = (fs::path(ASHGROVE_SOURCE_DIR) / "tests" / "scripts" / "every_screen.txt").string();
    const ag::test::BinaryRun run = Play(script, "", build.string());
    ASSERT_EQ(run.status, 0) << run.output;
    for (const char* screen : {"woodcutting", "fishing", "mining", "firemaking", "smithing", "cooking", "farming",
                               "combat", "bank", "shop"})
        EXPECT_TRUE(fs::exists(build / "screenshots" / (std::string("script-") + screen + ".png"))) << screen;
}

TEST_F(ScriptRun, TheLobbyFollowsABonfireThatBurnsOutWhileItShows) {
    const std::string script = (fs::path(ASHGROVE_SOURCE_DIR) / "tests" / "scripts" / "lobby_follows_task.txt").string();
    const ag::test::BinaryRun run = Play(script);
    EXPECT_EQ(run.status, 0) << run.output;
}

struct FailingScript {
    std::string text;
    std::string extra;     // more options
    int line;              // the line the message names
    std::string fragment;  // part of the message after "FILE:LINE: "
};

TEST_F(ScriptRun, AFailingLineEndsTheRunWithOneAndNamesTheLine) {
    const std::string lobby = "wait-for menu.woodcutting\n# the lobby is drawn\n";
    const fs::path emptyFolder = dir / "shots-empty";
    const fs::path fullFolder = dir / "shots-full";
    fs::create_directories(emptyFolder);
    fs::create_directories(fullFolder);
    std::ofstream(fullFolder / "kept.png") << "kept";
    const std::vector<FailingScript> cases = {
        {lobby + "expect-text menu.woodcutting Fishing\nquit\n", "", 3,
         "expect-text menu.woodcutting: shows \"Woodcutting\", expected \"Fishing\""},
        {lobby + "expect-visible woodcutting.stop\n", "", 3, "expect-visible woodcutting.stop: not drawn"},
        {lobby + "click woodcutting.tree.NormalTree\n", "", 3, "click woodcutting.tree.NormalTree: not drawn"},
        {lobby + "wait-for OfflineReward.close 0.5\n", "", 3, "wait-for OfflineReward.close: not drawn within 0.5 s"},
        // Nothing is drawn before the first command.
        {"expect-visible menu.woodcutting\n", "", 1, "expect-visible menu.woodcutting: not drawn"},
        // The run ends on its own before the script is done: not a success.
        {lobby + "wait 10\nquit\n", "--quit-after 4", 3, "the run ended before this line was done"},
        // A folder is not written over, empty or not.
        {lobby + "screenshot " + emptyFolder.string() + "\n", "", 3, "screenshot: cannot write"},
        {lobby + "screenshot " + fullFolder.string() + "\n", "", 3, "screenshot: cannot write"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const FailingScript& c = cases[i];
        const std::string script = Script("failing" + std::to_string(i) + ".txt", c.text);
        const ag::test::BinaryRun run = Play(script, c.extra);
        EXPECT_EQ(run.status, 1) << c.text << run.output;
        const std::string expected = script + ":" + std::to_string(c.line) + ": " + c.fragment;
        EXPECT_NE(run.output.find(expected), std::string::npos) << "expected: " << expected << "\n" << run.output;
    }
    EXPECT_TRUE(fs::is_directory(emptyFolder));
    EXPECT_TRUE(fs::exists(fullFolder / "kept.png"));
}

TEST_F(ScriptRun, AMalformedScriptIsRefusedWithTwoBeforeTheGameStarts) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"wait-for menu.woodcutting\n\nclik menu.woodcutting\n", ":3: unknown command 'clik'"},
        {"# fine\nwait 1s\n", ":2: '1s' is not a number"},
        {"expect-text menu.woodcutting\n", ":1: missing argument"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::string script = Script("bad" + std::to_string(i) + ".txt", cases[i].first);
        const ag::test::BinaryRun run = Play(script);
        EXPECT_EQ(run.status, 2) << run.output;
        EXPECT_EQ(run.output.rfind(script + cases[i].second, 0), 0u) << run.output;
        EXPECT_EQ(Lines(run.output).size(), 1u) << run.output;
        // Refused before the game started: no data folder, no log, no window.
        EXPECT_FALSE(fs::exists(dir / "data")) << run.output;
    }
    const ag::test::BinaryRun missing = Play((dir / "missing.txt").string());
    EXPECT_EQ(missing.status, 2) << missing.output;
    EXPECT_NE(missing.output.find("missing.txt: cannot read the script"), std::string::npos) << missing.output;
    EXPECT_FALSE(fs::exists(dir / "data"));
}

}  // namespace
