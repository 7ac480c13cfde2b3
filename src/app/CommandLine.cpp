#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdlib>

namespace ag {

std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/ashgrove";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/ashgrove";
    return ".ashgrove";
}

ParseResult ParseCommandLine(int argc, const char* const* argv) {
    CLI::App app{"Ashgrove, an idle skilling role-playing game", "ashgrove"};
    CommandLine cl;
    std::string dataDir;
    double quitAfter = 0;
    std::string screenshot;
    uint64_t seed = 0;
    std::string checkFile;

    app.add_option("--data-dir", dataDir, "folder of the player's store and log");
    app.add_flag("--headless", cl.headless, "no window, no audio, nothing drawn");
    app.add_flag("--offscreen", cl.offscreen, "draw into an offscreen surface");
    app.add_option("--fps", cl.fps, "frames per second of stepped runs")->check(CLI::Range(1, 100000));
    auto* quit = app.add_option("--quit-after", quitAfter, "end the run after S seconds of frame time")
                     ->check(CLI::NonNegativeNumber);
    auto* shot = app.add_option("--screenshot", screenshot, "write the last frame as PNG at the end");
    auto* seedOpt = app.add_option("--seed", seed, "seed of the shared random generator")->check(CLI::NonNegativeNumber);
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

    ParseResult result;
    try {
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

    if (quit->count()) {
        if (!std::isfinite(quitAfter)) {
            result.message = "ashgrove: --quit-after: expected a finite number of seconds";
            result.exitCode = 2;
            return result;
        }
        cl.quitAfter = quitAfter;
    }
    if (shot->count()) cl.screenshot = screenshot;
    if (seedOpt->count()) cl.seed = seed;
    if (check->count()) {
        cl.checkData = true;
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
    if (cl.screenshot && cl.screenshot->empty()) {
        result.message = "ashgrove: --screenshot: expected a file name";
        result.exitCode = 2;
        return result;
    }
    if (exportOpt->count()) cl.exportSave = exportFile;
    if (importOpt->count()) cl.importSave = importFile;
    if (restoreOpt->count()) cl.restoreBackup = restoreTime;
    {
        const int actions = (cl.exportSave ? 1 : 0) + (cl.importSave ? 1 : 0) + (cl.listBackups ? 1 : 0) +
                            (cl.restoreBackup ? 1 : 0) + (cl.checkData ? 1 : 0);
        if (actions > 1) {
            result.message = "ashgrove: --export-save, --import-save, --list-backups, --restore-backup and "
                             "--check-data exclude each other";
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
    cl.dataDir = dataDir.empty() ? DefaultDataDir() : dataDir;
    result.options = cl;
    return result;
}

}  // namespace ag
