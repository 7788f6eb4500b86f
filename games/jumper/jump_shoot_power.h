#pragma once
#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "toolkit/cached_instance.h"

class GenericGameController;
class JumpPowerController;

// Fires a shot on each tap during play while shots remain: from the player toward a point 60 units above it, at
// the tap's horizontal place across the aim range.
class JumpShootPower : public engine::MonoBehaviour {
 public:
  engine::Ref<JumpPowerController> powerController;
  engine::Ref<engine::Transform> playerPos;
  engine::Prefab shoot;
  engine::Ref<engine::Transform> startShootPos, endShootPos;
  engine::Ref<engine::Transform> parent;

  void Shoot();
  void Update() override;

 private:
  CachedInstance<GenericGameController> game_;
};
