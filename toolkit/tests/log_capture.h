/*
 * Replaces a runtime's log sinks with one that stores level and text, so tests can count lines or
 * look for an exact one.
 */
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/runtime.h"

// Collects the runtime's log lines for a test to read.
struct LogCapture {
  std::vector<std::pair<engine::LogLevel, std::string>> lines;

  explicit LogCapture(engine::Runtime& rt) {
    rt.log.ClearSinks();
    // The sink keeps this object's address, so the capture must stay in place while the runtime
    // logs.
    rt.log.AddSink([this](engine::LogLevel level, std::string_view text) { lines.emplace_back(level, text); });
  }
  int Count(engine::LogLevel level) const {
    int n = 0;
    for (auto& l : lines) n += l.first == level ? 1 : 0;
    return n;
  }
  bool Has(engine::LogLevel level, std::string_view text) const {
    for (auto& l : lines)
      if (l.first == level && l.second == text) return true;
    return false;
  }
};
