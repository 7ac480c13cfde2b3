/*
 * Checks the seeded and the scripted random source, and how one of them is installed as the shared
 * source. The shared source is global, so a test that changes it ends with Reset to keep its
 * numbers out of later tests.
 */
#include "platform/Random.h"

#include <gtest/gtest.h>

namespace ag {
namespace {

TEST(RandomTest, SeededGeneratorRepeatsItsSequenceWithinUnitInterval) {
    RandomSource::Seed(42);
    std::vector<double> first;
    for (int i = 0; i < 1000; ++i) first.push_back(RandomSource::Shared().NextDouble());
    RandomSource::Seed(42);
    for (int i = 0; i < 1000; ++i) {
        const double u = RandomSource::Shared().NextDouble();
        // Exact comparison is intended: the same seed must give the same bits, not just close
        // values.
        ASSERT_EQ(u, first[i]);
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
    }
    RandomSource::Reset();
}

TEST(RandomTest, ScriptedSourceThrowsOrRepeatsWhenExhausted) {
    ScriptedRandom strict({0.25, 0.75});
    EXPECT_EQ(strict.NextDouble(), 0.25);
    EXPECT_EQ(strict.NextDouble(), 0.75);
    EXPECT_EQ(strict.Remaining(), 0u);
    EXPECT_THROW(strict.NextDouble(), std::out_of_range);

    // With RepeatLast the final value is handed out again instead of throwing, and DrawCount
    // includes the repeats: one scripted value, two draws.
    ScriptedRandom repeating({0.5}, ScriptedRandom::WhenExhausted::RepeatLast);
    EXPECT_EQ(repeating.NextDouble(), 0.5);
    EXPECT_EQ(repeating.NextDouble(), 0.5);
    EXPECT_EQ(repeating.DrawCount(), 2u);
}

TEST(RandomTest, SetInstallsTheSharedSource) {
    auto scripted = std::make_shared<ScriptedRandom>(std::vector<double>{0.125});
    RandomSource::Set(scripted);
    EXPECT_EQ(RandomSource::Shared().NextDouble(), 0.125);
    RandomSource::Reset();
    // Current is compared by pointer, which shows that Reset let go of the installed object.
    EXPECT_NE(RandomSource::Current(), scripted);
}

}  // namespace
}  // namespace ag
