#pragma once
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "toolkit/camera_shake.h"

struct Power;

// The bomb shield: a charge absorbs one sliced bomb during play, then runs `value` real seconds (a draining gauge
// shows it), during which no bomb is thrown.
class NinjaPower : public engine::MonoBehaviour {
 public:
  int32_t count = 1;
  float value = 10;
  bool inPower = false;
  engine::Ref<engine::Image> mFilledImage;
  float timeElapsed = 0;
  engine::Ref<CameraShake> camShake;

  // Always one charge, lasting the power's value in seconds.
  void SetPower(const Power& power);
  // False: the bomb ends the match.
  bool ActivatePower();

  void Update() override;
};
