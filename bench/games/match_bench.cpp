/*
 * Drives a game through host messages and turns the cost of its frames into benchmark counters.
 * RunMatchBenchmark calls PlayOnce for each iteration, which builds its own runtime, launches the
 * game, posts the script once the game is ready and ticks until the end conditions hold or the
 * frames run out. What the game sends back collects in an event list, and the checks for ready,
 * start and end search that list by prefix. The MatchStats of the finished matches are then
 * pooled, so the percentiles and allocation figures cover the iterations together.
 */
#include "bench/games/match_bench.h"

#include <execinfo.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/testing/allocation_counter.h"
#include "bridge/game_catalog.h"
#include "engine/core/runtime.h"

namespace {

double Seconds(clockid_t clock) {
  timespec ts{};
  clock_gettime(clock, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// VESSA_BENCH_TRACE_ALLOCS=1 prints the stack of every steady-frame allocation to stderr (symbolize the
// "(+0x…)" offsets with addr2line -fCe bench_games), to find what still allocates.
const bool kTraceAllocations = std::getenv("VESSA_BENCH_TRACE_ALLOCS") != nullptr;

// Called for an allocation, so it avoids making its own: the line is formatted on the stack and
// both writes go straight to descriptor 2. backtrace_symbols would malloc its result; the _fd form
// does not.
void TraceAllocation(std::size_t size) {
  char line[64];
  const int n = std::snprintf(line, sizeof line, "steady-frame allocation of %zu bytes\n", size);
  if (n > 0) (void)!write(2, line, static_cast<size_t>(n));
  void* frames[24];
  backtrace_symbols_fd(frames, backtrace(frames, 24), 2);
}

struct MatchStats {
  std::vector<double> frameSeconds;  // every frame, on the monotonic clock
  double cpuSeconds = 0;             // the thread's, over the whole match
  double simulatedSeconds = 0;
  uint64_t steadyFrames = 0;
  uint64_t steadyAllocations = 0;
  uint64_t steadyAllocatingFrames = 0;
  bool finished = false;
};

MatchStats PlayOnce(const MatchScript& script) {
  MatchStats stats;
  engine::Runtime rt;
  rt.log.ClearSinks();
  std::vector<std::string> events;
  events.reserve(64);
  rt.host.SetSink([&](std::string_view text) { events.emplace_back(text); });
  InstallGames(rt, {script.game});
  rt.scenes.LoadScene(0);  // the launcher, as the host starts
  rt.RunFrames(2);

  auto sent = [&](std::string_view prefix) {
    return std::any_of(events.begin(), events.end(), [&](const std::string& e) { return e.starts_with(prefix); });
  };
  // The limit is in simulated time: with a step of 0.02 s, 600 s allows about 30,000 frames.
  // Reserving them up front keeps the frame list from regrowing inside the span whose CPU time is
  // measured.
  const int maxFrames = static_cast<int>(script.maxSeconds / rt.Step());
  stats.frameSeconds.reserve(static_cast<size_t>(maxFrames));
  bool commanded = false;
  double startedAt = -1;
  auto ready = [&] {
    if (script.game.playable) return sent("gameReady");
    return rt.scenes.GetActiveScene().Name() == script.game.sceneName;
  };
  rt.PostHostMessage("launch|" + script.game.id + "|debug");
  // The thread's CPU clock is a system call that costs as much as a light frame: it is read around the match,
  // and frames are timed on the monotonic clock, which is read without one.
  const double cpuBefore = Seconds(CLOCK_THREAD_CPUTIME_ID);
  for (int frame = 0; frame < maxFrames; ++frame) {
    if (!commanded && ready()) {
      commanded = true;
      for (const auto& c : script.commands) rt.PostHostMessage(c);
      engine::Scene& scene = rt.scenes.GetActiveScene();
      // Attaching comes before configuring, because a configure callback may look up the autoplay
      // object to tune it.
      script.game.attachAutoplay(scene, script.autoplay);
      if (script.configure) script.configure(scene);
      if (!script.game.playable) startedAt = stats.simulatedSeconds;
    }
    if (startedAt < 0 && sent("start")) startedAt = stats.simulatedSeconds;
    // With no prefixes all_of is true, so over alone decides; with neither given, the match would
    // finish right after its commands are posted, before another tick.
    if (commanded && std::all_of(script.awaitPrefixes.begin(), script.awaitPrefixes.end(), sent) &&
        (!script.over || script.over())) {
      stats.finished = true;
      break;
    }
    // A negative startedAt means not started yet. With a start at 2 s and a warm-up of 3 s, frames
    // count from 5 s of simulated time on.
    const bool steady = startedAt >= 0 && stats.simulatedSeconds - startedAt >= script.warmupSeconds;
    if (kTraceAllocations) SetAllocationObserver(steady ? TraceAllocation : nullptr);
    const uint64_t allocsBefore = AllocationCount();
    const double before = Seconds(CLOCK_MONOTONIC);
    rt.Tick();
    const double cost = Seconds(CLOCK_MONOTONIC) - before;
    if (kTraceAllocations) SetAllocationObserver(nullptr);
    const uint64_t allocs = AllocationCount() - allocsBefore;
    stats.frameSeconds.push_back(cost);
    stats.simulatedSeconds += rt.Step();
    if (steady) {
      ++stats.steadyFrames;
      stats.steadyAllocations += allocs;
      stats.steadyAllocatingFrames += allocs > 0 ? 1 : 0;
    }
  }
  SetAllocationObserver(nullptr);
  stats.cpuSeconds = Seconds(CLOCK_THREAD_CPUTIME_ID) - cpuBefore;
  return stats;
}

// Works on its own copy because nth_element reorders it, and rounds to the nearest rank: for 11
// values and p = 0.99, 0.99 * 10 + 0.5 = 10.4 gives index 10, the largest.
double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  const size_t k = std::min(values.size() - 1, static_cast<size_t>(p * static_cast<double>(values.size() - 1) + 0.5));
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(k), values.end());
  return values[k];
}

}  // namespace

