#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/physics3d/collider.h"
#include "engine/render/camera.h"

// The cutting edge: a trigger under the pointer in the plane the foods fly in, armed only while the player cuts.
class NinjaBlade : public engine::MonoBehaviour {
 public:
  static constexpr float kDepth = 17;
  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<engine::Collider> bladeCollider;
  engine::Vector3 direction;
  float minSliceVelocity = 0.01f;

  void Awake() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
};
