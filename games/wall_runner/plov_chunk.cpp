/*
 * Turns the player's trigger touches into events for whoever manages the chunk, and passes Init
 * and Reuse on to its enemies and pickups. Init runs once and needs the game controller to exist,
 * as it subscribes to the player's death there.
 */
#include "games/wall_runner/plov_chunk.h"

#include "games/wall_runner/plov_bonus.h"
#include "games/wall_runner/plov_enemy.h"
#include "games/wall_runner/plov_game_controller.h"
#include "games/wall_runner/plov_trigger.h"

void Plov_Chunk::Init() {
  if (spawnTrigger) spawnTrigger->OnTriggered.Add<&Plov_Chunk::SpawnNext>(this);
  if (despawnTrigger) despawnTrigger->OnTriggered.Add<&Plov_Chunk::Despawn>(this);
  if (triggerToBack) triggerToBack->OnTriggered.Add<&Plov_Chunk::MoveBack>(this);
  for (auto& bonus : bonusList)
    if (Plov_Bonus* b = bonus.Get()) b->Init();
  for (auto& enemy : enemyList)
    if (Plov_Enemy* e = enemy.Get()) e->Init();
  Plov_GameController::Instance()->OnPlayerDieEvent.Add<&Plov_Chunk::DeactivateTrigger>(this);
}

// After the player's death the chunk asks for nothing more. Reuse doesn't switch these triggers on
// again.
void Plov_Chunk::DeactivateTrigger() {
  for (Plov_Trigger* t : {spawnTrigger.Get(), despawnTrigger.Get(), triggerToBack.Get()})
    if (t) t->SetEnabled(false);
}

void Plov_Chunk::SpawnNext() { OnNextChunkSpawn.Invoke(); }

void Plov_Chunk::Despawn() {
  // Listeners run first, so the chunk may already be inactive and back in its pool when its
  // pickups are marked.
  OnDespawn.Invoke(this);
  for (auto& bonus : bonusList)
    if (Plov_Bonus* b = bonus.Get()) b->IsActive = false;
}

void Plov_Chunk::MoveBack() { OnMoveBack.Invoke(); }

void Plov_Chunk::Reuse() {
  for (auto& enemy : enemyList)
    if (Plov_Enemy* e = enemy.Get()) e->Reuse();
  for (auto& bonus : bonusList)
    if (Plov_Bonus* b = bonus.Get()) b->IsActive = true;
}
