#pragma once
// The player's statistics, counted from the game's own messages and kept
// under the store key "stats" beside the document (saved when it is: every
// 10 seconds of play and at the end). Counting changes no rule.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/Disposable.h"
#include "platform/KeyValueStore.h"

namespace ag {

struct StatisticsRecord {
    double secondsPlayed = 0;       // frame time while the game ran
    double secondsCaughtUp = 0;     // time away simulated on returns and starts
    std::map<std::string, int64_t> actions;       // skill name -> experience gains (one per action or hit)
    std::map<std::string, int64_t> itemsGained;   // item name -> count
    std::map<std::string, int64_t> monstersKilled;  // monster key -> count
    int64_t goldEarned = 0;
    int64_t goldSpent = 0;
    int64_t deaths = 0;
    int32_t highestLevel = 0;
    std::string highestSkill;       // the skill that reached it
    std::string highestReachedAt;   // when (local time text), empty before any level-up

    bool operator==(const StatisticsRecord&) const = default;

    // The record of `text`; an unreadable text or field falls back to zero with one log line.
    static StatisticsRecord FromText(const std::string& text);
    std::string ToText() const;
};

class GameStatistics {
public:
    static constexpr const char* StorageKey = "stats";
    static constexpr double SaveIntervalSeconds = 10.0;

    // Loads the record from `store` and starts counting (messages, frame
    // time, the save timer). Stop saves and stops.
    static void Start(std::shared_ptr<IKeyValueStore> store);
    static void Stop();
    static void Save();
    // The live record (empty while not started).
    static const StatisticsRecord& Current();

private:
    GameStatistics() = default;
    static GameStatistics& Instance();

    StatisticsRecord record_;
    std::shared_ptr<IKeyValueStore> store_;
    CompositeDisposable subscriptions_;
};

}  // namespace ag
