/*
 * Tells whether an offline record holds entries or real changes, and keeps its item counts as a
 * list with one entry per type. New entries are made only in the 32-bit Set, which looks for the
 * type first; that keeps types unique and in order of first entry.
 */
#include "core/persistence/DataOfflineReward.h"

#include <algorithm>
#include <limits>

#include "util/IntegerMath.h"

namespace ag {

bool DataOfflineReward::IsEmpty() const {
    // A kill count without a monster key counts as no kills.
    const bool noKills = monsterKey.empty() || monsterKillCount == 0;
    return skillList.empty() && noKills && rewardList.empty() && consumeList.empty();
}

bool DataOfflineReward::ChangedAnything() const {
    const auto anyCount = [](const OfflineItemCounts& counts) {
        // Tests for non-zero, so a negative count is a change too, while experience and kills must
        // be positive.
        return std::any_of(counts.begin(), counts.end(), [](const OfflineItemCounts::Entry& e) { return e.second != 0; });
    };
    const bool anyExp = std::any_of(skillList.begin(), skillList.end(), [](const Skill& s) { return s.exp > 0; });
    const bool kills = !monsterKey.empty() && monsterKillCount > 0;
    return anyExp || kills || anyCount(rewardList) || anyCount(consumeList);
}

OfflineItemCounts::Entry* OfflineItemCounts::FindEntry(ItemType type) {
    for (auto& entry : entries_)
        if (entry.first == type) return &entry;
    return nullptr;
}

const OfflineItemCounts::Entry* OfflineItemCounts::FindEntry(ItemType type) const {
    for (const auto& entry : entries_)
        if (entry.first == type) return &entry;
    return nullptr;
}

void OfflineItemCounts::Set(ItemType type, int32_t count) {
    if (Entry* entry = FindEntry(type)) {
        entry->second = count;
        return;
    }
    entries_.emplace_back(type, count);
}

void OfflineItemCounts::Set(ItemType type, int64_t count) { Set(type, SaturateToInt32(count)); }

void OfflineItemCounts::Add(ItemType type, int64_t count) {
    int64_t sum = 0;
    // Overflow needs both operands to have the same sign, so the sign of `count` tells which limit
    // was passed. A smaller excess is cut below: 2000000000 + 500000000 fits 64 bits and is stored
    // as 2147483647.
    if (__builtin_add_overflow(static_cast<int64_t>(Get(type)), count, &sum))
        sum = count > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    Set(type, SaturateToInt32(sum));
}

int32_t OfflineItemCounts::Get(ItemType type) const {
    const Entry* entry = FindEntry(type);
    return entry ? entry->second : 0;
}

bool OfflineItemCounts::Contains(ItemType type) const { return FindEntry(type) != nullptr; }

}  // namespace ag
