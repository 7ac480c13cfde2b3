#pragma once
// The level of a captured log line, for tests that hold where a line goes
// (routine conditions to the file only, faults to the terminal).
#include <optional>
#include <string_view>

#include "platform/Log.h"

namespace ag::test {

// The level of the first captured line holding `fragment`, or nullopt.
inline std::optional<LogLevel> CapturedLevel(std::string_view fragment) {
    for (const LogLine& line : PlatformLog::Captured())
        if (line.text.find(fragment) != std::string::npos) return line.level;
    return std::nullopt;
}

}  // namespace ag::test
