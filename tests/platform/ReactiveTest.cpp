/*
 * Exercises the event layer: properties, collections and message types push values to subscribers,
 * and operators such as ThrottleFirst and Take filter them on the way. Properties and the broker
 * deliver synchronously inside the call that changes or publishes something, while timers and
 * merged change notices wait for FrameScheduler::Tick. The scheduler is a singleton, so tests that
 * use it call Reset first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/ObscuredReactiveProperty.h"
#include "ui/StreamExtensions.h"
#include "platform/FrameScheduler.h"
#include "platform/MessageBroker.h"
#include "platform/ReactiveCollection.h"
#include "platform/ReactiveDictionary.h"
#include "platform/ReactiveProperty.h"

namespace ag {
namespace {

TEST(ReactiveValue, EqualValuesAreSkippedAndForceNotifyResends) {
    ObscuredIntReactiveProperty value(5);
    std::vector<int> seen;
    // Subscribing delivers the current value at once, which is the leading 5 in the result.
    // SetValue(5) is then skipped as equal, and the second 7 arrives through the forced notice.
    Subscription s = value.Subscribe([&](const int& v) { seen.push_back(v); });
    value.SetValue(5);
    value.SetValue(7);
    value.SetValueAndForceNotify(7);
    EXPECT_EQ(seen, (std::vector<int>{5, 7, 7}));
}

TEST(ReactiveValue, NaNAlwaysNotifies) {
    ObscuredFloatReactiveProperty value(NAN);
    int calls = 0;
    Subscription s = value.Subscribe([&](const float&) { ++calls; });
    // NaN compares unequal to itself, so the equality filter lets both writes through. Together
    // with the call on subscription that makes 3.
    value.SetValue(NAN);
    value.SetValue(NAN);
    EXPECT_EQ(calls, 3);
}

TEST(ReactiveValue, WalkSurvivesSelfDisposalAndReachesLateSubscribers) {
    ObscuredIntReactiveProperty value(0);
    std::vector<std::string> order;
    // Both handles are declared ahead of the callback because it disposes one and assigns the
    // other while it runs.
    Subscription first, late;
    first = value.Subscribe([&](const int& v) {
        order.push_back("first " + std::to_string(v));
        if (v == 1) {
            first.Dispose();
            // Subscribing during the walk gives "late 1" twice: once at once as the current value,
            // and once more when the walk reaches the new entry at the end of the list, after
            // "second 1".
            late = value.Subscribe([&](const int& w) { order.push_back("late " + std::to_string(w)); });
        }
    });
    Subscription second = value.Subscribe([&](const int& v) { order.push_back("second " + std::to_string(v)); });
    value.SetValue(1);
    value.SetValue(2);
    EXPECT_EQ(order, (std::vector<std::string>{"first 0", "second 0", "first 1", "late 1", "second 1", "late 1",
                                               "second 2", "late 2"}));
}

TEST(ReactiveValue, DisposingTheNextSubscriberDuringAWalkSkipsIt) {
    ReactiveProperty<int> value(0);
    std::vector<int> calls;
    Subscription b;
    Subscription a = value.Subscribe([&](const int& v) {
        calls.push_back(1);
        // The walk is at the first of three entries here. The second must be passed over although
        // it was still subscribed when the walk began, and the third must still be reached.
        if (v == 1) b.Dispose();
    });
    b = value.Subscribe([&](const int&) { calls.push_back(2); });
    Subscription c = value.Subscribe([&](const int&) { calls.push_back(3); });
    // Drops the calls made while subscribing, so that just the walk for value 1 is compared.
    calls.clear();
    value.SetValue(1);
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

TEST(ReactiveValue, DisposeCompletesSubscribersAndLaterWritesAreSilent) {
    // The value lies beyond the 32-bit range, so narrowing anywhere in the 64-bit property would
    // change it.
    ObscuredLongReactiveProperty value(10'000'000'000);
    int completed = 0, values = 0;
    Subscription s = value.Subscribe([&](const int64_t&) { ++values; }, [&] { ++completed; });
    value.Dispose();
    value.Dispose();
    value.SetValue(3);
    // A subscriber that comes after disposal gets no value, just its completion. That gives the
    // second completion, while the repeated Dispose adds none. The write of 3 is stored, but
    // nobody is told.
    Subscription late = value.Subscribe([&](const int64_t&) { ++values; }, [&] { ++completed; });
    s.Dispose();
    EXPECT_EQ(values, 1);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(value.Value(), 3);
}

TEST(ReactiveValue, SubscriptionOutlivingItsValueIsHarmless) {
    Subscription s;
    {
        ReactiveProperty<std::string> value("a");
        // The handle outlives the property, so both later Dispose calls must cope with a source
        // that is already gone.
        s = value.Subscribe([](const std::string&) {});
    }
    s.Dispose();
    s.Dispose();
}

TEST(ReactiveValue, ToStringIsTheShortestDecimalText) {
    EXPECT_EQ(ObscuredIntReactiveProperty(-7).ToString(), "-7");
    EXPECT_EQ(ObscuredLongReactiveProperty(10'000'000'000).ToString(), "10000000000");
    // Text has to be made from the float itself: widened to double, 0.1f would print as
    // 0.10000000149011612.
    EXPECT_EQ(ObscuredFloatReactiveProperty(0.1f).ToString(), "0.1");
    EXPECT_EQ(ObscuredFloatReactiveProperty(5.0f).ToString(), "5");
    EXPECT_EQ(ObscuredFloatReactiveProperty(-2.75f).ToString(), "-2.75");
    EXPECT_EQ(ObscuredDoubleReactiveProperty(0.1).ToString(), "0.1");
}

TEST(ReactiveDictionary, NotifiesInInsertionOrderAndKeepsOrderAfterRemoval) {
    ReactiveDictionary<std::string, int> d;
    std::vector<std::string> log;
    CompositeDisposable bag;
    d.ObserveAdd().Subscribe([&](const auto& e) { log.push_back("add " + e.Key); }).AddTo(bag);
    d.ObserveRemove().Subscribe([&](const auto& e) { log.push_back("remove " + e.Key); }).AddTo(bag);
    d.ObserveReplace()
        .Subscribe([&](const auto& e) {
            log.push_back("replace " + e.Key + " " + std::to_string(e.OldValue) + "->" + std::to_string(e.NewValue));
        })
        .AddTo(bag);
    d.ObserveCountChanged().Subscribe([&](const int& n) { log.push_back("count " + std::to_string(n)); }).AddTo(bag);
    d.ObserveReset().Subscribe([&](const Unit&) { log.push_back("reset"); }).AddTo(bag);

    d.Add("b", 1);
    d.Add("a", 2);
    // Adding an existing key returns false, keeps the old value and sends nothing; the later
    // "replace a 2->4" confirms that 9 was not stored.
    EXPECT_FALSE(d.Add("a", 9));
    // Set on a new key reports an add and a count, while Set on an existing key reports a
    // replacement without a count, since the size stays the same.
    d.Set("c", 3);
    d.Set("a", 4);
    d.Remove("b");
    EXPECT_EQ(d.Keys(), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(*d.Find("a"), 4);
    // Clear sends one reset followed by count 0, with no separate remove notice for "a" and "c".
    d.Clear();
    EXPECT_EQ(log, (std::vector<std::string>{"add b", "count 1", "add a", "count 2", "add c", "count 3",
                                             "replace a 2->4", "remove b", "count 2", "reset", "count 0"}));
}

TEST(StreamExtensions, TenChangesInOneFrameGiveOneNotice) {
    FrameScheduler::Instance().Reset();
    ReactiveCollection<int> c;
    int notices = 0;
    // Passing false asks for no notice about the present content. Changes are gathered and told at
    // the next Tick, and a frame without changes tells nothing.
    Subscription s = StreamExtensions::ObserveChange(c, false).Subscribe([&](ReactiveCollection<int>* const&) { ++notices; });
    for (int i = 0; i < 10; ++i) c.Add(i);
    EXPECT_EQ(notices, 0);
    FrameScheduler::Instance().Tick(0.016f);
    EXPECT_EQ(notices, 1);
    FrameScheduler::Instance().Tick(0.016f);
    EXPECT_EQ(notices, 1);
    c.RemoveAt(0);
    FrameScheduler::Instance().Tick(0.016f);
    EXPECT_EQ(notices, 2);
    s.Dispose();
}

TEST(StreamExtensions, NotifyCurrentTellsOnceAtTheEndOfTheFirstFrame) {
    FrameScheduler::Instance().Reset();
    ReactiveDictionary<int, int> d;
    int notices = 0;
    // The notice for the current content and the one for the Add fall into the same frame and
    // merge into one.
    Subscription s = StreamExtensions::ObserveChange(d, true).Subscribe([&](const Unit&) { ++notices; });
    d.Add(1, 1);
    FrameScheduler::Instance().Tick(0.016f);
    FrameScheduler::Instance().Tick(0.016f);
    EXPECT_EQ(notices, 1);
    s.Dispose();
}

struct Outer {
    int n;
};
struct Inner {
    int n;
};

TEST(MessageBroker, NestedPublishIsDeliveredBeforeTheOuterReturns) {
    MessageBroker bus;
    std::vector<std::string> order;
    CompositeDisposable bag;
    bus.Receive<Outer>()
        .Subscribe([&](const Outer& m) {
            order.push_back("outer1 " + std::to_string(m.n));
            // Publish returns after its subscribers have run, so "inner 2" lands between the two
            // outer subscribers instead of after them.
            bus.Publish(Inner{m.n + 1});
        })
        .AddTo(bag);
    bus.Receive<Outer>().Subscribe([&](const Outer&) { order.push_back("outer2"); }).AddTo(bag);
    bus.Receive<Inner>().Subscribe([&](const Inner& m) { order.push_back("inner " + std::to_string(m.n)); }).AddTo(bag);
    bus.Publish(Outer{1});
    EXPECT_EQ(order, (std::vector<std::string>{"outer1 1", "inner 2", "outer2"}));
}

TEST(MessageBroker, MessageWithoutSubscribersIsDropped) {
    MessageBroker bus;
    bus.Publish(Outer{1});
    int got = 0;
    Subscription s = bus.Receive<Outer>().Subscribe([&](const Outer&) { ++got; });
    // Messages are not kept for later: subscribing to a message type replays nothing, unlike
    // subscribing to a property.
    EXPECT_EQ(got, 0);
}

TEST(FrameScheduler, TimersRunOnFrameTimeAndStopWhileSuspended) {
    FrameScheduler& f = FrameScheduler::Instance();
    f.Reset();
    std::vector<int64_t> ticks;
    int once = 0;
    // The interval counts from 0 and first fires after a full second. Ticks 0 and 1 come within
    // the first 2.5 s, the suspended 2.5 s count for nothing, and the last half second reaches 3.0
    // s and tick 2.
    Subscription interval = f.Interval(1.0).Subscribe([&](const int64_t& n) { ticks.push_back(n); });
    Subscription timer = f.Timer(0.5).Subscribe([&](const int64_t&) { ++once; });
    for (int i = 0; i < 10; ++i) f.Tick(0.25f);  // 2.5 s
    f.SetSuspended(true);
    for (int i = 0; i < 10; ++i) f.Tick(0.25f);
    f.SetSuspended(false);
    f.Tick(0.5f);  // 3.0 s of running time
    EXPECT_EQ(ticks, (std::vector<int64_t>{0, 1, 2}));
    EXPECT_EQ(once, 1);
    interval.Dispose();
    f.Tick(5.0f);
    EXPECT_EQ(ticks.size(), 3u);
}

TEST(Observable, ThrottleFirstDropsValuesInTheQuietPeriod) {
    FrameScheduler& f = FrameScheduler::Instance();
    f.Reset();
    Subject<int> clicks;
    std::vector<int> passed;
    // Value 1 passes and opens a period of 1 s, in which 2 and 3 are dropped for good. After two
    // ticks of 0.5 s the period is over and 4 passes.
    Subscription s = clicks.AsObservable().ThrottleFirst(1.0).Subscribe([&](const int& v) { passed.push_back(v); });
    clicks.OnNext(1);
    clicks.OnNext(2);
    f.Tick(0.5f);
    clicks.OnNext(3);
    f.Tick(0.5f);
    clicks.OnNext(4);
    EXPECT_EQ(passed, (std::vector<int>{1, 4}));
}

TEST(Observable, TakeEndsTheUpstreamSubscription) {
    ReactiveProperty<int> value(1);
    std::vector<int> seen;
    int completed = 0;
    // The current value delivered on subscription counts toward the two, so writing 2 completes
    // the stream and 3 no longer arrives.
    Subscription s = value.AsObservable().Take(2).Subscribe([&](const int& v) { seen.push_back(v); }, [&] { ++completed; });
    value.SetValue(2);
    value.SetValue(3);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace ag
