/*
 * Checks the backend settings, then stores them in the runtime's statics, where readers get them
 * by reference. The check runs before either write, so a refusal leaves both the HTTP timeout and
 * the stored settings as they were.
 */
#include "bridge/backend_settings.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "engine/net/http_client.h"

namespace {

bool HasControlCharacter(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    // char may be signed: without the cast, UTF-8 bytes from 0x80 up could turn negative and count
    // as below 0x20.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
  });
}

}  // namespace

const char* BackendSettingsError(const BackendSettings& settings) {
  if (HasControlCharacter(settings.accessToken)) return "the access token holds a control character";
  if (HasControlCharacter(settings.prodUrl)) return "the prod base URL holds a control character";
  if (HasControlCharacter(settings.debugUrl)) return "the debug base URL holds a control character";
  return nullptr;
}

void SetBackendSettings(engine::Runtime& rt, BackendSettings settings) {
  if (const char* error = BackendSettingsError(settings)) throw std::invalid_argument(error);
  rt.System<engine::HttpClient>().timeoutSeconds = settings.requestTimeoutSeconds;
  rt.Statics<BackendSettings>() = std::move(settings);
}

const BackendSettings& GetBackendSettings(engine::Runtime& rt) { return rt.Statics<BackendSettings>(); }
