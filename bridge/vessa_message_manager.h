#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/vessa_message.h"
#include "toolkit/mono_singleton.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

class GenericGameController;

// The bridge to the host app in both directions. Host commands ("launch|drifty_kelp|prod", "challenge|ID|12",
// "training", "powers|{json}", "names|A|B", "settings|sound|on", "appInBackground", "appOnResume", "retry",
// "language|..") come in through onMessage (Android) or onRNMessage (iOS); every event to the host goes out
// through SendMessageToRN. No failure of a command leaves these entry points: it is logged.
class VessaMessageManager : public MonoSingleton<VessaMessageManager> {
 public:
  static constexpr std::string_view MessagePrefix = "@VessaMessage@";

  // The controller commands go to; empty in the launcher.
  engine::Ref<GenericGameController> ggController;
  engine::Event<const std::string&> OnMessage;
  engine::Event<const MessageHandler&> OnRNMessage;
  std::map<int32_t, VessaMessage> waitCallbackMessageMap;

  // Registered on the first use of Instance(), not when it wakes.
  void Awake() override {}

  void onMessage(const std::string& message);
  void onRNMessage(const std::string& message);
  void HandleActionMessage(const std::string& message);

  // The one outgoing path for event texts ("gameReady", "start", "usedPower", "end|..", "ghostEnd"). A failing
  // host call is logged and does not reach the caller.
  static void SendMessageToRN(std::string_view message);
  // The JSON envelope, prefixed with MessagePrefix, through the text channel.
  void SendMessageToRN(VessaMessage message);

  static int32_t& ID();
  static int32_t generateId();

  static int32_t HandleNullTargetScore(std::string_view text);
  std::string HandleLaunchGame(const std::string& gameId, const std::string& environment);

 private:
  void Dispatch(const std::vector<std::string>& fields);
};

// Makes the scene's message manager the receiver of the runtime's queued host messages (through onMessage).
void InstallHostMessageHandler(engine::Runtime& rt);
