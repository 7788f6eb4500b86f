#pragma once
#include "engine/core/event.h"
#include "games/whack/pyx_trigger.h"

// The tap trigger of a character: a tap raises its event.
class PYX_MouceTrigger : public PYX_Trigger {
 public:
  HandlerId AddOnTriggerInvoke(Handler handler) override { return OnTriggerInvoke.Add(std::move(handler)); }
  void RemoveOnTriggerInvoke(HandlerId id) override { OnTriggerInvoke.Remove(id); }
  void EnvokeTrigger() override;
  // Mouse clicks are not read: taps come through the input manager.
  void OnMouseDown() override {}

 private:
  engine::Event<> OnTriggerInvoke;
};
