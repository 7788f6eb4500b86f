/*
 * Splits host command texts at '|' and acts on the first field, and sends texts and JSON envelopes
 * the other way. Both entry points log the message and meet in HandleActionMessage, which hands
 * the fields to Dispatch. Several commands catch their own failures there, and the rest rely on
 * the catch around Dispatch. Outgoing envelopes take their ids from one counter, and those with a
 * callback are stored under that id before the text is sent.
 */
#include "bridge/vessa_message_manager.h"

#include <stdexcept>

#include "bridge/generic_game_controller.h"
#include "bridge/global_variables.h"
#include "bridge/log_failure.h"
#include "bridge/power.h"
#include "bridge/scene_controller.h"
#include "bridge/sdk_controller.h"
#include "engine/audio/audio_listener.h"
#include "engine/format/number_parse.h"

namespace {

// The result has at least one element, even for empty text, so callers may read element 0
// unchecked. Empty fields are kept: "names||B" gives "names", "" and "B".
std::vector<std::string> SplitFields(const std::string& text) {
  std::vector<std::string> fields;
  size_t from = 0;
  for (;;) {
    size_t bar = text.find('|', from);
    fields.push_back(text.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
    if (bar == std::string::npos) return fields;
    from = bar + 1;
  }
}

// A missing field throws and so ends the command; an empty one counts as present.
const std::string& Field(const std::vector<std::string>& fields, size_t index) {
  if (index >= fields.size()) throw std::out_of_range("the command has no field " + std::to_string(index));
  return fields[index];
}

engine::Log& Logger() { return engine::Rt().log; }


struct EnvelopeStatics {
  int32_t id = 0;
};

}  // namespace

void VessaMessageManager::onMessage(const std::string& message) {
  Logger().Info("Message(Android) => " + message);
  // Subscribers get the whole text before the command runs.
  if (!OnMessage.Empty()) OnMessage.Invoke(message);
  HandleActionMessage(message);
}

void VessaMessageManager::onRNMessage(const std::string& message) {
  Logger().Info("Message(iOS) => " + message);
  HandleActionMessage(message);
}

void VessaMessageManager::HandleActionMessage(const std::string& message) {
  auto fields = SplitFields(message);
  Logger().Info("handle => |" + fields[0] + "|");
  // The commands that guard nothing themselves end here with their failure logged; steps done stay done.
  try {
    Dispatch(fields);
  } catch (...) {
    engine::Rt().ReportFailure("host command", std::current_exception());
  }
}

void VessaMessageManager::Dispatch(const std::vector<std::string>& f) {
  const std::string& action = f[0];
  if (action == "launch") {
    // The environment is optional: "launch|abc" runs with "debug".
    std::string environment = f.size() > 2 ? f[2] : "debug";
    if (ggController) ggController->StopSound();
    HandleLaunchGame(Field(f, 1), environment);
  } else if (action == "challenge") {
    try {
      Logger().Info("INIT");
      // The score is read first, so a missing one throws before the SDK controller is touched. One
      // that is no number does not throw but becomes -1.
      int32_t target = HandleNullTargetScore(Field(f, 2));
      SDKController* sdk = SDKController::Instance();
      if (!sdk) throw engine::NullReference();
      sdk->challenge_id = Field(f, 1);
      sdk->targetScore = target;
      Logger().Info("TARGET_SCORE => " + std::to_string(target));
      Logger().Info("CHALLENGE_ID => " + *sdk->challenge_id);
      ggController->LaunchChallenge();
      // Reached only when LaunchChallenge returns; if it throws, the id and score set above remain
      // but this flag is not raised.
      sdk->SDKInitialized = true;
    } catch (...) {
      LogCurrentFailure();
      Logger().Error("Crash Launcher / Cant launch game in Launcher");
    }
  } else if (action == "training") {
    try {
      ggController->LaunchTrainning();
    } catch (...) {
      Logger().Error("[Crash] launch training in Launcher");
    }
  } else if (action == "powers") {
    try {
      // Parsing finishes before the controller's powers are replaced, so text that fails to parse
      // leaves the old ones in place.
      Powers parsed = Powers::Parse(Field(f, 1));
      ggController->powers = std::move(parsed.powers);
      ggController->InitPowers();
    } catch (...) {
      Logger().Error("[Crash] failed on power parsing");
    }
  } else if (action == "names") {
    try {
      ggController->SetNames(Field(f, 1), Field(f, 2));
    } catch (...) {
      Logger().Error("[Crash] launch training in Launcher");
    }
  } else if (action == "settings") {
    // There is no catch here, so a missing field ends in HandleActionMessage. Settings other than
    // "sound" are ignored.
    if (Field(f, 1) == "sound") {
      const std::string& value = Field(f, 2);
      if (value == "on")
        engine::AudioListener::SetVolume(1);
      else if (value == "off")
        engine::AudioListener::SetVolume(0);
      else
        Logger().Error("[Crash] failed on edit sound settings");
    }
  } else if (action == "appInBackground") {
    try {
      ggController->AppInBackground();
    } catch (...) {
      Logger().Error("[Crash] launch appInBackground in Launcher");
    }
  } else if (action == "appOnResume") {
    try {
      ggController->AppOnResume();
    } catch (...) {
      LogCurrentFailure();
    }
  } else if (action == "retry") {
    auto& scenes = engine::Rt().scenes;
    scenes.LoadScene(scenes.GetActiveScene().BuildIndex());
  }
  // "language" and every other word: nothing.
}

int32_t VessaMessageManager::HandleNullTargetScore(std::string_view text) {
  int32_t value = 0;
  if (engine::TryParseInt32(text, value)) return value;
  Logger().Error("The target score '" + std::string(text) + "' is not a 32-bit integer");
  return -1;
}

std::string VessaMessageManager::HandleLaunchGame(const std::string& gameId, const std::string& environment) {
  try {
    // Set before the load, and it stays set if the controller is missing or the load throws.
    GlobalVariables::Set("environnement", environment);
    SceneController* controller = SceneController::Instance();
    if (!controller) throw engine::NullReference();
    controller->LoadScene(gameId);
  } catch (...) {
    LogCurrentFailure();
  }
  // The id comes back even after a logged failure, so it does not tell whether the scene was
  // loaded.
  return gameId;
}

void VessaMessageManager::SendMessageToRN(std::string_view message) { engine::Rt().host.Send(message); }

// The counter lives with the current runtime instead of in a C++ static. It starts at 0 and is
// raised before use, so the first id is 1.
int32_t& VessaMessageManager::ID() { return engine::Rt().Statics<EnvelopeStatics>().id; }

int32_t VessaMessageManager::generateId() { return ++ID(); }

void VessaMessageManager::SendMessageToRN(VessaMessage message) {
  int32_t id = ++ID();
  nlohmann::ordered_json j;
  j["id"] = id;
  j["seq"] = message.callBack ? "start" : "";
  j["name"] = message.name;
  j["data"] = message.data;
  // The text must be complete before the next line, which moves the message into the map.
  std::string text = std::string(MessagePrefix) + j.dump(2);
  if (message.callBack) waitCallbackMessageMap[id] = std::move(message);
  SendMessageToRN(std::string_view(text));
}

void InstallHostMessageHandler(engine::Runtime& rt) {
  // The manager is looked up for each message instead of being captured, so no stale pointer is
  // kept; without a manager the message is dropped.
  rt.SetHostMessageHandler([](const std::string& text) {
    if (VessaMessageManager* manager = VessaMessageManager::Instance()) manager->onMessage(text);
  });
}
