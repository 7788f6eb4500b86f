/*
 * Raises the tap event, or does nothing while no handler is subscribed.
 */
#include "games/whack/pyx_mouce_trigger.h"

void PYX_MouceTrigger::EnvokeTrigger() {
  if (!OnTriggerInvoke.Empty()) OnTriggerInvoke.Invoke();
}
