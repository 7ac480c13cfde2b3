// Cost of the reactive primitives every frame leans on.
#include <benchmark/benchmark.h>

#include "core/ObscuredReactiveProperty.h"
#include "platform/FrameScheduler.h"
#include "platform/MessageBroker.h"

namespace {

// Each pass writes a number the property did not hold before (1, 2, 3 and on from 0), so no pass
// repeats a value.
void BM_SetValueWithSubscribers(benchmark::State& state) {
    ag::ObscuredIntReactiveProperty value(0);
    int64_t sum = 0;
    std::vector<ag::Subscription> subs;
    for (int i = 0; i < state.range(0); ++i) subs.push_back(value.Subscribe([&](const int& v) { sum += v; }));
    int n = 0;
    for (auto _ : state) value.SetValue(++n);
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_SetValueWithSubscribers)->Arg(1)->Arg(8)->Arg(64);

struct Ping {
    int n;
};

void BM_PublishMessage(benchmark::State& state) {
    ag::MessageBroker bus;
    int64_t sum = 0;
    auto s = bus.Receive<Ping>().Subscribe([&](const Ping& p) { sum += p.n; });
    for (auto _ : state) bus.Publish(Ping{1});
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_PublishMessage);

void BM_FrameTickWithTimers(benchmark::State& state) {
    // The scheduler is shared by the whole process, so it is reset before the loop, to drop timers
    // left by earlier benchmarks, and again afterwards.
    ag::FrameScheduler& frames = ag::FrameScheduler::Instance();
    frames.Reset();
    int fired = 0;
    std::vector<ag::Subscription> subs;
    // The periods run 1 s, 2 s, 3 s and so on. At 1/60 s a tick even the shortest comes due about
    // once in 60 ticks, so the time is mainly that of ticks with little to fire.
    for (int i = 0; i < state.range(0); ++i)
        subs.push_back(frames.Interval(1.0 + i).Subscribe([&](const int64_t&) { ++fired; }));
    for (auto _ : state) frames.Tick(1.0f / 60.0f);
    benchmark::DoNotOptimize(fired);
    for (auto& s : subs) s.Dispose();
    frames.Reset();
}
BENCHMARK(BM_FrameTickWithTimers)->Arg(4)->Arg(64);

}  // namespace
