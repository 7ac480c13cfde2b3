/*
 * Keeps dated copies of the player document in the same key-value store, and swaps the stored
 * document for a given text. Keep and Replace both go through Stage, which lists the existing
 * copies, picks a free name, writes the copy, removes the surplus and rewrites the index, all
 * without flushing. The caller then flushes once, and on failure uses Undo to put the touched keys
 * back. Listing trusts the rows and takes from the index only their descriptions, so a damaged
 * index costs a reason text but no backup.
 */
#include "core/persistence/SaveBackups.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <map>
#include <tuple>
#include <exception>
#include <utility>

#include "core/persistence/DocumentCheck.h"
#include "core/persistence/DocumentLimits.h"
#include "core/persistence/SaveVersion.h"
#include "core/persistence/UserDataJson.h"
#include "core/persistence/UserDataManager.h"
#include "platform/Log.h"
#include "util/GameUtils.h"

namespace ag::SaveBackups {
namespace {

using Json = nlohmann::json;

// An unknown total level is written as null, which FromJson reads back as empty.
Json ToJson(const BackupInfo& info) {
    Json entry = {{"time", info.time}, {"reason", info.reason}, {"size", info.size}};
    entry["totalLevel"] = info.totalLevel ? Json(*info.totalLevel) : Json(nullptr);
    return entry;
}

// Time, reason and size are required, and a negative or fractional size rejects the entry. The
// total level is optional: null or a wrong kind only leaves it empty.
std::optional<BackupInfo> FromJson(const Json& entry) {
    if (!entry.is_object()) return std::nullopt;
    const auto time = entry.find("time");
    const auto reason = entry.find("reason");
    const auto size = entry.find("size");
    const auto level = entry.find("totalLevel");
    if (time == entry.end() || !time->is_string() || reason == entry.end() || !reason->is_string() ||
        size == entry.end() || !size->is_number_unsigned())
        return std::nullopt;
    BackupInfo info{time->get<std::string>(), reason->get<std::string>(), size->get<std::size_t>(), std::nullopt};
    if (level != entry.end() && level->is_number_integer()) info.totalLevel = level->get<int>();
    return info;
}

// The entries of the index that describe a backup whole, by name;
// `whole` is false when the index holds anything else (a missing index
// describes no backup, and any row is then one it lost).
std::map<std::string, BackupInfo> ReadIndex(IKeyValueStore& store, bool* whole) {
    std::map<std::string, BackupInfo> listed;
    const std::optional<std::string> text = store.Get(IndexKey);
    // Without exceptions a malformed text parses to a discarded value, which is not an array, so
    // it ends like any other damaged index: nothing listed and `whole` false.
    const Json index = text ? Json::parse(*text, nullptr, /*allow_exceptions=*/false) : Json();
    *whole = !text || index.is_array();
    if (!index.is_array()) return listed;
    for (const Json& entry : index) {
        std::optional<BackupInfo> info = FromJson(entry);
        if (!info) {
            *whole = false;
            continue;
        }
        const std::string name = info->time;
        // When two entries share a name, emplace keeps the first.
        listed.emplace(name, std::move(*info));
    }
    return listed;
}

// The index is written again only by the next backup, so every listing until
// then finds the same gap: it is told once per store and state of its index.
void WarnRebuiltOnce(IKeyValueStore& store, const std::string& line) {
    static std::string told;
    // The store's address, the raw index text and the message together form the state, so a change
    // in any of them lets the warning through again.
    const std::string state = std::to_string(reinterpret_cast<std::uintptr_t>(&store)) + "\n" +
                              store.Get(IndexKey).value_or("(none)") + "\n" + line;
    if (state == told) return;
    told = state;
    PlatformLog::Warning(line);
}

// Backups in the order they were made: by time, then by counter (".2"
// comes before ".10").
bool NameOrder(const std::string& a, const std::string& b) {
    auto split = [](const std::string& name) {
        const std::size_t dot = name.find('.');
        // A name without a dot counts as 1, so the plain time sorts before its ".2".
        long counter = 1;
        if (dot != std::string::npos) {
            const std::string rest = name.substr(dot + 1);
            // At most eight digits reach stol, so it cannot overflow. A suffix that is not a
            // number counts as 0 and sorts before the plain name.
            counter = !rest.empty() && rest.size() < 9 && std::all_of(rest.begin(), rest.end(), ::isdigit) ? std::stol(rest) : 0;
        }
        // The whole name comes last as a tie-breaker, so that ".2" and ".02", equal in time and
        // counter, still have a fixed order.
        return std::make_tuple(name.substr(0, dot), counter, name);
    };
    return split(a) < split(b);
}

// Puts every key touched by a failed change back to what it held before.
class Undo {
public:
    explicit Undo(IKeyValueStore& store) : store_(store) {}
    // Must run before the key is changed. An empty optional records that the key was absent, and
    // Restore then deletes it.
    void Remember(const std::string& key) { before_.emplace_back(key, store_.Get(key)); }
    void Restore() noexcept {
        // Newest first, so a key remembered twice ends with its earliest value. Each step has its
        // own try, so one failing key does not stop the others from being put back.
        for (auto it = before_.rbegin(); it != before_.rend(); ++it) {
            try {
                if (it->second) store_.Set(it->first, *it->second);
                else store_.Delete(it->first);
            } catch (const std::exception& e) {
                PlatformLog::Error(std::string("Backups: undoing a failed change failed: ") + e.what());
            }
        }
    }

private:
    IKeyValueStore& store_;
    std::vector<std::pair<std::string, std::optional<std::string>>> before_;
};

// Stages a backup of `text` (and the index) without flushing.
std::string Stage(IKeyValueStore& store, Undo& undo, const std::string& text, std::string_view reason, DateTime now) {
    std::vector<BackupInfo> backups = List(store);
    const std::string base = TimeName(now);
    std::string name = base;
    auto taken = [&](const std::string& candidate) {
        for (const BackupInfo& b : backups)
            if (b.time == candidate) return true;
        return store.HasKey(KeyPrefix + candidate);
    };
    // If the plain time is taken the names tried are ".2", ".3" and so on, until neither the list
    // nor the store has one.
    for (int n = 2; taken(name); ++n) name = base + "." + std::to_string(n);

    BackupInfo info{name, std::string(reason), text.size(), std::nullopt};
    int level = 0;
    // An empty result means the text passed, and only then is the level meaningful. A text that
    // fails is still staged, with its level left empty.
    if (!Check(text, &level)) info.totalLevel = level;
    // Appended last whatever its time, so the removal below, which takes from the front, cannot
    // drop the new copy even if the clock went back.
    backups.push_back(info);

    undo.Remember(KeyPrefix + name);
    store.Set(KeyPrefix + name, text);
    // A loop, because more than one row may be surplus: with 23 rows found, the new one makes 24
    // and the four oldest go.
    while (backups.size() > KeptCount) {
        undo.Remember(KeyPrefix + backups.front().time);
        store.Delete(KeyPrefix + backups.front().time);
        backups.erase(backups.begin());
    }
    Json index = Json::array();
    // Written from the surviving list, so rows the index had lost gain an entry and entries
    // without a row disappear.
    for (const BackupInfo& b : backups) index.push_back(ToJson(b));
    undo.Remember(IndexKey);
    store.Set(IndexKey, index.dump());
    return name;
}

}  // namespace

std::string TimeName(DateTime now) {
    const DateTime utc = now.Kind() == DateTimeKind::Utc ? now : now.ToUniversalTime();
    char text[32];
    // Fixed-width, zero-padded fields make text order equal time order, which NameOrder relies on.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", utc.Year(), utc.Month(), utc.Day(), utc.Hour(),
                  utc.Minute(), utc.Second());
    return text;
}

