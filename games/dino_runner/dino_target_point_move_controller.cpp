/*
 * Places a lane point on its first chunk, then lets swipes change the lane index while the
 * inherited walk carries it along. Init must come before StartMovement, which starts both the
 * listening and the walk.
 */
#include "games/dino_runner/dino_target_point_move_controller.h"

#include <algorithm>
#include <cstdint>

#include "toolkit/swipe_system.h"

bool SwipeWithin(SwipeDirection direction, SwipeDirection set) {
  // A diagonal with one bit inside the set and one outside leaves a remainder and is refused.
  const auto d = static_cast<uint32_t>(direction), s = static_cast<uint32_t>(set);
  return (d & ~s) == 0;
}

void DINO_TargetPointMoveController::Init(float speed) {
  // PlacementLane reports this index, so it is set before the point is placed.
  currentPathIndex = 1;
  SubscribeToChunkList();
  targetPointSpeed = speed;
  currentChunk = ChunkAt(chunkIndex);
  SetInitialPosition();
}

void DINO_TargetPointMoveController::SetInitialPosition() {
  if (DINO_Chunk* chunk = currentChunk.Get()) PlaceOn(*chunk, firstChunkMovePosition);
}

void DINO_TargetPointMoveController::StartMovement() {
  // Subscribing here rather than in Init keeps earlier swipes from changing the lane.
  SwipeSystem::Instance()->OnEightSwipe.Add<&DINO_TargetPointMoveController::OnSwipe>(this);
  StartWalk();
}

void DINO_TargetPointMoveController::DisableInput() {
  SwipeSystem::Instance()->OnEightSwipe.Remove<&DINO_TargetPointMoveController::OnSwipe>(this);
}

void DINO_TargetPointMoveController::EnterLane(const DINO_Chunk& chunk) {
  // Normally every chunk has as many lanes; one with fewer keeps the point on its last lane.
  if (chunk.LaneCount() > 0) currentPathIndex = std::clamp(currentPathIndex, 0, chunk.LaneCount() - 1);
}

void DINO_TargetPointMoveController::OnSwipe(SwipeData swipe) {
  int step = 0;
  if (SwipeWithin(swipe.Direction, rightSwipeDirection))
    step = -1;
  else if (SwipeWithin(swipe.Direction, leftSwipeDirection))
    step = 1;
  else
    return;
  DINO_Chunk* chunk = currentChunk.Get();
  const int lanes = chunk ? chunk->LaneCount() : 0;
  // With three lanes the index stays within 0 to 2, so a left swipe on lane 2 changes nothing; no
  // chunk or no lanes gives 0.
  currentPathIndex = std::clamp(currentPathIndex + step, 0, std::max(lanes - 1, 0));
}
