#pragma once
#include "games/dino_runner/dino_lane_walker.h"
#include "toolkit/swipe_direction.h"

// One of the runner's lane points (one per health value). Sideways swipes move it a lane; every point of the
// column listens, so the column changes lane together.
class DINO_TargetPointMoveController : public DINO_LaneWalker {
 public:
  // Swipes whose every direction bit lies in the set move one lane up (left) or down (right) the lane list.
  SwipeDirection leftSwipeDirection = SwipeDirection::Left;
  SwipeDirection rightSwipeDirection = SwipeDirection::Right;
  int currentPathIndex = 1;
  float invT = 0;

  void Init(float speed);
  void SetInitialPosition();
  void StartMovement();
  void DisableInput();

 protected:
  void EnterLane(const DINO_Chunk& chunk) override;
  int PlacementLane() const override { return currentPathIndex; }
  void Reached(float fraction) override { invT = fraction; }

 private:
  void OnSwipe(SwipeData swipe);
};

// Whether every direction bit of `direction` lies inside `set` (None lies inside every set).
bool SwipeWithin(SwipeDirection direction, SwipeDirection set);
