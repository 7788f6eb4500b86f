#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/renderer.h"

namespace Vinebrook {

// The glow of an invincible ape: extra meshes shown while it lasts, their emission pulsing as a saw-tooth, five
// times faster in the last second.
class ApePlayerInvincibleVisualizer : public engine::MonoBehaviour {
 public:
  std::vector<engine::Ref<engine::Renderer>> renderers;
  float flashSpeed = 1;

  void Start() override;
  void Update() override;

  void EnableEmission(bool value);
  // Restarts the glow for flashTime seconds.
  void Flash(float flashTime);
  bool Flashing() const { return flashRoutine; }

 private:
  // One step of the flash; false once it ended.
  bool FlashStep();

  // The running flash: stepped once a frame, so a restart costs nothing.
  bool flashRoutine = false;
  float timeLeft = 0;
  float theta = 0;
  int64_t lastStepFrame = -1;
};

}  // namespace Vinebrook
