#pragma once
// Copies of the player document kept in the store beside it, and the checks
// and replacements that export, import and restore are built from.
//
// A backup lives under "userdata.backup.<time>" (the time in UTC,
// "2026-12-24T12:40:05Z", with ".2", ".3" .. when one second holds several);
// the index "userdata.backups" lists them oldest first with their size and
// total level. The rows are the backups: a row the index lost (a missing or
// damaged index) is listed from its own text, an entry without a row is
// dropped, and the next backup writes the index again. Every change (the copy, the index and the copies beyond the
// newest 20 removed) is made in one flush of the store, so a crash leaves
// either all of it or none of it, and never touches the document itself.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DateTime.h"
#include "platform/KeyValueStore.h"

namespace ag::SaveBackups {

inline constexpr const char* KeyPrefix = "userdata.backup.";
inline constexpr const char* IndexKey = "userdata.backups";
inline constexpr std::size_t KeptCount = 20;
// One backup every this many seconds of play.
inline constexpr double IntervalSeconds = 600.0;

struct BackupInfo {
    std::string time;    // the backup's name: its time in UTC (plus a counter)
    std::string reason;  // "periodic", "offline", "import", "restore"
    std::size_t size = 0;  // characters of the document text
    std::optional<int> totalLevel;  // the sum of the skill levels; empty when the text was unreadable
};

// The reason of a backup whose index entry was lost.
inline constexpr const char* FoundReason = "found";

// The backups, oldest first: every "userdata.backup.*" row. An index that
// does not describe them all is rebuilt from the rows (one log line, not
// repeated by the listings that meet the same index until the next backup).
std::vector<BackupInfo> List(IKeyValueStore& store);

// The document text of a backup, or nullopt when there is none of that name.
std::optional<std::string> Find(IKeyValueStore& store, std::string_view time);

// Keeps `text` as a new backup made at `now` and drops the oldest beyond
// the newest 20, in one flush (which also makes any pending change of the
// store permanent). Returns the backup's name. Throws KeyValueStoreError
// when the store fails; nothing of the backup is then kept.
std::string Keep(IKeyValueStore& store, const std::string& text, std::string_view reason, DateTime now);

// DocumentCheck::Check: nullopt when `text` is a document the save can
// keep, else one line naming why not. `totalLevel` receives the sum of its
// skill levels. Needs the design tables (the loader does).
std::optional<std::string> Check(std::string_view text, int* totalLevel = nullptr);

// The outcome of Replace: an error line, or the backup that holds the
// document replaced (empty when the store held none).
struct ReplaceResult {
    std::optional<std::string> error;
    std::string keptAs;
};

// Replaces the stored document with `text` when Check accepts it: the stored
// document (if any) becomes a backup with `reason`, and the new text is
// written, in one flush. Nothing changes when the text is refused or the
// store fails (the error names which).
ReplaceResult Replace(IKeyValueStore& store, const std::string& text, std::string_view reason, DateTime now);

// Keeps the live document (UserDataManager's) as a backup in its store at
// the game time; a failure is logged, never thrown. False when nothing was kept.
bool KeepLive(std::string_view reason);

// Keeps the stored document text (as the store holds it) as a backup; false
// when the store holds none or keeping it failed (logged).
bool KeepStored(std::string_view reason);

// The name of a backup made at `now`, without a counter.
std::string TimeName(DateTime now);

}  // namespace ag::SaveBackups
