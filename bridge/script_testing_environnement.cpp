/*
 * Passes the configured command straight to the message manager when the component starts.
 */
#include "bridge/script_testing_environnement.h"

#include "bridge/vessa_message_manager.h"

void ScriptTestingEnvironnement::Start() { umm->HandleActionMessage(message); }
