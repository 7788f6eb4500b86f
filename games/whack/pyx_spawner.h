#pragma once
#include <utility>
#include <vector>

#include "engine/core/routine.h"
#include "toolkit/coroutine_item.h"
#include "toolkit/random_obj.h"

class PYX_Dog;

// Which character pops up in which free hole and when, how long it stays, the hits, the escapes (a good one costs a
// life) and the holes' return to the pool. Its table draws object indices: 0 to 4 the good characters, 5 to 9 their
// bad twins (good i pairs with bad i + 5).
class PYX_Spawner : public RandomObj<int> {
 public:
  static constexpr const char* SPAWN = "DogSpawn";
  static constexpr const char* ESCAPE = "DogEscape";

  // An index at or above it is a bad character.
  int minDamageIndex = 5;
  float firstSpawnOffcet = 1;
  // Seconds of the hit animation before the object goes down.
  float interactionDuration = 0.7f;
  // The holes whose object rises or stays up, with the timer that runs for each.
  std::vector<std::pair<PYX_Dog*, CoroutineItem>> pairInProgress;
  engine::Coroutine spawnRoutine;

  void Init();
  // The chosen character's pair leaves the table (its total kept) and the pop-ups start.
  void DoStart(int characterIndex);
  // No new pop-up starts; those already up go on.
  void StopSpawn();

 private:
  engine::Routine SpawnRoutine();
  CoroutineItem* InProgress(PYX_Dog* hole);
  void Forget(PYX_Dog* hole);
  void OnHit(PYX_Dog* hole);
  void Stay(PYX_Dog* hole);
  void Escape(PYX_Dog* hole);
  void LowerAfterHit(PYX_Dog* hole);
  void OnLowered(PYX_Dog* hole);
};
