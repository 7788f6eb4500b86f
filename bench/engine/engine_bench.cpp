// Per-frame cost of the engine's own work: updating components and resuming waiting routines, in ns per item,
// and the heap allocations per frame once the frame is in steady state.
#include <benchmark/benchmark.h>

#include "engine/testing/allocation_counter.h"
#include "engine/core/runtime.h"

using namespace engine;

namespace {

// Each update only adds the frame's delta to a float, so the measured time is mostly the engine's
// cost of reaching the component.
class Spinner : public Behaviour {
 public:
  float angle = 0;
  void Update() override { angle += Rt().time.DeltaTime(); }
};

// Two endless routines add to one shared count: Loop resumes every frame, Timed after each quarter
// second of waiting. Neither returns, so the number of waiting routines stays the same while
// frames are timed.
class Sleeper : public Behaviour {
 public:
  int wakes = 0;
  Routine Loop() {
    for (;;) {
      co_await NextFrame();
      ++wakes;
    }
  }
  Routine Timed() {
    for (;;) {
      co_await WaitForSeconds(0.25f);
      ++wakes;
    }
  }
};

// A rate counter divides its value by the measured time and kInvert flips it, giving seconds per
// item: 100 frames of 10,000 items in 0.01 s come to 0.01 / 1,000,000 = 1e-8, printed as 10n.
void Report(benchmark::State& state, int items, uint64_t allocs) {
  state.counters["ns_per_item"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * items, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(state.iterations());
}

void BM_UpdatingComponents(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Runtime rt;
  rt.log.ClearSinks();
  for (int i = 0; i < n; ++i) GameObject::Create("s").AddComponent<Spinner>();
  rt.RunFrames(3);  // starts done, lists settled
  uint64_t before = AllocationCount();
  for (auto _ : state) rt.Tick();
  Report(state, n, AllocationCount() - before);
}
BENCHMARK(BM_UpdatingComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_WaitingRoutines(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Runtime rt;
  rt.log.ClearSinks();
  auto& holder = GameObject::Create("h").AddComponent<Sleeper>();
  // Odd indexes get the per-frame routine and even ones the timed one, so of 10,000 only 5,000 are
  // due every frame, while ns_per_item still divides by all 10,000.
  for (int i = 0; i < n; ++i) holder.StartCoroutine(i % 2 ? holder.Loop() : holder.Timed());
  rt.RunFrames(3);
  uint64_t before = AllocationCount();
  for (auto _ : state) rt.Tick();
  Report(state, n, AllocationCount() - before);
  benchmark::DoNotOptimize(holder.wakes);
}
BENCHMARK(BM_WaitingRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
