#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host {

struct CliOptions {
  uint32_t seed = 1;
  double dt = 1.0 / 60.0;
  int screenWidth = 1080;
  int screenHeight = 1920;
  std::optional<int64_t> utcTicks;
  std::optional<std::string> backend;
  std::vector<std::pair<std::string, std::string>> launchExtras;
  bool autoplay = false;
  // One match with autoplay instead of a script.
  std::optional<std::string> game;
  std::string target = "10";
  bool training = false;
  std::optional<float> power;
  // Empty or "-": standard input.
  std::string script;
};

struct ParsedOptions {
  CliOptions options;
  std::string error;  // set when an option is bad
};

ParsedOptions ParseCliOptions(const std::vector<std::string_view>& args);

}  // namespace host
