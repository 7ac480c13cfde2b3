// Reading play scripts: every command with its arguments, and every kind of
// malformed line refused with one message naming the file and the line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/Script.h"

namespace ag {
namespace {

// Feeds script text to the parser and compares what comes back, without starting a game. Two
// tables of single lines cover what is accepted and what is refused, then a longer text checks the
// line numbers, and real files check the loading. A result is tested through its script member
// first: when that is set the commands are compared, otherwise the error text is. The fields here
// mirror those of a parsed command, with empty strings and 0 for what a command does not use.
struct GoodLine {
    std::string line;
    ScriptOp op;
    std::string target;
    std::string text;
    double seconds;
};

TEST(Script, ReadsEachCommandWithItsArguments) {
    // Each row is a whole script of one line. For "+1 (1)   # first log" the comment goes first
    // and then the blanks before it, leaving "+1 (1)", while "x  y" keeps both inner blanks. A
    // wait-for without a number must take kDefaultWaitForSeconds and not 0.
    const std::vector<GoodLine> cases = {
        {"click menu.woodcutting", ScriptOp::Click, "menu.woodcutting", "", 0},
        {"  click\tOfflineReward.close  ", ScriptOp::Click, "OfflineReward.close", "", 0},
        {"wait 2", ScriptOp::Wait, "", "", 2},
        {"wait 0.25", ScriptOp::Wait, "", "", 0.25},
        {"wait 0", ScriptOp::Wait, "", "", 0},
        {"wait-for woodcutting.tree.NormalTree", ScriptOp::WaitFor, "woodcutting.tree.NormalTree", "",
         kDefaultWaitForSeconds},
        {"wait-for notice.reward.NormalLogs 10", ScriptOp::WaitFor, "notice.reward.NormalLogs", "", 10},
        {"key escape", ScriptOp::Key, "escape", "", 0},
        {"screenshot shots/wood.png", ScriptOp::Screenshot, "shots/wood.png", "", 0},
        {"screenshot \"my shots/wood.png\"", ScriptOp::Screenshot, "my shots/wood.png", "", 0},
        {"expect-visible woodcutting.stop", ScriptOp::ExpectVisible, "woodcutting.stop", "", 0},
        // The text is the rest of the line as written, inner blanks kept.
        {"expect-text woodcutting.tree.NormalTree Normal Tree", ScriptOp::ExpectText, "woodcutting.tree.NormalTree",
         "Normal Tree", 0},
        {"expect-text notice.reward.NormalLogs +1 (1)   # first log", ScriptOp::ExpectText,
         "notice.reward.NormalLogs", "+1 (1)", 0},
        {"expect-text a.b x  y", ScriptOp::ExpectText, "a.b", "x  y", 0},
        // Quoted: exactly, with a comment sign, outer blanks, quotes and backslashes inside.
        {"expect-text a.b \" #1 \"", ScriptOp::ExpectText, "a.b", " #1 ", 0},
        {"expect-text a.b \"say \\\"hi\\\" \\\\ there\"", ScriptOp::ExpectText, "a.b", "say \"hi\" \\ there", 0},
        {"expect-text a.b \"\"", ScriptOp::ExpectText, "a.b", "", 0},
        {"quit", ScriptOp::Quit, "", "", 0},
        {"quit # done", ScriptOp::Quit, "", "", 0},
    };
    for (const GoodLine& c : cases) {
        const ScriptParse parsed = ParseScript(c.line, "play.txt");
        ASSERT_TRUE(parsed.script) << c.line << ": " << parsed.error;
        // Fatal, because the next line reads the first command and would run past the end of an
        // empty list.
        ASSERT_EQ(parsed.script->commands.size(), 1u) << c.line;
        const ScriptCommand& command = parsed.script->commands[0];
        EXPECT_EQ(command.op, c.op) << c.line;
        EXPECT_EQ(command.target, c.target) << c.line;
        EXPECT_EQ(command.text, c.text) << c.line;
        EXPECT_DOUBLE_EQ(command.seconds, c.seconds) << c.line;
        EXPECT_EQ(command.line, 1) << c.line;
    }
}

// Only a fragment is stored, so the rest of a message can be reworded without touching the table.
struct BadLine {
    std::string line;
    std::string fragment;  // part of the message after "play.txt:1: "
};

TEST(Script, RefusesAMalformedLineWithOneMessageNamingIt) {
    // Command names are case-sensitive, and quotes are stripped before the lookup, so the quoted
    // click is unknown by its bare name. The number rows guard against a lenient conversion: "2s"
    // starts with a number but does not end with it, "nan" and "inf" are accepted by the standard
    // C conversions, and "1e999" is too large for a double.
    const std::vector<BadLine> cases = {
        {"clik menu.woodcutting", "unknown command 'clik'"},
        {"Click menu.woodcutting", "unknown command 'Click'"},
        {"\"click\" menu.woodcutting", "unknown command 'click'"},
        {"click", "missing argument"},
        {"click a b", "extra argument"},
        {"click \"\"", "the widget id is empty"},
        {"wait", "missing argument"},
        {"wait 1 2", "extra argument"},
        {"wait soon", "'soon' is not a number"},
        {"wait 2s", "'2s' is not a number"},
        {"wait -1", "'-1' is not a number"},
        {"wait nan", "'nan' is not a number"},
        {"wait inf", "'inf' is not a number"},
        {"wait 1e999", "'1e999' is not a number"},
        {"wait-for", "missing argument"},
        {"wait-for a.b 5 6", "extra argument"},
        {"wait-for a.b later", "'later' is not a number"},
        {"key", "missing argument"},
        {"key enter", "unknown key 'enter'"},
        {"key escape escape", "extra argument"},
        {"screenshot", "missing argument"},
        {"screenshot a.png b.png", "extra argument"},
        {"expect-visible", "missing argument"},
        {"expect-visible a.b c", "extra argument"},
        {"expect-text", "missing argument"},
        {"expect-text a.b", "missing argument"},
        {"expect-text a.b # only a comment", "missing argument"},
        {"expect-text a.b \"x\" y", "extra argument after the quoted text"},
        {"expect-text a.b x \"y\"", "quote the whole text"},
        {"quit now", "extra argument"},
        {"expect-text a.b \"open", "not closed"},
        {"click a\"b\"", "a quote may only begin a word"},
        {"click \"a\"b", "must be followed by a blank"},
    };
    for (const BadLine& c : cases) {
        const ScriptParse parsed = ParseScript(c.line, "play.txt");
        EXPECT_FALSE(parsed.script) << c.line;
        // Searching backwards from position 0 can only match at the very start, so this is a test
        // for the prefix.
        EXPECT_EQ(parsed.error.rfind("play.txt:1: ", 0), 0u) << c.line << " -> " << parsed.error;
        EXPECT_NE(parsed.error.find(c.fragment), std::string::npos) << c.line << " -> " << parsed.error;
        // One message must stay on one line; the tests of the real binary count the output lines
        // of a refused script.
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << parsed.error;
    }
}

TEST(Script, CountsEveryLineAndSkipsBlankAndCommentLines) {
    const std::string text =
        "\xEF\xBB\xBF# opens woodcutting\r\n"
        "\r\n"
        "wait-for menu.woodcutting\r\n"
        "   # indented comment\n"
        "\t\n"
        "click menu.woodcutting\n"
        "quit";
    const ScriptParse parsed = ParseScript(text, "play.txt");
    ASSERT_TRUE(parsed.script) << parsed.error;
    const auto& commands = parsed.script->commands;
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].line, 3);
    EXPECT_EQ(commands[0].target, "menu.woodcutting");  // no carriage return left
    EXPECT_EQ(commands[1].line, 6);
    EXPECT_EQ(commands[2].line, 7);
    // The file name passed to ParseScript travels with the script, so a failing command can be
    // located later without the text.
    EXPECT_EQ(ScriptLocation(*parsed.script, commands[1]), "play.txt:6");

