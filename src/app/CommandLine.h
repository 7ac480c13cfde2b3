#pragma once
// The `ashgrove` command line.
#include <cstdint>
#include <optional>
#include <string>

namespace ag {

struct CommandLine {
    std::string dataDir;  // resolved: option, else $XDG_DATA_HOME/ashgrove, else ~/.local/share/ashgrove
    bool headless = false;
    bool offscreen = false;
    int fps = 60;
    std::optional<double> quitAfter;
    std::optional<std::string> screenshot;
    std::optional<uint64_t> seed;
    bool checkData = false;
    std::optional<std::string> checkDataFile;
    bool developer = false;
    // Draws every frame instead of by need (the pacing's benchmarks compare the two).
    bool drawEveryFrame = false;  // the developer panel is open at start (F12 toggles it)
    bool verbose = false;  // the terminal shows every log line, not only warnings and errors

    // Save actions: each runs on the store of the data folder and exits without playing.
    std::optional<std::string> exportSave;     // write the stored document's text to FILE ("-": standard output)
    std::optional<std::string> importSave;     // replace the document with FILE's text, keeping the old as a backup
    bool listBackups = false;                  // print the backups kept in the store
    std::optional<std::string> restoreBackup;  // replace the document with the backup of that time
    bool HasSaveAction() const { return exportSave || importSave || listBackups || restoreBackup; }
    // Scripted play: the script file, and whether to print the ids drawn in the last frame.
    std::optional<std::string> script;
    bool listWidgets = false;
};

struct ParseResult {
    std::optional<CommandLine> options;  // empty when the run should end with `exitCode`
    int exitCode = 0;
    std::string message;  // one line for standard output (help) or standard error (errors)
};

// Parses argv. Unknown options and bad values give exit code 2 and one line.
ParseResult ParseCommandLine(int argc, const char* const* argv);

std::string DefaultDataDir();

}  // namespace ag
