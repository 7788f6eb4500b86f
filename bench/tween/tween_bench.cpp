// Cost of a frame with many running tweens, in ns per tween, and the heap allocations per frame once every tween has
// started (expected 0).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/testing/allocation_counter.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"

using namespace engine;

namespace {

constexpr int kTweens = 10000;

void Report(benchmark::State& state, int tweens, uint64_t allocs) {
  state.counters["ns_per_tween"] = benchmark::Counter(static_cast<double>(state.iterations()) * tweens,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(state.iterations());
}

// Endless yoyo moves, one per object: the common case of levitating pickups and bouncing icons.
void BM_TransformMoves(benchmark::State& state) {
  Runtime rt;
  rt.log.ClearSinks();
  for (int i = 0; i < kTweens; ++i) {
    auto& o = GameObject::Create("o");
    Tweens::LocalMove(o.transform, {0, 1, 0}, 1 + (i % 7) * 0.1f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
  }
  rt.RunFrames(2);
  const uint64_t before = AllocationCount();
  for (auto _ : state) rt.Tick();
  Report(state, kTweens, AllocationCount() - before);
}
BENCHMARK(BM_TransformMoves)->Unit(benchmark::kMicrosecond);

// Float value tweens through a getter and a setter.
void BM_ValueTweens(benchmark::State& state) {
  Runtime rt;
  rt.log.ClearSinks();
  std::vector<float> values(kTweens, 0.0f);
  for (int i = 0; i < kTweens; ++i) {
    float* v = &values[static_cast<size_t>(i)];
    Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.5f).SetLoops(-1, LoopType::Restart);
  }
  rt.RunFrames(2);
  const uint64_t before = AllocationCount();
  for (auto _ : state) rt.Tick();
  Report(state, kTweens, AllocationCount() - before);
  benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_ValueTweens)->Unit(benchmark::kMicrosecond);

// Sequences of two moves and a callback; counted per leg.
void BM_SequenceLegs(benchmark::State& state) {
  Runtime rt;
  rt.log.ClearSinks();
  int calls = 0;
  for (int i = 0; i < kTweens / 2; ++i) {
    auto& o = GameObject::Create("o");
    Tweens::NewSequence()
        .Append(Tweens::LocalMoveX(o.transform, 1, 0.4f))
        .AppendCallback([&calls] { ++calls; })
        .Append(Tweens::LocalMoveY(o.transform, 1, 0.4f))
        .SetLoops(-1);
  }
  rt.RunFrames(2);
  const uint64_t before = AllocationCount();
  for (auto _ : state) rt.Tick();
  Report(state, kTweens, AllocationCount() - before);
  benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_SequenceLegs)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
