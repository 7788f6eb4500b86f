#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);  // "info", "warning", "error"

// Log lines go to every attached sink, in attach order. Texts are UTF-8 as given.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  Log();
  int AddSink(Sink sink);
  void RemoveSink(int id);
  // Drops the default stderr sink (hosts and tests that capture everything).
  void ClearSinks();

  void Write(LogLevel level, std::string_view text);
  void Info(std::string_view text) { Write(LogLevel::Info, text); }
  void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  void Error(std::string_view text) { Write(LogLevel::Error, text); }

 private:
  struct Entry {
    int id;
    Sink sink;
  };
  std::vector<Entry> sinks_;
  int nextId_ = 1;
};

// The usual short forms, on the current runtime's log.
namespace Debug {
void Log(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);
}  // namespace Debug

}  // namespace engine
