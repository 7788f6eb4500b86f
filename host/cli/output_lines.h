#pragma once
#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace host {

// The host's standard-output lines: "event TEXT", "log LEVEL TEXT", "http METHOD URL BODY". Each item stays on one
// line: line breaks inside a text are written as \n and \r.
std::string EventLine(std::string_view text);
std::string LogLine(engine::LogLevel level, std::string_view text);
std::string HttpLine(std::string_view method, std::string_view url, std::string_view body);

}  // namespace host
