/*
 * Moves a point along a lane by timing each chunk from its length and the speed. Subclasses choose
 * the lane and hear of each chunk entered and fraction reached. When a chunk leaves the manager's
 * list the index drops by one, so adding one still finds the next chunk.
 */
#include "games/dino_runner/dino_lane_walker.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "games/dino_runner/dino_chunk_manager.h"
#include "games/dino_runner/dino_sceene_controller.h"

DINO_Chunk* DINO_LaneWalker::ChunkAt(int index) const {
  DINO_ChunkManager* manager = DINO_SceeneController::Instance()->ChunkManager();
  return manager ? manager->GetChunkAt(index) : nullptr;
}

void DINO_LaneWalker::SubscribeToChunkList() {
  if (DINO_ChunkManager* manager = DINO_SceeneController::Instance()->ChunkManager())
    manager->OnChunkListRemove.Add<&DINO_LaneWalker::ChunkListRemoved>(this);
}

void DINO_LaneWalker::PlaceOn(const DINO_Chunk& chunk, float fraction) {
  engine::BezierPath* lane = chunk.GetPath(PlacementLane());
  // Without such a lane the point stays where it was.
  if (!lane) return;
  engine::Vector3 point;
  engine::Quaternion rotation;
  lane->GetPoseAtFraction(fraction, point, rotation);
  transform.SetPositionAndRotation(point, rotation);
}

void DINO_LaneWalker::StartWalk() { StartCoroutine(StartPath(ChunkAt(chunkIndex), firstChunkMovePosition)); }

// One routine walks chunk after chunk: entering the next chunk happens in the frame the last one was left, and the
// time beyond its end is dropped.
engine::Routine DINO_LaneWalker::StartPath(engine::Ref<DINO_Chunk> chunk, float fraction) {
  walking_ = true;
  while (DINO_Chunk* c = chunk.Get()) {
    currentChunk = chunk;
    EnterLane(*c);
    // A point without speed stands where it is.
    const bool moving = targetPointSpeed > 0;
    // Worked out on entry, so a new speed counts from the next chunk on. A length of 50 at speed
    // 10 takes 5 s, and a starting fraction of 0.2 begins at 1 s.
    const float duration = moving ? c->Length() / targetPointSpeed : 0.0f;
    float t = fraction * duration;
    while (true) {
      if (moving && t > duration) {
        ++chunkIndex;
        // With no next chunk this is null and the walk ends.
        chunk = ChunkAt(chunkIndex);
        fraction = 0;
        break;
      }
      const float f = !moving ? std::clamp(fraction, 0.0f, 1.0f) : duration > 0 ? std::clamp(t / duration, 0.0f, 1.0f) : 0.0f;
      // Comes before placing, so a lane changed in Reached already counts this frame.
      Reached(f);
      PlaceOn(*c, f);
      co_await engine::NextFrame();
      // The chunk may have been destroyed during the wait, and c must not be used then.
      if (!chunk) break;
      t += engine::Rt().time.DeltaTime();
    }
  }
  walking_ = false;
}
