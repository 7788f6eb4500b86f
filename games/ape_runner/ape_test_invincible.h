#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace Vinebrook {

class ApePlayerInvincibleVisualizer;

// A test of the glow: after a second it flashes for a second, and a second later it switches itself off.
class ApeTestInvincible : public engine::MonoBehaviour {
 public:
  engine::Ref<ApePlayerInvincibleVisualizer> invincibleVisualizer;

  void Start() override;

 private:
  engine::Routine Run();
};

}  // namespace Vinebrook
