#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/tween/tween.h"

// Slides the holder of every chunk past the player while isMove is set; the speed follows the global time scale.
class Plov_ChunkMovementSystem : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Transform> chunkHolder;
  float moveSpeed = 0;
  float speedMultiplier = 1;
  engine::Vector3 moveDirection{0, -1, 0};
  float resetTime = 10;
  // x: normal speed; y: boost speed.
  engine::Vector2 speedSettings;
  bool isMove = false;
  engine::Tween speedTween;

  void Update() override;
  void SetSpeedUp(float duration);
  void SetSpeedNormal(float duration);
  void Start() override;
  void StopMovement() { isMove = false; }
  void Init() { isMove = true; }
  void Reuse() { isMove = true; }
  // Puts the holder back at the origin with the chunks where they are, and again every resetTime seconds.
  void ResetLocalPosition();

 private:
  void TweenSpeedTo(float speed, float duration);
  engine::Routine ResetAfter(float seconds);

  // A holder that rides a kinematic body is moved through it, so the track's triggers travel with the body's
  // velocity instead of jumping each step; the body then carries the transform along.
  engine::Ref<engine::Rigidbody2D> body_;
  engine::Vector2 bodyTarget_;
  bool bodyTargetSet_ = false;
};
