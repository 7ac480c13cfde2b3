#include "platform/Log.h"

#include <cstdio>

namespace ag {
namespace {

struct LogState {
    std::FILE* file = nullptr;
    bool toStandardError = true;
    bool capturing = false;
    std::vector<LogLine> captured;
    ~LogState() {
        if (file) std::fclose(file);
    }
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
        default: return "";
    }
}

}  // namespace

void PlatformLog::Info(std::string_view text) { Write(LogLevel::Info, text); }
void PlatformLog::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void PlatformLog::Error(std::string_view text) { Write(LogLevel::Error, text); }

void PlatformLog::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    const char* prefix = Prefix(level);
    if (s.toStandardError) {
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
    }
    if (s.file) {
        std::fprintf(s.file, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
        std::fflush(s.file);
    }
    if (s.capturing) s.captured.push_back({level, std::string(text)});
}

bool PlatformLog::OpenFile(const std::string& path) {
    CloseFile();
    State().file = std::fopen(path.c_str(), "a");
    return State().file != nullptr;
}

void PlatformLog::CloseFile() {
    LogState& s = State();
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
}

void PlatformLog::SetStandardErrorEnabled(bool enabled) { State().toStandardError = enabled; }

void PlatformLog::StartCapture() {
    State().captured.clear();
    State().capturing = true;
}

void PlatformLog::StopCapture() { State().capturing = false; }

const std::vector<LogLine>& PlatformLog::Captured() { return State().captured; }

bool PlatformLog::CapturedContains(std::string_view fragment) {
    for (const LogLine& line : State().captured)
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace ag
