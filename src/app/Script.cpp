/*
 * Turns the text of a play script into a list of commands, or into one error line that names the
 * file and the line. LoadScript reads the file and passes its bytes to ParseScript, which cuts
 * them into lines; SplitWords breaks each line into words, and ParseCommand checks these against
 * the command table and fills in a ScriptCommand. The helpers return an empty string for success,
 * and the first error ends the parse, so a script is accepted whole or not at all.
 */
#include "app/Script.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "util/DecimalText.h"

namespace ag {
namespace {

// Keeps the unescaped text together with its place in the raw line, because expect-text needs the
// line as written. For a quoted word the offsets include both quotes.
struct Word {
    std::string text;
    bool quoted = false;
    std::size_t begin = 0;  // offset of the word in the line
    std::size_t end = 0;    // offset just past it
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Splits a line into words; a comment ends it. Returns an error message, or
// an empty string.
std::string SplitWords(std::string_view line, std::vector<Word>& words) {
    std::size_t i = 0;
    while (i < line.size()) {
        if (IsBlank(line[i])) {
            ++i;
            continue;
        }
        // Also reached right after an unquoted word, which stops at '#': "click a#b" gives the
        // words "click" and "a". An id that contains '#' has to be quoted.
        if (line[i] == '#') break;
        Word word;
        word.begin = i;
        if (line[i] == '"') {
            word.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                    word.text.push_back(line[i++]);
                    continue;
                }
                word.text.push_back(c);
            }
            if (!closed) return "a quoted word is not closed";
            // Refuses "a"b, which could be read as one word or two, but lets a comment follow the
            // quote directly.
            if (i < line.size() && !IsBlank(line[i]) && line[i] != '#')
                return "a quoted word must be followed by a blank";
        } else {
            while (i < line.size() && !IsBlank(line[i]) && line[i] != '#') {
                if (line[i] == '"') return "a quote may only begin a word";
                word.text.push_back(line[i++]);
            }
        }
        word.end = i;
        words.push_back(std::move(word));
    }
    return {};
}

// A number of seconds: finite and not negative, the whole word.
// A number of seconds: finite and not negative, the whole word.
std::optional<double> Seconds(const std::string& word) {
    // Only the sign is checked here; a word that is not a number arrives as an empty result from
    // ReadDecimal. Zero is allowed.
    const std::optional<double> value = ReadDecimal(word);
    if (!value || *value < 0) return std::nullopt;
    return value;
}

struct CommandForm {
    std::string_view name;
    ScriptOp op;
    const char* usage;
};

// A new command needs a row here and a case in ParseCommand; without the row its name is refused
// as unknown.
constexpr CommandForm kCommands[] = {
    {"click", ScriptOp::Click, "click WIDGET-ID"},
    {"wait", ScriptOp::Wait, "wait SECONDS"},
    {"wait-for", ScriptOp::WaitFor, "wait-for WIDGET-ID [TIMEOUT]"},
    {"key", ScriptOp::Key, "key escape"},
    {"screenshot", ScriptOp::Screenshot, "screenshot FILE"},
    {"expect-visible", ScriptOp::ExpectVisible, "expect-visible WIDGET-ID"},
    {"expect-text", ScriptOp::ExpectText, "expect-text WIDGET-ID TEXT"},
    {"quit", ScriptOp::Quit, "quit"},
};

// Reads one command line into `command`; returns an error message, or an empty string.
std::string ParseCommand(std::string_view line, const std::vector<Word>& words, ScriptCommand& command) {
    // Needs at least one word, which ParseScript makes sure of. A quoted first word matches no
    // command, so "quit" in quotes is refused.
    const CommandForm* form = nullptr;
    for (const CommandForm& each : kCommands)
        if (!words[0].quoted && words[0].text == each.name) form = &each;
    if (!form) return "unknown command '" + words[0].text + "'";
    command.op = form->op;
    const std::size_t args = words.size() - 1;
    const std::string usage = std::string("expected '") + form->usage + "'";
    // A quoted empty word "" counts as an argument and passes the checks on their number, so
    // emptiness is tested separately.
    const auto nonEmpty = [&](const Word& word, const char* what) -> std::string {
        if (word.text.empty()) return std::string(what) + " is empty; " + usage;
        return {};
    };

    switch (form->op) {
        case ScriptOp::Click:
        case ScriptOp::ExpectVisible:
        case ScriptOp::Screenshot:
            if (args != 1) return (args == 0 ? "missing argument; " : "extra argument; ") + usage;
            command.target = words[1].text;
            return nonEmpty(words[1], form->op == ScriptOp::Screenshot ? "the file name" : "the widget id");
        case ScriptOp::Wait: {
            if (args != 1) return (args == 0 ? "missing argument; " : "extra argument; ") + usage;
            const auto seconds = Seconds(words[1].text);
            if (!seconds) return "'" + words[1].text + "' is not a number of seconds (0 or more)";
            command.seconds = *seconds;
            return {};
        }
        case ScriptOp::WaitFor: {
            if (args < 1 || args > 2) return (args == 0 ? "missing argument; " : "extra argument; ") + usage;
            command.target = words[1].text;
            // Set first and replaced when a timeout is given: "wait-for a" waits up to 5 seconds,
            // "wait-for a 2" up to 2.
            command.seconds = kDefaultWaitForSeconds;
            if (args == 2) {
                const auto seconds = Seconds(words[2].text);
                if (!seconds) return "'" + words[2].text + "' is not a number of seconds (0 or more)";
                command.seconds = *seconds;
            }
            return nonEmpty(words[1], "the widget id");
        }
        case ScriptOp::Key:
            if (args != 1) return (args == 0 ? "missing argument; " : "extra argument; ") + usage;
            if (words[1].text != "escape") return "unknown key '" + words[1].text + "' (known: escape)";
            command.target = words[1].text;
            return {};
        case ScriptOp::ExpectText:
            if (args < 2) return "missing argument; " + usage;
            command.target = words[1].text;
            // The first word of the text decides how the rest is read. The text itself may be
            // empty, but only as "", since an unquoted word has at least one character.
            if (words[2].quoted) {
                // One quoted word: the text exactly, blanks and all.
                if (args > 2) return "extra argument after the quoted text; " + usage;
                command.text = words[2].text;
            } else {
                // The rest of the line as written, up to a comment.
                for (std::size_t i = 3; i < words.size(); ++i)
                    if (words[i].quoted) return "a quoted word inside an unquoted text; quote the whole text";
                // Cut from the raw line rather than joined from words, so inner blanks survive. In
                // "expect-text a x  y # c" the text begins at offset 14 and the last word ends at
                // 18, which gives the 4 characters "x  y" without the comment.
                command.text = std::string(line.substr(words[2].begin, words.back().end - words[2].begin));
            }
            return nonEmpty(words[1], "the widget id");
        case ScriptOp::Quit:
            if (args != 0) return "extra argument; " + usage;
            return {};
    }
    // Each case above returns; this line gives the function a result for a value outside the
    // enumeration.
    return "unknown command '" + words[0].text + "'";
}

}  // namespace

