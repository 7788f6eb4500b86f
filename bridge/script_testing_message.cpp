/*
 * Completes the command on a local copy, so the configured message stays unchanged, then sends it.
 */
#include "bridge/script_testing_message.h"

#include "bridge/vessa_message_manager.h"

void ScriptTestingMessage::Start() {
  std::string text = message;
  if (isChallenge) text += std::to_string(scoreToReach);
  umm->HandleActionMessage(text);
}
