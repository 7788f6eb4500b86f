#include "bench/games/match_bench.h"
#include "engine/core/runtime.h"
#include "games/swimmer/entry.h"
#include "games/swimmer/autoplay.h"

namespace {

// A challenge with target 10: the ghost crashes on its eleventh pipe, the player stops after 20.
void BM_SwimmerChallengeMatch(benchmark::State& state) {
  RunMatchBenchmark(state, {
    .game = SwimmerGameEntry(),
    .commands = {"challenge|bench|10"},
    .configure = [](engine::Scene&) {
      if (auto* autoplay = engine::FindObjectOfType<SwimmerAutoplay>()) autoplay->stopAfterPipes = 20;
    },
    .awaitPrefixes = {"end|", "ghostEnd"},
  });
}
BENCHMARK(BM_SwimmerChallengeMatch)->Apply(WholeMatch);

}  // namespace
