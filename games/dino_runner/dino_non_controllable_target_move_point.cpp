/*
 * Hands the point its speed and keeps its lane index inside the chunk it enters.
 */
#include "games/dino_runner/dino_non_controllable_target_move_point.h"

#include <algorithm>

void DINO_NonControllableTargetMovePoint::Init(float speed) {
  targetPointSpeed = speed;
  SubscribeToChunkList();
}

void DINO_NonControllableTargetMovePoint::EnterLane(const DINO_Chunk& chunk) {
  // With three lanes, index 5 becomes 2; with none, it becomes 0.
  bossPathIndex = std::clamp(bossPathIndex, 0, std::max(chunk.LaneCount() - 1, 0));
}
