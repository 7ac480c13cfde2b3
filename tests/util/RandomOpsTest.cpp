/*
 * Checks the random helpers by feeding them chosen draws from 0 up to just below 1, so that each
 * result can be worked out by hand. A case scripts its draws first and then calls the helpers,
 * which take them in order from the shared random source. The last case uses a real seeded
 * generator instead, to check repeatability and rough proportions. The source is process-wide, so
 * it is reset after each test.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/Random.h"
#include "util/GameUtils.h"

namespace ag {
namespace {

// Installs a scripted sequence of uniform draws for one test.
class RandomOpsTest : public ::testing::Test {
protected:
    // Each call replaces the source, so draws left over from an earlier script are discarded.
    void Script(std::vector<double> draws) { RandomSource::Set(std::make_shared<ScriptedRandom>(std::move(draws))); }
    void TearDown() override { RandomSource::Reset(); }
};

constexpr double kAlmostOne = 0x1.fffffffffffffp-1;  // the largest draw below 1

// The result is min plus the draw times the span, cut toward zero: 5 to 10 at 0.5 gives 5 +
// trunc(2.5) = 7. The full 32-bit range has a span of 4294967295, which does not fit in 32 bits
// and so needs wider arithmetic.
TEST_F(RandomOpsTest, IntegerRangeTruncatesAndExcludesTheMaximum) {
    struct Case {
        std::int32_t min, max;
        double u;
        std::int32_t expected;
    };
    const Case cases[] = {
        {3, 3, 0.7, 3},
        {0, 1, kAlmostOne, 0},
        {0, 10, 0.0, 0},
        {0, 10, 0.99, 9},
        {5, 10, 0.5, 7},
        {-10, -5, kAlmostOne, -6},
        {10, 0, 0.55, 5},  // reversed bounds: 10 + trunc(-5.5)
        {INT32_MIN, INT32_MAX, kAlmostOne, INT32_MAX - 1},
    };
    for (const Case& c : cases) {
        Script({c.u});
        EXPECT_EQ(GameUtils::RandomRange(c.min, c.max), c.expected) << c.min << ".." << c.max << " u=" << c.u;
    }
}

TEST_F(RandomOpsTest, FloatRangeAndPercentChecks) {
    Script({0.25, kAlmostOne});
    EXPECT_FLOAT_EQ(GameUtils::RandomRange(2.0f, 4.0f), 2.5f);
    // The largest draw is closer to 1 than a float can show, so a plain narrowing would round up
    // to the excluded maximum.
    EXPECT_LT(GameUtils::RandomRange(0.0f, 1.0f), 1.0f);

    // Seven draws for the seven calls below, in order; adding or removing a call shifts all later
    // ones. The comparison includes equality, so a draw of 0.25 passes 25 percent and 0.2500001
    // does not.
    Script({0.25, 0.2500001, 0.0, 1e-9, kAlmostOne, 0.5, 0.5000001});
    EXPECT_TRUE(GameUtils::RandomBoolFromPercent(0.25f));
    EXPECT_FALSE(GameUtils::RandomBoolFromPercent(0.25f));
    EXPECT_TRUE(GameUtils::RandomBoolFromPercent(0.0f));  // only an exact zero draw
    EXPECT_FALSE(GameUtils::RandomBoolFromPercent(0.0f));
    EXPECT_TRUE(GameUtils::RandomBoolFromPercent(1.0f));
    EXPECT_TRUE(GameUtils::RandomBool());
    EXPECT_FALSE(GameUtils::RandomBool());
}

TEST_F(RandomOpsTest, WeightedPickWalksTheRunningSum) {
    struct Case {
        std::vector<std::int32_t> weights;
        double u;
        int expected;
    };
    // An entry wins when the draw times the total lies strictly below the running sum. For {1, 2,
    // 3} the sums are 1, 3 and 6: a draw of 0.5 gives 3, which is not below 3, so index 2 wins.
    // Zero weights are passed over even at a draw of 0; if all are zero the last index is
    // returned, and an empty list gives -1. The last case has a total beyond 32 bits.
    const Case cases[] = {
        {{0, 5, 0}, 0.0, 1},
        {{0, 5, 0}, kAlmostOne, 1},
        {{0, 0}, 0.3, 1},
        {{}, 0.3, -1},
        {{1, 2, 3}, 1.0 / 6.0 - 1e-9, 0},
        {{1, 2, 3}, 1.0 / 6.0, 1},
        {{1, 2, 3}, 0.5, 2},
        {{INT32_MAX, INT32_MAX}, 0.75, 1},
    };
    for (const Case& c : cases) {
        Script({c.u});
        EXPECT_EQ(GameUtils::RandomWeightedList(c.weights), c.expected) << "u=" << c.u;
    }
    struct FloatCase {
        std::vector<float> weights;
        double u;
        int expected;
    };
    const FloatCase floatCases[] = {
        {{0.0f, 0.5f, 0.0f}, kAlmostOne, 1},
        {{0.3f, 0.7f}, 0.29, 0},
        {{0.3f, 0.7f}, 0.31, 1},
        {{0.0f, 0.0f}, 0.5, 1},
        {{}, 0.5, -1},
    };
    for (const FloatCase& c : floatCases) {
        Script({c.u});
        EXPECT_EQ(GameUtils::RandomWeightedList(c.weights), c.expected) << "u=" << c.u;
    }
}

TEST_F(RandomOpsTest, RandomItemIsUniformOverTheList) {
    const std::vector<int> list{10, 20, 30};
    Script({0.0, 0.34, kAlmostOne});
    EXPECT_EQ(GameUtils::RandomItem(list), 10);
    EXPECT_EQ(GameUtils::RandomItem(list), 20);
    EXPECT_EQ(GameUtils::RandomItem(list), 30);
    // An empty list returns a default value, 0 for int, which the caller cannot tell from a real
    // item.
    EXPECT_EQ(GameUtils::RandomItem(std::vector<int>{}), 0);
    const std::array<const char*, 2> names{"a", "b"};
    Script({0.9});
    EXPECT_STREQ(GameUtils::RandomItem(names), "b");
}

TEST_F(RandomOpsTest, SeededPicksAreRepeatableAndCoverEveryIndex) {
    RandomSource::Seed(7);
    std::vector<int> first;
    std::array<int, 3> counts{};
    for (int i = 0; i < 3000; ++i) {
        first.push_back(GameUtils::RandomWeightedList(std::vector<std::int32_t>{1, 0, 2}));
        ++counts[first.back()];
    }
    EXPECT_EQ(counts[1], 0);
    // Weights 1 and 2 predict about 1000 and 2000 hits in 3000, so these bounds leave ample room
    // for chance.
    EXPECT_GT(counts[0], 800);
    EXPECT_GT(counts[2], 1700);
    RandomSource::Seed(7);
    for (int expected : first) ASSERT_EQ(GameUtils::RandomWeightedList(std::vector<std::int32_t>{1, 0, 2}), expected);
}

}  // namespace
}  // namespace ag
