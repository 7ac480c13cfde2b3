// The offline record: when it counts as empty, and its item lists.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "core/persistence/DataOfflineReward.h"

namespace ag {
namespace {

TEST(DataOfflineRewardTest, EmptyUnlessSomethingWasGrantedKilledGainedOrUsed) {
    DataOfflineReward fresh(9, 100.0f);
    EXPECT_TRUE(fresh.IsEmpty());

    // A monster key without kills (or kills without a key) is still empty.
    DataOfflineReward keyOnly(1, 10.0f);
    keyOnly.monsterKey = "Golbin";
    EXPECT_TRUE(keyOnly.IsEmpty());
    DataOfflineReward killsOnly(1, 10.0f);
    killsOnly.monsterKillCount = 3;
    EXPECT_TRUE(killsOnly.IsEmpty());

    DataOfflineReward kills(1, 10.0f);
    kills.monsterKey = "Golbin";
    kills.monsterKillCount = 1;
    EXPECT_FALSE(kills.IsEmpty());

    DataOfflineReward skill(9, 10.0f);
    skill.skillList.push_back({9, 0, 1, 1});  // an entry counts even with 0 experience
    EXPECT_FALSE(skill.IsEmpty());

    DataOfflineReward gained(9, 10.0f);
    gained.rewardList.Set(ItemType::NormalLogs, 0);
    EXPECT_FALSE(gained.IsEmpty());

    DataOfflineReward used(12, 10.0f);
    used.consumeList.Set(ItemType::NormalLogs, 2);
    EXPECT_FALSE(used.IsEmpty());
}

TEST(DataOfflineRewardTest, ItemListsKeepFirstEntryOrderAndSaturate) {
    OfflineItemCounts list;
    list.Set(ItemType::NormalLogs, 5);
    list.Set(ItemType::Gold, 7);
    list.Set(ItemType::NormalLogs, 9);  // replaced in place
    list.Add(ItemType::Gold, 3);
    list.Add(ItemType::RawShrimp, 2);
    std::vector<OfflineItemCounts::Entry> entries(list.begin(), list.end());
    EXPECT_EQ(entries, (std::vector<OfflineItemCounts::Entry>{
                           {ItemType::NormalLogs, 9}, {ItemType::Gold, 10}, {ItemType::RawShrimp, 2}}));

    // 64-bit amounts are narrowed to the 32-bit range without wrapping.
    constexpr int32_t max = std::numeric_limits<int32_t>::max();
    list.Set(ItemType::Gold, int64_t{5'000'000'000});
    EXPECT_EQ(list.Get(ItemType::Gold), max);
    list.Add(ItemType::Gold, 1);
    EXPECT_EQ(list.Get(ItemType::Gold), max);
    list.Add(ItemType::Gold, std::numeric_limits<int64_t>::max());
    EXPECT_EQ(list.Get(ItemType::Gold), max);
    list.Add(ItemType::RawShrimp, std::numeric_limits<int64_t>::min());
    EXPECT_EQ(list.Get(ItemType::RawShrimp), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(list.Get(ItemType::Shrimp), 0);
    EXPECT_FALSE(list.Contains(ItemType::Shrimp));
}

}  // namespace
}  // namespace ag