std::vector<BackupInfo> List(IKeyValueStore& store) {
    // The rows are the backups; the index only describes them.
    std::vector<BackupInfo> backups;
    bool indexWhole = true;
    std::map<std::string, BackupInfo> listed = ReadIndex(store, &indexWhole);
    // The index key is not among these rows: it has an "s" where the prefix has its final dot.
    const std::vector<std::string> rows = store.KeysWithPrefix(KeyPrefix);
    std::size_t found = 0;
    for (const std::string& key : rows) {
        const std::string name = key.substr(std::string_view(KeyPrefix).size());
        if (auto it = listed.find(name); it != listed.end()) {
            backups.push_back(std::move(it->second));
            // Matched entries are removed, so what is left in `listed` after the loop is the
            // entries without a row.
            listed.erase(it);
            continue;
        }
        // A row the index lost: described from its own text.
        const std::string text = store.Get(key).value_or(std::string());
        BackupInfo info{name, FoundReason, text.size(), std::nullopt};
        int level = 0;
        if (!Check(text, &level)) info.totalLevel = level;
        backups.push_back(std::move(info));
        ++found;
    }
    // Plain text order would put ".10" before ".2", and Stage needs the oldest at the front.
    std::sort(backups.begin(), backups.end(), [](const BackupInfo& a, const BackupInfo& b) { return NameOrder(a.time, b.time); });
    if (!indexWhole || found > 0 || !listed.empty())
        WarnRebuiltOnce(store, "Backups: the index \"" + std::string(IndexKey) + "\" is rebuilt from the rows: " +
                                   std::to_string(backups.size()) + " backups, " + std::to_string(found) +
                                   " of them not listed, " + std::to_string(listed.size()) + " listed without a row");
    return backups;
}

