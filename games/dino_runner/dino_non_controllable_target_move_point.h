#pragma once
#include "games/dino_runner/dino_lane_walker.h"

// The point the boss and the lava follow: it walks its own lane and no swipe moves it.
class DINO_NonControllableTargetMovePoint : public DINO_LaneWalker {
 public:
  int bossPathIndex = 1;

  // Takes the speed; it does not move the point.
  void Init(float speed);
  void StartMovement() { StartWalk(); }

 protected:
  void EnterLane(const DINO_Chunk& chunk) override;
  int PlacementLane() const override { return bossPathIndex; }
};
