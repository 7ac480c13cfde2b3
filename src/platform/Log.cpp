/*
 * Sends each log message to up to three places: standard error, the run's log file and an
 * in-memory list. The four level methods all go through Write, which first drops routine lines
 * while a quiet scope is alive and then tests each destination on its own. They share one
 * process-wide LogState, which also holds the open file and the settings. Opening a run file
 * closes the previous one and shifts the older files before a fresh one is created.
 */
#include "platform/Log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>

namespace ag {
namespace {

struct LogState {
    std::FILE* file = nullptr;
    bool toStandardError = true;
    LogLevel terminalLevel = LogLevel::Warning;
    bool capturing = false;
    // A count rather than a flag, so that when quiet scopes nest, the end of the inner one leaves
    // the outer one in force.
    int quiet = 0;
    std::vector<LogLine> captured;
    ~LogState() {
        if (file) std::fclose(file);
    }
};

LogState& State() {
    static LogState state;
    return state;
}

const char* TerminalPrefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
        default: return "";
    }
}

// Five characters, so the texts of all levels start in one column.
const char* FileLevel(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "DEBUG";
        case LogLevel::Info: return "INFO ";
        case LogLevel::Warning: return "WARN ";
        case LogLevel::Error: return "ERROR";
    }
    // Reached only by a value outside the enum; it is padded to five characters as well.
    return "?    ";
}

// "2026-12-24 12:00:00.123", local time of the machine.
std::string TimeStamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // The remainder is negative for a clock before 1970, and TimeStamp then adds 1000: -250
    // becomes .750.
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    // Starts at the terminator strftime wrote, so the fraction joins the 19 characters before it.
    std::snprintf(text + n, sizeof text - n, ".%03d", static_cast<int>(millis < 0 ? millis + 1000 : millis));
    return text;
}

// Every line of a text of several lines carries the frame, so the file can
// be read (and filtered) line by line.
void WriteFramed(std::FILE* file, LogLevel level, std::string_view text) {
    // Taken once, so all lines of one message carry the same time.
    const std::string frame = TimeStamp() + " " + FileLevel(level) + " ";
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        std::fprintf(file, "%s%.*s\n", frame.c_str(), static_cast<int>(line.size()), line.data());
        // Tested after the write, so an empty text still gives one framed line, and "a\n" gives
        // two, the second empty.
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    // Hands the message to the system at once, so it is not lost in the stdio buffer if the
    // process dies.
    std::fflush(file);
}

std::string RotatedName(const std::filesystem::path& path, int n) {
    if (n == 0) return path.string();
    std::filesystem::path p = path;
    // For "run.log" and 2 the new extension is "2.log", which gives "run.2.log".
    return p.replace_extension(std::to_string(n) + path.extension().string()).string();
}

}  // namespace

void PlatformLog::Debug(std::string_view text) { Write(LogLevel::Debug, text); }
void PlatformLog::Info(std::string_view text) { Write(LogLevel::Info, text); }
void PlatformLog::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void PlatformLog::Error(std::string_view text) { Write(LogLevel::Error, text); }

void PlatformLog::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    // Returns ahead of all three destinations, so quiet lines are not captured either.
    if (s.quiet > 0 && level <= LogLevel::Info) return;
    if (s.toStandardError && level != LogLevel::Debug && level >= s.terminalLevel) {
        std::fprintf(stderr, "%s%.*s\n", TerminalPrefix(level), static_cast<int>(text.size()), text.data());
    }
    if (s.file) WriteFramed(s.file, level, text);
    if (s.capturing) s.captured.push_back({level, std::string(text)});
}

bool PlatformLog::OpenRunFile(const std::string& path, int keep) {
    CloseFile();
    namespace fs = std::filesystem;
    const fs::path base(path);
    // Errors in moving files are ignored; the result depends only on whether the new file opens.
    std::error_code ec;
    // Oldest first, so no file is overwritten before it has moved on.
    if (keep >= 1) fs::remove(RotatedName(base, keep - 1), ec);
    // With keep 3, name.2.log has just been removed; name.1.log becomes name.2.log, then name.log
    // becomes name.1.log.
    for (int n = keep - 2; n >= 0; --n) {
        const std::string from = RotatedName(base, n);
        if (fs::exists(from, ec)) fs::rename(from, RotatedName(base, n + 1), ec);
    }
    State().file = std::fopen(path.c_str(), "w");
    return State().file != nullptr;
}

void PlatformLog::CloseFile() {
    LogState& s = State();
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
}

void PlatformLog::SetStandardErrorEnabled(bool enabled) { State().toStandardError = enabled; }

void PlatformLog::SetVerbose(bool verbose) { State().terminalLevel = verbose ? LogLevel::Info : LogLevel::Warning; }

void PlatformLog::StartCapture() {
    State().captured.clear();
    State().capturing = true;
}

// The captured lines stay readable until the next StartCapture clears them.
void PlatformLog::StopCapture() { State().capturing = false; }

const std::vector<LogLine>& PlatformLog::Captured() { return State().captured; }

bool PlatformLog::CapturedContains(std::string_view fragment) {
    // Each message is searched separately, so a fragment cannot match across two of them.
    for (const LogLine& line : State().captured)
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

QuietRoutineLines::QuietRoutineLines() { ++State().quiet; }
QuietRoutineLines::~QuietRoutineLines() { --State().quiet; }
bool QuietRoutineLines::Active() { return State().quiet > 0; }

}  // namespace ag
