#pragma once
// Runs the built game binary (ASHGROVE_BINARY) and collects what it printed.
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace ag::test {

struct BinaryRun {
    // The exit code; -1 when the binary could not be started or did not exit normally.
    int status = -1;
    // Standard output and standard error, in the order they were written.
    std::string output;
};

// Runs the binary with `args` (shell words), from `workingDir` when one is given.
inline BinaryRun RunBinary(const std::string& args, const std::string& workingDir = {}) {
    std::string command = std::string(ASHGROVE_BINARY) + " " + args + " 2>&1";
    if (!workingDir.empty()) command = "cd '" + workingDir + "' && " + command;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {};
    BinaryRun run;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

}  // namespace ag::test
