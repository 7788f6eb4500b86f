/*
 * Hands each line to a list of sinks in turn. AddSink returns the id that RemoveSink takes, and
 * the constructor attaches a stderr sink first, under id 1. The Debug functions write to the
 * current runtime's log.
 */
#include "engine/core/log.h"

#include <cstdio>

#include "engine/core/runtime.h"

namespace engine {

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  // Reached only by a value outside the enum's three names.
  return "info";
}

Log::Log() {
  AddSink([](LogLevel level, std::string_view text) {
    // A string_view need not end in a null, so the length is passed along.
    std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
  });
}

int Log::AddSink(Sink sink) {
  sinks_.push_back({nextId_, std::move(sink)});
  return nextId_++;
}

void Log::RemoveSink(int id) {
  // An unknown id removes nothing.
  std::erase_if(sinks_, [id](const Entry& e) { return e.id == id; });
}

void Log::ClearSinks() { sinks_.clear(); }

void Log::Write(LogLevel level, std::string_view text) {
  for (size_t i = 0; i < sinks_.size(); ++i) {
    try {
      sinks_[i].sink(level, text);
    } catch (...) {
      // A failing sink must not take the others or the frame with it.
    }
  }
}

namespace Debug {
void Log(std::string_view text) { Rt().log.Info(text); }
void LogWarning(std::string_view text) { Rt().log.Warning(text); }
void LogError(std::string_view text) { Rt().log.Error(text); }
}  // namespace Debug

}  // namespace engine
