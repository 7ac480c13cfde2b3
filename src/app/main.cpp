/*
 * Parses the command line and hands over to the first mode asked for, the plain game coming last;
 * that mode's result is the exit code.
 */
#include <cstdio>

#include "app/CommandLine.h"
#include "app/GameRun.h"
#include "app/SaveCommands.h"
#include "app/ScriptRun.h"
#include "data/DataValidator.h"

int main(int argc, char** argv) {
    ag::ParseResult parsed = ag::ParseCommandLine(argc, argv);
    // Exit code 0 without options is an answer, not an error, hence stdout.
    if (!parsed.options) {
        std::fprintf(parsed.exitCode == 0 ? stdout : stderr, "%s\n", parsed.message.c_str());
        return parsed.exitCode;
    }
    if (parsed.options->checkData) return ag::RunCheckData(parsed.options->checkDataFile);
    if (parsed.options->HasSaveAction()) return ag::RunSaveAction(*parsed.options);
    if (parsed.options->script) return ag::RunScriptFile(*parsed.options);
    return ag::RunGame(*parsed.options);
}
