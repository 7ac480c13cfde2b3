/*
 * Carries out one action on the player document and turns its outcome into a process exit status.
 * RunSaveAction prepares the folder, takes its lock, loads the design tables when a document is to
 * be replaced, and only then opens the store and passes it to the chosen action. Import and
 * restore differ just in where the text comes from; both end in Replace. Refusals leave through
 * Refuse, while results go to stdout.
 */
#include "app/SaveCommands.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "app/DataFolderLock.h"
#include "core/persistence/SaveBackups.h"
#include "core/persistence/UserDataManager.h"
#include "data/DataLoad.h"
#include "platform/Clock.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "util/GameUtils.h"

namespace ag {
namespace {

// Returning the status lets a caller print and leave in one statement. The line goes to stderr, so
// it never mixes with a document exported to stdout.
int Refuse(const std::string& line) {
    std::fprintf(stderr, "ashgrove: %s\n", line.c_str());
    return 1;
}

// Returns nullopt for a file that cannot be opened. An empty file gives an empty string instead:
// copying no characters marks `text` as failed, not `in`.
std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

// Writes through a temporary file renamed over the target, so a failed
// write never leaves a cut-off export.
bool WriteFile(const std::string& path, const std::string& text) {
    // The temporary name lies beside the target (save.json gives save.json.partial), so the rename
    // stays within one folder.
    const std::string partial = path + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Buffered bytes are pushed out before the check below; otherwise a full disk might show
        // only when the stream is destroyed, where the error is lost.
        out.flush();
        if (!out) {
            out.close();
            std::error_code ec;
            std::filesystem::remove(partial, ec);
            return false;
        }
    }
    // The block above has ended, so the stream is closed before its file is renamed.
    std::error_code ec;
    std::filesystem::rename(partial, path, ec);
    if (ec) std::filesystem::remove(partial, ec);
    return !ec;
}

int Export(IKeyValueStore& store, const std::string& file) {
    const std::optional<std::string> text = store.Get(UserDataManager::StorageKey);
    if (!text) return Refuse("--export-save: the store holds no player document");
    if (file == "-") {
        // No summary is printed on this path, since stdout carries the document itself and an
        // extra line would become part of it.
        std::fwrite(text->data(), 1, text->size(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (!WriteFile(file, *text)) return Refuse("--export-save: cannot write " + file);
    std::printf("exported the player document (%zu characters) to %s\n", text->size(), file.c_str());
    return 0;
}

// `reason` is handed on to SaveBackups, while `what` only opens the printed line. An empty keptAs
// means there is no backup name to report.
int Replace(IKeyValueStore& store, const std::string& text, const char* reason, const std::string& what) {
    const SaveBackups::ReplaceResult result = SaveBackups::Replace(store, text, reason, GameUtils::GetGameTime());
    if (result.error) return Refuse(what + ": " + *result.error + "; nothing was changed");
    std::printf("%s: the player document was replaced (%zu characters)", what.c_str(), text.size());
    if (!result.keptAs.empty()) std::printf("; the one before is kept as backup %s", result.keptAs.c_str());
    std::printf("\n");
    return 0;
}

// Having no backups is a normal answer with status 0, not a refusal.
int List(IKeyValueStore& store) {
    const std::vector<SaveBackups::BackupInfo> backups = SaveBackups::List(store);
    if (backups.empty()) {
        std::printf("no backups\n");
        return 0;
    }
    std::printf("%-24s %10s %11s  %s\n", "time", "size", "total level", "made");
    // The string from to_string lives until the printf statement ends, so its pointer stays valid
    // for the call. A backup without a known level shows "?".
    for (const SaveBackups::BackupInfo& b : backups)
        std::printf("%-24s %10zu %11s  %s\n", b.time.c_str(), b.size,
                    b.totalLevel ? std::to_string(*b.totalLevel).c_str() : "?", b.reason.c_str());
    return 0;
}

}  // namespace

int RunSaveAction(const CommandLine& options) {
    std::error_code ec;
    std::filesystem::create_directories(options.dataDir, ec);
    if (ec || !std::filesystem::is_directory(options.dataDir))
        return Refuse("cannot create the data folder " + options.dataDir);
    // A running game owns its folder: it would overwrite what an action changed.
    DataFolderLock lock;
    std::string lockFailure;
    // The lock is declared outside the try block and the store inside it, so the store is
    // destroyed first and is never open without the lock object.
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
    // Opening the store and working on it can both throw; either ends as a refusal with status 1.
    try {
        SqliteKeyValueStore store(options.dataDir + "/prefs.sqlite3");
        // The first option set wins, in the order export, list, import, restore.
        if (options.exportSave) return Export(store, *options.exportSave);
        if (options.listBackups) return List(store);
        if (options.importSave) {
            const std::optional<std::string> text = ReadFile(*options.importSave);
            if (!text) return Refuse("--import-save: cannot read " + *options.importSave + "; nothing was changed");
            return Replace(store, *text, "import", "--import-save " + *options.importSave);
        }
        if (options.restoreBackup) {
            const std::optional<std::string> text = SaveBackups::Find(store, *options.restoreBackup);
            if (!text)
                return Refuse("--restore-backup: no backup named " + *options.restoreBackup +
                              " (--list-backups shows them); nothing was changed");
            return Replace(store, *text, "restore", "--restore-backup " + *options.restoreBackup);
        }
    } catch (const std::exception& e) {
        return Refuse(std::string("the store cannot be used: ") + e.what());
    }
    // Reached only when none of the four actions was named, which counts as success.
    return 0;
}

}  // namespace ag
