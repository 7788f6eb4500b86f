#pragma once
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/layers/layer_mask.h"
#include "engine/physics3d/collider.h"
#include "toolkit/mono_singleton.h"

// The "power_1" magnet: once on, it pulls the items that enter its trigger straight to itself, speeding up from
// startSpeed to endSpeed over speedIncreaseDuraion.
class ApeMagnetController : public MonoSingleton<ApeMagnetController> {
 public:
  float defaultMagnetRadius = 0;
  engine::Ref<engine::Collider> magnetCollider;
  engine::LayerMask InteractionLayer;
  float distanceToArrive = 0;
  float startSpeed = 0;
  float endSpeed = 0;
  float speedIncreaseDuraion = 0;
  bool isMagniteActive = false;
  std::vector<engine::Ref<engine::GameObject>> magnetTransforms;

  // A value other than 0 switches the magnet on and reports the power used; 0 switches its objects off.
  void ActivateMagnet(float power);
  // The pull speed t seconds into a pull.
  float PullSpeed(float t) const;
  int ActivePulls() const { return static_cast<int>(pulls.size()); }

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void Update() override;

 private:
  struct Pull {
    engine::Ref<engine::Transform> target;
    float time = 0;
  };
  // One step of every running pull; finished ones leave the list.
  std::vector<Pull> pulls;
};
