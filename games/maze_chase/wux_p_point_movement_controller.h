#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/layers/layer_mask.h"
#include "engine/pathfinding/path.h"
#include "engine/pathfinding/seeker.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "games/maze_chase/wux_p_movement_controller.h"

class WUX_P_Grid;

// Moves a body along the maze's paths with forces: a swipe becomes the far end of the corridor in its direction
// (with a look-ahead that takes a turn swiped before its opening), any target point becomes a path from the seeker,
// and the body is pushed from waypoint to waypoint until the end of the path is reported.
class WUX_P_PointMovementController : public WUX_P_MovementController {
 public:
  // What a float error of a ray hit on a wall face may be; closer hits count as on the face.
  static constexpr float kHitSnap = 1e-3f;

  float stepLength = 0.5f;
  int32_t stepCount = 6;
  float minDistanceToCell = 0.55f;
  engine::Vector2 clampXPostions;
  engine::Vector2 clampYPostions;
  engine::LayerMask obstaclesLayer;
  float speed = 0;
  float nextWayPointDistance = 3;
  engine::Ref<engine::Seeker> seeker;
  engine::Ref<engine::Rigidbody2D> rb;
  float minRotatedAngle = 30;
  // The maze's cells; when empty, the hub's grid.
  engine::Ref<WUX_P_Grid> grid;

  engine::Path path;
  bool hasPath = false;
  int32_t currentWaypoint = 0;
  bool ReachEndOfPath = true;
  float SpeedMod = 1;
  engine::Event<> OnEndPath;
  std::vector<engine::Vector3> hitPoints;

  engine::Vector3 CurrentMoveDirection() const override { return currentMoveDirection_; }
  void SetCurrentMoveDirection(engine::Vector3 direction) override { currentMoveDirection_ = direction; }
  float MoveMagn() const override;
  void SetMoveMagn(float) override {}

  void Init() override;
  void CalculateInput(engine::Vector2 newDirection) override;
  void SetTargetPoint(engine::Vector3 target);
  void OnPathComplete(const engine::Path& result);
  void DoFixedUpdate() override;
  void ResetPath() { hasPath = false; }

  // The free cell before the wall hit at `hit` in direction `d`, clamped to the allowed ranges.
  engine::Vector3 GetTargetPosition(engine::Vector2 hit, engine::Vector2 d) const;

 private:
  engine::Vector2 Cast(engine::Vector2 from, engine::Vector2 d);
  WUX_P_Grid* Grid() const;
  engine::Vector3 currentMoveDirection_;
};
