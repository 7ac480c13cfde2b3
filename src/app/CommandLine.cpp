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

    // Scripted play.
    std::string script;
    auto* scriptOpt = app.add_option("--script", script, "play the commands of FILE through the window's widgets");
    app.add_flag("--list-widgets", cl.listWidgets, "with --script: print the widget ids of the last frame at the end")
        ->needs(scriptOpt);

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

    cl.dataDir = dataDir.empty() ? DefaultDataDir() : dataDir;
    result.options = cl;
    return result;
}

}  // namespace ag
