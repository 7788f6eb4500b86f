#pragma once
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"

// One pipe pair: slides left at the speed it was spawned with and scores one point when the player enters its gap.
class PipeScript : public engine::MonoBehaviour {
 public:
  // Where every pipe stops.
  static constexpr float kStopX = -11;

  float speed = 0;
  bool isTrigger = false;
  bool isTriggerIA = false;
  engine::Ref<engine::Transform> MedianTargetPoint;
  engine::Ref<engine::Transform> UpperTargetPoint;
  engine::Ref<engine::Transform> LowerTargetPoint;
  engine::Vector3 StartPosition{-11, 0, 0};
  engine::Vector3 Destination;
  float LerpValue = 0;
  float speedUnits = 0;
  int32_t pipeIndex = 0;

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};
