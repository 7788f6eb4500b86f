#pragma once
#include "engine/core/component.h"
#include "engine/math/vector3.h"

// A shot in flight: it turns toward its target and moves there at `speed` local units per second; an enemy it has
// passed through goes with it.
class JumpShootMovement : public engine::MonoBehaviour {
 public:
  engine::Vector3 target;
  float speed = 3;
  bool isReady = false;
  float timeElapsed = 0;

  void LateUpdate() override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

 private:
  void DestroyShot();
  // A shot that hit something is gone, whatever else it still overlaps this step.
  bool spent_ = false;
};
