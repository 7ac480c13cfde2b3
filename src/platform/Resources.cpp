/*
 * Turns slash-separated resource names into files under one root folder and reads them whole.
 * ReadText and Exists both go through FilePath, which checks the name, asks Root for the folder
 * and then tests the disk. The root is looked up on first need and kept in a static guarded by a
 * mutex until SetRoot or ResetRoot changes it. ReadText reports a malformed name, an absent file
 * and a failed read alike, as an empty optional.
 */
#include "platform/Resources.h"

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <system_error>

namespace ag {

namespace fs = std::filesystem;

namespace {

std::mutex& RootMutex() {
    static std::mutex mutex;
    return mutex;
}

// Holds the folder in use, whether given to SetRoot or found by Root; empty means the next Root
// call must search. Access it only with RootMutex held.
std::optional<fs::path>& RootOverride() {
    static std::optional<fs::path> root;
    return root;
}

bool IsDirectory(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// For a program at /opt/game/bin/app this tries /opt/game/bin/resources, then /opt/game/resources,
// then a path relative to the working directory. A non-empty environment value wins without a
// check that the folder exists.
fs::path FindDefaultRoot() {
    if (const char* env = std::getenv("ASHGROVE_RESOURCES"); env != nullptr && *env != '\0') return fs::path(env);
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const fs::path dir = exe.parent_path();
        if (IsDirectory(dir / "resources")) return dir / "resources";
        if (IsDirectory(dir.parent_path() / "resources")) return dir.parent_path() / "resources";
    }
    return fs::path("resources");
}

}  // namespace

void Resources::SetRoot(fs::path root) {
    std::lock_guard lock(RootMutex());
    RootOverride() = std::move(root);
}

void Resources::ResetRoot() {
    std::lock_guard lock(RootMutex());
    RootOverride().reset();
}

fs::path Resources::Root() {
    std::lock_guard lock(RootMutex());
    // The result is kept, so a later change of the environment variable has no effect until
    // ResetRoot.
    if (!RootOverride()) RootOverride() = FindDefaultRoot();
    return *RootOverride();
}

bool Resources::IsSafeName(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) return false;
    }
    return true;
}

bool Resources::IsSafePath(std::string_view resourcePath) {
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = resourcePath.find('/', start);
        // "a//b" gives an empty middle segment and "a/" an empty last one, so both are refused, as
        // is a leading slash.
        const std::string_view segment = resourcePath.substr(start, slash == std::string_view::npos ? slash : slash - start);
        if (!IsSafeName(segment)) return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

std::optional<fs::path> Resources::FilePath(std::string_view resourcePath, std::string_view extension) {
    if (!IsSafePath(resourcePath)) return std::nullopt;
    fs::path file = Root() / fs::path(std::string(resourcePath) + std::string(extension));
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    return file;
}

bool Resources::Exists(std::string_view resourcePath, std::string_view extension) {
    return FilePath(resourcePath, extension).has_value();
}

std::optional<std::string> Resources::ReadText(std::string_view resourcePath, std::string_view extension) {
    const auto file = FilePath(resourcePath, extension);
    if (!file) return std::nullopt;
    // Read in one piece at its size: a stream copy goes a character at a
    // time, which costs the page tens of milliseconds for the design data.
    std::ifstream in(*file, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    std::string text(static_cast<std::size_t>(size), '\0');
    in.seekg(0);
    // An empty file skips the read and yields an empty string, which callers can tell from a
    // failure.
    if (size > 0 && !in.read(text.data(), size)) return std::nullopt;
    return text;
}

}  // namespace ag
