// The stat sheet on its own: entries on demand, the hit-point move on a new
// maximum, the attack countdown restart, the change stream.
#include <gtest/gtest.h>

#include "stats/Status.h"

namespace ag {
namespace {

TEST(StatusTest, GetOfAStatNeverSetIsZeroAndCreatesNoEntry) {
    Status sheet;
    EXPECT_EQ(sheet.Get(StatusType::Block), 0.0f);
    EXPECT_FALSE(sheet.Has(StatusType::Block));
    EXPECT_TRUE(sheet.Entries().empty());
    sheet.GetReactive(StatusType::Block);
    EXPECT_TRUE(sheet.Has(StatusType::Block));
}

TEST(StatusTest, NewMaximumMovesHitPointsByTheChangeClampedToTheRange) {
    struct Case {
        float oldMax, hp, newMax, expectedHp;
    };
    const Case cases[] = {
        {100, 40, 150, 90},   // raised: same damage taken as before
        {150, 30, 100, 0},    // lowered below the damage taken: 0, never negative
        {100, 100, 100, 100}, // unchanged
        {0, 10, 100, 100},    // a fresh sheet (HP 10) gets the whole maximum, capped
        {100, 50, -5, 0},     // a negative maximum still gives 0, not an inverted range
        {0, 10, -5, 0},       // also when the move itself stays positive
        {-5, 0, -3, 0},       // and from one negative maximum to another
    };
    for (const Case& c : cases) {
        Status sheet;
        sheet.Set(StatusType::FinalMaxHp, c.oldMax);
        sheet.HP.SetValue(c.hp);
        sheet.Set(StatusType::FinalMaxHp, c.newMax);
        EXPECT_EQ(sheet.HP.Value(), c.expectedHp) << c.oldMax << " -> " << c.newMax << " with HP " << c.hp;
        EXPECT_EQ(sheet.Get(StatusType::FinalMaxHp), c.newMax);
    }
}

TEST(StatusTest, NewAttackDelayRestartsTheAttackCountdown) {
    Status sheet;
    sheet.AttackTime.SetValue(0.7f);
    sheet.Set(StatusType::FinalAtkDelay, 2.4f);
    EXPECT_EQ(sheet.AttackTime.Value(), 2.4f);
    // Other stats leave the countdown and hit points alone.
    sheet.AttackTime.SetValue(0.7f);
    sheet.Set(StatusType::AtkDelay, 3.0f);
    sheet.Set(StatusType::MaxHp, 50.0f);
    EXPECT_EQ(sheet.AttackTime.Value(), 0.7f);
    EXPECT_EQ(sheet.HP.Value(), 10.0f);
}

TEST(StatusTest, ObservableFiresAtSubscriptionAndOnChangesOnly) {
    Status sheet;
    int fired = 0;
    Subscription s = sheet.GetObservable(StatusType::Strength).Subscribe([&](const Unit&) { ++fired; });
    EXPECT_EQ(fired, 1);
    sheet.Set(StatusType::Strength, 3.0f);
    sheet.Set(StatusType::Strength, 3.0f);
    EXPECT_EQ(fired, 2);
    s.Dispose();
}

TEST(StatusTest, ResetValueZeroesEverythingAndDisposeEmptiesTheSheet) {
    Status sheet;
    sheet.Owner = "Golbin";
    sheet.Set(StatusType::Strength, 3.0f);
    sheet.Type.SetValue(2);
    sheet.ResetValue();
    EXPECT_EQ(sheet.HP.Value(), 0.0f);
    EXPECT_EQ(sheet.Type.Value(), 0);
    EXPECT_EQ(sheet.AttackTime.Value(), 0.0f);
    EXPECT_EQ(sheet.HPRegenerateTime.Value(), 0.0f);
    EXPECT_EQ(sheet.Get(StatusType::Strength), 0.0f);
    EXPECT_TRUE(sheet.Has(StatusType::Strength));

    bool completed = false;
    sheet.GetObservable(StatusType::Strength).Subscribe([](const Unit&) {}, [&] { completed = true; });
    sheet.Dispose();
    EXPECT_TRUE(completed);
    EXPECT_EQ(sheet.Owner, "");
    EXPECT_TRUE(sheet.Entries().empty());
}

}  // namespace
}  // namespace ag
