#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "games/dino_runner/dino_chunk.h"

// What the runner's lane points and the boss's point share: a point that walks the chunks of the track one after
// another at a steady speed along one lane, keeping its chunk index in step with the chunk manager's list.
class DINO_LaneWalker : public engine::MonoBehaviour {
 public:
  float targetPointSpeed = 10;
  // Where on the first chunk (fraction of its length) the point starts.
  float firstChunkMovePosition = 0;
  engine::Ref<DINO_Chunk> currentChunk;
  int chunkIndex = 0;

  bool IsWalking() const { return walking_; }

 protected:
  // Called as the point enters a chunk (lane indices are kept inside its lanes here).
  virtual void EnterLane(const DINO_Chunk& chunk) = 0;
  // The lane the point is placed on.
  virtual int PlacementLane() const = 0;
  // The fraction of the current chunk reached this frame.
  virtual void Reached(float fraction) {}

  void SubscribeToChunkList();
  void PlaceOn(const DINO_Chunk& chunk, float fraction);
  void StartWalk();
  DINO_Chunk* ChunkAt(int index) const;

 private:
  void ChunkListRemoved() { --chunkIndex; }
  engine::Routine StartPath(engine::Ref<DINO_Chunk> chunk, float fraction);
  bool walking_ = false;
};
