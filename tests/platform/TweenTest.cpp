/*
 * Checks tweens, which carry a value from a start to an end over time. Each scheduler tick
 * advances them and hands the new value to a setter, so the tests feed fixed time steps and
 * compare with results worked out by hand. The returned handle can be copied, and it can stop its
 * tween or tell whether it still runs. Tweens and scheduler are global, so the fixture clears both
 * before and after each test.
 */
#include "platform/Tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/FrameScheduler.h"

namespace ag {
namespace {

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        Tweens::KillAll();
        FrameScheduler::Instance().Reset();
    }
    void TearDown() override {
        Tweens::KillAll();
        FrameScheduler::Instance().Reset();
        GameObject::DestroyAll();
    }
    static void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i) FrameScheduler::Instance().Tick(dt);
    }
};

TEST_F(TweenTest, ValuesFollowTheEasedProgressFrameByFrame) {
    struct Case {
        Ease ease;
        float delay;
        std::vector<float> expected;  // value after each 0.25 s frame, 0 -> 8 over 1 s
    };
    // A quarter of the way, InQuad gives 0.25 * 0.25 * 8 = 0.5, OutQuad (1 - 0.75 * 0.75) * 8 =
    // 3.5 and InOutQuad 2 * 0.25 * 0.25 * 8 = 1. With a delay of 0.4 s the second frame ends at
    // 0.5 s, so 0.1 s counts and the value is 0.8.
    const std::vector<Case> cases = {
        {Ease::Linear, 0, {2, 4, 6, 8, 8}},
        {Ease::InQuad, 0, {0.5f, 2, 4.5f, 8}},
        {Ease::OutQuad, 0, {3.5f, 6, 7.5f, 8}},
        {Ease::InOutQuad, 0, {1, 4, 7, 8}},
        // Nothing is set during the delay; the frame that uses it up sets
        // the start value, and time past the delay counts toward progress.
        {Ease::Linear, 0.5f, {-1, 0, 2, 4, 6, 8}},
        {Ease::Linear, 0.4f, {-1, 0.8f, 2.8f, 4.8f, 6.8f, 8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        // -1 lies outside the range from 0 to 8, so it stays visible for as long as the setter has
        // not run.
        float value = -1;
        Tween t = Tweens::Float(0, 8, 1, [&](float v) { value = v; }).SetEase(c.ease).SetDelay(c.delay);
        for (float want : c.expected) {
            Frames(1, 0.25f);
            EXPECT_FLOAT_EQ(value, want);
        }
        EXPECT_FALSE(t.IsActive());
        Tweens::KillAll();
    }
}

TEST_F(TweenTest, EveryEaseStartsAtZeroAndLandsExactlyOnTheEndValue) {
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::OutBack}) {
        EXPECT_FLOAT_EQ(ApplyEase(e, 0), 0);
        EXPECT_FLOAT_EQ(ApplyEase(e, 1), 1);
        float value = 0;
        Tweens::Float(0.1f, 0.7f, 0.3f, [&](float v) { value = v; }).SetEase(e);
        // One second of frames is far more than the 0.3 s duration, so rounding in the summed
        // steps cannot leave the tween unfinished.
        Frames(10, 0.1f);
        EXPECT_EQ(value, 0.7f);  // exact, not an interpolation that rounds nearby
    }
    EXPECT_GT(ApplyEase(Ease::OutBack, 0.7f), 1.0f);  // overshoots before settling
}