// Gives the same "FILE:LINE" form that ParseScript puts before its own errors.
std::string ScriptLocation(const Script& script, const ScriptCommand& command) {
    return script.file + ":" + std::to_string(command.line);
}

ScriptParse ParseScript(std::string_view text, const std::string& file) {
    // A byte order mark some editors write is not part of the first line.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    Script script;
    script.file = file;
    int lineNumber = 0;
    while (!text.empty() || lineNumber == 0) {
        ++lineNumber;
        const std::size_t newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        // Without a newline the line was the rest of the text, so nothing remains. A newline at
        // the very end also leaves nothing and adds no further line.
        text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
        // Lines ending in CR LF would otherwise carry the CR into their last word, as IsBlank does
        // not count it as a blank.
        if (line.ends_with('\r')) line.remove_suffix(1);

        std::vector<Word> words;
        std::string error = SplitWords(line, words);
        ScriptCommand command;
        command.line = lineNumber;
        if (error.empty() && !words.empty()) error = ParseCommand(line, words, command);
        if (!error.empty()) return {std::nullopt, file + ":" + std::to_string(lineNumber) + ": " + error};
        // Lines that are blank or hold only a comment have no words and add no command.
        if (!words.empty()) script.commands.push_back(std::move(command));
        if (text.empty()) break;
    }
    return {std::move(script), {}};
}

ScriptParse LoadScript(const std::string& path) {
    std::error_code ec;
    // Checked first because opening a folder as a stream can succeed on some systems, and the
    // script would then seem empty.
    if (std::filesystem::is_directory(path, ec)) return {std::nullopt, path + ": cannot read the script: it is a folder"};
    // Binary mode leaves the line ends as they are; ParseScript deals with them.
    std::ifstream in(path, std::ios::binary);
    if (!in) return {std::nullopt, path + ": cannot read the script: " + std::strerror(errno)};
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) return {std::nullopt, path + ": cannot read the script: a read error"};
    return ParseScript(content.str(), path);
}

}  // namespace ag
