#include "bench/games/match_bench.h"
#include "engine/core/runtime.h"
#include "games/swimmer/entry.h"
#include "games/swimmer/autoplay.h"

namespace {

// A challenge with target 10: the ghost crashes on its eleventh pipe, the player stops after 20.
void BM_SwimmerChallengeMatch(benchmark::State& state) {
  MatchScript script;
  script.game = SwimmerGameEntry();
  script.commands = {"challenge|bench|10"};
  script.configure = [](engine::Scene&) {
    if (auto* autoplay = engine::FindObjectOfType<SwimmerAutoplay>()) autoplay->stopAfterPipes = 20;
  };
  script.awaitPrefixes = {"end|", "ghostEnd"};
  RunMatchBenchmark(state, script);
}
BENCHMARK(BM_SwimmerChallengeMatch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