TEST_F(TweenTest, CompletionRunsOnceAfterTheEndValue) {
    std::vector<float> seen;
    int completions = 0;
    float atCompletion = 0;
    Tween t = Tweens::Float(0, 1, 0.5f, [&](float v) { seen.push_back(v); }).OnComplete([&] {
        ++completions;
        // Reading the last value seen here proves that the setter gets the end value before the
        // completion callback runs.
        atCompletion = seen.back();
    });
    Frames(6, 0.25f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(atCompletion, 1.0f);
    // Two frames of 0.25 s fill the duration of 0.5 s; the other four frames must not call the
    // setter again.
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(Tweens::RunningCount(), 0);
    t.Kill(true);  // already ended: nothing more happens
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillStopsWithOrWithoutCompleting) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete);
        float value = 0;
        int completions = 0;
        Tween t = Tweens::Float(0, 4, 1, [&](float v) { value = v; }).OnComplete([&] { ++completions; });
        Tween copy = t;
        Frames(1, 0.25f);
        // One frame has brought the value to 1. A plain kill leaves it there, while a completing
        // kill sets 4 and runs the callback at once. The original handle must notice, though the
        // copy was used.
        copy.Kill(complete);
        EXPECT_FALSE(t.IsActive());
        EXPECT_EQ(value, complete ? 4.0f : 1.0f);
        EXPECT_EQ(completions, complete ? 1 : 0);
        Frames(4, 0.25f);
        EXPECT_EQ(value, complete ? 4.0f : 1.0f);
        EXPECT_EQ(completions, complete ? 1 : 0);
    }
}

TEST_F(TweenTest, ZeroDurationCompletesOnTheFirstFrameAfterItsDelay) {
    float value = 0;
    int completions = 0;
    Tweens::Float(0, 3, 0, [&](float v) { value = v; }).SetDelay(0.2f).OnComplete([&] { ++completions; });
    // Half of the delay is still left after this frame. The next one uses it up, and without a
    // duration the end value and the completion fall into that same frame.
    Frames(1, 0.1f);
    EXPECT_EQ(completions, 0);
    Frames(1, 0.1f);
    EXPECT_EQ(value, 3.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, TweensStartedOrKilledFromCallbacksAreSafe) {
    float second = 0;
    Tween victim = Tweens::Float(0, 1, 10, [](float) {});
    // In a single frame this tween kills another one from its setter and starts a new one from its
    // completion, so the list of tweens changes while it is being worked through.
    Tweens::Float(0, 1, 0.25f, [&](float) { victim.Kill(); }).OnComplete([&] {
        Tweens::Float(10, 20, 0.5f, [&](float v) { second = v; });
    });
    Frames(1, 0.25f);
    EXPECT_FALSE(victim.IsActive());
    EXPECT_EQ(second, 0.0f);  // the chained tween starts moving on the next frame
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(second, 15);
    Frames(1, 0.25f);
    EXPECT_EQ(second, 20.0f);

    // KillAll from inside a setter stops the rest of the frame's tweens too.
    int later = 0;
    // The setter removes its own tween while that is still being updated, and also the second one
    // before its turn comes.
    Tweens::Float(0, 1, 1, [](float) { Tweens::KillAll(); });
    Tweens::Float(0, 1, 1, [&](float) { ++later; });
    Frames(2, 0.25f);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(Tweens::RunningCount(), 0);
}

TEST_F(TweenTest, NextMoveInTellsWhenAWaitingTweenStartsMoving) {
    // Infinity means that no tween is waiting or moving.
    EXPECT_TRUE(std::isinf(Tweens::NextMoveIn()));
    Tweens::Float(0, 1, 0.5f, [](float) {}).SetDelay(2.0f);
    Tweens::Float(0, 1, 0.5f, [](float) {}).SetDelay(3.0f);
    Frames(1, 0.5f);
    EXPECT_DOUBLE_EQ(Tweens::NextMoveIn(), 1.5);  // the sooner of the two delays
    // 2.25 s have now passed. The first tween moves from 2.0 to 2.5 s, so the answer is zero
    // although the second waits until 3.0 s.
    Frames(7, 0.25f);
    EXPECT_EQ(Tweens::NextMoveIn(), 0.0);  // the first one moves
    Frames(8, 0.5f);
    EXPECT_TRUE(std::isinf(Tweens::NextMoveIn()));
}

TEST_F(TweenTest, SuspendedSchedulerHoldsTweensAndResetKeepsThemRunning) {
    float value = 0;
    Tweens::Float(0, 4, 1, [&](float v) { value = v; });
    FrameScheduler::Instance().SetSuspended(true);
    // Time ticked during the suspension is dropped, not saved up: the single frame after the reset
    // gives 1, where 0.75 s more would have given 4.
    Frames(3, 0.25f);
    EXPECT_EQ(value, 0.0f);
    FrameScheduler::Instance().Reset();  // also lifts the suspension
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(value, 1);
}

TEST_F(TweenTest, TransformTweensMoveTheObjectAndStopWhenItIsDestroyed) {
    GameObject* object = GameObject::CreateRoot("panel");
    object->localPosition = {2, 0, 0};
    Tweens::LocalPosition(*object, {4, 2, -2}, 1);
    Tween scale = Tweens::LocalScale(*object, {3, 3, 3}, 1);
    // Halfway, x goes from 2 to 3 on its way to 4, and the scale from its default of 1 to 2 on its
    // way to 3.
    Frames(1, 0.5f);
    EXPECT_EQ(object->localPosition, (Vector3{3, 1, -1}));
    EXPECT_EQ(object->localScale, (Vector3{2, 2, 2}));
    GameObject::Destroy(object);
    EXPECT_FALSE(scale.IsActive());
    EXPECT_EQ(Tweens::RunningCount(), 0);
    Frames(2, 0.5f);  // would write into the freed object if still running
}

TEST_F(TweenTest, VectorAndAlphaForms) {
    Vector2 size, pos;
    float alpha = -1;
    Tweens::Size({0, 0}, {10, 20}, 1, [&](Vector2 v) { size = v; });
    Tweens::Position({4, 4}, {0, 0}, 1, [&](Vector2 v) { pos = v; });
    Tweens::Alpha(-1, 2, 1, [&](float a) { alpha = a; });  // clamped to 0 -> 1
    Frames(1, 0.5f);
    EXPECT_EQ(size, (Vector2{5, 10}));
    EXPECT_EQ(pos, (Vector2{2, 2}));
    EXPECT_FLOAT_EQ(alpha, 0.5f);
    Frames(1, 0.5f);
    EXPECT_EQ(alpha, 1.0f);
}

TEST_F(TweenTest, AlphaFromLeavesFromTheValueAtItsStartNotAtItsCreation) {
    float alpha = 0;
    Tweens::Alpha(0, 1, 0.5f, [&](float a) { alpha = a; });
    // The getter is read when the delay has run out. A value taken now would be 0, and the
    // fade-out would run from 0 to 0.
    Tweens::AlphaFrom([&] { return alpha; }, 0, 0.5f, [&](float a) { alpha = a; }).SetDelay(1.0f);
    Frames(3, 0.25f);  // the fade-in has ended at 1; the fade-out still waits
    EXPECT_FLOAT_EQ(alpha, 1.0f);
    Frames(2, 0.25f);  // 0.25 s into the fade-out
    EXPECT_FLOAT_EQ(alpha, 0.5f);
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(alpha, 0.0f);
}

}  // namespace
}  // namespace ag

