#pragma once
// A whole swimmer match driven as the host drives it: commands in, frames on the fixed step, events, log lines and
// backend requests out.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/game_catalog.h"
#include "bridge/testing/match_harness.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "games/swimmer/autoplay.h"
#include "games/swimmer/entry.h"
#include "games/swimmer/scene.h"

class SwimmerMatch : public ::testing::Test, public MatchHarness {
 public:
  SwimmerMatch() : MatchHarness({SwimmerGameEntry()}) {}

  bool RunUntilEvent(std::string_view text, double seconds = 120) { return MatchHarness::RunUntilEvent(text, seconds); }
  bool RunUntilEventPrefix(std::string_view prefix, double seconds = 120) {
    return MatchHarness::RunUntilEventPrefix(prefix, seconds);
  }

  // "launch" from the launcher, up to the game's "gameReady".
  void Launch() { ASSERT_TRUE(LaunchDebug("drifty_kelp")); }

  SwimmerAutoplay& Autoplay(AutoplayMode mode, int stopAfterPipes = -1) {
    AttachSwimmerAutoplay(rt.scenes.GetActiveScene(), mode);
    auto* autoplay = engine::FindObjectOfType<SwimmerAutoplay>();
    autoplay->stopAfterPipes = stopAfterPipes;
    return *autoplay;
  }


  void Tap() { engine::Input::Current().InjectTap({540, 960}); }
};
