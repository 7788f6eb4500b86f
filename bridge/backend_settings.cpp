#include "bridge/backend_settings.h"

#include "engine/net/http_client.h"

void SetBackendSettings(engine::Runtime& rt, BackendSettings settings) {
  rt.System<engine::HttpClient>().timeoutSeconds = settings.requestTimeoutSeconds;
  rt.Statics<BackendSettings>() = std::move(settings);
}

const BackendSettings& GetBackendSettings(engine::Runtime& rt) { return rt.Statics<BackendSettings>(); }