void RunMatchBenchmark(benchmark::State& state, const MatchScript& script) {
  std::vector<double> frames;
  double cpu = 0, simulated = 0;
  uint64_t steadyFrames = 0, steadyAllocs = 0, allocatingFrames = 0;
  for (auto _ : state) {
    MatchStats s = PlayOnce(script);
    if (!s.finished) {
      state.SkipWithError("the match did not end in time");
      return;
    }
    state.SetIterationTime(s.cpuSeconds);
    frames.insert(frames.end(), s.frameSeconds.begin(), s.frameSeconds.end());
    cpu += s.cpuSeconds;
    simulated += s.simulatedSeconds;
    steadyFrames += s.steadyFrames;
    steadyAllocs += s.steadyAllocations;
    allocatingFrames += s.steadyAllocatingFrames;
  }
  state.counters["sim_s_per_cpu_s"] = cpu > 0 ? simulated / cpu : 0;
  state.counters["frame_p50_us"] = Percentile(frames, 0.5) * 1e6;
  state.counters["frame_p99_us"] = Percentile(frames, 0.99) * 1e6;
  state.counters["frames_per_match"] = static_cast<double>(frames.size()) / static_cast<double>(state.iterations());
  state.counters["steady_allocs_per_frame"] =
      steadyFrames ? static_cast<double>(steadyAllocs) / static_cast<double>(steadyFrames) : 0;
  state.counters["steady_allocating_frames_pct"] =
      steadyFrames ? 100.0 * static_cast<double>(allocatingFrames) / static_cast<double>(steadyFrames) : 0;
}

void WholeMatch(benchmark::internal::Benchmark* benchmark) {
  // Manual time makes the library use the value given to SetIterationTime.
  benchmark->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
}

BENCHMARK_MAIN();
