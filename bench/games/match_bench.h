#pragma once
#include <functional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bridge/game_catalog.h"

// One whole match of a game, headless on the fixed step, as the host plays it: "launch", then after "gameReady"
// the match commands, the game's autoplay, and frames until every awaited event has gone out. A game without a
// match sends no "gameReady": its script starts once its scene is the active one.
struct MatchScript {
  GameEntry game;
  std::vector<std::string> commands{};  // after "gameReady"
  AutoplayMode autoplay = AutoplayMode::Play;
  // Tunes the autoplay once attached (how long it plays).
  std::function<void(engine::Scene&)> configure{};
  std::vector<std::string> awaitPrefixes{};  // the match is over once each has been sent
  std::function<bool()> over{};              // and, when given, once this holds
  double maxSeconds = 600;
  // Frames from this long after the first "start" on count as steady state (for a game without a match, after its
  // scene opened).
  double warmupSeconds = 3;
};

// Each iteration plays the match in a fresh runtime. Counters: simulated seconds per CPU second, the median and
// 99th-percentile frame cost, and the heap allocations per frame in steady state (mean, and the share of steady
// frames that allocate at all).
void RunMatchBenchmark(benchmark::State& state, const MatchScript& script);

// How every whole-match benchmark runs: three matches, each timed by its own CPU seconds, in milliseconds.
// BENCHMARK(BM_MyGameChallengeMatch)->Apply(WholeMatch);
void WholeMatch(benchmark::internal::Benchmark* benchmark);