    // The first bad line is named, whatever follows it.
    const ScriptParse bad = ParseScript("wait 1\n\n# x\nwait x\nclik\n", "play.txt");
    EXPECT_FALSE(bad.script);
    EXPECT_EQ(bad.error.rfind("play.txt:4: ", 0), 0u) << bad.error;

    // An empty text is a valid script with no commands, not an error, so callers must cope with an
    // empty list.
    const ScriptParse empty = ParseScript("", "empty.txt");
    ASSERT_TRUE(empty.script);
    EXPECT_TRUE(empty.script->commands.empty());
}

TEST(Script, AFileThatCannotBeReadIsNamed) {
    namespace fs = std::filesystem;
    // The process id gives each test process its own folder, so parallel runs do not delete each
    // other's files.
    const fs::path dir = fs::temp_directory_path() / ("ashgrove-script-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);

    const ScriptParse missing = LoadScript((dir / "missing.txt").string());
    EXPECT_FALSE(missing.script);
    EXPECT_NE(missing.error.find("missing.txt: cannot read the script"), std::string::npos) << missing.error;
    // A folder does exist, so a check for existence alone would let it through; it has to be
    // refused with the same message as a missing file.
    const ScriptParse folder = LoadScript(dir.string());
    EXPECT_FALSE(folder.script);
    EXPECT_NE(folder.error.find("cannot read the script"), std::string::npos) << folder.error;

    const fs::path file = dir / "play.txt";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before LoadScript reads it.
    std::ofstream(file) << "wait-for menu.woodcutting\nquit\n";
    const ScriptParse read = LoadScript(file.string());
    ASSERT_TRUE(read.script) << read.error;
    // The path is kept just as it was passed in, because it becomes the start of every location
    // printed for this script.
    EXPECT_EQ(read.script->file, file.string());
    EXPECT_EQ(read.script->commands.size(), 2u);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace ag
