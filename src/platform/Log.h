#pragma once
// The platform log: every line goes to standard error and, once a file is
// opened, to that file. Tests capture lines in memory to assert on them.
#include <string>
#include <string_view>
#include <vector>

namespace ag {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class PlatformLog {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Appends every later line to `path` (created when missing). Returns false
    // when the file cannot be opened; standard error keeps working.
    static bool OpenFile(const std::string& path);
    static void CloseFile();

    // Standard error output can be silenced (tests do, to keep their output short).
    static void SetStandardErrorEnabled(bool enabled);

    // In-memory capture for tests: lines written while capturing are kept.
    static void StartCapture();
    static void StopCapture();
    static const std::vector<LogLine>& Captured();
    static bool CapturedContains(std::string_view fragment);
};

}  // namespace ag
