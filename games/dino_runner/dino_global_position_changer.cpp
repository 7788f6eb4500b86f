/*
 * Waits, shifts the world objects back along z by one common distance, then schedules itself
 * again. Since chunks, camera, runner, lava and current boss all move by the same amount, their
 * distances to each other stay as they were.
 */
#include "games/dino_runner/dino_global_position_changer.h"

#include "games/dino_runner/dino_boss_manager.h"
#include "games/dino_runner/dino_camera_controller.h"
#include "games/dino_runner/dino_chunk_manager.h"
#include "games/dino_runner/dino_player_controller.h"
#include "games/dino_runner/dino_sceene_controller.h"

void DINO_GlobalPositionChanger::StartChangePosition() { StartCoroutine(ChangeAfterWait()); }

engine::Routine DINO_GlobalPositionChanger::ChangeAfterWait() {
  co_await engine::WaitForSecondsRealtime(waitTime);
  // The shift waits for the end of the frame, so it does not fall in the middle of that frame's
  // updates.
  co_await engine::WaitForEndOfFrame();
  ChangePosition();
  StartChangePosition();
}

void DINO_GlobalPositionChanger::ChangePosition() {
  DINO_SceeneController* hub = DINO_SceeneController::Instance();
  DINO_ChunkManager* chunks = hub->ChunkManager();
  DINO_Chunk* first = chunks ? chunks->GetFitstChunk() : nullptr;
  if (!first) return;
  // Copied before the loop, because the first chunk moves too: with it at z 3000, a runner at 3040
  // ends at 40.
  const engine::Vector3 d{0, 0, first->transform.Position().z};
  auto shift = [&](engine::Transform* t) {
    if (t) t->SetPosition(t->Position() - d);
  };
  for (auto& chunk : chunks->chunks)
    if (DINO_Chunk* c = chunk.Get()) shift(&c->transform);
  if (DINO_CameraController* camera = hub->CameraController()) shift(&camera->transform);
  if (DINO_PlayerController* runner = hub->PlayerController()) shift(&runner->transform);
  shift(Lava.Get());
  if (DINO_BossManager* bosses = hub->BossManager())
    if (DINO_BossController* boss = bosses->CurrentBoss()) shift(&boss->transform);
}
