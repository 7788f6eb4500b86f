/*
 * Builds each output line from a fixed first word followed by its fields, with line breaks in the
 * supplied text escaped on the way. Backslashes already in the text are copied as they are, and an
 * empty body leaves a trailing space.
 */
#include "host/cli/output_lines.h"

namespace host {
namespace {

void AppendOneLine(std::string& out, std::string_view text) {
  for (char c : text) {
    if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else
      out += c;
  }
}

}  // namespace

std::string EventLine(std::string_view text) {
  std::string out = "event ";
  AppendOneLine(out, text);
  return out;
}

std::string LogLine(engine::LogLevel level, std::string_view text) {
  std::string out = "log ";
  out += engine::LogLevelName(level);
  out += ' ';
  AppendOneLine(out, text);
  return out;
}

std::string HttpLine(std::string_view method, std::string_view url, std::string_view body) {
  std::string out = "http ";
  AppendOneLine(out, method);
  out += ' ';
  AppendOneLine(out, url);
  out += ' ';
  AppendOneLine(out, body);
  return out;
}

}  // namespace host
