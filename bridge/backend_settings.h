#pragma once
#include <string>

#include "engine/core/runtime.h"

// Where the match backend lives and how to reach it, filled by the embedding (the C ABI, the command-line host's
// --backend and VESSA_ACCESS_TOKEN). Nothing is built in. Without a base URL requests are not sent and fail as an
// unreachable server would. The token goes only into the request header, never into a log line.
struct BackendSettings {
  std::string prodUrl;
  std::string debugUrl;
  std::string accessToken;
  // A request that has not finished by then fails; 0 waits for ever.
  double requestTimeoutSeconds = 30;
};

// Why the settings are refused, or null when they are fine: a base URL or the token holding a control character
// (CR or LF would add header lines of their own). The text never holds the values.
const char* BackendSettingsError(const BackendSettings& settings);

// Backend clients created afterwards take these values. Refused settings throw std::invalid_argument with the text
// above and change nothing.
void SetBackendSettings(engine::Runtime& rt, BackendSettings settings);
const BackendSettings& GetBackendSettings(engine::Runtime& rt);
