// The offline record: when it counts as empty, and its item lists.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "core/persistence/DataOfflineReward.h"

namespace ag {
namespace {

// Empty: no entry at all. Changed anything: some count above zero (an entry of
// zero, as a return shorter than one action leaves, is not empty but changed nothing).
TEST(DataOfflineRewardTest, EmptyUnlessSomethingWasEnteredAndChangedOnlyByACountAboveZero) {
    struct Case {
        const char* name;
        void (*fill)(DataOfflineReward&);
        bool empty;
        bool changed;
    };
    const Case cases[] = {
        {"fresh", [](DataOfflineReward&) {}, true, false},
        {"monster key without kills", [](DataOfflineReward& r) { r.monsterKey = "Golbin"; }, true, false},
        {"kills without a key", [](DataOfflineReward& r) { r.monsterKillCount = 3; }, true, false},
        {"kills", [](DataOfflineReward& r) { r.monsterKey = "Golbin"; r.monsterKillCount = 1; }, false, true},
        {"experience entry of 0", [](DataOfflineReward& r) { r.skillList.push_back({9, 0, 1, 1}); }, false, false},
        {"experience", [](DataOfflineReward& r) { r.skillList.push_back({9, 5, 1, 1}); }, false, true},
        {"gained 0", [](DataOfflineReward& r) { r.rewardList.Set(ItemType::NormalLogs, 0); }, false, false},
        {"gained 1", [](DataOfflineReward& r) { r.rewardList.Set(ItemType::NormalLogs, 1); }, false, true},
        {"used 0", [](DataOfflineReward& r) { r.consumeList.Set(ItemType::NormalLogs, 0); }, false, false},
        {"used 2", [](DataOfflineReward& r) { r.consumeList.Set(ItemType::NormalLogs, 2); }, false, true},
    };
    for (const Case& c : cases) {
        DataOfflineReward record(9, 10.0f);
        c.fill(record);
        EXPECT_EQ(record.IsEmpty(), c.empty) << c.name;
        EXPECT_EQ(record.ChangedAnything(), c.changed) << c.name;
    }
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
