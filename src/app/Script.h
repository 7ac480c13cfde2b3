#pragma once
// A play script: one command a line, played through the UI automation by
// `ashgrove --script FILE`. This part only reads the text into commands, so
// a malformed script is refused before the game starts.
//
//   click WIDGET-ID             wait SECONDS          wait-for WIDGET-ID [TIMEOUT]
//   key escape                  screenshot FILE       expect-visible WIDGET-ID
//   expect-text WIDGET-ID TEXT  quit
//
// Words are separated by blanks; a word in double quotes may hold blanks
// ("\"" and "\\" inside stand for a quote and a backslash). Outside quotes,
// `#` starts a comment. Blank lines and comment lines are skipped.
// expect-text's TEXT is the rest of the line, as written, or one quoted word.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ag {

enum class ScriptOp { Click, Wait, WaitFor, Key, Screenshot, ExpectVisible, ExpectText, Quit };

struct ScriptCommand {
    ScriptOp op = ScriptOp::Quit;
    int line = 0;         // 1-based line of the script
    std::string target;   // the widget id, the key name ("escape") or the screenshot file
    std::string text;     // expect-text: the text the widget must show
    double seconds = 0;   // wait: the frame time to pass; wait-for: the timeout
};

struct Script {
    std::string file;  // as named on the command line, for messages
    std::vector<ScriptCommand> commands;
};

struct ScriptParse {
    std::optional<Script> script;  // empty when the script is refused
    std::string error;             // then one line: "FILE:LINE: what is wrong" (or "FILE: ..." when unreadable)
};

// wait-for's timeout when the line gives none, in seconds of frame time.
inline constexpr double kDefaultWaitForSeconds = 5.0;

// Reads a script's text; `file` names it in messages.
ScriptParse ParseScript(std::string_view text, const std::string& file);
// Reads the script file at `path`.
ScriptParse LoadScript(const std::string& path);

// "FILE:LINE", the start of every message about a command.
std::string ScriptLocation(const Script& script, const ScriptCommand& command);

}  // namespace ag