std::optional<std::string> Find(IKeyValueStore& store, std::string_view time) {
    // Only a name that List reports is looked up, and it must match exactly, counter included.
    for (const BackupInfo& b : List(store))
        if (b.time == time) return store.Get(KeyPrefix + b.time);
    return std::nullopt;
}

std::string Keep(IKeyValueStore& store, const std::string& text, std::string_view reason, DateTime now) {
    // A backup is restored by the same check as an import: one it would refuse is not kept.
    if (text.size() > MaxDocumentBytes)
        throw KeyValueStoreError("the document is " + std::to_string(text.size()) + " bytes long, more than the limit of " +
                                     std::to_string(MaxDocumentBytes) + " that a backup keeps",
                                 StoreFault::TooLarge);
    Undo undo(store);
    try {
        const std::string name = Stage(store, undo, text, reason, now);
        store.Flush();
        PlatformLog::Info("Backups: kept " + name + " (" + std::string(reason) + ", " + std::to_string(text.size()) +
                          " characters)");
        return name;
    } catch (...) {
        // Also reached when the flush itself throws; the staged changes are reversed before the
        // error goes on to the caller.
        undo.Restore();
        throw;
    }
}

std::optional<std::string> Check(std::string_view text, int* totalLevel) {
    const DocumentCheck::Result result = DocumentCheck::Check(text);
    // Written even when the text is refused, so callers must look at the returned error before
    // using the level.
    if (totalLevel) *totalLevel = result.summary.totalLevel;
    return result.error;
}

ReplaceResult Replace(IKeyValueStore& store, const std::string& given, std::string_view reason, DateTime now) {
    ReplaceResult result;
    // A text carries no version: every migration step runs (each leaves a
    // document already in its layout as it is).
    std::string text = given;
    try {
        text = SaveVersion::Migrate(given, 0);
    } catch (const std::exception&) {
        // Not JSON: the check names what is wrong.
    }
    // Checked after migration and before the first write, so a refused text leaves the store
    // untouched.
    if (std::optional<std::string> problem = Check(text)) {
        result.error = "not a player document: " + *problem;
        return result;
    }
    Undo undo(store);
    try {
        if (std::optional<std::string> current = store.Get(UserDataManager::StorageKey))
            result.keptAs = Stage(store, undo, *current, reason, now);
        undo.Remember(UserDataManager::StorageKey);
        undo.Remember(SaveVersion::Key);
        store.Set(UserDataManager::StorageKey, text);
        // The text has been through every migration step, so the version stored beside it must be
        // the current one and change in the same flush.
        store.Set(SaveVersion::Key, std::to_string(SaveVersion::Current));
        store.Flush();
    } catch (const std::exception& e) {
        undo.Restore();
        result.error = std::string("the store failed: ") + e.what();
        // The staged backup was undone as well, so its name must not be reported.
        result.keptAs.clear();
    }
    return result;
}

bool KeepLive(std::string_view reason) {
    UserDataContainer* data = UserDataManager::GetData();
    // With no live document there is nothing to keep, and this returns false without logging.
    if (!data) return false;
    try {
        Keep(*UserDataManager::Store(), UserDataJson::Write(*data), reason, GameUtils::GetGameTime());
        return true;
    } catch (const std::exception& e) {
        PlatformLog::Error(std::string("Backups: keeping the document failed: ") + e.what());
        return false;
    }
}

bool KeepStored(std::string_view reason) {
    try {
        // Holding the shared pointer keeps the store alive until the backup is finished.
        std::shared_ptr<IKeyValueStore> store = UserDataManager::Store();
        const std::optional<std::string> text = store->Get(UserDataManager::StorageKey);
        if (!text) return false;
        Keep(*store, *text, reason, GameUtils::GetGameTime());
        return true;
    } catch (const std::exception& e) {
        PlatformLog::Error(std::string("Backups: keeping the stored document failed: ") + e.what());
        return false;
    }
}

}  // namespace ag::SaveBackups
