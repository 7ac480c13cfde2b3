// The figures of a skill screen's header.
#include <gtest/gtest.h>

#include <optional>

#include "ui/widgets/SkillGoal.h"

namespace ag {
namespace {

TEST(SkillGoal, FiguresFromTheLevelAndThePerActionRate) {
    const struct {
        int32_t cur, span;
        std::optional<ActionRate> rate;
        double fraction;
        int64_t needed;
        std::optional<double> perHour, toNext;
    } cases[] = {
        // 9 XP every 3 s: 10,800 XP/h; 80 needed takes 9 whole cuts.
        {0, 80, ActionRate{3.0f, 9.0f}, 0.0, 80, 10'800.0, 27.0},
        {72, 80, ActionRate{3.0f, 9.0f}, 0.9, 8, 10'800.0, 3.0},
        {71, 80, ActionRate{3.0f, 9.0f}, 71.0 / 80.0, 9, 10'800.0, 3.0},
        {70, 80, ActionRate{3.0f, 9.0f}, 70.0 / 80.0, 10, 10'800.0, 6.0},
        // No task, or a rate that cannot run: no pace.
        {40, 80, std::nullopt, 0.5, 40, std::nullopt, std::nullopt},
        {40, 80, ActionRate{0.0f, 9.0f}, 0.5, 40, std::nullopt, std::nullopt},
        {40, 80, ActionRate{3.0f, 0.0f}, 0.5, 40, std::nullopt, std::nullopt},
        // A value past the span counts as done.
        {90, 80, ActionRate{3.0f, 9.0f}, 1.0, 0, 10'800.0, 0.0},
    };
    for (const auto& c : cases) {
        const GoalFigures f = GoalFigures::Compute(c.cur, c.span, c.rate);
        EXPECT_DOUBLE_EQ(f.fraction, c.fraction) << c.cur;
        EXPECT_EQ(f.expNeeded, c.needed) << c.cur;
        EXPECT_EQ(f.expPerHour.has_value(), c.perHour.has_value()) << c.cur;
        if (f.expPerHour && c.perHour) {
            EXPECT_DOUBLE_EQ(*f.expPerHour, *c.perHour);
        }
        EXPECT_EQ(f.secondsToNext.has_value(), c.toNext.has_value()) << c.cur;
        if (f.secondsToNext && c.toNext) {
            EXPECT_DOUBLE_EQ(*f.secondsToNext, *c.toNext) << c.cur;
        }
        EXPECT_FALSE(f.atTop);
    }
    const GoalFigures top = GoalFigures::Compute(0, 0, ActionRate{3.0f, 9.0f});
    EXPECT_TRUE(top.atTop);
    EXPECT_EQ(top.expNeeded, 0);
    EXPECT_FALSE(top.expPerHour);
}

}  // namespace
}  // namespace ag
