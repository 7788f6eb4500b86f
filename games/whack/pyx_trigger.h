#pragma once
#include <functional>

#include "engine/core/component.h"
#include "engine/core/event.h"

// Something a tap fires: the input finds it on the object of the collider under the finger.
class PYX_Trigger : public engine::MonoBehaviour {
 public:
  using Handler = std::function<void()>;
  using HandlerId = engine::Event<>::Id;

  virtual HandlerId AddOnTriggerInvoke(Handler handler) = 0;
  virtual void RemoveOnTriggerInvoke(HandlerId id) = 0;
  virtual void EnvokeTrigger() = 0;
};
