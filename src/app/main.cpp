#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "app/CommandLine.h"
#include "app/GameRun.h"
#include "app/SaveCommands.h"
#include "app/ScriptRun.h"
#include "data/DataValidator.h"

namespace {

// A standard descriptor the caller left closed is given /dev/null, so no
// file the game opens (its store, its lock, its log) ever takes its number
// and receives printed text. Returns whether the standard output was open.
bool GuardStandardDescriptors() {
    bool outputOpen = true;
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1) continue;
        if (fd == STDOUT_FILENO) outputOpen = false;
        const int null = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (null >= 0 && null != fd) {
            ::dup2(null, fd);
            ::close(null);
        }
    }
    return outputOpen;
}

}  // namespace

int main(int argc, char** argv) {
    const bool outputOpen = GuardStandardDescriptors();
    ag::ParseResult parsed = ag::ParseCommandLine(argc, argv);
    if (!parsed.options) {
        std::fprintf(parsed.exitCode == 0 ? stdout : stderr, "%s\n", parsed.message.c_str());
        return parsed.exitCode;
    }
    if (parsed.options->checkData) return ag::RunCheckData(parsed.options->checkDataFile);
    if (parsed.options->HasSaveAction()) {
        if (!outputOpen && parsed.options->exportSave == "-") {
            std::fprintf(stderr, "ashgrove: --export-save: the standard output is closed\n");
            return 1;
        }
        return ag::RunSaveAction(*parsed.options);
    }
    if (parsed.options->script) return ag::RunScriptFile(*parsed.options);
    return ag::RunGame(*parsed.options);
}
