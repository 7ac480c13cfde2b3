#pragma once
// The record of one offline simulation: what the absence earned and used up.
// Each skill's offline routine fills it while it changes the player document;
// the offline reward view shows it. It is not saved.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/Enums.h"

namespace ag {

// Item type -> count, kept in the order in which the types were first entered
// (the view lists them in that order).
class OfflineItemCounts {
public:
    using Entry = std::pair<ItemType, int32_t>;

    // Stores `count` for the type (replacing an earlier count, keeping its position).
    void Set(ItemType type, int32_t count);
    // The same with a 64-bit amount, narrowed to the 32-bit range (saturating).
    void Set(ItemType type, int64_t count);
    // Adds to the type's count (0 when absent), computed in 64 bits and saturated.
    void Add(ItemType type, int64_t count);
    // The type's count, 0 when absent.
    int32_t Get(ItemType type) const;
    bool Contains(ItemType type) const;

    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    Entry* FindEntry(ItemType type);
    const Entry* FindEntry(ItemType type) const;

    std::vector<Entry> entries_;
};

class DataOfflineReward {
public:
    // One experience grant.
    struct Skill {
        int32_t skillType = 0;
        int32_t exp = 0;
        int32_t prevLevel = 0;
        int32_t currentLevel = 0;
    };

    int32_t skillType = 0;
    float totalSec = 0;
    // The whole time away as measured, before the 18-hour limit cut it to
    // totalSec (0 when the catch-up was not measured from a time away).
    double awaySec = 0;
    std::vector<Skill> skillList;
    std::string monsterKey;
    int32_t monsterKillCount = 0;
    OfflineItemCounts rewardList;
    OfflineItemCounts consumeList;

    DataOfflineReward(int32_t skillType, float totalSec) : skillType(skillType), totalSec(totalSec) {}

    // Nothing was granted, killed, gained or used up.
    bool IsEmpty() const;
    // Some count is above zero: experience, kills, items gained or used up.
    // A short return can leave entries of zero (a cut not finished), which
    // are not empty but tell the player nothing.
    bool ChangedAnything() const;
};

}  // namespace ag
