#pragma once
#include "engine/core/component.h"

// On the hoop's colliders: a ball that hits the hoop shakes it.
class HoopDetectCollision : public engine::MonoBehaviour {
 public:
  void OnCollisionEnter(engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;
};
