#include "bench/games/match_bench.h"
#include "games/slicer/entry.h"

namespace {

// A whole challenge (target 50) played by the autoplay up to the end text after the last wave and the ghost's end.
// In this match the autoplay cuts a freeze item: five real seconds of slow motion with the physics at its
// slow-motion step.
void BM_SlicerChallengeMatch(benchmark::State& state) {
  RunMatchBenchmark(state, {
    .game = SlicerGameEntry(),
    .commands = {"challenge|bench|50"},
    .awaitPrefixes = {"end|", "ghostEnd"},
  });
}
BENCHMARK(BM_SlicerChallengeMatch)->Apply(WholeMatch);

}  // namespace