namespace ag {
namespace {

// Reduced motion: a new tween reaches its end on its first frame after its
// delay, and a tween started before keeps its pace.
TEST(TweenReducedMotion, NewTweensJumpToTheirEnd) {
    // This test does not use the fixture, so it clears the global tweens itself, here and at the
    // end.
    Tweens::KillAll();
    float before = 0, instant = 0, delayed = 0;
    Tweens::Float(0, 1, 1.0f, [&](float v) { before = v; });
    Tweens::SetInstant(true);
    Tweens::Float(0, 1, 1.0f, [&](float v) { instant = v; });
    Tweens::Float(0, 1, 1.0f, [&](float v) { delayed = v; }).SetDelay(0.5f);
    // Switched off before the first frame, yet the two tweens created in between still jump: the
    // setting counts at creation. Left on, it would also reach later tests.
    Tweens::SetInstant(false);
    FrameScheduler::Instance().Tick(0.25f);
    EXPECT_FLOAT_EQ(instant, 1.0f);
    EXPECT_FLOAT_EQ(before, 0.25f);
    EXPECT_FLOAT_EQ(delayed, 0.0f);
    // 0.25 + 0.3 = 0.55 s is past the delay of 0.5 s, so the waiting tween lands on its end in
    // this one frame.
    FrameScheduler::Instance().Tick(0.3f);
    EXPECT_FLOAT_EQ(delayed, 1.0f);
    Tweens::KillAll();
}

}  // namespace
}  // namespace ag
