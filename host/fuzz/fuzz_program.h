#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace host {

// One step of a fuzz input: a script line for the runner, or a command text handed straight to one entry point
// (any bytes, which a script line could not always carry).
struct FuzzStep {
  enum class Kind { Line, Android, Ios };
  Kind kind = Kind::Line;
  std::string text;
};

// What the decoder may name: the installed games and the screen the touches land on.
struct FuzzWorld {
  std::vector<std::string> gameIds;
  float screenWidth = 1080;
  float screenHeight = 1920;
};

inline constexpr size_t kMaxFuzzSteps = 96;

// Reads fuzz bytes as a short program of host commands, device callbacks, input and waits, so that a few bytes
// reach a match's later states. The first byte picks the game that is launched before the rest runs, by its
// place in the build list modulo their number (the seeds' gameN; 0xff: none, the launcher stays); then each op is
// one byte and its arguments, the missing ones read as 0. Every byte string is a program.
std::vector<FuzzStep> DecodeFuzzProgram(std::span<const uint8_t> bytes, const FuzzWorld& world);

// The steps as a vessa-host script, to replay an input by hand. Steps no script line can carry (the iOS entry
// point, command texts with line breaks) become comments.
std::string FuzzScript(const std::vector<FuzzStep>& steps);

}  // namespace host
