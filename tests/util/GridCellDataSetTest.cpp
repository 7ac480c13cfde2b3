#include "util/GridCellDataSet.h"

#include <gtest/gtest.h>

#include <string>

namespace ag {
namespace {

TEST(GridCellDataSetTest, ItemsFillRowsInOrder) {
    GridCellDataSet<std::string> set(2);
    for (const char* plot : {"a", "b", "c"}) set.SetLastOrAdd(plot, 1);
    ASSERT_EQ(set.Count(), 2);
    EXPECT_EQ(set[0].Count(), 2);
    EXPECT_EQ(set[0][1], "b");
    EXPECT_EQ(set[1].Count(), 1);
    EXPECT_EQ(set[1][0], "c");
    EXPECT_EQ(set[1].FindIndex([](const auto& cell) { return cell == "c"; }), 0);
    EXPECT_EQ(set[1].FindIndex([](const auto& cell) { return cell == "z"; }), -1);
    set.Clear();
    EXPECT_EQ(set.Count(), 0);
}

TEST(GridCellDataSetTest, ItemTooLargeForTheRestPadsTheRow) {
    GridCellDataSet<int> set(2);
    set.SetLastOrAdd(1, 1);
    set.SetLastOrAdd(2, 2);
    ASSERT_EQ(set.Count(), 2);
    EXPECT_EQ(set[0].Count(), 2);
    EXPECT_FALSE(set[0][1].has_value());
    EXPECT_FLOAT_EQ(set[0].CurrentSize, 2.0f);
    EXPECT_EQ(set[1][0], 2);
    EXPECT_FLOAT_EQ(set[1].CurrentSize, 2.0f);
    // The second row holds one cell of size 2: not full by count, but full by
    // size, so the next item pads it and starts a third row.
    set.SetLastOrAdd(3, 1);
    ASSERT_EQ(set.Count(), 3);
    EXPECT_FALSE(set[1][1].has_value());
    EXPECT_EQ(set[2][0], 3);
}

}  // namespace
}  // namespace ag
