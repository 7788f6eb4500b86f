#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"

// Pulls the whole track back toward the origin every waitTime real seconds, so that long runs keep their
// precision. The lane points and the lava's target follow by themselves (they are worked out from the chunks).
class DINO_GlobalPositionChanger : public engine::MonoBehaviour {
 public:
  float waitTime = 360;
  engine::Ref<engine::Transform> Lava;

  void StartChangePosition();
  // The shift itself: the first chunk's z goes to 0.
  void ChangePosition();

 private:
  engine::Routine ChangeAfterWait();
};
