#include "bench/games/match_bench.h"
#include "engine/core/runtime.h"
#include "games/ape_runner/autoplay.h"
#include "games/ape_runner/entry.h"

namespace {

// A challenge with target 10: the autoplay runs 800 units (past the time-scale ceiling) and then lets the next
// hazard end the run.
void BM_ApeRunnerChallengeMatch(benchmark::State& state) {
  MatchScript script;
  script.game = ApeRunnerGameEntry();
  script.commands = {"challenge|bench|10"};
  script.configure = [](engine::Scene&) {
    if (auto* autoplay = engine::FindObjectOfType<ApeRunnerAutoplay>()) autoplay->stopAfterDistance = 800;
  };
  script.awaitPrefixes = {"end|"};
  RunMatchBenchmark(state, script);
}
BENCHMARK(BM_ApeRunnerChallengeMatch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
