#pragma once
#include "engine/core/component.h"

namespace Vinebrook {

// Under a low platform: a slide goes on for as long as the ape is inside, and no jump is allowed there.
class ApePlatformEndSlideTrigger : public engine::MonoBehaviour {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace Vinebrook
