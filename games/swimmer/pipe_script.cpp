/*
 * Slides a pipe pair toward a fixed stop while the world runs, hands it to the spawner for removal
 * past a left limit, and scores the player's entry.
 */
#include "games/swimmer/pipe_script.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics2d/collider_2d.h"
#include "games/swimmer/player_controller.h"
#include "games/swimmer/score_controller.h"
#include "games/swimmer/spawner_controller.h"
#include "games/swimmer/world_runs.h"

void PipeScript::Start() {
  StartPosition = transform.Position();
  Destination = {kStopX, StartPosition.y, StartPosition.z};
}

void PipeScript::Update() {
  if (WorldRuns())
    transform.SetPosition(
        engine::Vector3::MoveTowards(transform.Position(), Destination, speed * engine::Rt().time.DeltaTime()));
  SpawnerController* spawner = SpawnerController::Instance();
  if (transform.Position().x < spawner->MaxDistFromOrigin) spawner->DeleteUsedPipe(*this);
}

void PipeScript::OnTriggerEnter2D(engine::Collider2D& other) {
  // isTrigger latches on the first entry, so one pipe cannot score twice.
  if (isTrigger || !other.CompareTag("Player")) return;
  isTrigger = true;
  // A dead player still uses up the pipe, but earns no point.
  if (!PlayerController::Instance()->isDead) ScoreController::Instance()->AddScore(1);
}
