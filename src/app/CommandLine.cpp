/*
 * Turns argv into a ParseResult in stages: a scan for flags given a value, CLI11's own parse, then
 * hand checks of the option texts and of options that clash. Flags are written straight into the
 * CommandLine, while valued options land in local strings first and are copied over once checked.
 * The first failed check returns with exit code 2 and one line of text, so the order of the checks
 * decides which error is reported. The options are filled in only at the very end, so a caller can
 * tell a run that may start by their presence.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "util/DecimalText.h"

namespace ag {
namespace {

// The whole text as a number of type T, or nothing.
template <class T>
std::optional<T> WholeNumber(const std::string& text) {
    // from_chars takes no leading space or plus sign and, for an unsigned T, no minus. Empty text
    // and overflow set ec, and a tail such as the "x" of "5x" leaves ptr short of end; each of
    // these gives nothing.
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// Only picks the wording of an error, so it is looser than a real number check: "60.5", "1e3" and
// even "1-2" pass, while "fast" and a bare "e" do not.
bool LooksNumeric(const std::string& text) {
    return !text.empty() && text.find_first_not_of("+-0123456789.eE") == std::string::npos &&
           text.find_first_of("0123456789") != std::string::npos;
}

}  // namespace

// A variable that is set but empty counts as unset. The last fallback is relative to the working
// directory. The folder is neither created nor checked here.
std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/ashgrove";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/ashgrove";
    return ".ashgrove";
}

ParseResult ParseCommandLine(int argc, const char* const* argv) {
    CLI::App app{"Ashgrove, an idle skilling role-playing game", "ashgrove"};
    CommandLine cl;
    std::string dataDir;
    // Numbers are read here rather than by the parser, so every bad value
    // gets one plain line (not a parser message with a double's limits).
    std::string fpsText;
    std::string quitText;
    std::string screenshot;
    std::string seedText;
    std::string checkFile;

    // The parser keeps references to the bound variables and fills them during parse, so they must
    // outlive that call. The returned pointers serve to ask count() later, which tells an option
    // left out from one given an empty text.
    auto* dir = app.add_option("--data-dir", dataDir, "folder of the player's store and log");
    app.add_flag("--headless", cl.headless, "no window, no audio, nothing drawn");
    app.add_flag("--offscreen", cl.offscreen, "draw into an offscreen surface");
    auto* fps = app.add_option("--fps", fpsText, "frames per second of stepped runs (1 to 100000)");
    auto* quit = app.add_option("--quit-after", quitText, "end the run after S seconds of frame time");
    auto* shot = app.add_option("--screenshot", screenshot, "write the last frame as PNG at the end");
    auto* seedOpt = app.add_option("--seed", seedText, "seed of the shared random generator");
    // The file is optional: a bare --check-data still counts as given and leaves checkFile empty.
    auto* check = app.add_option("--check-data", checkFile, "validate design data (the shipped file, or FILE) and exit")
                      ->expected(0, 1);
    app.add_flag("--developer", cl.developer, "open the developer panel at start (F12 toggles it)");
    app.add_flag("--verbose", cl.verbose, "show every log line in the terminal, not only warnings and errors");

    // Save actions (one at a time; they exit without playing).
    std::string exportFile, importFile, restoreTime;
    auto* exportOpt = app.add_option("--export-save", exportFile, "write the stored player document to FILE and exit");
    auto* importOpt = app.add_option("--import-save", importFile, "replace the player document with FILE and exit");
    app.add_flag("--list-backups", cl.listBackups, "print the backups of the player document and exit");
    auto* restoreOpt = app.add_option("--restore-backup", restoreTime, "replace the player document with a backup and exit");
    // Scripted play.
    std::string script;
    auto* scriptOpt = app.add_option("--script", script, "play the commands of FILE through the window's widgets");
    app.add_flag("--list-widgets", cl.listWidgets, "with --script: print the widget ids of the last frame at the end")
        ->needs(scriptOpt);

    ParseResult result;
    // The parser would take "--headless=yes" as a value for the flag; a flag
    // takes none.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // The size test comes first so that arg[flag.size()] is in range. Requiring "=" right
        // after the name lets a plain "--headless" go on to the parser.
        for (std::string_view flag : {"--headless", "--offscreen", "--list-backups", "--developer", "--verbose", "--list-widgets"})
            if (arg.size() > flag.size() && arg.substr(0, flag.size()) == flag && arg[flag.size()] == '=') {
                result.message = "ashgrove: " + std::string(flag) + " takes no value";
                result.exitCode = 2;
                return result;
            }
    }
    try {
        // CallForHelp derives from ParseError, so its handler has to stand first; otherwise --help
        // would end as an error with code 2.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        result.message = app.help();
        result.exitCode = 0;
        return result;
    } catch (const CLI::ParseError& e) {
        result.message = std::string("ashgrove: ") + e.what() + " (try --help)";
        result.exitCode = 2;
        return result;
    }

    // Fills the shared result and returns a copy of it; options stays empty, which marks the run
    // as ended.
    auto fail = [&result](const std::string& line) {
        result.message = "ashgrove: " + line;
        result.exitCode = 2;
        return result;
    };
    if (dir->count() && dataDir.empty()) return fail("--data-dir: expected a folder name");
    if (fps->count()) {
        const std::optional<long long> value = WholeNumber<long long>(fpsText);
        // Two messages: "abc" is not a number, while "60.5", "0" or a value too big for long long
        // is a number outside the accepted whole range.
        if (!value && !LooksNumeric(fpsText)) return fail("--fps: \"" + fpsText + "\" is not a number");
        if (!value || *value < 1 || *value > 100000)
            return fail("--fps: \"" + fpsText + "\" is not a whole number from 1 to 100000");
        cl.fps = static_cast<int>(*value);
    }
    if (quit->count()) {
        const std::optional<double> value = ReadDecimal(quitText);
        // The finite check has to precede the sign check, since a NaN compares false with 0 and
        // would get past it.
        if (!value || !std::isfinite(*value)) return fail("--quit-after: \"" + quitText + "\" is not a number of seconds");
        if (*value < 0) return fail("--quit-after: \"" + quitText + "\" is negative; expected 0 seconds or more");
        cl.quitAfter = *value;
    }
    if (shot->count()) cl.screenshot = screenshot;
    if (seedOpt->count()) {
        const std::optional<uint64_t> value = WholeNumber<uint64_t>(seedText);
        if (!value)
            return fail("--seed: \"" + seedText + "\" is not a whole number from 0 to " +
                        std::to_string(std::numeric_limits<uint64_t>::max()));
        cl.seed = *value;
    }
    if (check->count()) {
        cl.checkData = true;
        // Without a file name checkDataFile stays unset, which stands for the shipped data.
        if (!checkFile.empty()) cl.checkDataFile = checkFile;
    }
    if (cl.headless && cl.offscreen) {
        result.message = "ashgrove: --headless and --offscreen exclude each other";
        result.exitCode = 2;
        return result;
    }
    if (cl.headless && cl.screenshot) {
        result.message = "ashgrove: --screenshot needs a window; use --offscreen instead of --headless";
        result.exitCode = 2;
        return result;
    }
    // An empty name is still a set optional, so it reaches this test instead of passing for no
    // screenshot.
    if (cl.screenshot && cl.screenshot->empty()) {
        result.message = "ashgrove: --screenshot: expected a file name";
        result.exitCode = 2;
        return result;
    }
    if (exportOpt->count()) cl.exportSave = exportFile;
    if (importOpt->count()) cl.importSave = importFile;
    if (restoreOpt->count()) cl.restoreBackup = restoreTime;
    {
        // Counts the modes that each take over the whole run; --list-backups with --check-data
        // gives 2 and is refused. --list-widgets is left out because it only adds to --script.
        const int actions = (cl.exportSave ? 1 : 0) + (cl.importSave ? 1 : 0) + (cl.listBackups ? 1 : 0) +
                            (cl.restoreBackup ? 1 : 0) + (cl.checkData ? 1 : 0) + (scriptOpt->count() ? 1 : 0);
        if (actions > 1) {
            result.message = "ashgrove: --export-save, --import-save, --list-backups, --restore-backup, "
                             "--check-data and --script exclude each other";
            result.exitCode = 2;
            return result;
        }
        if ((cl.exportSave && cl.exportSave->empty()) || (cl.importSave && cl.importSave->empty()) ||
            (cl.restoreBackup && cl.restoreBackup->empty())) {
            result.message = "ashgrove: a save action needs a file name or a backup time";
            result.exitCode = 2;
            return result;
        }
    }
    // Scripted play.
    if (scriptOpt->count()) {
        if (script.empty()) {
            result.message = "ashgrove: --script: expected a file name";
            result.exitCode = 2;
            return result;
        }
        if (cl.headless) {
            result.message = "ashgrove: --script needs a window; use --offscreen instead of --headless";
            result.exitCode = 2;
            return result;
        }
        cl.script = script;
    }

    // Only an absent --data-dir gets here empty, as an explicit empty one was refused above.
    cl.dataDir = dataDir.empty() ? DefaultDataDir() : dataDir;
    result.options = cl;
    return result;
}

}  // namespace ag
