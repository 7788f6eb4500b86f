#pragma once
#include <optional>
#include <string>

#include "host/cli/script_runner.h"

namespace host {

struct GameMatchOptions {
  std::string gameId;
  std::string target = "10";
  bool training = false;
  std::optional<float> power;
};

inline constexpr double kGameMatchSeconds = 600;

// Plays one match with autoplay through the Android entry point, as a host app would: launch, names, powers,
// challenge or training, then frames until the end text (and "ghostEnd" where the game sends one) or, in training,
// until the game's match is over. False when the time ran out first.
bool PlayGameMatch(ScriptRunner& runner, const GameMatchOptions& options);

// Why the installed game has no match to play (a prototype), or empty when it has one or is not installed.
std::string NoMatchToPlay(const std::string& gameId);

// The "powers" command body granting one "power_1" of the given value.
std::string PowersCommand(float value);

}  // namespace host
