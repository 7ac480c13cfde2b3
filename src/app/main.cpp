#include <cstdio>

#include "app/CommandLine.h"

int main(int argc, char** argv) {
    ag::ParseResult parsed = ag::ParseCommandLine(argc, argv);
    if (!parsed.options) {
        std::fprintf(parsed.exitCode == 0 ? stdout : stderr, "%s\n", parsed.message.c_str());
        return parsed.exitCode;
    }
    return 0;
}
