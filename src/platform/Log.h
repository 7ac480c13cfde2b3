#pragma once
// The platform log. Every line goes to the log file once one is opened,
// framed with its time and level; the terminal (standard error) shows
// warnings and errors, or everything down to info when verbose. Debug lines
// (long texts such as a whole stored document) go to the file only. Tests
// capture lines in memory to assert on them.
#include <string>
#include <string_view>
#include <vector>

namespace ag {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class PlatformLog {
public:
    static void Debug(std::string_view text);
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Writes every later line to `path`, a new file for this run. The files
    // of earlier runs move one step down (`name.log` -> `name.1.log` -> ...
    // -> `name.<keep-1>.log`); the oldest beyond that is removed, so `keep`
    // runs are kept in all. Returns false when the file cannot be opened;
    // the terminal keeps working.
    static bool OpenRunFile(const std::string& path, int keep);
    static void CloseFile();

    // Standard error output can be silenced (tests do, to keep their output short).
    static void SetStandardErrorEnabled(bool enabled);
    // Verbose: the terminal shows info lines too, not only warnings and errors.
    static void SetVerbose(bool verbose);

    // In-memory capture for tests: lines written while capturing are kept.
    static void StartCapture();
    static void StopCapture();
    static const std::vector<LogLine>& Captured();
    static bool CapturedContains(std::string_view fragment);
};

// While one is alive, routine lines (debug and info) are dropped: a run of thousands of like
// steps (the catch-up of a long absence) logs one summary instead of a line per step.
// Warnings and errors still pass.
class QuietRoutineLines {
public:
    QuietRoutineLines();
    ~QuietRoutineLines();
    QuietRoutineLines(const QuietRoutineLines&) = delete;
    QuietRoutineLines& operator=(const QuietRoutineLines&) = delete;

    // Whether routine lines are dropped now, so that a caller can skip composing them.
    static bool Active();
};

}  // namespace ag
