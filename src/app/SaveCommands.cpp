/*
 * Runs the command line's save actions against the store of one data folder. Control enters at
 * RunSaveAction, which checks the paths, takes the folder's lock and only then touches the store.
 * Export and listing fall back to read-only access when the store cannot be opened for writing,
 * while import and restore need a writable store and meet in Replace. The helpers for files report
 * trouble as a line of text, which Refuse turns into the message and the exit code.
 */
#include "app/SaveCommands.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <variant>

#include "app/DataFolderLock.h"
#include "core/persistence/DocumentLimits.h"
#include "core/persistence/SaveBackups.h"
#include "core/persistence/UserDataManager.h"
#include "data/DataLoad.h"
#include "platform/Clock.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "util/GameUtils.h"

namespace ag {
namespace {

namespace fs = std::filesystem;

// Goes to the error stream, so an export to the standard output never has a message mixed into it.
// Returning the exit code lets a caller refuse in a single return statement.
int Refuse(const std::string& line) {
    std::fprintf(stderr, "ashgrove: %s\n", line.c_str());
    return 1;
}

// The text of a regular file no longer than a document may be; else the
// error line. A pipe, a device or a folder is refused before reading, so
// nothing blocks or fills the memory.
std::variant<std::string, std::string> ReadFile(const std::string& path) {
    using Result = std::variant<std::string, std::string>;
    // Both alternatives are std::string, so the type cannot select one: index 0 is the content and
    // index 1 the error line, and callers must test index().
    const auto error = [](std::string line) { return Result(std::in_place_index<1>, std::move(line)); };
    // Without O_NONBLOCK, opening a pipe that has no writer would wait here, before fstat could
    // refuse it. The later checks use the descriptor, so they describe the very file that is read
    // even if the path is changed meanwhile.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return error("cannot read " + path + ": " + std::strerror(errno));
    // Closes the descriptor on every return below. An error line is built before this destructor
    // runs, so close cannot disturb the errno it reports.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) return error("cannot read " + path + ": " + std::strerror(errno));
    if (!S_ISREG(info.st_mode)) return error(path + " is not a regular file");
    // Must come before the string is allocated, since the allocation takes its size from the file.
    if (static_cast<std::uintmax_t>(info.st_size) > MaxDocumentBytes)
        return error(path + " is " + std::to_string(info.st_size) + " bytes long, more than the limit of " +
                     std::to_string(MaxDocumentBytes));
    std::string text(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t done = 0;
    // A read may deliver less than asked, so it repeats until the size seen by fstat is reached.
    // If the file shrank meanwhile, read returns 0 and the resize below trims the rest: with 10
    // bytes expected and 6 delivered, the text ends up 6 long instead of carrying 4 zero bytes.
    // Bytes added after fstat are not read.
    while (done < text.size()) {
        const ssize_t n = ::read(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return error("cannot read " + path + ": " + std::strerror(errno));
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    text.resize(done);
    return Result(std::in_place_index<0>, std::move(text));
}

// Takes the error number as an argument because WriteAll also reports a case in which the system
// sets none.
std::string SystemError(const std::string& what, int error) { return what + ": " + std::strerror(error); }

// Writes all of `text` to `fd`; the error line, or empty.
std::string WriteAll(int fd, const std::string& text, const std::string& what) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A write of 0 bytes sets no errno, so EIO stands in for it. Treating it as a failure also
        // keeps the loop from spinning without progress.
        if (n <= 0) return SystemError("cannot write " + what, n < 0 ? errno : EIO);
        done += static_cast<std::size_t>(n);
    }
    return {};
}

// Writes through a temporary file made permanent and then renamed over the
// target, so a failed write never leaves a cut-off export. Every failed step
// (creating, writing, flushing, closing, renaming) is the error line;
// empty on success.
std::string WriteFile(const std::string& path, const std::string& text) {
    // Only a file is replaced, never a device, a pipe or a folder.
    struct stat info {};
    // A path that does not exist passes, because stat then fails; the export creates it.
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return path + " is not a regular file";
    // Lies beside the target, so the rename stays within one folder and replaces the target in one
    // step. Leftovers of an earlier run are emptied by O_TRUNC.
    const std::string partial = path + ".partial";
    const int fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return SystemError("cannot create " + partial, errno);
    std::string error = WriteAll(fd, text, partial);
    // The flush must precede the rename; otherwise a crash could leave the target's name on
    // content that never reached the disk.
    if (error.empty() && ::fsync(fd) != 0) error = SystemError("cannot flush " + partial, errno);
    // Closes even after an earlier failure, so the descriptor is not leaked, but keeps the first
    // error as the one reported.
    if (::close(fd) != 0 && error.empty()) error = SystemError("cannot close " + partial, errno);
    if (error.empty() && std::rename(partial.c_str(), path.c_str()) != 0)
        error = SystemError("cannot rename " + partial + " to " + path, errno);
    if (!error.empty()) ::unlink(partial.c_str());
    return error;
}

// The files of the store itself, which an export must never replace.
bool IsStoreFile(const std::string& target, const std::string& dataDir) {
    std::error_code ec;
    // Resolves links and dots in the part of the path that exists and keeps the rest, so a file
    // not yet there can be compared too. With the data folder "saves", the target
    // "saves/../saves/prefs.sqlite3-wal" is recognized even while no such file exists.
    const fs::path wanted = fs::weakly_canonical(fs::absolute(target, ec), ec);
    for (const char* name : {"prefs.sqlite3", "prefs.sqlite3-wal", "prefs.sqlite3-shm", "prefs.sqlite3.lock"}) {
        std::error_code ec2;
        const fs::path file = fs::weakly_canonical(fs::absolute(fs::path(dataDir) / name, ec2), ec2);
        if (!ec && !ec2 && wanted == file) return true;
        // Catches a second name for the same file, such as a hard link, which the comparison of
        // paths cannot see.
        if (fs::exists(target, ec2) && fs::exists(fs::path(dataDir) / name, ec2) &&
            fs::equivalent(target, fs::path(dataDir) / name, ec2))
            return true;
    }
    return false;
}

// An empty optional means there is no document and is refused before any file is touched. For "-"
// the document alone is printed, with no closing message, so the output can be piped onward.
int Export(const std::optional<std::string>& text, const std::string& file) {
    if (!text) return Refuse("--export-save: the store holds no player document");
    if (file == "-") {
        const bool written = std::fwrite(text->data(), 1, text->size(), stdout) == text->size();
        // Output is buffered, so a full disk or a closed pipe may show only at the flush; fwrite's
        // count alone would not prove success.
        if (!written || std::fflush(stdout) != 0 || std::ferror(stdout))
            return Refuse(SystemError("--export-save: cannot write to the standard output", errno ? errno : EIO));
        return 0;
    }
    if (const std::string error = WriteFile(file, *text); !error.empty()) return Refuse("--export-save: " + error);
    std::printf("exported the player document (%zu characters) to %s\n", text->size(), file.c_str());
    if (std::fflush(stdout) != 0) return 1;
    return 0;
}

// The stored document of `storePath`; a store that can only be read is read
// as it is.
std::optional<std::string> StoredDocument(const std::string& storePath) {
    // Only the read-only fault leads to the second way of reading. Any other fault is rethrown to
    // RunSaveAction, so a damaged store is not mistaken for a write-protected one.
    try {
        SqliteKeyValueStore store(storePath);
        return store.Get(UserDataManager::StorageKey);
    } catch (const KeyValueStoreError& e) {
        if (e.Fault() != StoreFault::ReadOnly) throw;
        return SqliteKeyValueStore::ReadOnlyGet(storePath, UserDataManager::StorageKey);
    }
}

// Shared by import and restore: `reason` is handed to SaveBackups with the new text, and `what`
// names the option at the start of both the refusal and the success line.
int Replace(IKeyValueStore& store, const std::string& text, const char* reason, const std::string& what) {
    const SaveBackups::ReplaceResult result = SaveBackups::Replace(store, text, reason, GameUtils::GetGameTime());
    if (result.error) return Refuse(what + ": " + *result.error + "; nothing was changed");
    std::printf("%s: the player document was replaced (%zu characters)", what.c_str(), text.size());
    // Empty when no backup was made of an earlier document, so the line then names none.
    if (!result.keptAs.empty()) std::printf("; the one before is kept as backup %s", result.keptAs.c_str());
    std::printf("\n");
    return 0;
}

// Works on the interface, so the same table serves the real store and the copy in memory that
// ListBackups fills.
int List(IKeyValueStore& store) {
    const std::vector<SaveBackups::BackupInfo> backups = SaveBackups::List(store);
    if (backups.empty()) {
        std::printf("no backups\n");
        return 0;
    }
    std::printf("%-24s %10s %11s  %s\n", "time", "size", "total level", "made");
    // A backup without a known total level shows "?". The temporary string behind c_str() lives
    // until the whole printf call has ended.
    for (const SaveBackups::BackupInfo& b : backups)
        std::printf("%-24s %10zu %11s  %s\n", b.time.c_str(), b.size,
                    b.totalLevel ? std::to_string(*b.totalLevel).c_str() : "?", b.reason.c_str());
    return 0;
}

// The backups of the store at `storePath`; a store that can only be read is
// listed from a copy of its backup rows.
int ListBackups(const std::string& storePath) {
    try {
        SqliteKeyValueStore store(storePath);
        return List(store);
    } catch (const KeyValueStoreError& e) {
        if (e.Fault() != StoreFault::ReadOnly) throw;
    }
    // Reached only after the read-only fault. List needs a store object, so the backup rows and
    // their index are gathered into one in memory; nothing is written to the file.
    MemoryKeyValueStore copy;
    for (const auto& [key, value] : SqliteKeyValueStore::ReadOnlyRows(storePath, SaveBackups::KeyPrefix))
        copy.Set(key, value);
    if (std::optional<std::string> index = SqliteKeyValueStore::ReadOnlyGet(storePath, SaveBackups::IndexKey))
        copy.Set(SaveBackups::IndexKey, *index);
    return List(copy);
}

}  // namespace

// The order of the steps matters: the checks that create nothing come first, then the folder, the
// lock, the design tables and last the store.
int RunSaveAction(const CommandLine& options) {
    const std::string storePath = options.dataDir + "/prefs.sqlite3";
    // Reading actions never create a folder or a store.
    const bool reads = options.exportSave || options.listBackups;
    std::error_code ec;
    if (reads && !fs::exists(storePath, ec))
        return Refuse("the data folder " + options.dataDir + " holds no store, so no player document; nothing was created");
    // Tested before the lock and the store are opened, since the rename in WriteFile would
    // otherwise put the export in place of a database file.
    if (options.exportSave && *options.exportSave != "-" && IsStoreFile(*options.exportSave, options.dataDir))
        return Refuse("--export-save: " + *options.exportSave + " is a file of the store itself; choose another file");
    // An import may start a new data folder; an existing one is no error here.
    if (!reads) fs::create_directories(options.dataDir, ec);
    if (ec || !fs::is_directory(options.dataDir)) return Refuse("cannot create the data folder " + options.dataDir);
    // A running game owns its folder: it would overwrite what an action changed.
    DataFolderLock lock;
    std::string lockFailure;
    // Taken for export and listing as well. The lock object is declared outside the try block, so
    // it outlives each store opened below.
    switch (lock.Acquire(options.dataDir + "/prefs.sqlite3.lock", &lockFailure)) {
        case DataFolderLock::Result::Acquired:
            break;
        case DataFolderLock::Result::HeldElsewhere:
            return Refuse("the data folder " + options.dataDir + " is in use by a running game; close it first");
        case DataFolderLock::Result::Failed:
            return Refuse(lockFailure);
    }
    PlatformLog::SetVerbose(options.verbose);
    Clock::Now();
    // Reading a document needs the design tables its records refer to.
    if (options.importSave || options.restoreBackup)
        if (std::optional<std::string> problem = DataLoad::InitFromResources()) return Refuse(*problem);
    try {
        // Export and listing return before the store is opened for writing below, which would
        // throw on a read-only store and bypass their fallback.
        if (options.exportSave) return Export(StoredDocument(storePath), *options.exportSave);
        if (options.listBackups) return ListBackups(storePath);
        SqliteKeyValueStore store(storePath);
        if (options.importSave) {
            const auto text = ReadFile(*options.importSave);
            if (text.index() == 1) return Refuse("--import-save: " + std::get<1>(text) + "; nothing was changed");
            return Replace(store, std::get<0>(text), "import", "--import-save " + *options.importSave);
        }
        if (options.restoreBackup) {
            // Find hands back a copy of the backup's text, which then takes the same path as an
            // imported file.
            const std::optional<std::string> text = SaveBackups::Find(store, *options.restoreBackup);
            if (!text)
                return Refuse("--restore-backup: no backup named " + *options.restoreBackup +
                              " (--list-backups shows them); nothing was changed");
            return Replace(store, *text, "restore", "--restore-backup " + *options.restoreBackup);
        }
    } catch (const std::exception& e) {
        return Refuse(std::string("the store cannot be used: ") + e.what());
    }
    // Reached only when the options name none of the four actions.
    return 0;
}

}  // namespace ag
