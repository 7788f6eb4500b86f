/*
 * Hands backend settings to a runtime and joins its single host message stream to the message
 * manager's two handlers. Each post stores a flag for its entry point beside the queued text, and
 * the handler takes one flag per delivered text, so flags and texts must stay in the same order
 * and number.
 */
#include "host/common/bridge_hookup.h"

#include <deque>

#include "bridge/backend_settings.h"
#include "bridge/vessa_message_manager.h"

namespace host {
namespace {

// Which entry point each queued host message came through, in queue order: the runtime delivers one text stream.
struct EntryPoints {
  std::deque<bool> fromIos;
};

}  // namespace

void InstallBridge(engine::Runtime& rt, BridgeHookup hookup) {
  BackendSettings backend;
  backend.debugUrl = std::move(hookup.debugBaseUrl);
  backend.prodUrl = std::move(hookup.prodBaseUrl);
  backend.accessToken = std::move(hookup.accessToken);
  SetBackendSettings(rt, std::move(backend));

  rt.SetHostMessageHandler([&rt](const std::string& text) {
    auto& order = rt.Statics<EntryPoints>().fromIos;
    // With no flag waiting, the text is treated as an Android message.
    const bool ios = !order.empty() && order.front();
    // Taken off before the manager check, so a message dropped for lack of a manager still uses up
    // its flag and the next one is not misrouted.
    if (!order.empty()) order.pop_front();
    VessaMessageManager* manager = VessaMessageManager::Instance();
    if (!manager) return;
    if (ios)
      manager->onRNMessage(text);
    else
      manager->onMessage(text);
  });
}

void PostAndroidMessage(engine::Runtime& rt, std::string text) {
  rt.Statics<EntryPoints>().fromIos.push_back(false);
  rt.PostHostMessage(std::move(text));
}

void PostIosMessage(engine::Runtime& rt, std::string text) {
  rt.Statics<EntryPoints>().fromIos.push_back(true);
  rt.PostHostMessage(std::move(text));
}

}  // namespace host
