/*
 * Holds the hoop's movement states and tuning together with the controller that steps through
 * them. Other scripts steer it by setting mHoop, and can ask for a shake or whether the hoop is
 * near its target.
 */
#pragma once
#include <string_view>

#include "toolkit/mono_singleton.h"
#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

class HoopShaderScript;

enum class MovingHoop { MIDDLE = 0, READY_TO_MOVE = 1, IS_MOVING = 2, MOVE_COMPLETE = 3 };
enum class MovingStyle { LATERAL = 0, DIAGONAL_LATERAL = 1 };
enum class MovingDirection { NONE = 0, RIGHT = 1, LEFT = 2 };
std::string_view MovingHoopName(MovingHoop m);

// Moves the hoop from one random target to the next once the match reaches its second phase.
class HoopHoopController : public MonoSingleton<HoopHoopController> {
 public:
  float maxX = 0, minX = 0;
  // Used only by DIAGONAL_LATERAL; LATERAL keeps the hoop at normalY.
  float maxY = 0, minY = 0;
  // Distance covered per unit of frame time, whatever the length of the trip.
  float speed = 2;
  float normalY = 0;
  // The least planar distance a new target must have from the hoop.
  float distChecking = 2.3f;
  float nearTarget = 1;
  MovingHoop mHoop = MovingHoop::MIDDLE;
  MovingStyle mStyle = MovingStyle::LATERAL;
  engine::Vector3 startPosition;
  engine::Vector3 currentPosition;
  engine::Vector3 targetPosition;
  engine::Ref<engine::Transform> tHoop;
  engine::Ref<HoopShaderScript> sShader;
  MovingDirection mDirection = MovingDirection::NONE;
  float startTime = 0;
  float journeyLength = 0;
  engine::Ref<engine::Animator> animator;

  bool NearTargetPosition() const;
  void ShakingMove();
  void MoveShader();
  // Ends the current trip at once: the next Update chooses a new target from wherever the hoop
  // stands.
  void MoveComplete() { mHoop = MovingHoop::READY_TO_MOVE; }

  void Start() override;
  void Update() override;

 private:
  void ChooseTarget();
  void MoveStep();
};
